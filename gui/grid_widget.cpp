#include "gui/grid_widget.h"

#include <algorithm>

#include <QHeaderView>
#include <QModelIndex>
#include <QScrollBar>

namespace gui {

GridWidget::GridWidget(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setWordWrap(false);
  // The arrow keys move between the cells; Tab and Shift+Tab leave the grid for the next and
  // the previous control, as the system's grids do.
  setTabKeyNavigation(false);
  // Scrolled by pixels, so that no column slips half under the fixed ones.
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  for (QTableView** overlay : {&left_, &top_, &corner_}) {
    auto* view = new QTableView(this);
    view->setModel(model());
    view->setSelectionModel(selectionModel());
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setFocusPolicy(Qt::NoFocus);
    view->setFrameStyle(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->hide();
    QObject::connect(view, &QTableView::clicked, this, [this](const QModelIndex& index) {
      if (index.isValid()) emit cellClicked(index.row(), index.column());
    });
    *overlay = view;
  }
  auto follow = [](QScrollBar* from, QScrollBar* to) {
    QObject::connect(from, &QScrollBar::valueChanged, to, &QScrollBar::setValue);
    QObject::connect(to, &QScrollBar::valueChanged, from, &QScrollBar::setValue);
  };
  follow(verticalScrollBar(), left_->verticalScrollBar());
  follow(horizontalScrollBar(), top_->horizontalScrollBar());
}

void GridWidget::setFixed(int rows, int cols) {
  fixedRows_ = rows;
  fixedCols_ = cols;
  for (QTableView* view : {left_, top_, corner_}) {
    bool leftPart = view != top_, topPart = view != left_;
    for (int c = 0; c < columnCount(); ++c) {
      view->setColumnHidden(c, isColumnHidden(c) || (leftPart && c >= cols));
      if (!isColumnHidden(c)) view->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r) {
      view->setRowHidden(r, isRowHidden(r) || (topPart && r >= rows));
      if (!isRowHidden(r)) view->setRowHeight(r, rowHeight(r));
    }
  }
  top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  place();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  place();
}

void GridWidget::updateGeometries() {
  QTableWidget::updateGeometries();
  place();
}

void GridWidget::place() {
  if (!left_) return;
  QRect area = viewport()->geometry();
  int width = 0, height = 0;
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
    if (!isRowHidden(r)) height += rowHeight(r);
  width = std::min(width, area.width());
  height = std::min(height, area.height());
  left_->setGeometry(area.x(), area.y(), width, area.height());
  top_->setGeometry(area.x(), area.y(), area.width(), height);
  corner_->setGeometry(area.x(), area.y(), width, height);
  left_->setVisible(width > 0);
  top_->setVisible(height > 0);
  corner_->setVisible(width > 0 && height > 0);
  corner_->raise();
}

} // namespace gui
