#pragma once
// The widget of a grid.
#include <vector>

#include <QTableView>
#include <QTableWidget>

namespace gui {

// A grid whose fixed rows and columns stay in place while the rest scrolls: views of the same
// cells lie over the table's top rows and left columns and follow its scrolling; what scrolls
// passes under them.
class GridWidget : public QTableWidget {
public:
  explicit GridWidget(QWidget* parent);

  std::vector<QWidget*> overlayViewports() const { return {left_->viewport(), top_->viewport(), corner_->viewport()}; }

  // After the cells and their sizes changed.
  void setFixed(int rows, int cols);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void updateGeometries() override;

private:
  void place();

  QTableView* left_ = nullptr;
  QTableView* top_ = nullptr;
  QTableView* corner_ = nullptr;
  int fixedRows_ = 0, fixedCols_ = 0;
};

} // namespace gui
