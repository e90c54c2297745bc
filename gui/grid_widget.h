#pragma once
// The widget of a grid.
#include <vector>

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QElapsedTimer>
#include <QRect>
#include <QString>

class QPainter;
class QStyleOptionViewItem;

namespace gui {

// A plain painted grid of text cells: it keeps its cells and paints them itself. Its fixed rows
// and columns stay in place while the rest scrolls by pixels; the user moves the current cell
// over the others with a click or the keys.
class GridWidget : public QAbstractScrollArea {
  Q_OBJECT

public:
  // What a cell shows; an invalid colour is none of its own.
  struct Cell {
    QString text;
    QColor back;
    QColor fore;
    bool bold = false;
    bool operator==(const Cell&) const = default;
  };

  explicit GridWidget(QWidget* parent);

  // The columns' widths and the rows' heights in pixels (0 hides one) and how many of each are
  // fixed; the cells that remain keep what they show.
  void setShape(std::vector<int> widths, std::vector<int> heights, int fixedRows, int fixedCols);
  void setCell(int row, int col, const Cell& cell);
  void setColumnAlignment(int col, Qt::Alignment alignment);
  // Makes a cell current and the only one selected; null cells of the shape are not taken.
  void setCurrentCell(int row, int col);
  // Selects the range of cells from the current one, as well.
  void selectRange(const QRect& cells);

  int rowCount() const { return static_cast<int>(heights_.size()); }
  int columnCount() const { return static_cast<int>(widths_.size()); }
  int fixedRows() const { return fixedRows_; }
  int fixedColumns() const { return fixedCols_; }
  int columnWidth(int col) const { return widths_[col]; }
  int rowHeight(int row) const { return heights_[row]; }
  bool isColumnHidden(int col) const { return widths_[col] <= 0; }
  bool isRowHidden(int row) const { return heights_[row] <= 0; }
  const Cell& cell(int row, int col) const { return cells_[index(row, col)]; }
  Qt::Alignment columnAlignment(int col) const { return alignments_[col]; }
  int currentRow() const { return currentRow_; }
  int currentColumn() const { return currentCol_; }
  // The selected cells (x columns, y rows); null when none is.
  QRect selectedRange() const;
  bool isSelected(int row, int col) const;
  // Where a cell shows in the viewport: the fixed ones where they stay, the others scrolled.
  QRect cellRect(int row, int col) const;
  // The cell shown at a point of the viewport; false where there is none.
  bool cellAt(QPoint point, int* row, int* col) const;

signals:
  // A press and a release of the left button on the same cell.
  void cellClicked(int row, int col);
  void currentCellChanged(int row, int col, int previousRow, int previousCol);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void timerEvent(QTimerEvent* event) override;
  bool viewportEvent(QEvent* event) override;

private:
  std::size_t index(int row, int col) const { return static_cast<std::size_t>(row) * widths_.size() + col; }
  bool fixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  bool valid(int row, int col) const { return row >= 0 && col >= 0 && row < rowCount() && col < columnCount(); }
  int columnAt(int x) const;
  int rowAt(int y) const;
  // The width of the fixed columns and the height of the fixed rows as shown.
  int fixedWidth() const;
  int fixedHeight() const;
  // The scroll bars' ranges for the cells' size.
  void updateScrollBars();
  void scrollToCell(int row, int col);
  // Moves the current cell as the key does; false for keys that move nothing.
  bool moveByKey(const QKeyEvent& event);
  // Makes a cell the user moved to current.
  void moveTo(int row, int col);
  // Makes a cell current and the only one selected.
  void selectOnly(int row, int col, bool scroll);
  // The pointer dragged with the left button: the cell under it is made current, and near the
  // viewport's edge the grid starts scrolling by itself.
  void dragTo(QPoint point);
  // The cell a drag is over: over the fixed rows or columns, the first that scrolls beside them.
  bool dragCellAt(QPoint point, int* row, int* col) const;
  // Scrolls a step towards the edges the dragging pointer is near; false when nothing moved.
  bool autoScrollStep();
  void search(const QString& typed);
  void makeCurrent(int row, int col, bool scroll);
  void updateCell(int row, int col);
  void paintCell(QPainter& painter, const QStyleOptionViewItem& base, int row, int col, QRect shown, QColor line);
  void paintText(QPainter& painter, const QStyleOptionViewItem& option, const Cell& cell, Qt::Alignment alignment,
                 QPalette::ColorGroup group, bool selected) const;
  void paintFocus(QPainter& painter, const QStyleOptionViewItem& option, const Cell& cell, Qt::Alignment alignment,
                  bool selected) const;

  std::vector<Cell> cells_;
  std::vector<int> widths_, heights_;
  std::vector<int> left_, top_;   // each column's and row's place in the whole grid
  std::vector<Qt::Alignment> alignments_;
  int fixedRows_ = 0, fixedCols_ = 0;
  int currentRow_ = -1, currentCol_ = -1;
  QRect selection_;
  int pressedRow_ = -1, pressedCol_ = -1;
  bool releaseFromDoubleClick_ = false;
  // A pressed cell is scrolled into view a moment later, so that a double click finds it in place.
  QBasicTimer delayedScroll_;
  // Scrolling while the pointer is dragged near or past an edge, by a step that grows each tick.
  QBasicTimer autoScroll_;
  int autoScrollStep_ = 0;
  QPoint dragPoint_;
  bool scrollOnShow_ = false;
  // What was typed since the last pause, and when.
  QString typing_;
  QElapsedTimer typingTime_;
};

} // namespace gui
