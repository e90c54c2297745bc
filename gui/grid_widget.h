#pragma once
// The widget of a grid.
#include <functional>

#include <QModelIndex>
#include <QTableWidget>

class QPainter;
class QStyleOptionViewItem;

namespace gui {

// A grid whose fixed rows and columns stay in place while the rest scrolls. Two light views
// lie over the table's viewport: one over its fixed columns, one over its fixed rows (the
// corner with them). They hold no cells of their own: they paint the table's cells as the
// table paints them, where the grid shows them, and pass a click on a cell to the table. A
// view is made once the grid is on screen and has fixed cells for it to hold.
class GridWidget : public QTableWidget {
public:
  // overlayMade: told of each view as it is made, whose events are the grid's.
  GridWidget(QWidget* parent, std::function<void(QObject*)> overlayMade);

  // After the cells and their sizes changed.
  void setFixed(int rows, int cols);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
  class FixedCells;
  class CellPainter;

  // Makes the views that the fixed cells need, once the grid is on screen.
  void makeOverlays();
  void place();
  // Where a cell shows in the viewport: the fixed ones where they stay, the others scrolled.
  QRect shownCellRect(int row, int col) const;
  // The cell shown at a point of the viewport.
  QModelIndex shownIndexAt(QPoint point) const;
  // The fixed rows' cells (top) or the fixed columns' cells, in the exposed part of a view.
  void paintFixedCells(QPainter& painter, const QRect& exposed, bool top);
  void paintCell(QPainter& painter, const QStyleOptionViewItem& option, int row, int col);

  std::function<void(QObject*)> overlayMade_;
  FixedCells* left_ = nullptr;
  FixedCells* top_ = nullptr;
  int fixedRows_ = 0, fixedCols_ = 0;
  int fixedWidth_ = 0, fixedHeight_ = 0;   // of the fixed columns and rows as shown
};

} // namespace gui
