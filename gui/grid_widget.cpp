#include "gui/grid_widget.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QTextOption>

namespace gui {

namespace {

// Each place's start in a run of sizes.
std::vector<int> starts(const std::vector<int>& sizes) {
  std::vector<int> places(sizes.size());
  int place = 0;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    places[i] = place;
    place += std::max(sizes[i], 0);
  }
  return places;
}

// The index of the size that holds the point, hidden ones (0) passed over; -1 past the end.
int sectionAt(const std::vector<int>& places, const std::vector<int>& sizes, int point) {
  if (point < 0) return -1;
  auto it = std::upper_bound(places.begin(), places.end(), point);
  for (int i = static_cast<int>(it - places.begin()) - 1; i >= 0; --i) {
    if (sizes[i] > 0) return point < places[i] + sizes[i] ? i : -1;
  }
  return -1;
}

bool movesCell(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
         key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// How near the viewport's edge a dragging pointer starts the grid scrolling, and how often it
// scrolls on, as the system's item views do.
constexpr int autoScrollMargin = 16;
constexpr int autoScrollInterval = 50;

int length(const std::vector<int>& places, const std::vector<int>& sizes) {
  return places.empty() ? 0 : places.back() + std::max(sizes.back(), 0);
}

} // namespace

GridWidget::GridWidget(QWidget* parent) : QAbstractScrollArea(parent) {}

void GridWidget::setShape(std::vector<int> widths, std::vector<int> heights, int fixedRows, int fixedCols) {
  const int oldCols = columnCount();
  if (static_cast<int>(widths.size()) != oldCols || heights.size() != heights_.size()) {
    // The cells that remain keep what they show.
    std::vector<Cell> cells(widths.size() * heights.size());
    for (int r = 0; r < std::min(rowCount(), static_cast<int>(heights.size())); ++r)
      for (int c = 0; c < std::min(oldCols, static_cast<int>(widths.size())); ++c)
        cells[static_cast<std::size_t>(r) * widths.size() + c] = std::move(cells_[index(r, c)]);
    cells_ = std::move(cells);
    alignments_.resize(widths.size(), Qt::AlignLeft | Qt::AlignVCenter);
  }
  const bool same = widths == widths_ && heights == heights_ && fixedRows == fixedRows_ && fixedCols == fixedCols_;
  widths_ = std::move(widths);
  heights_ = std::move(heights);
  fixedRows_ = fixedRows;
  fixedCols_ = fixedCols;
  if (same) return;
  left_ = starts(widths_);
  top_ = starts(heights_);
  if (!valid(currentRow_, currentCol_)) currentRow_ = currentCol_ = -1;
  selection_ &= QRect(0, 0, columnCount(), rowCount());
  if (!valid(pressedRow_, pressedCol_)) pressedRow_ = pressedCol_ = -1;
  updateScrollBars();
  viewport()->update();
}

void GridWidget::setCell(int row, int col, const Cell& cell) {
  Cell& held = cells_[index(row, col)];
  if (held == cell) return;
  held = cell;
  updateCell(row, col);
}

void GridWidget::setColumnAlignment(int col, Qt::Alignment alignment) {
  if (alignments_[col] == alignment) return;
  alignments_[col] = alignment;
  viewport()->update();
}

void GridWidget::setCurrentCell(int row, int col) {
  if (valid(row, col)) selectOnly(row, col, true);
}

void GridWidget::selectOnly(int row, int col, bool scroll) {
  const QRect only(col, row, 1, 1);
  if (selection_ != only) {
    viewport()->update();
    selection_ = only;
  }
  makeCurrent(row, col, scroll);
}

void GridWidget::selectRange(const QRect& cells) {
  const QRect range = (selection_ | cells) & QRect(0, 0, columnCount(), rowCount());
  if (range == selection_) return;
  selection_ = range;
  viewport()->update();
}

QRect GridWidget::selectedRange() const {
  // Fixed cells are never selected.
  return selection_ & QRect(fixedCols_, fixedRows_, columnCount() - fixedCols_, rowCount() - fixedRows_);
}

bool GridWidget::isSelected(int row, int col) const { return !fixed(row, col) && selection_.contains(col, row); }

QRect GridWidget::cellRect(int row, int col) const {
  const int x = left_[col] - (col < fixedCols_ ? 0 : horizontalScrollBar()->value());
  const int y = top_[row] - (row < fixedRows_ ? 0 : verticalScrollBar()->value());
  return QRect(x, y, std::max(widths_[col], 0), std::max(heights_[row], 0));
}

int GridWidget::columnAt(int x) const {
  return sectionAt(left_, widths_, x < fixedWidth() ? x : x + horizontalScrollBar()->value());
}

int GridWidget::rowAt(int y) const {
  return sectionAt(top_, heights_, y < fixedHeight() ? y : y + verticalScrollBar()->value());
}

bool GridWidget::cellAt(QPoint point, int* row, int* col) const {
  *row = rowAt(point.y());
  *col = columnAt(point.x());
  return *row >= 0 && *col >= 0;
}

int GridWidget::fixedWidth() const {
  const int cols = std::min(fixedCols_, columnCount());
  return std::min(cols > 0 ? left_[cols - 1] + std::max(widths_[cols - 1], 0) : 0, viewport()->width());
}

int GridWidget::fixedHeight() const {
  const int rows = std::min(fixedRows_, rowCount());
  return std::min(rows > 0 ? top_[rows - 1] + std::max(heights_[rows - 1], 0) : 0, viewport()->height());
}

// As the system's item views do: the bars scroll by pixels over what the viewport cannot show,
// a step being a share of the sections that fit.
void GridWidget::updateScrollBars() {
  const int width = length(left_, widths_), height = length(top_, heights_);
  QSize shown = viewport()->size();
  const QSize most = maximumViewportSize();
  if (most.width() >= width && most.height() >= height) shown = most;
  auto fitting = [](const std::vector<int>& sizes, int room) {
    int count = 0;
    for (int i = static_cast<int>(sizes.size()) - 1, used = 0; i >= 0; --i) {
      if (sizes[i] <= 0) continue;
      used += sizes[i];
      if (used > room) break;
      ++count;
    }
    return std::max(count, 1);
  };
  QScrollBar* across = horizontalScrollBar();
  across->setPageStep(shown.width());
  across->setRange(0, width - shown.width());
  across->setSingleStep(std::max(shown.width() / (fitting(widths_, shown.width()) + 1), 2));
  QScrollBar* down = verticalScrollBar();
  down->setPageStep(shown.height());
  down->setRange(0, height - shown.height());
  down->setSingleStep(std::max(shown.height() / (fitting(heights_, shown.height()) + 1), 2));
}

// Brings a cell clear of the fixed ones; towards a fixed row or column the grid scrolls home.
void GridWidget::scrollToCell(int row, int col) {
  if (!valid(row, col)) return;
  auto bring = [](QScrollBar* bar, int place, int size, int fixedSize, int room, bool fixed) {
    if (fixed) {
      bar->setValue(0);
      return;
    }
    const int shown = place - bar->value();
    if (shown < fixedSize || size > room - fixedSize) bar->setValue(place - fixedSize);
    else if (shown + size > room) bar->setValue(place + size - room);
  };
  bring(horizontalScrollBar(), left_[col], widths_[col], fixedWidth(), viewport()->width(), col < fixedCols_);
  bring(verticalScrollBar(), top_[row], heights_[row], fixedHeight(), viewport()->height(), row < fixedRows_);
}

void GridWidget::makeCurrent(int row, int col, bool scroll) {
  const int previousRow = std::exchange(currentRow_, row), previousCol = std::exchange(currentCol_, col);
  if (previousRow == row && previousCol == col) return;
  if (valid(previousRow, previousCol)) updateCell(previousRow, previousCol);
  updateCell(row, col);
  if (isVisible()) {
    if (scroll) scrollToCell(row, col);
  } else {
    scrollOnShow_ = true;
  }
  emit currentCellChanged(row, col, previousRow, previousCol);
}

void GridWidget::updateCell(int row, int col) {
  if (isVisible()) viewport()->update(cellRect(row, col));
}

void GridWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

void GridWidget::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  if (std::exchange(scrollOnShow_, false)) scrollToCell(currentRow_, currentCol_);
}

void GridWidget::scrollContentsBy(int, int) {
  // The fixed cells stay: the whole viewport is painted again.
  viewport()->update();
}

void GridWidget::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void GridWidget::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

bool GridWidget::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) viewport()->update();
  return QAbstractScrollArea::viewportEvent(event);
}

// ---- the user's keys and mouse

// The keys move over the rows and columns that show, as the system's item views do. A move
// towards a fixed cell is told as one (the program takes from it what is not fixed) but leaves
// the current cell where it is.
bool GridWidget::moveByKey(const QKeyEvent& event) {
  auto shownRow = [this](int r) { return r >= 0 && r < rowCount() && !isRowHidden(r); };
  auto shownCol = [this](int c) { return c >= 0 && c < columnCount() && !isColumnHidden(c); };
  int bottom = rowCount() - 1, right = columnCount() - 1;
  while (bottom >= 0 && !shownRow(bottom)) --bottom;
  while (right >= 0 && !shownCol(right)) --right;
  if (!movesCell(event.key()) || bottom < 0 || right < 0) return false;
  const bool control = event.modifiers() & Qt::ControlModifier;
  int row = currentRow_, col = currentCol_;
  if (!valid(row, col)) {
    row = col = 0;
    while (col < right && !shownCol(col)) ++col;
    while (row < bottom && !shownRow(row)) ++row;
  } else {
    row = std::min(row, bottom);
    col = std::min(col, right);
    auto step = [](int from, int by, int last, auto shown) {
      int at = from + by;
      while (at >= 0 && at <= last && !shown(at)) at += by;
      return at >= 0 && at <= last ? at : from;
    };
    auto first = [](int from, int by, int last, auto shown) {
      for (int at = from; at >= 0 && at <= last; at += by)
        if (shown(at)) return at;
      return -1;
    };
    switch (event.key()) {
      case Qt::Key_Up: row = step(row, -1, bottom, shownRow); break;
      case Qt::Key_Down: row = step(row, 1, bottom, shownRow); break;
      case Qt::Key_Left: col = step(col, -1, right, shownCol); break;
      case Qt::Key_Right: col = step(col, 1, right, shownCol); break;
      case Qt::Key_Home:
        col = first(0, 1, right, shownCol);
        if (control) row = first(0, 1, bottom, shownRow);
        break;
      case Qt::Key_End:
        col = first(right, -1, right, shownCol);
        if (control) row = first(bottom, -1, bottom, shownRow);
        break;
      case Qt::Key_PageUp: {
        // A page up from the cell's foot, as the viewport is high.
        const int at = sectionAt(top_, heights_, top_[currentRow_] + heights_[currentRow_] - 1 - viewport()->height());
        row = first(at < 0 ? 0 : at, 1, bottom, shownRow);
        col = currentCol_;
        break;
      }
      case Qt::Key_PageDown: {
        const int at = sectionAt(top_, heights_, top_[currentRow_] + viewport()->height());
        row = first(at < 0 ? bottom : at, -1, bottom, shownRow);
        col = currentCol_;
        break;
      }
      default: break;
    }
  }
  // From a hidden row the keys across find no cell that shows.
  if (!valid(row, col) || !shownRow(row) || !shownCol(col) || (row == currentRow_ && col == currentCol_)) return false;
  moveTo(row, col);
  return true;
}

void GridWidget::moveTo(int row, int col) {
  if (!fixed(row, col) || (row == currentRow_ && col == currentCol_)) {
    setCurrentCell(row, col);
    return;
  }
  scrollToCell(row, col);
  scrollToCell(currentRow_, currentCol_);
  emit currentCellChanged(row, col, currentRow_, currentCol_);
}

// Typing goes to the next cell down the column whose text starts with what was typed since
// the last pause, case aside; the same letter again goes on to the next such cell.
void GridWidget::search(const QString& typed) {
  if (rowCount() == 0 || columnCount() == 0) return;
  const bool current = valid(currentRow_, currentCol_);
  int row = current ? currentRow_ : 0;
  const int col = current ? currentCol_ : 0;
  const bool timed = typingTime_.isValid();
  const qint64 pause = timed ? typingTime_.restart() : 0;
  if (!timed) typingTime_.start();
  bool next = false;
  if (typed.isEmpty() || !timed || pause > QApplication::keyboardInputInterval()) {
    typing_ = typed;
    next = current;
  } else {
    typing_ += typed;
  }
  if (typing_.size() > 1 && typing_.count(typing_.back()) == typing_.size()) next = true;
  if (next) row = row < rowCount() - 1 ? row + 1 : 0;
  for (int i = 0; i < rowCount(); ++i) {
    const int at = (row + i) % rowCount();
    if (cell(at, col).text.startsWith(typing_, Qt::CaseInsensitive)) {
      moveTo(at, col);
      return;
    }
  }
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
  if (moveByKey(*event)) {
    event->accept();
    return;
  }
  // A move that moves nothing goes on to the window.
  if (movesCell(event->key())) {
    event->ignore();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
      // Space selects the current cell alone, and is typed.
      if (valid(currentRow_, currentCol_) && selection_ != QRect(currentCol_, currentRow_, 1, 1)) {
        selection_ = QRect(currentCol_, currentRow_, 1, 1);
        viewport()->update();
      }
      if (event->key() == Qt::Key_Space) {
        search(event->text());
        event->accept();
      }
      return;
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_F2:
    case Qt::Key_Enter:
    case Qt::Key_Return: event->ignore(); return;
    default: break;
  }
  if (event == QKeySequence::SelectAll) {
    event->accept();
    return;
  }
  // Typing is the grid's own: it goes no further.
  const bool modified = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (event->text().isEmpty() || modified) {
    event->ignore();
    return;
  }
  search(event->text());
  event->accept();
}

// A press on a cell that can be current makes it current; a press and a release of the left
// button on the same cell, fixed or not, is a click on it.
void GridWidget::mousePressEvent(QMouseEvent* event) {
  int row, col;
  if (!cellAt(event->position().toPoint(), &row, &col)) {
    pressedRow_ = pressedCol_ = -1;
    return;
  }
  pressedRow_ = row;
  pressedCol_ = col;
  if (fixed(row, col)) return;
  selectOnly(row, col, false);
  delayedScroll_.start(QApplication::doubleClickInterval() + 100, this);
}

// A double click on the cell just pressed makes one click with its first release; elsewhere,
// and on a fixed cell, it is a press again.
void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  int row, col;
  if (cellAt(event->position().toPoint(), &row, &col) && row == pressedRow_ && col == pressedCol_ && !fixed(row, col))
    releaseFromDoubleClick_ = true;
  else
    mousePressEvent(event);
}

// Dragging with the left button moves the current cell along; a press on a fixed cell drags nothing.
void GridWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || (pressedRow_ >= 0 && fixed(pressedRow_, pressedCol_))) return;
  dragTo(event->position().toPoint());
}

// Past the viewport's foot or right edge the pointer is over the cells beyond it. Once the pointer
// rests on the current cell near an edge, the grid scrolls on by itself until the pointer leaves
// the edge, the grid's end is reached or the button is released; meanwhile the current cell is the
// one under the pointer, left where the scrolling brings it.
void GridWidget::dragTo(QPoint point) {
  dragPoint_ = point;
  int row, col;
  if (!dragCellAt(point, &row, &col)) return;
  if (row != currentRow_ || col != currentCol_) {
    selectOnly(row, col, !autoScroll_.isActive());
    return;
  }
  const QRect area = viewport()->rect();
  const bool nearEdge = point.y() - area.top() < autoScrollMargin || area.bottom() - point.y() < autoScrollMargin ||
                        point.x() - area.left() < autoScrollMargin || area.right() - point.x() < autoScrollMargin ||
                        point.y() < fixedHeight() || point.x() < fixedWidth();
  if (nearEdge && !autoScroll_.isActive()) {
    autoScrollStep_ = 0;
    autoScroll_.start(autoScrollInterval, this);
  }
}

bool GridWidget::dragCellAt(QPoint point, int* row, int* col) const {
  const int fixedW = fixedWidth(), fixedH = fixedHeight();
  if (fixedW > 0) point.setX(std::max(point.x(), fixedW));
  if (fixedH > 0) point.setY(std::max(point.y(), fixedH));
  *row = sectionAt(top_, heights_, point.y() + verticalScrollBar()->value());
  *col = sectionAt(left_, widths_, point.x() + horizontalScrollBar()->value());
  return *row >= 0 && *col >= 0 && !fixed(*row, *col);
}

bool GridWidget::autoScrollStep() {
  QScrollBar* down = verticalScrollBar();
  QScrollBar* across = horizontalScrollBar();
  if (autoScrollStep_ < std::max(down->pageStep(), across->pageStep())) ++autoScrollStep_;
  const int wasDown = down->value(), wasAcross = across->value();
  const QRect area = viewport()->rect();
  const QPoint at = dragPoint_;
  // Over the fixed rows or columns is towards the start.
  if (at.y() - area.top() < autoScrollMargin || at.y() < fixedHeight()) down->setValue(wasDown - autoScrollStep_);
  else if (area.bottom() - at.y() < autoScrollMargin) down->setValue(wasDown + autoScrollStep_);
  if (at.x() - area.left() < autoScrollMargin || at.x() < fixedWidth()) across->setValue(wasAcross - autoScrollStep_);
  else if (area.right() - at.x() < autoScrollMargin) across->setValue(wasAcross + autoScrollStep_);
  return down->value() != wasDown || across->value() != wasAcross;
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
  autoScroll_.stop();
  int row, col;
  const bool onCell = cellAt(event->position().toPoint(), &row, &col);
  const bool fromDoubleClick = std::exchange(releaseFromDoubleClick_, false);
  // The pressed cell is kept for the scroll that follows the press.
  if (event->button() == Qt::LeftButton && onCell && row == pressedRow_ && col == pressedCol_ && !fromDoubleClick)
    emit cellClicked(row, col);
}

void GridWidget::timerEvent(QTimerEvent* event) {
  if (event->timerId() == autoScroll_.timerId()) {
    // The cell under the pointer follows what scrolled under it.
    if (autoScrollStep()) dragTo(dragPoint_);
    else autoScroll_.stop();
    return;
  }
  if (event->timerId() != delayedScroll_.timerId()) {
    QAbstractScrollArea::timerEvent(event);
    return;
  }
  delayedScroll_.stop();
  // Unless a double click came meanwhile.
  if (pressedRow_ == currentRow_ && pressedCol_ == currentCol_) scrollToCell(currentRow_, currentCol_);
}

// ---- painting

// The scrolled cells, then the fixed columns beside them and the fixed rows above them, each
// in its own part of the viewport; the fixed rows' corner lies over the fixed columns.
void GridWidget::paintEvent(QPaintEvent* event) {
  if (rowCount() == 0 || columnCount() == 0) return;
  QPainter painter(viewport());
  QStyleOptionViewItem base;
  base.initFrom(viewport());
  base.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
  // The selection shows in the active colours only while the grid has the focus.
  if (!hasFocus()) base.state &= ~QStyle::State_Active;
  base.font = font();
  base.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  base.textElideMode = Qt::ElideRight;
  base.showDecorationSelected = style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, this);
  base.locale = locale();
  base.locale.setNumberOptions(QLocale::OmitGroupSeparator);
  base.widget = this;
  const QColor line = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this)));
  const QRect area = viewport()->rect();
  const int fixedW = fixedWidth(), fixedH = fixedHeight();
  const int rows = rowCount(), cols = columnCount();
  const int rowsFixed = std::min(fixedRows_, rows), colsFixed = std::min(fixedCols_, cols);
  auto paintPart = [&](const QRect& part, int rowFrom, int rowTo, int colFrom, int colTo) {
    const QRect exposed = part & event->rect();
    if (exposed.isEmpty()) return;
    painter.setClipRect(exposed);
    for (int r = rowFrom; r < rowTo; ++r) {
      if (isRowHidden(r)) continue;
      for (int c = colFrom; c < colTo; ++c) {
        if (isColumnHidden(c)) continue;
        const QRect shown = cellRect(r, c);
        if (shown.intersects(exposed)) paintCell(painter, base, r, c, shown, line);
      }
    }
  };
  paintPart(QRect(QPoint(fixedW, fixedH), area.bottomRight()), rowsFixed, rows, colsFixed, cols);
  paintPart(QRect(0, fixedH, fixedW, area.height() - fixedH), rowsFixed, rows, 0, colsFixed);
  const QRect heading(0, 0, area.width(), fixedH);
  paintPart(heading, 0, rowsFixed, colsFixed, cols);
  paintPart(heading, 0, rowsFixed, 0, colsFixed);
}

// A cell: its background, its text, the focus mark and its grid lines at its right and foot.
void GridWidget::paintCell(QPainter& painter, const QStyleOptionViewItem& base, int row, int col, QRect shown,
                           QColor line) {
  const Cell& held = cell(row, col);
  const Qt::Alignment alignment = alignments_[col];
  QStyleOptionViewItem option = base;
  option.rect = shown.adjusted(0, 0, -1, -1);
  const bool selected = isSelected(row, col);
  if (selected) option.state |= QStyle::State_Selected;
  if (row == currentRow_ && col == currentCol_ && !fixed(row, col) && (hasFocus() || viewport()->hasFocus()))
    option.state |= QStyle::State_HasFocus;
  if (option.state & QStyle::State_Enabled) option.palette.setCurrentColorGroup(QPalette::Normal);
  QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) group = QPalette::Inactive;
  if (selected) painter.fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  else if (held.back.isValid()) painter.fillRect(option.rect, held.back);
  if (!held.text.isEmpty()) paintText(painter, option, held, alignment, group, selected);
  if (option.state & QStyle::State_HasFocus) paintFocus(painter, option, held, alignment, selected);
  // Filled one pixel wide: the same pixels as a drawn line, at a fraction of its cost.
  painter.fillRect(QRect(shown.right(), shown.top(), 1, shown.height()), line);
  painter.fillRect(QRect(shown.left(), shown.bottom(), shown.width(), 1), line);
}

// The text on one line where the alignment puts it, with the system's room either side, cut
// off at the cell's edge rather than shortened with "...".
void GridWidget::paintText(QPainter& painter, const QStyleOptionViewItem& option, const Cell& held,
                           Qt::Alignment alignment, QPalette::ColorGroup group, bool selected) const {
  QFont font = option.font;
  if (held.bold) font.setBold(true);
  QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
  if (!selected && held.fore.isValid()) colour = held.fore;
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
  QTextOption layoutOption;
  layoutOption.setWrapMode(QTextOption::ManualWrap);
  layoutOption.setTextDirection(option.direction);
  layoutOption.setAlignment(QStyle::visualAlignment(option.direction, alignment));
  QTextLayout layout(held.text, font);
  layout.setTextOption(layoutOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(room.width());
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
  const QRect lineRect = QStyle::alignedRect(option.direction, alignment & Qt::AlignVertical_Mask,
                                             QSize(room.width(), int(line.height())), room);
  const bool clip = line.naturalTextWidth() > room.width() || line.height() > room.height();
  painter.save();
  if (clip) painter.setClipRect(option.rect, Qt::IntersectClip);
  painter.setPen(colour);
  layout.draw(&painter, QPointF(room.x(), lineRect.top()));
  painter.restore();
}

// The base style's focus mark, where the base style puts it for an item of text.
void GridWidget::paintFocus(QPainter& painter, const QStyleOptionViewItem& cellOption, const Cell& held,
                            Qt::Alignment alignment, bool selected) const {
  QStyleOptionViewItem option = cellOption;
  option.features |= QStyleOptionViewItem::HasDisplay;
  option.text = held.text;
  if (held.bold) option.font.setBold(true);
  option.fontMetrics = QFontMetrics(option.font);
  option.displayAlignment = alignment;
  if (held.fore.isValid()) option.palette.setBrush(QPalette::Text, held.fore);
  if (held.back.isValid()) option.backgroundBrush = held.back;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(option);
  focus.rect = style()->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, this);
  focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
  focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

} // namespace gui
