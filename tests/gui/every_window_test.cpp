// Every window of the program and of both converters as the user sees it, in the real Qt host
// (offscreen unless the environment names a platform): each visible caption fits its control
// at the host's font, and a picture of each window goes to build/test-output/windows/.
//
// The windows are a table: a new window is one more line below (how to bring it up). Windows
// that those bring up along the way are checked as well.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmSplash.h"
#include "app/shell/frmTips.h"
#include "app/shell/helptopics.h"
#include "app/shell/tips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/hosted.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_program.h"

namespace {

namespace fs = std::filesystem;

// Looks at a window while it is up: its picture and its captions.
using Inspect = std::function<void(ui::Form& form, const std::string& picture)>;

struct ProgramWindow {
  std::string picture;   // the file name of its picture, without ".png"
  // Brings the window up in a started program and inspects it (a modal one while it runs).
  std::function<void(app::Program& program, const Inspect& inspect)> open;
};

app::frmMain& mainWindow(app::Program& p) { return *p.loaded<app::frmMain>(); }

// A modal window, inspected while it runs and then closed.
void whileModal(app::Program& p, ui::Form& (*form)(app::Program&), const std::string& picture,
                const Inspect& inspect, const std::function<void()>& bringUp) {
  guitest::whenModal([&p, form, picture, inspect](QWidget*) {
    ui::Form& shown = form(p);
    inspect(shown, picture);
    shown.Hide();
  });
  bringUp();
}

// The flight editor on the first red flight, as the flight grid click leaves it.
app::frmFlight& flightEditor(app::Program& p) {
  app::frmFlight& f = p.form<app::frmFlight>();
  p.form<app::frmSkin>();
  f.cmbNumber.setText("4");
  f.cmbSkill.setText("Veteran");
  f.cmbFuel.setText("100");
  f.cmbDelay.setText("0");
  return f;
}

const std::vector<ProgramWindow>& programWindows() {
  static const std::vector<ProgramWindow> windows = {
      {"frmMain", [](app::Program& p, const Inspect& inspect) { inspect(mainWindow(p), "frmMain"); }},
      {"frmMain_fra1", [](app::Program& p, const Inspect& inspect) {
         mainWindow(p).cmdDFOptions.userClick();
         inspect(mainWindow(p), "frmMain_fra1");
         mainWindow(p).cmdHide1.userClick();
       }},
      {"frmMain_fra2", [](app::Program& p, const Inspect& inspect) {
         mainWindow(p).cmdWin.userClick();
         inspect(mainWindow(p), "frmMain_fra2");
         mainWindow(p).cmdHide2.userClick();
       }},
      {"frmMain_fra3", [](app::Program& p, const Inspect& inspect) {
         mainWindow(p).cmdCustom.userClick();
         inspect(mainWindow(p), "frmMain_fra3");
         mainWindow(p).cmdHide3.userClick();
       }},
      {"frmMain_fra4", [](app::Program& p, const Inspect& inspect) {
         mainWindow(p).cmdGrdEditor.userClick();
         inspect(mainWindow(p), "frmMain_fra4");
         mainWindow(p).cmdHide4.userClick();
       }},
      {"frmMain_grids", [](app::Program& p, const Inspect& inspect) {
         mainWindow(p).chkShowClone.userClick();
         inspect(mainWindow(p), "frmMain_clonegrid");
         mainWindow(p).chkShowClone.userClick();
         mainWindow(p).chkShowSkin.userClick();
         inspect(mainWindow(p), "frmMain_advancedgrid");
         mainWindow(p).chkShowSkin.userClick();
       }},
      {"frmSplash", [](app::Program& p, const Inspect& inspect) {
         app::frmSplash& splash = p.form<app::frmSplash>();
         splash.Show();
         inspect(splash, "frmSplash");
         p.Unload(splash);
       }},
      {"frmTips", [](app::Program& p, const Inspect& inspect) {
         whileModal(
             p, [](app::Program& q) -> ui::Form& { return q.form<app::frmTips>(); }, "frmTips", inspect,
             [&p] { app::tips(p, app::kHelpAirAttack, ""); });
       }},
      {"frmFlight", [](app::Program& p, const Inspect& inspect) {
         app::frmFlight& f = flightEditor(p);
         f.Show();
         inspect(f, "frmFlight");
         f.cmdMoreClone.Press();
         f.cmdMoreStart.Press();
         f.cmdMoreDup.Press();
         inspect(f, "frmFlight_panels");
         f.Hide();
       }},
      {"frmSkin", [](app::Program& p, const Inspect& inspect) {
         flightEditor(p);
         app::frmSkin& s = p.form<app::frmSkin>();
         s.Show();
         inspect(s, "frmSkin");
         s.Hide();
       }},
      {"frmRockets", [](app::Program& p, const Inspect& inspect) {
         app::frmRockets& r = p.form<app::frmRockets>();
         r.Show();
         inspect(r, "frmRockets");
         r.Hide();
       }},
      {"frmClone", [](app::Program& p, const Inspect& inspect) {
         app::frmClone& c = p.form<app::frmClone>();
         c.Show();
         inspect(c, "frmClone");
         c.Hide();
       }},
  };
  return windows;
}

// Checks one window and saves its picture; what does not fit goes to misfits.
struct Checker {
  gui::QtHost& host;
  std::vector<std::string> misfits;
  std::set<std::string> checked;

  void operator()(ui::Form& form, const std::string& picture) {
    fs::path folder = fs::path(ALDEV_TEST_OUTPUT_DIR) / "windows";
    fs::create_directories(folder);
    EXPECT_TRUE(gui::saveScreenshot(form, (folder / (picture + ".png")).string())) << picture;
    for (const std::string& misfit : testing_support::captionsThatDoNotFit(host, form))
      misfits.push_back(picture + ": " + misfit);
    checked.insert(form.Name());
  }
};

TEST(EveryWindow, EachCaptionFitsItsControlInTheProgramsWindows) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  Checker checker{qt.host, {}, {}};
  for (const ProgramWindow& window : programWindows()) {
    SCOPED_TRACE(window.picture);
    window.open(p, std::ref(checker));
    qt.host.syncNow();
  }
  // Windows that came up along the way.
  for (ui::Form* form : p.loadedForms())
    if (!checker.checked.count(form->Name())) {
      bool wasVisible = form->Visible();
      if (!wasVisible) form->Show();
      checker(*form, form->Name());
      if (!wasVisible) form->Hide();
    }
  EXPECT_TRUE(checker.misfits.empty()) << "captions that do not fit:\n" << guitest::asLines(checker.misfits);
}

TEST(EveryWindow, EachCaptionFitsItsControlInTheConverters) {
  using Scripted = guitest::Program<ui::ScriptedDialogs>;
  std::vector<std::string> misfits;
  {
    Scripted program;
    ui::Form* form = guitest::started(program, glyphcode::Start);
    ASSERT_NE(form, nullptr);
    Checker checker{program.host, {}, {}};
    checker(*form, "glyphcode_Form1");
    misfits = checker.misfits;
  }
  {
    Scripted program;
    ui::Form* form = guitest::started(program, parasplit::Start);
    ASSERT_NE(form, nullptr);
    Checker checker{program.host, {}, {}};
    checker(*form, "parasplit_frmPsp");
    misfits.insert(misfits.end(), checker.misfits.begin(), checker.misfits.end());
  }
  EXPECT_TRUE(misfits.empty()) << "captions that do not fit:\n" << guitest::asLines(misfits);
}

} // namespace
