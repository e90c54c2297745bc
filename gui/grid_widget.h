#pragma once
// The widget of a grid.
#include <functional>

#include <QTableView>
#include <QTableWidget>

namespace gui {

// A grid whose fixed rows and columns stay in place while the rest scrolls: views of the same
// cells lie over the table's top rows and left columns and follow its scrolling; what scrolls
// passes under them. A view is made once the grid is on screen and has fixed cells for it to
// hold: a window builds every grid it has, shown or not, and each view costs as much as a
// table.
class GridWidget : public QTableWidget {
public:
  // overlayMade: told of the viewport of each view as it is made, whose events are the grid's.
  GridWidget(QWidget* parent, std::function<void(QObject*)> overlayMade);

  // After the cells and their sizes changed.
  void setFixed(int rows, int cols);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void updateGeometries() override;

private:
  QTableView* makeOverlay();
  // Makes the views that the fixed cells need, once the grid is on screen.
  void makeOverlays();
  void fitOverlays();
  void place();

  std::function<void(QObject*)> overlayMade_;
  QTableView* left_ = nullptr;
  QTableView* top_ = nullptr;
  QTableView* corner_ = nullptr;
  int fixedRows_ = 0, fixedCols_ = 0;
};

} // namespace gui
