// The program's windows on a desktop with a window manager, as the player uses them with the
// mouse: the close box of every window, the windows that stay in front of the window they were
// opened from whatever the player clicks, and a window that its button brings forward again. On
// the real display of scripts/run-tests a window manager frames the windows and the clicks go
// through the X server; offscreen the tests check what the window system is told.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/common/flightgrid.h"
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
#include "app/shell/frmTips.h"
#include "app/tools/glyphcode/form1.h"
#include "app/tools/parasplit/frmpsp.h"
#include "gui/grid_widget.h"
#include "gui/window_manager.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

namespace desktop = guitest::desktop;

// The windows the program shows modally; the others it shows beside the main window.
const std::set<std::string> kModal = {"frmFlight", "frmSkin",  "frmRockets", "frmClone", "frmArtAI",
                                      "frmGround", "frmDB1",   "frmTips",    "frmVXMM",  "frmVXMMf"};

// The player clicks the window's close box: a window whose close box is greyed stays up, any
// other closes; the program runs on. What went wrong goes to faults.
void clickCloseBox(app::Program& p, gui::QtHost& host, ui::Form& form, std::vector<std::string>& faults) {
  const std::string name = form.Name();
  QPointer<QWidget> window = host.window(form);
  if (!desktop::waitShown(window)) {
    faults.push_back(name + " does not come up");
    return;
  }
  const bool greyed = !form.CloseBoxEnabled();
  if (greyed && gui::takesCloseRequest(window) == false) faults.push_back(name + " does not take the close request");
  desktop::requestClose(window);
  if (!desktop::connectionAlive()) {
    faults.push_back(name + ": the window system cut the program off");
    return;
  }
  if (p.Ended()) {
    faults.push_back(name + ": the program ended");
    return;
  }
  const bool up = window && window->isVisible() && p.findLoaded(name) == &form && form.Visible();
  if (greyed && !up) faults.push_back(name + ": its greyed close box closed it");
  if (!greyed && up) faults.push_back(name + ": its close box left it open");
}

TEST(WindowManager, AGreyedCloseBoxLeavesItsWindowUpAndAnyOtherCloses) {
  ASSERT_EQ(desktop::managerMissing(), "");
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  std::vector<std::string> faults;
  clickCloseBox(p, qt.host, main, faults);
  std::vector<std::string> names;
  for (ui::Form* form : p.loadedForms())
    if (form->Name() != "frmMain" && form->Name() != "frmTracker") names.push_back(form->Name());   // never shown
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ui::Form* form = p.findLoaded(name);
    ASSERT_NE(form, nullptr);
    if (kModal.count(name)) {
      guitest::whenModal([&, form](QWidget*) {
        clickCloseBox(p, qt.host, *form, faults);
        // The main window under it, which the modal window blocks, stays too.
        if (name == "frmGround") clickCloseBox(p, qt.host, main, faults);
        if (p.findLoaded(name) == form && form->Visible()) form->Hide();
      });
      ui::guardEvent(p, [&] { form->Show(ui::Form::vbModal, &main); });
    } else {
      form->Show(ui::Form::vbModeless, &main);
      clickCloseBox(p, qt.host, *form, faults);
      if (p.findLoaded(name) == form && form->Visible()) form->Hide();
    }
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
  // Those that closed are there again when the program next needs them.
  EXPECT_FALSE(p.Ended());
  ui::guardEvent(p, [&] { p.form<app::frmRandom>(); });
  EXPECT_TRUE(main.Visible());
}

// The converters' close boxes end them, as their windows' close boxes do.
TEST(WindowManager, TheConvertersCloseBoxesEndThem) {
  ASSERT_EQ(desktop::managerMissing(), "");
  using Start = std::function<ui::Form&(ui::Application&)>;
  for (const Start& start : {Start([](ui::Application& a) -> ui::Form& { return glyphcode::Start(a); }),
                             Start([](ui::Application& a) -> ui::Form& { return parasplit::Start(a); })}) {
    guitest::Program<ui::ScriptedDialogs> converter;
    ui::Form* form = guitest::started(converter, start);
    ASSERT_NE(form, nullptr);
    SCOPED_TRACE(form->Name());
    QWidget* window = converter.host.window(*form);
    ASSERT_TRUE(desktop::waitShown(window));
    desktop::requestClose(window);
    EXPECT_TRUE(desktop::connectionAlive());
    EXPECT_TRUE(converter.app.Ended());
    EXPECT_TRUE(converter.dialogs.shown().empty()) << "no question before the end";
  }
}

// The player clicks the title bar of the window at the bottom of the chain (the main window):
// each window of the chain still lies above the one it was opened from. The window on top is
// moved aside first, as the player drags it, so that the title bar shows. Offscreen, each window
// is only told to stay above the one before it.
void clickBottomAndCheck(const std::string& what, const std::vector<QWidget*>& chain, std::vector<std::string>& faults) {
  for (std::size_t i = 1; i < chain.size(); ++i)
    if (!desktop::keptAbove(chain[i], chain[i - 1]))
      faults.push_back(what + ": " + chain[i]->objectName().toStdString() + " is not kept above " +
                       chain[i - 1]->objectName().toStdString());
  if (!desktop::managed()) return;
  QWidget* bottom = chain.front();
  const QRect below = bottom->frameGeometry();
  for (std::size_t i = 1; i < chain.size(); ++i) {
    QWidget* window = chain[i];
    const QPoint aside(window->frameGeometry().left(), below.top() + 60 + 30 * static_cast<int>(i));
    if (window->frameGeometry().top() < aside.y()) window->move(aside);
  }
  desktop::sync();
  if (!desktop::clickTitleBar(bottom)) {
    faults.push_back(what + ": the title bar of " + bottom->objectName().toStdString() + " cannot be clicked");
    return;
  }
  for (std::size_t i = 1; i < chain.size(); ++i)
    if (desktop::stackedAbove(chain[i], chain[i - 1]) != true)
      faults.push_back(what + ": " + chain[i]->objectName().toStdString() + " fell behind " +
                       chain[i - 1]->objectName().toStdString());
}

// A window the main window opens, and what the player opens over it in turn.
struct Owned {
  const char* what;
  const char* form;
  // The player's click that opens it.
  std::function<void(app::Program&, gui::QtHost&)> open;
  // What opens a modal window over it, and that window; none for nothing.
  std::function<void(app::Program&, gui::QtHost&)> openOver;
  const char* over;
};

void clickOn(gui::QtHost& host, ui::Control& control) {
  host.syncNow();
  guitest::click(host.widget(control));
  for (int i = 0; i < 3; ++i) guitest::settle();
}

// A launcher of the main window's panel of ground editors, pressed as the player does: the panel
// opened first.
void fromGroundPanel(app::Program& p, gui::QtHost& host, ui::CommandButton app::frmMain::*launcher) {
  app::frmMain& main = p.form<app::frmMain>();
  if (!main.fra4.Visible()) clickOn(host, main.cmdGrdEditor);
  clickOn(host, main.*launcher);
}

const std::vector<Owned>& ownedWindows() {
  using P = app::Program;
  using H = gui::QtHost;
  auto main = [](P& p) -> app::frmMain& { return p.form<app::frmMain>(); };
  static const std::vector<Owned> owned = {
      {"the custom briefing", "frmBrief", [=](P& p, H& h) { clickOn(h, main(p).cmdBrief); }, nullptr, ""},
      {"the random rules and sets", "frmRandom", [=](P& p, H& h) { clickOn(h, main(p).cmdChangeSet); }, nullptr, ""},
      {"the help window", "frmTips", [=](P& p, H& h) { clickOn(h, main(p).Command12); }, nullptr, ""},
      {"the artillery editor", "frmArtAI", [](P& p, H& h) { fromGroundPanel(p, h, &app::frmMain::cmdArtAI); }, nullptr, ""},
      {"the rocket editor", "frmRockets", [](P& p, H& h) { fromGroundPanel(p, h, &app::frmMain::cmdRockets); }, nullptr, ""},
      {"the ground editor and its help", "frmGround", [](P& p, H& h) { fromGroundPanel(p, h, &app::frmMain::cmdEditGround); },
       [](P& p, H& h) { clickOn(h, p.form<app::frmGround>().cmdHelp(0)); }, "frmTips"},
      {"the flight editor and its spacing diagram", "frmFlight",
       [=](P& p, H& h) {
         auto* grid = qobject_cast<gui::GridWidget*>(h.widget(main(p).flxVXMB));
         guitest::click(grid->viewport(), grid->cellRect(1, app::kGridAircraft).center());
       },
       [](P& p, H& h) {
         app::frmFlight& f = p.form<app::frmFlight>();
         clickOn(h, f.cmdMoreClone);
         clickOn(h, f.Command7);
       },
       "frmClone"},
      {"the flight editor and its advanced features", "frmFlight",
       [=](P& p, H& h) {
         auto* grid = qobject_cast<gui::GridWidget*>(h.widget(main(p).flxVXMB));
         guitest::click(grid->viewport(), grid->cellRect(2, app::kGridAircraft).center());
       },
       [](P& p, H& h) { clickOn(h, p.form<app::frmFlight>().cmdSkin); }, "frmSkin"},
      {"the flight editor and the aircraft database", "frmFlight",
       [=](P& p, H& h) {
         auto* grid = qobject_cast<gui::GridWidget*>(h.widget(main(p).flxVXMB));
         guitest::click(grid->viewport(), grid->cellRect(1, app::kGridAircraft).center());
       },
       [](P& p, H& h) { clickOn(h, p.form<app::frmFlight>().cmdDB); }, "frmDB1"},
  };
  return owned;
}

TEST(WindowManager, AWindowStaysAboveTheWindowItWasOpenedFromWhenThatIsClicked) {
  ASSERT_EQ(desktop::managerMissing(), "");
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  QWidget* main = qt.host.window(p.form<app::frmMain>());
  std::vector<std::string> faults;
  for (const Owned& owned : ownedWindows()) {
    SCOPED_TRACE(owned.what);
    ui::Form* form = p.findLoaded(owned.form);
    ASSERT_NE(form, nullptr);
    auto look = [&] {
      QWidget* window = qt.host.window(*form);
      ASSERT_TRUE(desktop::waitShown(window));
      clickBottomAndCheck(owned.what, {main, window}, faults);
      if (owned.openOver) {
        ui::Form* over = p.findLoaded(owned.over);
        ASSERT_NE(over, nullptr);
        guitest::whenModal(
            [&](QWidget* top) {
              ASSERT_TRUE(desktop::waitShown(top));
              clickBottomAndCheck(owned.what, {main, window, top}, faults);
              over->Hide();
            },
            [&](QWidget* modal) { return modal == qt.host.window(*over); });
        owned.openOver(p, qt.host);
        // Once the one over it has gone, the window still lies above the main window.
        desktop::sync();
        clickBottomAndCheck(owned.what + std::string(", afterwards"), {main, window}, faults);
      }
      form->Hide();
    };
    if (kModal.count(owned.form)) {
      guitest::whenModal([&](QWidget*) { look(); });
      owned.open(p, qt.host);
    } else {
      owned.open(p, qt.host);
      look();
    }
    // The panel of ground editors closed again, which lies over the flight grid.
    if (app::frmMain& m = p.form<app::frmMain>(); m.fra4.Visible()) clickOn(qt.host, m.cmdHide4);
    desktop::sync();
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
}

// The mission manager's flight selector stays above the manager, which took the main window's
// place.
TEST(WindowManager, TheFlightSelectorStaysAboveTheMissionManager) {
  ASSERT_EQ(desktop::managerMissing(), "");
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  std::vector<std::string> faults;
  guitest::whenModal([&](QWidget*) {
    app::frmVXMM& manager = p.form<app::frmVXMM>();
    QWidget* window = qt.host.window(manager);
    ASSERT_TRUE(desktop::waitShown(window));
    app::frmVXMMf& selector = p.form<app::frmVXMMf>();
    guitest::whenModal(
        [&](QWidget* top) {
          ASSERT_TRUE(desktop::waitShown(top));
          clickBottomAndCheck("the flight selector", {window, top}, faults);
          selector.Hide();
        },
        [&](QWidget* modal) { return modal == qt.host.window(selector); });
    ui::guardEvent(p, [&] { selector.Show(ui::Form::vbModal); });
    manager.Hide();
    p.form<app::frmMain>().Show();
  });
  clickOn(qt.host, p.form<app::frmMain>().cmdVXMM);
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
}

// The custom briefing window, left open behind the player's work in the main window, comes to
// the front and takes the focus when Custom Briefing is pressed again, with the caret at the
// start of the text.
TEST(WindowManager, CustomBriefingPressedAgainBringsItsWindowForward) {
  ASSERT_EQ(desktop::managerMissing(), "");
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  app::frmBrief& brief = p.form<app::frmBrief>();
  QWidget* mainWindow = qt.host.window(main);
  clickOn(qt.host, main.cmdBrief);
  QWidget* window = qt.host.window(brief);
  ASSERT_TRUE(desktop::waitActive(window));
  auto* text = qobject_cast<QPlainTextEdit*>(qt.host.widget(brief.txtBrief));
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->hasFocus()) << "the window opens with the focus in its text";
  EXPECT_EQ(text->textCursor().position(), 0);
  // The player writes at the end of the text, then works in the main window.
  guitest::clickInto(text);
  guitest::press(Qt::Key_End, Qt::ControlModifier);
  guitest::typeKeys(QStringLiteral("Over the river"));
  if (!desktop::clickTitleBar(mainWindow)) {
    ASSERT_TRUE(desktop::activate(mainWindow));
  }
  ASSERT_TRUE(desktop::waitActive(mainWindow));
  EXPECT_NE(desktop::stackedAbove(mainWindow, window), true) << "the briefing fell behind the main window";

  clickOn(qt.host, main.cmdBrief);
  EXPECT_TRUE(desktop::waitActive(window)) << "the briefing is not the active window again";
  EXPECT_NE(desktop::stackedAbove(mainWindow, window), true);
  EXPECT_TRUE(text->hasFocus());
  EXPECT_EQ(text->textCursor().position(), 0);
  EXPECT_EQ(brief.txtBrief.SelStart(), 0);
  EXPECT_EQ(brief.txtDeposit.Text(), brief.txtBrief.Text()) << "the undo copy is taken again";
}

// While the flight editor is open from the grid, the flight's row shows selected across its
// columns 1 to 13, in the grid of the main window under it.
TEST(WindowManager, TheFlightsRowShowsSelectedWhileTheFlightEditorIsOpen) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  auto* grid = qobject_cast<gui::GridWidget*>(qt.host.widget(main.flxVXMB));
  ASSERT_NE(grid, nullptr);
  for (int row : {2, 6}) {
    SCOPED_TRACE(row);
    QRect range;
    QColor cellColour, highlight;
    guitest::whenModal([&](QWidget*) {
      qt.host.syncNow();
      desktop::sync();
      range = grid->selectedRange();
      const QImage picture = grid->grab().toImage();
      const QRect cell = grid->cellRect(row, app::kGridLoadout);
      cellColour = picture.pixelColor(grid->viewport()->mapTo(grid, cell.topLeft() + QPoint(2, 2)));
      highlight = grid->palette().color(grid->isActiveWindow() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight);
      p.form<app::frmFlight>().CancelButton.Press();
    });
    guitest::click(grid->viewport(), grid->cellRect(row, app::kGridSkill).center());
    ASSERT_FALSE(range.isNull());
    EXPECT_EQ(range.top(), row);
    EXPECT_EQ(range.bottom(), row);
    EXPECT_EQ(range.left(), 1);
    EXPECT_EQ(range.right(), app::kGridLastCol);
    EXPECT_EQ(cellColour, highlight) << "the row is drawn selected";
  }
}

} // namespace
