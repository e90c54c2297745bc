// The mission briefer in the real Qt host (offscreen): opened by the main window's button, a
// mission opened, the user's typing and caret, the mission information inserted there, the
// team boxes, a language chosen from the list; its captions fit; a screenshot; Exit.
#include <filesystem>

#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

#include "app/briefing/frmVXMB.h"
#include "app/shell/frmMain.h"
#include "tests/gui/hosted.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_program.h"
#include "tests/support/reference.h"

namespace {

namespace fs = std::filesystem;

REFERENCE_TEST(BrieferQt, TheUsersBriefing) {
  testing_support::QtProgram qt("test_briefer");
  gui::QtHost& host = qt.host;
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  fs::create_directories(qt.fx.gameDir / "Missions");
  fs::copy_file(testing_support::referenceDir() / "missions" / "demo_sample.mis", qt.fx.gameDir / "Missions" / "demo.mis");
  const std::string mission = qt.fx.gameFolder + "Missions\\demo.mis";

  guitest::click(host.widget(main.cmdVXMB));
  app::frmVXMB* vxmb = p.loaded<app::frmVXMB>();
  ASSERT_NE(vxmb, nullptr);
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_FALSE(main.Visible());
  testing_support::expectWidgets(host, *vxmb);
  QCoreApplication::processEvents();   // the window becomes active: clicks give the focus

  qt.fx.dialogs.chooseFile(mission).ok("Briefing/Properties file was not found.");
  guitest::click(host.widget(vxmb->cmdOpen));
  EXPECT_EQ(vxmb->txtFile.Text(), mission);

  // Typed text, the caret moved back two characters, the header inserted there.
  QWidget* text = host.widget(vxmb->txtBrief(0));
  ASSERT_NE(qobject_cast<QPlainTextEdit*>(text), nullptr);
  // A click into the box gives it the focus (the window system's part, done here by hand).
  text->setFocus(Qt::MouseFocusReason);
  guitest::click(qobject_cast<QPlainTextEdit*>(text)->viewport());
  EXPECT_EQ(vxmb->ActiveField(), app::frmVXMB::kBrief0);
  guitest::type(text, "Bridge");
  guitest::key(text, Qt::Key_Left);
  guitest::key(text, Qt::Key_Left);
  EXPECT_EQ(vxmb->txtBrief(0).SelStart(), 4);
  host.widget(vxmb->cmdHead)->setFocus(Qt::MouseFocusReason);   // a tool keeps the active box
  guitest::click(host.widget(vxmb->cmdHead));
  const std::string& brief = vxmb->txtBrief(0).Text();
  EXPECT_EQ(brief.rfind("BridBlue/Axis Army\r\n", 0), 0u) << brief;
  EXPECT_EQ(brief.substr(brief.size() - 42), "Briefing written by VXMG/VXMB/VXMM User.ge") << brief;

  // The team boxes come alive with the box.
  EXPECT_FALSE(host.widget(vxmb->txtBrief(2))->isEnabled());
  guitest::click(host.widget(vxmb->chkMP));
  EXPECT_EQ(vxmb->chkMP.Value(), 1);
  host.syncNow();
  QWidget* red = host.widget(vxmb->txtBrief(2));
  EXPECT_TRUE(red->isEnabled());
  red->setFocus(Qt::MouseFocusReason);
  guitest::type(red, "Hold the line");
  EXPECT_EQ(vxmb->txtBrief(2).Text(), "Hold the line");

  // German from the list: the notice, then the window comes back with the German types.
  qt.fx.dialogs.answer(ui::Answer::OK, "Please wait while Aldevrone Mission Briefer");
  auto* languages = qobject_cast<QComboBox*>(host.widget(vxmb->cmbLanguage));
  ASSERT_NE(languages, nullptr);
  languages->setCurrentIndex(1);
  emit languages->activated(1);
  host.syncNow();
  QCoreApplication::processEvents();
  EXPECT_EQ(vxmb->cmbLanguage.Text(), "[de] Deutsch");
  EXPECT_TRUE(vxmb->Visible());
  EXPECT_TRUE(host.window(*vxmb)->isVisible());
  EXPECT_EQ(vxmb->cmbType.Text(), "(Keine Einsatzart)");

  for (const std::string& misfit : testing_support::captionsThatDoNotFit(host, *vxmb)) ADD_FAILURE() << misfit;
  EXPECT_TRUE(gui::saveScreenshot(*vxmb, testing_support::screenshotPath("frmVXMB.png")));
  vxmb->chkMP.setValue(1);
  vxmb->cmdExpand.Press();
  host.syncNow();
  for (const std::string& misfit : testing_support::captionsThatDoNotFit(host, *vxmb)) ADD_FAILURE() << misfit;
  EXPECT_TRUE(gui::saveScreenshot(*vxmb, testing_support::screenshotPath("frmVXMB_expanded.png")));
  vxmb->cmdShrink.Press();

  // Exit without saving gives the main window back.
  qt.fx.dialogs.answer(ui::Answer::No, "You are about to Exit VXMB.");
  guitest::click(host.widget(vxmb->cmdExit));
  EXPECT_EQ(p.loaded<app::frmVXMB>(), nullptr);
  EXPECT_TRUE(main.Visible());
  EXPECT_TRUE(host.window(main)->isVisible());
  EXPECT_FALSE(fs::exists(qt.fx.gameDir / "Missions" / "demo.properties"));
  EXPECT_EQ(qt.fx.dialogs.pending(), 0u);
}

} // namespace
