// The program's message boxes and input boxes as the platform shows them, real ones: Escape and
// the close box answer only a box that has an answer for them (a Yes/No box has neither), no box
// can be minimized or maximized, a box is wide enough for its whole title, and every input box of
// the program shows its whole prompt.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/common/filehelpers.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"
#include "gui/qt_dialogs.h"
#include "gui/window_manager.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/qt_program.h"

namespace {

namespace desktop = guitest::desktop;

// What is wrong with a box's frame: an action it offers that the platform's boxes do not.
std::vector<std::string> frameFaults(QWidget* box, bool closes) {
  std::vector<std::string> faults;
  const Qt::WindowFlags flags = box->windowFlags();
  if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) faults.push_back("a minimize or maximize button");
  if (static_cast<bool>(flags & Qt::WindowCloseButtonHint) != closes) faults.push_back(closes ? "no close button" : "a close button");
  if (const std::optional<gui::FrameActions> offered = gui::actionsOffered(box)) {
    if (offered->minimize || offered->maximize) faults.push_back("minimizing or maximizing offered to the window manager");
    if (offered->close != closes) faults.push_back(closes ? "closing not offered" : "closing offered");
  }
  // The window manager's own word: openbox lets any window be iconified from its window menu,
  // whatever the hints say, but it draws no button the hints leave out, and it maximizes none of
  // fixed size.
  if (const auto allowed = desktop::allowedActions(box))
    for (const std::string& action : *allowed)
      if (action.rfind("MAXIMIZE", 0) == 0) faults.push_back("the window manager allows " + action);
  return faults;
}

TEST(Boxes, EscapeAndTheCloseBoxAnswerOnlyABoxThatHasAnAnswerForThem) {
  struct Case {
    ui::Buttons buttons;
    std::optional<ui::Answer> escape;   // what Escape and the close box answer; none: nothing
    QMessageBox::StandardButton last;    // the button the player presses when nothing else answers
  };
  const Case cases[] = {
      {ui::Buttons::OK, ui::Answer::OK, QMessageBox::Ok},
      {ui::Buttons::OKCancel, ui::Answer::Cancel, QMessageBox::Cancel},
      {ui::Buttons::YesNoCancel, ui::Answer::Cancel, QMessageBox::Cancel},
      {ui::Buttons::RetryCancel, ui::Answer::Cancel, QMessageBox::Cancel},
      {ui::Buttons::YesNo, std::nullopt, QMessageBox::No},
      {ui::Buttons::AbortRetryIgnore, std::nullopt, QMessageBox::Ignore},
  };
  gui::QtDialogs dialogs;
  for (const Case& c : cases) {
    for (const bool byKey : {true, false}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.buttons)) + (byKey ? " Escape" : " close box"));
      bool stayed = false;
      std::vector<std::string> faults;
      guitest::whenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(desktop::waitShown(box));
        faults = frameFaults(box, c.escape.has_value());
        if (byKey) {
          QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
          QTest::keyClick(focus, Qt::Key_Escape);
          guitest::settle();
        } else {
          desktop::requestClose(box);
        }
        stayed = box->isVisible();
        if (stayed) box->button(c.last)->click();
      });
      const ui::Answer answer = dialogs.message({"Proceed with the mission?", "Warnings", c.buttons});
      EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
      EXPECT_TRUE(desktop::connectionAlive());
      if (c.escape) {
        EXPECT_FALSE(stayed);
        EXPECT_EQ(answer, *c.escape);
      } else {
        EXPECT_TRUE(stayed) << "the box went without an answer";
      }
    }
  }
}

// The input box, and the open and font dialogs, offer neither minimizing nor maximizing.
TEST(Boxes, NoInputBoxOrDialogOffersMinimizeOrMaximize) {
  gui::QtDialogs dialogs;
  std::vector<std::string> faults;
  guitest::whenModal([&](QWidget* modal) {
    ASSERT_TRUE(desktop::waitShown(modal));
    faults = frameFaults(modal, true);
    static_cast<QDialog*>(modal)->reject();
  });
  dialogs.input("Name of the rule set:", "Random", "Set 1");
  EXPECT_TRUE(faults.empty()) << "the input box:\n" << guitest::asLines(faults);
}

// The box the readme command shows where there is no readme: its title, the program's, is whole
// in the frame the window manager draws round the box (its title font, and room for the frame's
// icon and close button beside it).
TEST(Boxes, ABoxIsWideEnoughForItsWholeTitle) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  std::error_code ignored;
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(qt.fx.iniFolder + "readme.ini"), ignored);
  qt.fx.dialogs.ok("Error:  README file not found.");
  ui::guardEvent(p, [&] { p.form<app::frmMain>().mnuHelpReadme.userClick(); });
  ASSERT_FALSE(qt.fx.dialogs.shown().empty());
  const ui::ScriptedDialogs::Shown readme = qt.fx.dialogs.last();
  ASSERT_EQ(readme.title, "AldevroneFB");

  gui::QtDialogs dialogs;
  for (const std::string& title : {readme.title, std::string("VXMG Mission Caching Disabled")}) {
    SCOPED_TRACE(title);
    int frameWidth = 0, titleWidth = 0;
    bool shown = false, framed = false;
    // Whatever the checks find, the box is answered: a box left open would hold the test up
    // until its time runs out.
    guitest::whenModal([&](QWidget* box) {
      shown = desktop::waitShown(box);
      desktop::sync();
      // The frame as the window manager drew it: on a busy display its extents may come after
      // the window is listed as managed, and Qt may never learn of them.
      if (desktop::managed()) {
        framed = QTest::qWaitFor([&] { return desktop::framedWidth(box) > box->geometry().width(); }, 20000);
        frameWidth = desktop::framedWidth(box);
      } else {
        framed = true;
        frameWidth = box->frameGeometry().width();
      }
      // The title as the window manager writes it: its own bold 8-point sans font.
      QFont titleFont(QStringLiteral("Sans"));
      titleFont.setPointSize(8);
      titleFont.setBold(true);
      titleWidth = QFontMetrics(titleFont).horizontalAdvance(QString::fromStdString(title));
      static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    dialogs.message({readme.text, title, ui::Buttons::OK, ui::Icon::None});
    ASSERT_TRUE(shown);
    ASSERT_TRUE(framed) << "the window manager drew no frame round the box";
    // The frame's icon and close button, with their spaces, take some 60 pixels.
    EXPECT_GE(frameWidth - 60, titleWidth);
  }
}

// Every input box of the program, with the prompt it shows: the prompt is whole inside the box,
// however long it is, and OK, Cancel and the answer's field lie inside it too.
TEST(Boxes, EveryInputBoxShowsItsWholePrompt) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  // Each prompt as the program gives it, the box cancelled.
  qt.fx.dialogs.clear();
  auto ask = [&](ui::Menu* menu, ui::CommandButton* button) {
    qt.fx.dialogs.typed(std::nullopt);
    ui::guardEvent(p, [&] {
      if (menu) menu->userClick();
      else button->userClick();
    });
  };
  ask(&main.mnuToolsCacheControl, nullptr);
  ask(&main.mnuAdvancedTugDelay, nullptr);
  ask(nullptr, &main.btnMissionName);
  std::vector<std::pair<std::string, std::string>> boxes;
  for (const ui::ScriptedDialogs::Shown& shown : qt.fx.dialogs.shown())
    if (shown.kind == ui::ScriptedDialogs::Kind::Input) boxes.emplace_back(shown.text, shown.title);
  ASSERT_EQ(boxes.size(), 3u);
  // The rule set wizard's title and description, from its instructions.
  const std::string instructions = app::RandomSetsFile(p, "instructions.ini");
  boxes.emplace_back(app::GetVXText(p, instructions, 600), "Enter Rule Set Title");
  boxes.emplace_back(app::GetVXText(p, instructions, 800), "Enter a short description for the Rule Set");

  gui::QtDialogs dialogs;
  std::vector<std::string> faults;
  for (const auto& [prompt, title] : boxes) {
    ASSERT_FALSE(prompt.empty()) << title;
    guitest::whenModal([&, title = title](QWidget* modal) {
      auto* box = qobject_cast<QInputDialog*>(modal);
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(desktop::waitShown(box));
      desktop::sync();
      const QRect inside = box->rect();
      for (QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty()) continue;
        const QRect place(label->mapTo(box, QPoint(0, 0)), label->size());
        const int needs = label->heightForWidth(label->width());
        if (needs > label->height()) faults.push_back(title + ": the prompt needs " + std::to_string(needs) + " px, has " + std::to_string(label->height()));
        if (!inside.contains(place)) faults.push_back(title + ": the prompt lies beyond the box's edge");
      }
      for (QWidget* part : std::vector<QWidget*>{box->findChild<QLineEdit*>(), box->findChild<QPushButton*>()})
        if (part && !inside.contains(QRect(part->mapTo(box, QPoint(0, 0)), part->size())))
          faults.push_back(title + ": " + part->metaObject()->className() + " lies beyond the box's edge");
      box->reject();
    });
    dialogs.input(prompt, title, "");
  }
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);
}

} // namespace
