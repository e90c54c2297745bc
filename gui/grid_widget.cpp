#include "gui/grid_widget.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <QWheelEvent>

namespace gui {

// A view over the table's viewport, from its top left corner: its points are the viewport's.
class GridWidget::FixedCells : public QWidget {
public:
  FixedCells(GridWidget* grid, bool top) : QWidget(grid), grid_(grid), top_(top) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
  }

protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    grid_->paintFixedCells(painter, event->rect(), top_);
  }
  void mousePressEvent(QMouseEvent* event) override {
    pressed_ = grid_->shownIndexAt(event->position().toPoint());
  }
  // A click on a cell is a press and a release of the left button on the same cell.
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QModelIndex index = grid_->shownIndexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index == pressed_)
      emit grid_->cellClicked(index.row(), index.column());
    pressed_ = QModelIndex();
  }
  // The wheel scrolls the grid.
  void wheelEvent(QWheelEvent* event) override { QCoreApplication::sendEvent(grid_->viewport(), event); }

private:
  GridWidget* grid_;
  bool top_;
  QPersistentModelIndex pressed_;
};

// Paints a cell as the system's grid does: its background, its text where its alignment puts
// it, cut off at the cell's edge rather than shortened with "...", and the focus mark.
class GridWidget::CellPainter : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
      painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else if (const QVariant back = index.data(Qt::BackgroundRole); back.canConvert<QBrush>()) {
      const QBrush brush = qvariant_cast<QBrush>(back);
      if (brush.style() != Qt::NoBrush) painter->fillRect(option.rect, brush);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) paintText(painter, option, index, text, group, selected);
    if (option.state & QStyle::State_HasFocus) paintFocus(painter, option, index, selected);
  }

private:
  static void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                        const QString& text, QPalette::ColorGroup group, bool selected) {
    QFont font = option.font;
    if (const QVariant value = index.data(Qt::FontRole); value.isValid()) font = qvariant_cast<QFont>(value).resolve(option.font);
    QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected)
      if (const QVariant fore = index.data(Qt::ForegroundRole); fore.canConvert<QBrush>()) colour = qvariant_cast<QBrush>(fore).color();
    Qt::Alignment alignment = option.displayAlignment;
    if (const QVariant value = index.data(Qt::TextAlignmentRole); value.isValid())
      alignment = Qt::Alignment(value.toInt());
    // The room the system leaves either side of a cell's text.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
    QTextOption layoutOption;
    layoutOption.setWrapMode(QTextOption::ManualWrap);
    layoutOption.setTextDirection(option.direction);
    layoutOption.setAlignment(QStyle::visualAlignment(option.direction, alignment));
    QTextLayout layout(text, font);
    layout.setTextOption(layoutOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(room.width());
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    const QRect lineRect = QStyle::alignedRect(option.direction, alignment & Qt::AlignVertical_Mask,
                                               QSize(room.width(), int(line.height())), room);
    const bool clip = line.naturalTextWidth() > room.width() || line.height() > room.height();
    painter->save();
    if (clip) painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setPen(colour);
    layout.draw(painter, QPointF(room.x(), lineRect.top()));
    painter->restore();
  }

  // The base style's focus mark, where the base style puts it.
  void paintFocus(QPainter* painter, const QStyleOptionViewItem& cell, const QModelIndex& index, bool selected) const {
    QStyleOptionViewItem option = cell;
    initStyleOption(&option, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, option.widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
  }
};

GridWidget::GridWidget(QWidget* parent, std::function<void(QObject*)> overlayMade)
    : QTableWidget(parent), overlayMade_(std::move(overlayMade)) {
  setItemDelegate(new CellPainter(this));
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

void GridWidget::makeOverlays() {
  if (!isVisible()) return;
  for (auto [view, top, needed] : {std::tuple{&left_, false, fixedCols_ > 0}, std::tuple{&top_, true, fixedRows_ > 0}}) {
    if (!needed || *view) continue;
    *view = new FixedCells(this, top);
    QScrollBar* scrolls = top ? horizontalScrollBar() : verticalScrollBar();
    QObject::connect(scrolls, &QScrollBar::valueChanged, *view, qOverload<>(&QWidget::update));
    if (overlayMade_) overlayMade_(*view);
  }
  // The corner belongs to the fixed rows' view.
  if (top_) top_->raise();
}

void GridWidget::setFixed(int rows, int cols) {
  fixedRows_ = rows;
  fixedCols_ = cols;
  makeOverlays();
  place();
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  place();
}

void GridWidget::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  makeOverlays();
  place();
}

void GridWidget::updateGeometries() {
  QTableWidget::updateGeometries();
  place();
}

void GridWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  QTableWidget::dataChanged(topLeft, bottomRight, roles);
  for (QWidget* view : {static_cast<QWidget*>(left_), static_cast<QWidget*>(top_)})
    if (view) view->update();
}

void GridWidget::place() {
  if (!left_ && !top_) return;
  const QRect area = viewport()->geometry();
  int width = 0, height = 0;
  for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
    if (!isRowHidden(r)) height += rowHeight(r);
  fixedWidth_ = std::min(width, area.width());
  fixedHeight_ = std::min(height, area.height());
  if (left_) {
    left_->setGeometry(area.x(), area.y(), fixedWidth_, area.height());
    left_->setVisible(fixedCols_ > 0 && fixedWidth_ > 0);
    left_->update();
  }
  if (top_) {
    top_->setGeometry(area.x(), area.y(), area.width(), fixedHeight_);
    top_->setVisible(fixedRows_ > 0 && fixedHeight_ > 0);
    top_->update();
  }
}

QRect GridWidget::shownCellRect(int row, int col) const {
  const int x = columnViewportPosition(col) + (col < fixedCols_ ? horizontalOffset() : 0);
  const int y = rowViewportPosition(row) + (row < fixedRows_ ? verticalOffset() : 0);
  return QRect(x, y, columnWidth(col), rowHeight(row));
}

QModelIndex GridWidget::shownIndexAt(QPoint point) const {
  const int row = point.y() < fixedHeight_ ? rowAt(point.y() - verticalOffset()) : rowAt(point.y());
  const int col = point.x() < fixedWidth_ ? columnAt(point.x() - horizontalOffset()) : columnAt(point.x());
  return row < 0 || col < 0 ? QModelIndex() : model()->index(row, col);
}

void GridWidget::paintFixedCells(QPainter& painter, const QRect& exposed, bool top) {
  painter.fillRect(exposed, viewport()->palette().brush(viewport()->backgroundRole()));
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The scrolled cells first: the fixed ones lie over them.
  for (bool fixed : {false, true}) {
    if (top) {
      for (int r = 0; r < std::min(fixedRows_, rowCount()); ++r)
        for (int c = 0; c < columnCount(); ++c)
          if ((c < fixedCols_) == fixed && shownCellRect(r, c).intersects(exposed)) paintCell(painter, option, r, c);
    } else {
      for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < std::min(fixedCols_, columnCount()); ++c)
          if ((r < fixedRows_) == fixed && shownCellRect(r, c).intersects(exposed)) paintCell(painter, option, r, c);
    }
  }
}

// A cell as the table paints it: its panel, its item and its grid lines.
void GridWidget::paintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int col) {
  if (isRowHidden(row) || isColumnHidden(col)) return;
  const QRect cell = shownCellRect(row, col);
  const int line = showGrid() ? 1 : 0;
  const QModelIndex index = model()->index(row, col);
  QStyleOptionViewItem cellOption = option;
  cellOption.rect = cell.adjusted(0, 0, -line, -line);
  if (selectionModel()->isSelected(index)) cellOption.state |= QStyle::State_Selected;
  if (cellOption.state & QStyle::State_Enabled) {
    const bool enabled = model()->flags(index) & Qt::ItemIsEnabled;
    if (!enabled) cellOption.state &= ~QStyle::State_Enabled;
    cellOption.palette.setCurrentColorGroup(enabled ? QPalette::Normal : QPalette::Disabled);
  }
  style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &cellOption, &painter, this);
  itemDelegateForIndex(index)->paint(&painter, cellOption, index);
  if (!line) return;
  const QColor lineColour = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
  const QPen old = painter.pen();
  painter.setPen(QPen(lineColour, 1, gridStyle()));
  painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
  painter.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
  painter.setPen(old);
}

} // namespace gui
