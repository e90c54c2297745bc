#include "gui/adapter.h"

#include <algorithm>

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QTableWidget>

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

struct GridAdapter : AdapterFor<ui::Grid, QTableWidget> {
  QTableWidget* make(const Wiring& wiring, ui::Grid& model, Item&) const override {
    auto* table = new GridWidget(wiring.holder(), wiring.laterMapper(model));
    wiring.measureScrollBars(table);
    auto send = wiring.sender(model);
    ui::Grid* target = &model;
    // Moving with the keys makes a cell current; a click also runs Click.
    QObject::connect(table, &QTableWidget::currentCellChanged, wiring.context(), [send, target](int row, int col, int, int) {
      send([target, row, col] {
        if (row >= target->FixedRows() && row < target->Rows()) target->setRow(row);
        if (col >= target->FixedCols() && col < target->Cols()) target->setCol(col);
      });
    });
    QObject::connect(table, &QTableWidget::cellClicked, wiring.context(), [send, target](int row, int col) {
      send([target, row, col] { target->userClickCell(row, col); });
    });
    return table;
  }
  void show(const Wiring&, ui::Grid& model, QTableWidget* table, Item&) const override {
    // A hidden grid's cells wait until it is shown, which syncs it again: a window may hold
    // grids of hundreds of cells that are seldom shown.
    if (!model.Visible()) return;
    table->setRowCount(model.Rows());
    table->setColumnCount(model.Cols());
    if (model.Rows() > 0 && model.Cols() > 0) {
      // A column is at least as wide as the texts of its fixed rows (its headings).
      for (int c = 0; c < model.Cols(); ++c) {
        int width = pixels(model.ColWidth(c));
        table->setColumnHidden(c, width <= 0);
        if (width <= 0) continue;
        for (int r = 0; r < std::min(model.FixedRows(), model.Rows()); ++r)
          width = std::max(width, textWidth(table->font(), qstr(model.TextMatrix(r, c))) + kCellPadding);
        table->setColumnWidth(c, width);
      }
      for (int r = 0; r < model.Rows(); ++r) {
        int height = pixels(model.RowHeight(r));
        table->setRowHidden(r, height <= 0);
        if (height > 0) table->setRowHeight(r, height);
      }
    }
    // Fixed cells keep the face colour of buttons whatever the grid's own BackColor.
    QColor fixedBack = QApplication::palette(table).color(QPalette::Button);
    for (int r = 0; r < model.Rows(); ++r) {
      for (int c = 0; c < model.Cols(); ++c) {
        // A new cell is made whole before it goes into the table, which tells its views of
        // each change of a cell in it.
        QTableWidgetItem* cell = table->item(r, c);
        const bool fresh = !cell;
        if (fresh) cell = new QTableWidgetItem;
        bool fixed = r < model.FixedRows() || c < model.FixedCols();
        QString text = qstr(model.TextMatrix(r, c));
        if (cell->text() != text) cell->setText(text);
        auto back = toColor(model.CellBackColorAt(r, c));
        auto fore = toColor(model.CellForeColorAt(r, c));
        QBrush backBrush = back ? QBrush(*back) : fixed ? QBrush(fixedBack) : QBrush();
        if (cell->background() != backBrush) cell->setBackground(backBrush);
        QBrush foreBrush = fore ? QBrush(*fore) : QBrush();
        if (cell->foreground() != foreBrush) cell->setForeground(foreBrush);
        if (cell->font().bold() != model.CellFontBoldAt(r, c)) {
          QFont font = cell->font();
          font.setBold(model.CellFontBoldAt(r, c));
          cell->setFont(font);
        }
        Qt::ItemFlags flags = fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (cell->flags() != flags) cell->setFlags(flags);
        Qt::Alignment alignment = gridAlignment(model.ColAlignment(c));
        if (cell->textAlignment() != static_cast<int>(alignment)) cell->setTextAlignment(alignment);
        if (fresh) table->setItem(r, c, cell);
      }
    }
    if (model.Row() < model.Rows() && model.Col() < model.Cols()) {
      table->setCurrentCell(model.Row(), model.Col());
      // A selection the program extended beyond the current cell shows as one range.
      if (model.RowSel() != model.Row() || model.ColSel() != model.Col())
        table->setRangeSelected(
            QTableWidgetSelectionRange(std::min(model.Row(), model.RowSel()), std::min(model.Col(), model.ColSel()),
                                       std::max(model.Row(), model.RowSel()), std::max(model.Col(), model.ColSel())),
            true);
    }
    static_cast<GridWidget*>(table)->setFixed(model.FixedRows(), model.FixedCols());
  }
};

} // namespace

const QtHost::Adapter& gridAdapter() {
  static const GridAdapter adapter;
  return adapter;
}

} // namespace gui
