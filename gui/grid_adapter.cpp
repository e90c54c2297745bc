#include "gui/adapter.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QRect>

#include "gui/captions.h"
#include "gui/convert.h"
#include "gui/grid_widget.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// The room a grid cell's text needs beside it: the cell's margins and its grid line.
constexpr int kCellPadding = 8;

Qt::Alignment gridAlignment(int alignment) {
  Qt::Alignment horizontal = Qt::AlignLeft, vertical = Qt::AlignVCenter;
  if (alignment >= 0 && alignment <= 8) {
    horizontal = alignment < 3 ? Qt::AlignLeft : alignment < 6 ? Qt::AlignHCenter : Qt::AlignRight;
    vertical = alignment % 3 == 0 ? Qt::AlignTop : alignment % 3 == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
  }
  return horizontal | vertical;
}

struct GridAdapter : AdapterFor<ui::Grid, GridWidget> {
  GridWidget* make(const Wiring& wiring, ui::Grid& model, Item&) const override {
    auto* grid = new GridWidget(wiring.holder());
    wiring.measureScrollBars(grid);
    auto send = wiring.sender(model);
    ui::Grid* target = &model;
    // Moving with the keys makes a cell current; a click also runs Click.
    QObject::connect(grid, &GridWidget::currentCellChanged, wiring.context(), [send, target](int row, int col, int, int) {
      send([target, row, col] {
        if (row >= target->FixedRows() && row < target->Rows()) target->setRow(row);
        if (col >= target->FixedCols() && col < target->Cols()) target->setCol(col);
      });
    });
    QObject::connect(grid, &GridWidget::cellClicked, wiring.context(), [send, target](int row, int col) {
      send([target, row, col] { target->userClickCell(row, col); });
    });
    return grid;
  }
  void show(const Wiring&, ui::Grid& model, GridWidget* grid, Item&) const override {
    // A hidden grid's cells wait until it is shown, which syncs it again: a window may hold
    // grids of hundreds of cells that are seldom shown.
    if (!model.Visible()) return;
    const int rows = model.Rows(), cols = model.Cols();
    std::vector<int> widths(cols), heights(rows);
    if (rows > 0 && cols > 0) {
      // A column is at least as wide as the texts of its fixed rows (its headings).
      for (int c = 0; c < cols; ++c) {
        int width = std::max(pixels(model.ColWidth(c)), 0);
        if (width > 0)
          for (int r = 0; r < std::min(model.FixedRows(), rows); ++r)
            width = std::max(width, textWidth(grid->font(), qstr(model.TextMatrix(r, c))) + kCellPadding);
        widths[c] = width;
      }
      for (int r = 0; r < rows; ++r) heights[r] = std::max(pixels(model.RowHeight(r)), 0);
    }
    grid->setShape(std::move(widths), std::move(heights), model.FixedRows(), model.FixedCols());
    // Fixed cells keep the face colour of buttons whatever the grid's own BackColor.
    const QColor fixedBack = QApplication::palette(grid).color(QPalette::Button);
    for (int c = 0; c < cols; ++c) grid->setColumnAlignment(c, gridAlignment(model.ColAlignment(c)));
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const bool fixed = r < model.FixedRows() || c < model.FixedCols();
        GridWidget::Cell cell;
        cell.text = qstr(model.TextMatrix(r, c));
        if (auto back = toColor(model.CellBackColorAt(r, c))) cell.back = *back;
        else if (fixed) cell.back = fixedBack;
        if (auto fore = toColor(model.CellForeColorAt(r, c))) cell.fore = *fore;
        cell.bold = model.CellFontBoldAt(r, c);
        grid->setCell(r, c, cell);
      }
    }
    if (model.Row() < rows && model.Col() < cols) {
      grid->setCurrentCell(model.Row(), model.Col());
      // A selection the program extended beyond the current cell shows as one range.
      if (model.RowSel() != model.Row() || model.ColSel() != model.Col())
        grid->selectRange(QRect(QPoint(std::min(model.Col(), model.ColSel()), std::min(model.Row(), model.RowSel())),
                                QPoint(std::max(model.Col(), model.ColSel()), std::max(model.Row(), model.RowSel()))));
    }
  }
};

} // namespace

const QtHost::Adapter& gridAdapter() {
  static const GridAdapter adapter;
  return adapter;
}

} // namespace gui
