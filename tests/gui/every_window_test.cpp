// Every window of the program and of both converters as the user sees it, in the real Qt host
// (offscreen unless the environment names a platform): each visible control is what lies on top
// at its own centre and lies whole inside what holds it, each visible caption fits its control at
// the host's font, and a picture of
// each window and option panel goes to build/test-output/windows/ (xcb/windows/ on a real
// display).
//
// The windows and panels are a table, each opened as the player opens it (a panel by a click on
// its button): a new window is one more line below. A window the program loads, or a frame of
// one, that no line brings into view fails the test, so that none is left out unseen.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/briefing/frmVXMB.h"
#include "app/editors/flight/frmClone.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/flight/frmSkin.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/manager/frmVXMM.h"
#include "app/manager/frmVXMMf.h"
#include "app/random/frmDB1.h"
#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "app/shell/frmSplash.h"
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/hosted.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_application.h"
#include "tests/support/qt_program.h"

namespace {

namespace fs = std::filesystem;

// Looks at a window while it is up.
using Inspect = std::function<void(ui::Form& form, const std::string& picture)>;

struct ProgramWindow {
  std::string picture;   // the file name of its picture, without ".png"
  // Brings the window up in a started program and inspects it (a modal one while it runs).
  std::function<void(app::Program& program, gui::QtHost& host, const Inspect& inspect)> open;
};

app::frmMain& mainWindow(app::Program& p) { return *p.loaded<app::frmMain>(); }

// The player's click on a control, with the event loop running afterwards as it does between
// two clicks.
void clickOn(gui::QtHost& host, ui::Control& control) {
  guitest::click(host.widget(control));
  for (int i = 0; i < 3; ++i) guitest::settle();
}

// An option panel: opened by a click on its button, inspected, closed by its hide button.
void panel(app::Program& p, gui::QtHost& host, const Inspect& inspect, ui::Form& form, ui::Control& opener,
           ui::Control& hide, const std::string& picture) {
  (void)p;
  clickOn(host, opener);
  inspect(form, picture);
  clickOn(host, hide);
}

// A modal window, brought up by the player's click, inspected while it runs and then closed.
void whileModal(gui::QtHost& host, const Inspect& inspect, const std::string& picture, ui::Control& opener) {
  guitest::whenModal([&host, inspect, picture, &opener](QWidget*) {
    ui::Form* shown = nullptr;
    for (ui::Form* form : opener.Parent().App().loadedForms())
      if (form->Visible() && form->Modal()) shown = form;
    ASSERT_NE(shown, nullptr);
    inspect(*shown, picture);
    shown->Hide();
    (void)host;
  });
  clickOn(host, opener);
}

// A window shown modeless for the look, then hidden again.
template <class Form>
void shownForm(app::Program& p, const Inspect& inspect, const std::string& picture,
               const std::function<void(Form&)>& before = {}) {
  Form& form = p.form<Form>();
  if (before) before(form);
  const bool wasVisible = form.Visible();
  if (!wasVisible) form.Show();
  inspect(form, picture);
  if (!wasVisible) form.Hide();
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
  using P = app::Program;
  using H = gui::QtHost;
  using I = Inspect;
  static const std::vector<ProgramWindow> windows = {
      {"frmMain", [](P& p, H&, const I& inspect) { inspect(mainWindow(p), "frmMain"); }},
      {"frmMain_fra1", [](P& p, H& h, const I& inspect) {
         app::frmMain& m = mainWindow(p);
         panel(p, h, inspect, m, m.cmdDFOptions, m.cmdHide1, "frmMain_fra1");
       }},
      {"frmMain_fra2", [](P& p, H& h, const I& inspect) {
         app::frmMain& m = mainWindow(p);
         panel(p, h, inspect, m, m.cmdWin, m.cmdHide2, "frmMain_fra2");
       }},
      {"frmMain_fra3", [](P& p, H& h, const I& inspect) {
         app::frmMain& m = mainWindow(p);
         panel(p, h, inspect, m, m.cmdCustom, m.cmdHide3, "frmMain_fra3");
       }},
      {"frmMain_fra4", [](P& p, H& h, const I& inspect) {
         app::frmMain& m = mainWindow(p);
         panel(p, h, inspect, m, m.cmdGrdEditor, m.cmdHide4, "frmMain_fra4");
       }},
      {"frmMain_grids", [](P& p, H& h, const I& inspect) {
         app::frmMain& m = mainWindow(p);
         clickOn(h, m.chkShowClone);
         inspect(m, "frmMain_clonegrid");
         clickOn(h, m.chkShowClone);
         clickOn(h, m.chkShowSkin);
         inspect(m, "frmMain_advancedgrid");
         clickOn(h, m.chkShowSkin);
       }},
      {"frmSplash", [](P& p, H&, const I& inspect) {
         app::frmSplash& splash = p.form<app::frmSplash>();
         splash.Show();
         inspect(splash, "frmSplash");
         p.Unload(splash);
       }},
      {"frmTips", [](P& p, H& h, const I& inspect) { whileModal(h, inspect, "frmTips", mainWindow(p).Command12); }},
      {"frmFlight", [](P& p, H& h, const I& inspect) {
         app::frmFlight& f = flightEditor(p);
         f.Show();
         inspect(f, "frmFlight");
         panel(p, h, inspect, f, f.cmdMoreClone, f.cmdHide1, "frmFlight_fra1");
         panel(p, h, inspect, f, f.cmdMoreStart, f.cmdHide2, "frmFlight_fra2");
         panel(p, h, inspect, f, f.cmdMoreDup, f.cmdHide3, "frmFlight_fra3");
         // More than one panel may be open at a time.
         for (ui::Control* opener : {&f.cmdMoreClone, &f.cmdMoreStart, &f.cmdMoreDup}) clickOn(h, *opener);
         inspect(f, "frmFlight_panels");
         for (ui::Control* hide : {&f.cmdHide1, &f.cmdHide2, &f.cmdHide3}) clickOn(h, *hide);
         f.Hide();
       }},
      {"frmSkin", [](P& p, H&, const I& inspect) {
         flightEditor(p);
         shownForm<app::frmSkin>(p, inspect, "frmSkin");
       }},
      {"frmRockets", [](P& p, H&, const I& inspect) { shownForm<app::frmRockets>(p, inspect, "frmRockets"); }},
      {"frmClone", [](P& p, H&, const I& inspect) { shownForm<app::frmClone>(p, inspect, "frmClone"); }},
      {"frmArtAI", [](P& p, H&, const I& inspect) { shownForm<app::frmArtAI>(p, inspect, "frmArtAI"); }},
      {"frmGround", [](P& p, H& h, const I& inspect) {
         app::frmGround& g = p.form<app::frmGround>();
         g.Show();
         inspect(g, "frmGround");
         clickOn(h, g.optCustom);
         // Every tab, as the player picks it.
         for (int tab = 0; tab < g.sst1.Tabs(); ++tab) {
           ui::guardEvent(p, [&] { g.sst1.userSelectTab(tab); });
           inspect(g, "frmGround_tab" + std::to_string(tab));
         }
         ui::guardEvent(p, [&] { g.sst1.userSelectTab(0); });
         g.optDefault.setValue(true);
         g.Hide();
       }},
      {"frmRandom", [](P& p, H&, const I& inspect) { shownForm<app::frmRandom>(p, inspect, "frmRandom"); }},
      {"frmDB1", [](P& p, H&, const I& inspect) { shownForm<app::frmDB1>(p, inspect, "frmDB1"); }},
      {"frmBrief", [](P& p, H&, const I& inspect) { shownForm<app::frmBrief>(p, inspect, "frmBrief"); }},
      {"frmVXMM", [](P& p, H&, const I& inspect) { shownForm<app::frmVXMM>(p, inspect, "frmVXMM"); }},
      {"frmVXMMf", [](P& p, H&, const I& inspect) { shownForm<app::frmVXMMf>(p, inspect, "frmVXMMf"); }},
      {"frmVXMB", [](P& p, H& h, const I& inspect) {
         app::frmVXMB& b = p.form<app::frmVXMB>();
         b.Show();
         inspect(b, "frmVXMB");
         clickOn(h, b.chkMP);
         inspect(b, "frmVXMB_multiplayer");
         clickOn(h, b.cmdExpand);
         inspect(b, "frmVXMB_script");
         clickOn(h, b.cmdShrink);
         clickOn(h, b.chkMP);
         b.Hide();
       }},
  };
  return windows;
}

// Windows the program loads that the player never sees.
const std::set<std::string> kNeverShown = {"frmTracker"};
// Frames that no window ever shows: the ground editor's debug panel.
const std::set<std::string> kFramesNeverShown = {"frmGround.fraData"};
// What opens over other controls of its window and covers them while it is open: the option
// panels with their backing plates, and the clone and advanced grids over the flight grid.
const std::map<std::string, std::set<std::string>> kOverlays = {
    {"frmMain", {"fra1", "cmdFra1", "fra2", "cmdFra2", "fra3", "cmdFra3", "fra4", "cmdFra4", "flx2", "flx3"}},
    {"frmFlight", {"fra1", "cmdFra1", "fra2", "cmdFra2", "fra3", "cmdFra3"}},
};

// The control as it lies directly in the window: itself, or the outermost frame it lies in.
ui::Control& outermost(ui::Control& control) {
  ui::Control* c = &control;
  while (ui::Control* holder = c->ContainerOf().asControl()) c = holder;
  return *c;
}

int placeIn(const ui::Form& form, const ui::Control& control) {
  const auto& all = form.Controls();
  return static_cast<int>(std::find(all.begin(), all.end(), &control) - all.begin());
}

bool onAPage(ui::Control& control) {
  for (ui::Control* c = &control; c; c = c->ContainerOf().asControl())
    if (c->TabPage() >= 0) return true;
  return false;
}

// Whether covering may lie over covered: an overlay made after what it covers, or anything made
// after a drawn shape (a label without a caption: the lines and plates of a diagram).
bool mayCover(ui::Form& form, ui::Control& covering, ui::Control& covered) {
  ui::Control& over = outermost(covering);
  if (auto overlays = kOverlays.find(form.Name());
      overlays != kOverlays.end() && overlays->second.count(over.Name()) &&
      placeIn(form, over) > placeIn(form, outermost(covered)))
    return true;
  auto* shape = dynamic_cast<ui::Label*>(&covered);
  return shape && shape->Caption().empty() && placeIn(form, covering) > placeIn(form, covered);
}

// Each visible control of the window is what the player finds at its centre (itself or a part
// of it, such as a list's field or a grid's cells), unless something that opens over it lies
// there; what lies there instead otherwise.
std::vector<std::string> coveredControls(gui::QtHost& host, ui::Form& form) {
  std::vector<std::string> faults;
  QWidget* window = host.window(form);
  host.syncNow();
  std::map<const QWidget*, ui::Control*> controlOf;
  std::vector<ui::Control*> shown;
  for (ui::Control* control : form.Controls()) {
    if (!control->visual() || !testing_support::shownByModel(*control)) continue;
    if (QWidget* widget = host.widget(*control)) controlOf[widget] = control;
    shown.push_back(control);
  }
  for (ui::Control* control : shown) {
    QWidget* widget = host.widget(*control);
    const std::string name = guitest::nameOf(control);
    if (!widget) {
      faults.push_back(name + " has no widget");
      continue;
    }
    if (!widget->isVisibleTo(window)) {
      // Controls on a tab page not in view are hidden with it.
      if (!onAPage(*control)) faults.push_back(name + " is not shown");
      continue;
    }
    QWidget* top = window->childAt(widget->mapTo(window, widget->rect().center()));
    if (top == widget || (top && widget->isAncestorOf(top))) continue;
    ui::Control* covering = nullptr;
    for (QWidget* w = top; w && !covering; w = w->parentWidget())
      if (auto it = controlOf.find(w); it != controlOf.end()) covering = it->second;
    if (covering && mayCover(form, *covering, *control)) continue;
    faults.push_back(name + " lies under " + (covering ? guitest::nameOf(covering) : top ? "the window" : "nothing"));
  }
  return faults;
}

// Each visible control lies whole inside what holds it: the window, a tab's page, or a frame
// within its lines; what crosses an edge, and by how much.
std::vector<std::string> cutControls(gui::QtHost& host, ui::Form& form) {
  std::vector<std::string> faults;
  QWidget* window = host.window(form);
  host.syncNow();
  for (ui::Control* control : form.Controls()) {
    if (!control->visual() || !testing_support::shownByModel(*control)) continue;
    QWidget* widget = host.widget(*control);
    if (!widget || !widget->isVisibleTo(window)) continue;
    QWidget* holder = widget->parentWidget();
    if (!holder) continue;
    QRect inside = holder->rect();
    if (auto* frame = qobject_cast<QGroupBox*>(holder)) {
      // Within the frame's lines, which run round the frame below its caption.
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = frame->title();
      option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
      const QRect lines = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, frame);
      inside = QRect(lines.left() + 1, 0, lines.width() - 2, lines.bottom());
    }
    const QRect rect = widget->geometry();
    if (inside.contains(rect)) continue;
    const std::string edges[] = {rect.left() < inside.left() ? " left" : "", rect.top() < inside.top() ? " top" : "",
                                 rect.right() > inside.right() ? " right" : "",
                                 rect.bottom() > inside.bottom() ? " bottom" : ""};
    faults.push_back(guitest::nameOf(control) + " lies beyond the" + edges[0] + edges[1] + edges[2] + edges[3] +
                     " edge of " + (holder == window || !holder->objectName().size() ? std::string("its holder")
                                                                                      : holder->objectName().toStdString()));
  }
  return faults;
}

// Looks at each window as it comes up: its picture, what lies on top, what is cut, its captions;
// and which windows and frames it has seen.
struct Checker {
  gui::QtHost* host;
  std::vector<std::string> covered;
  std::vector<std::string> cut;
  std::vector<std::string> misfits;
  std::set<std::string> forms;
  std::set<std::string> frames;   // "frmMain.fra1"

  void operator()(ui::Form& form, const std::string& picture) {
    const fs::path folder = testing_support::testOutputFolder() / "windows";
    fs::create_directories(folder);
    // What lies on top first, before anything else asks the host for a widget.
    for (const std::string& fault : coveredControls(*host, form)) covered.push_back(picture + ": " + fault);
    for (const std::string& fault : cutControls(*host, form)) cut.push_back(picture + ": " + fault);
    EXPECT_TRUE(gui::saveScreenshot(form, (folder / (picture + ".png")).string())) << picture;
    for (const std::string& misfit : testing_support::captionsThatDoNotFit(*host, form))
      misfits.push_back(picture + ": " + misfit);
    forms.insert(form.Name());
    for (ui::Control* control : form.Controls())
      if ((control->kind() == ui::Kind::Frame || control->kind() == ui::Kind::PictureBox) &&
          testing_support::shownByModel(*control))
        frames.insert(form.Name() + "." + guitest::nameOf(control));
  }

  // The windows and frames of the program that no line of the table brought into view.
  std::vector<std::string> leftOut(app::Program& p) const {
    std::vector<std::string> missing;
    for (ui::Form* form : p.loadedForms()) {
      if (kNeverShown.count(form->Name())) continue;
      if (!forms.count(form->Name())) {
        missing.push_back("window " + form->Name());
        continue;
      }
      for (ui::Control* control : form->Controls()) {
        const std::string name = form->Name() + "." + guitest::nameOf(control);
        if ((control->kind() == ui::Kind::Frame || control->kind() == ui::Kind::PictureBox) && !frames.count(name) &&
            !kFramesNeverShown.count(name))
          missing.push_back("frame " + name);
      }
    }
    return missing;
  }
};

// Walks the table in a started program.
Checker walkTheProgram(testing_support::QtProgram& qt) {
  app::Program& p = qt.program();
  Checker checker{&qt.host, {}, {}, {}, {}, {}};
  for (const ProgramWindow& window : programWindows()) {
    SCOPED_TRACE(window.picture);
    window.open(p, qt.host, std::ref(checker));
    qt.host.syncNow();
  }
  return checker;
}

// The two converters' windows.
Checker walkTheConverters() {
  using Scripted = guitest::Program<ui::ScriptedDialogs>;
  Checker all{nullptr, {}, {}, {}, {}, {}};
  auto look = [&all](const std::function<ui::Form&(ui::Application&)>& start, const std::string& picture) {
    Scripted program;
    ui::Form* form = guitest::started(program, start);
    ASSERT_NE(form, nullptr);
    Checker checker{&program.host, {}, {}, {}, {}, {}};
    checker(*form, picture);
    all.covered.insert(all.covered.end(), checker.covered.begin(), checker.covered.end());
    all.cut.insert(all.cut.end(), checker.cut.begin(), checker.cut.end());
    all.misfits.insert(all.misfits.end(), checker.misfits.begin(), checker.misfits.end());
  };
  look([](ui::Application& app) -> ui::Form& { return glyphcode::Start(app); }, "glyphcode_Form1");
  look([](ui::Application& app) -> ui::Form& { return parasplit::Start(app); }, "parasplit_frmPsp");
  return all;
}

TEST(EveryWindow, EachVisibleControlLiesOnTopInEveryWindowAndPanel) {
  testing_support::QtProgram qt("test_gui");
  ASSERT_TRUE(qt.start());
  Checker checker = walkTheProgram(qt);
  EXPECT_TRUE(checker.covered.empty()) << "controls that something else covers:\n" << guitest::asLines(checker.covered);
  const std::vector<std::string> leftOut = checker.leftOut(qt.program());
  EXPECT_TRUE(leftOut.empty()) << "not looked at (a line for each in the table):\n" << guitest::asLines(leftOut);
}

TEST(EveryWindow, EachVisibleControlLiesOnTopInTheConverters) {
  Checker checker = walkTheConverters();
  EXPECT_TRUE(checker.covered.empty()) << "controls that something else covers:\n" << guitest::asLines(checker.covered);
}

TEST(EveryWindow, EachVisibleControlLiesWholeInsideWhatHoldsIt) {
  testing_support::QtProgram qt("test_gui");
  ASSERT_TRUE(qt.start());
  Checker checker = walkTheProgram(qt);
  Checker converters = walkTheConverters();
  checker.cut.insert(checker.cut.end(), converters.cut.begin(), converters.cut.end());
  EXPECT_TRUE(checker.cut.empty()) << "controls cut by an edge:\n" << guitest::asLines(checker.cut);
}

TEST(EveryWindow, EachCaptionFitsItsControlInTheProgramsWindows) {
  testing_support::QtProgram qt("test_gui");
  ASSERT_TRUE(qt.start());
  Checker checker = walkTheProgram(qt);
  EXPECT_TRUE(checker.misfits.empty()) << "captions that do not fit:\n" << guitest::asLines(checker.misfits);
}

TEST(EveryWindow, EachCaptionFitsItsControlInTheConverters) {
  Checker checker = walkTheConverters();
  EXPECT_TRUE(checker.misfits.empty()) << "captions that do not fit:\n" << guitest::asLines(checker.misfits);
}

} // namespace
