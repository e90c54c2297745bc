// The custom briefing window in the real Qt host (offscreen): opened by the main window's
// "Custom Briefing" button, a user's typing and the header button, OK; with a screenshot.
#include <QPlainTextEdit>
#include <QWidget>

#include "app/briefing/frmBrief.h"
#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

TEST(BriefQt, TheUsersBriefing) {
  testing_support::QtProgram qt("test_briefing");
  gui::QtHost& host = qt.host;
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  app::frmBrief& brief = p.form<app::frmBrief>();
  EXPECT_FALSE(brief.Visible());

  guitest::click(host.widget(main.cmdBrief));
  ASSERT_TRUE(brief.Visible());
  EXPECT_TRUE(main.Visible());   // modeless: the main window stays usable
  testing_support::expectWidgets(host, brief);

  QWidget* text = host.widget(brief.txtBrief);
  ASSERT_NE(qobject_cast<QPlainTextEdit*>(text), nullptr);
  guitest::click(text);
  guitest::type(text, "Hold the bridge");
  EXPECT_EQ(brief.txtBrief.Text(), "Hold the bridge");
  guitest::click(host.widget(brief.cmdStat));
  EXPECT_EQ(brief.txtBrief.Text().rfind("VXMG Mission for Red/Allied Army\r\n", 0), 0u);
  EXPECT_NE(brief.txtBrief.Text().find("* Blue/Axis Flyable Planes: \r\nHold the bridge"), std::string::npos);
  EXPECT_EQ(brief.chkAutoHeader.Value(), 0);
  host.syncNow();
  EXPECT_TRUE(gui::saveScreenshot(brief, testing_support::screenshotPath("frmBrief.png")));

  guitest::click(host.widget(brief.OKButton));
  EXPECT_FALSE(brief.Visible());
  EXPECT_NE(brief.txtBrief.Text().find("Hold the bridge"), std::string::npos);

  // Cancel after another opening gives back what OK kept.
  const std::string kept = brief.txtBrief.Text();
  guitest::click(host.widget(main.cmdBrief));
  guitest::click(host.widget(brief.cmdClear));
  EXPECT_EQ(brief.txtBrief.Text(), "");
  guitest::click(host.widget(brief.CancelButton));
  EXPECT_EQ(brief.txtBrief.Text(), kept);
  for (const auto& box : qt.fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
}

} // namespace
