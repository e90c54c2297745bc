// Texts the player reads whole in the real windows: the flight grid's clone flights and the
// plane counts beside it at the largest counts the program keeps, and the help window's title
// when the aircraft calculator shows it, in the frame the window manager draws.
#include <string>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "app/common/flightgrid.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmTips.h"
#include "gui/grid_widget.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

namespace desktop = guitest::desktop;

// What is wrong with the text of a grid's cell, as the grid draws it: "" when it shows whole
// between the room the system keeps either side of a cell's text.
std::string cellCut(gui::GridWidget* grid, int row, int col) {
  const QString text = grid->cell(row, col).text;
  const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
  const int room = grid->columnWidth(col) - 1 - 2 * margin;
  const int need = QFontMetrics(grid->font()).horizontalAdvance(text);
  if (need <= room) return "";
  return "\"" + text.toStdString() + "\" in column " + std::to_string(col) + " needs " + std::to_string(need) +
         " px, has " + std::to_string(room);
}

// The largest clone count the clone limit can be (a 16-bit whole number of tens), and the plane
// count of four planes with as many clones, which the count keeps at the 16-bit limit.
TEST(WholeTexts, TheFlightGridShowsTheLargestCountsWhole) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  ui::guardEvent(p, [&] {
    main.flxVXMB.setTextMatrix(1, app::kGridPlanes, "4");
    main.flxVXMB.setTextMatrix(1, app::kGridClones, "32760");
    app::UpdateFlightCountGrid(p);
  });
  qt.host.syncNow();
  guitest::settle();
  auto* flights = qobject_cast<gui::GridWidget*>(qt.host.widget(main.flxVXMB));
  auto* counts = qobject_cast<gui::GridWidget*>(qt.host.widget(main.flx4));
  ASSERT_NE(flights, nullptr);
  ASSERT_NE(counts, nullptr);
  ASSERT_EQ(counts->cell(1, app::kCountCol).text.toStdString(), "32767");
  EXPECT_EQ(cellCut(flights, 1, app::kGridClones), "");
  EXPECT_EQ(cellCut(counts, 1, app::kCountCol), "");
  // The count column's grid has no room to scroll: its column lies whole inside it.
  EXPECT_LE(counts->columnWidth(app::kCountCol), counts->viewport()->width());
  EXPECT_TRUE(gui::saveScreenshot(main, testing_support::screenshotPath("whole_counts.png")));
}

// The calculator's title in the frame of the help window: whole in a window manager's title font
// (bold, and not smaller than 10 points: openbox writes bold 8-point sans and ellipsizes what
// does not fit, xfwm4 bold 9-point and cuts it), beside the frame's icon and its three buttons
// (some 96 pixels); offscreen, where no window manager draws, in the frame Qt gives the window.
TEST(WholeTexts, TheCalculatorsTitleIsWholeInTheHelpWindowsFrame) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  std::string title;
  int frameWidth = 0, titleWidth = 0;
  bool shown = false, framed = false;
  guitest::whenModal([&](QWidget* window) {
    shown = desktop::waitShown(window);
    desktop::sync();
    if (desktop::managed()) {
      framed = QTest::qWaitFor([&] { return desktop::framedWidth(window) > window->geometry().width(); }, 20000);
      frameWidth = desktop::framedWidth(window);
    } else {
      framed = true;
      frameWidth = window->frameGeometry().width();
    }
    title = window->windowTitle().toStdString();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    if (titleFont.pointSizeF() < 10) titleFont.setPointSizeF(10);
    titleWidth = QFontMetrics(titleFont).horizontalAdvance(window->windowTitle());
    EXPECT_TRUE(gui::saveScreenshot(p.form<app::frmTips>(), testing_support::screenshotPath("whole_calculator.png")));
    ui::guardEvent(p, [&] { p.form<app::frmTips>().OKButton.Press(); });
  });
  guitest::click(qt.host.widget(main.cmdCalc));
  ASSERT_TRUE(shown);
  ASSERT_TRUE(framed) << "the window manager drew no frame round the help window";
  EXPECT_EQ(title, "VXMG Aircraft Calculator:  Total Number of Aircraft in This Mission");
  EXPECT_GE(frameWidth - 96, titleWidth);
  // Closed, the help window has its own title and size again.
  app::frmTips& help = p.form<app::frmTips>();
  EXPECT_EQ(help.Caption(), app::frmTips::kCaption);
  EXPECT_EQ(help.txtTips.Width(), app::frmTips::kDesignWidth);
  EXPECT_EQ(help.OKButton.Width(), app::frmTips::kDesignWidth);
}

} // namespace
