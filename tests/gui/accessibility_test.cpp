// What a screen reader is told of the main window's flight grid: a table of its rows and columns
// whose cells are named by their texts and lie where they show, the current cell its focus as the
// arrow keys move it, and the cells of a hidden column still there but invisible.
#include <string>
#include <utility>

#include <QAccessible>
#include <gtest/gtest.h>

#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"
#include "gui/grid_widget.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

std::string nameOf(QAccessibleInterface* cell) { return cell->text(QAccessible::Name).toStdString(); }

TEST(Accessibility, TheFlightGridIsATableOfItsCellsWhoseFocusIsTheCurrentCell) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  auto* grid = qobject_cast<gui::GridWidget*>(qt.host.widget(main.flxVXMB));
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(guitest::desktop::activate(qt.host.window(main)));
  guitest::settle();
  ASSERT_TRUE(grid->hasFocus()) << "the main window opens in the flight grid";

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->rowCount(), app::kGridRows);
  EXPECT_EQ(cells->columnCount(), app::kGridCols);
  EXPECT_EQ(table->childCount(), app::kGridRows * app::kGridCols);

  // A heading, the side numbers of both sides, and a flight's cells.
  ASSERT_FALSE(main.flxVXMB.TextMatrix(1, app::kGridAircraft).empty()) << "the first flight has no aircraft";
  for (auto [row, col] : {std::pair{0, int{app::kGridAircraft}}, {1, app::kSideCol}, {5, app::kSideCol},
                          {1, app::kGridAircraft}, {1, app::kGridUnit}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << ", column " << col);
    QAccessibleInterface* cell = cells->cellAt(row, col);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(nameOf(cell), main.flxVXMB.TextMatrix(row, col));
    EXPECT_EQ(table->child(table->indexOfChild(cell)), cell);
    // Its place on the screen is where the grid shows it.
    EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
  }
  QAccessibleInterface* aircraft = cells->cellAt(1, app::kGridAircraft);
  ASSERT_EQ(aircraft->tableCellInterface()->columnHeaderCells().size(), 1);
  EXPECT_EQ(nameOf(aircraft->tableCellInterface()->columnHeaderCells().front()), "Aircraft   (F) = Flyable");
  EXPECT_EQ(cells->columnDescription(app::kGridAircraft).toStdString(), "Aircraft   (F) = Flyable");

  const int row = main.flxVXMB.Row(), col = main.flxVXMB.Col();
  QAccessibleInterface* focus = table->focusChild();
  ASSERT_EQ(focus, cells->cellAt(row, col));
  EXPECT_TRUE(focus->state().focused);
  const int next = row > 1 ? row - 1 : row + 1;
  guitest::press(row > 1 ? Qt::Key_Up : Qt::Key_Down);
  ASSERT_EQ(main.flxVXMB.Row(), next);
  focus = table->focusChild();
  ASSERT_EQ(focus, cells->cellAt(next, col));
  EXPECT_TRUE(focus->state().focused);
  EXPECT_TRUE(focus->state().selected);
  EXPECT_FALSE(cells->cellAt(row, col)->state().focused);

  // A column the program hides keeps its cells, invisible and nowhere on the screen.
  main.flxVXMB.setColWidth(app::kGridClones, 0);
  qt.host.syncNow();
  ASSERT_TRUE(grid->isColumnHidden(app::kGridClones));
  EXPECT_EQ(cells->columnCount(), app::kGridCols);
  QAccessibleInterface* hidden = cells->cellAt(0, app::kGridClones);
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(nameOf(hidden), "+");
  EXPECT_TRUE(hidden->state().invisible);
  EXPECT_TRUE(hidden->rect().isEmpty());
  EXPECT_FALSE(cells->cellAt(0, app::kGridAircraft)->state().invisible);
}

} // namespace
