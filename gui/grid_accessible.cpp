#include "gui/grid_accessible.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include "gui/grid_widget.h"

namespace gui {

namespace {

// The fixed cells that show before a place of the grid in its column (their rows), or in its
// row (their columns): its headings.
std::vector<std::pair<int, int>> headings(const GridWidget& grid, int row, int col, bool column) {
  std::vector<std::pair<int, int>> cells;
  if (column) {
    for (int r = 0; r < std::min({row, grid.fixedRows(), grid.rowCount()}); ++r)
      if (!grid.isRowHidden(r)) cells.emplace_back(r, col);
  } else {
    for (int c = 0; c < std::min({col, grid.fixedColumns(), grid.columnCount()}); ++c)
      if (!grid.isColumnHidden(c)) cells.emplace_back(row, c);
  }
  return cells;
}

// A cell of a grid: its text as its name, where it shows on the screen, and whether it is
// selected and the current one. It stands for its row and column as long as the grid has them.
// The cells of hidden rows and columns are there too, invisible, as a table view has them.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
  CellAccessible(GridWidget* grid, int row, int col) : grid_(grid), row_(row), col_(col) {}

  const GridWidget* grid() const { return grid_; }

  bool isValid() const override { return grid_ && row_ < grid_->rowCount() && col_ < grid_->columnCount(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? grid_->cell(row_, col_).text : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QRect rect() const override {
    if (!isValid() || grid_->isRowHidden(row_) || grid_->isColumnHidden(col_)) return {};
    const QRect shown = grid_->cellRect(row_, col_);
    return {grid_->viewport()->mapToGlobal(shown.topLeft()), shown.size()};
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const QWidget* viewport = grid_->viewport();
    if (!rect().intersects({viewport->mapToGlobal(QPoint(0, 0)), viewport->size()})) state.invisible = true;
    // The user moves over the cells that are not fixed.
    if (row_ >= grid_->fixedRows() && col_ >= grid_->fixedColumns()) state.focusable = state.selectable = true;
    state.selected = grid_->isSelected(row_, col_);
    state.focused = grid_->hasFocus() && row_ == grid_->currentRow() && col_ == grid_->currentColumn();
    return state;
  }

  bool isSelected() const override { return isValid() && grid_->isSelected(row_, col_); }
  // The fixed cells that show above it in its column, and before it in its row.
  QList<QAccessibleInterface*> columnHeaderCells() const override { return headers(true); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return headers(false); }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

private:
  QList<QAccessibleInterface*> headers(bool column) const {
    QList<QAccessibleInterface*> cells;
    QAccessibleInterface* grid = parent();
    if (!isValid() || !grid) return cells;
    for (auto [r, c] : headings(*grid_, row_, col_, column)) cells << grid->tableInterface()->cellAt(r, c);
    return cells;
  }

  QPointer<GridWidget> grid_;
  int row_, col_;
};

// A grid as a table of text cells, the current cell its focus. Its children are its cells, row
// by row.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
  explicit GridAccessible(GridWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {
    moved_ = QObject::connect(grid, &GridWidget::currentCellChanged, grid,
                              [this](int row, int col) { currentMoved(row, col); });
  }
  ~GridAccessible() override {
    QObject::disconnect(moved_);
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* cell = dynamic_cast<const CellAccessible*>(child);
    if (!cell || cell->grid() != grid() || !cell->isValid()) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QWidget* viewport = grid()->viewport();
    const QPoint point = viewport->mapFromGlobal(QPoint(x, y));
    int row = -1, col = -1;
    if (!viewport->rect().contains(point) || !grid()->cellAt(point, &row, &col)) return nullptr;
    return cellAt(row, col);
  }
  QAccessibleInterface* focusChild() const override { return cellAt(grid()->currentRow(), grid()->currentColumn()); }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  int rowCount() const override { return grid()->rowCount(); }
  int columnCount() const override { return grid()->columnCount(); }

  // Each cell's interface is made once, when first asked for, and lives as long as this one.
  QAccessibleInterface* cellAt(int row, int col) const override {
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount()) return nullptr;
    auto [place, fresh] = cells_.try_emplace({row, col}, QAccessible::Id{});
    if (fresh) place->second = QAccessible::registerAccessibleInterface(new CellAccessible(grid(), row, col));
    return QAccessible::accessibleInterface(place->second);
  }

  // A column is described by the texts of its fixed rows, a row by those of its fixed columns.
  QString columnDescription(int col) const override {
    return col >= 0 && col < columnCount() ? describe(rowCount(), col, true) : QString();
  }
  QString rowDescription(int row) const override {
    return row >= 0 && row < rowCount() ? describe(row, columnCount(), false) : QString();
  }

  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    const QRect range = grid()->selectedRange();
    for (int r = range.top(); r <= range.bottom(); ++r)
      for (int c = range.left(); c <= range.right(); ++c)
        if (grid()->isSelected(r, c)) cells << cellAt(r, c);
    return cells;
  }
  // A row or a column is selected when all its cells are.
  bool isRowSelected(int row) const override {
    if (row < 0 || row >= rowCount() || columnCount() == 0) return false;
    for (int c = 0; c < columnCount(); ++c)
      if (!grid()->isSelected(row, c)) return false;
    return true;
  }
  bool isColumnSelected(int col) const override {
    if (col < 0 || col >= columnCount() || rowCount() == 0) return false;
    for (int r = 0; r < rowCount(); ++r)
      if (!grid()->isSelected(r, col)) return false;
    return true;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r)
      if (isRowSelected(r)) rows << r;
    return rows;
  }
  QList<int> selectedColumns() const override {
    QList<int> cols;
    for (int c = 0; c < columnCount(); ++c)
      if (isColumnSelected(c)) cols << c;
    return cols;
  }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  // The user selects with the keys and the mouse, whose moves the program answers.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // The cells stand for their places, so that a change of the grid's shape leaves nothing to mend.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
  GridWidget* grid() const { return static_cast<GridWidget*>(widget()); }

  QString describe(int row, int col, bool column) const {
    QStringList texts;
    for (auto [r, c] : headings(*grid(), row, col, column)) texts << grid()->cell(r, c).text;
    return texts.join(QLatin1Char(' '));
  }

  // As an item view does: the focus goes to the new current cell while the grid has the focus,
  // and the selection with it. A move towards a fixed cell leaves the current one where it is.
  void currentMoved(int row, int col) {
    if (!QAccessible::isActive() || row != grid()->currentRow() || col != grid()->currentColumn()) return;
    const int index = row * columnCount() + col;
    if (grid()->hasFocus()) {
      QAccessibleEvent focus(grid(), QAccessible::Focus);
      focus.setChild(index);
      QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(grid(), QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
  }

  QMetaObject::Connection moved_;
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* gridAccessible(const QString&, QObject* object) {
  auto* grid = qobject_cast<GridWidget*>(object);
  return grid ? new GridAccessible(grid) : nullptr;
}

} // namespace gui
