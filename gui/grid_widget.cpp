#include "gui/grid_widget.h"

#include <algorithm>

#include <QHeaderView>
#include <QModelIndex>
#include <QScrollBar>

namespace gui {

GridWidget::GridWidget(QWidget* parent, std::function<void(QObject*)> overlayMade)
    : QTableWidget(parent), overlayMade_(std::move(overlayMade)) {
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
}

QTableView* GridWidget::makeOverlay() {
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
  if (overlayMade_) overlayMade_(view->viewport());
  return view;
}

void GridWidget::makeOverlays() {
  if (!isVisible()) return;
  if (fixedCols_ > 0 && !left_) {
    left_ = makeOverlay();
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(left_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  }
  if (fixedRows_ > 0 && !top_) {
    top_ = makeOverlay();
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(), &QScrollBar::setValue);
    QObject::connect(top_->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
  }
  if (fixedRows_ > 0 && fixedCols_ > 0 && !corner_) corner_ = makeOverlay();
}

void GridWidget::setFixed(int rows, int cols) {
  fixedRows_ = rows;
  fixedCols_ = cols;
  makeOverlays();
  fitOverlays();
}

// The views show the table's columns and rows at the table's sizes, each only its own part.
void GridWidget::fitOverlays() {
  for (QTableView* view : {left_, top_, corner_}) {
    if (!view) continue;
    bool leftPart = view != top_, topPart = view != left_;
    for (int c = 0; c < columnCount(); ++c) {
      view->setColumnHidden(c, isColumnHidden(c) || (leftPart && c >= fixedCols_));
      if (!isColumnHidden(c)) view->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r) {
      view->setRowHidden(r, isRowHidden(r) || (topPart && r >= fixedRows_));
      if (!isRowHidden(r)) view->setRowHeight(r, rowHeight(r));
    }
  }
  if (top_) top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
  if (left_) left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  place();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  place();
}

void GridWidget::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  makeOverlays();
  fitOverlays();
}

void GridWidget::updateGeometries() {
  QTableWidget::updateGeometries();
  place();
}

void GridWidget::place() {
  if (!left_ && !top_ && !corner_) return;
  QRect area = viewport()->geometry();
  int width = 0, height = 0;
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
    if (!isRowHidden(r)) height += rowHeight(r);
  width = std::min(width, area.width());
  height = std::min(height, area.height());
  if (left_) {
    left_->setGeometry(area.x(), area.y(), width, area.height());
    left_->setVisible(width > 0);
  }
  if (top_) {
    top_->setGeometry(area.x(), area.y(), area.width(), height);
    top_->setVisible(height > 0);
  }
  if (corner_) {
    corner_->setGeometry(area.x(), area.y(), width, height);
    corner_->setVisible(width > 0 && height > 0);
    corner_->raise();
  }
}

} // namespace gui
