// The Qt host under the offscreen platform: a form with every control renders, the user's
// input ends in the same handlers as code, the model's changes show, modal loops end, the
// greyed close box refuses, and no handler's error reaches the event loop.
#include <algorithm>
#include <stdexcept>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/grid_widget.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "platform/error.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/support/qt_application.h"

namespace {

using guitest::click;
using guitest::focusedWidget;
using guitest::frmAll;
using guitest::key;
using guitest::type;
using Log = std::vector<std::string>;
using Hosted = guitest::Program<ui::ScriptedDialogs>;

// A shown form whose handlers have not run yet.
// The window shown and, once the window system has made it so, the active one.
frmAll& shownForm(Hosted& program) {
  auto& form = program.app.form<frmAll>(program.app);
  form.Show();
  program.host.syncNow();
  EXPECT_TRUE(guitest::desktop::activate(program.host.window(form))) << "the window does not become active";
  form.log.clear();
  return form;
}

// Check boxes and option buttons take a click on their box or caption.
const QPoint onCaption(8, 10);

QPoint cellCenter(gui::GridWidget* table, int row, int col) { return table->cellRect(row, col).center(); }

// The grid scrolled to its right end, as the user drags the bar there: its picture, and where
// row 1's fixed cell is, which stays in place while the rest scrolls.
struct ScrolledGrid {
  QImage shot;
  QPoint viewport;
  int rowOne = 0;
};

ScrolledGrid scrolledToTheEnd(gui::GridWidget* table) {
  QScrollBar* across = table->horizontalScrollBar();
  EXPECT_GT(across->maximum(), 0) << "the grid does not scroll";
  across->setValue(across->maximum());
  QCoreApplication::processEvents();
  ScrolledGrid scrolled;
  scrolled.viewport = table->viewport()->mapTo(table, QPoint(0, 0));
  scrolled.shot = table->grab().toImage();
  scrolled.rowOne = scrolled.viewport.y() + table->rowHeight(0) + table->rowHeight(1) / 2;
  return scrolled;
}

TEST(QtHost, RendersEveryControlAndSavesAScreenshot) {
  guitest::TempFolder temp;
  std::string picture = guitest::writePicture(temp.path / "logo.png");
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  form.imgLogo.setPicture(picture);
  form.picBox.setPicture(picture);
  form.optBlue.setValue(true);
  form.chkTakeOff.setValue(1);
  form.chkGrey.setValue(2);
  form.cmbMap.setListIndex(1);
  form.cmbName.setText("Charlie");
  form.lstUnits.setListIndex(2);
  form.txtName.setText("Operation Barbarossa");
  form.txtNotes.setText("First line\r\nSecond line");
  form.dtpDate.setValueText("9/1/1939");
  form.log.clear();
  form.Show();

  std::string png = testing_support::screenshotPath("qt_host_every_control.png");
  ASSERT_TRUE(gui::saveScreenshot(form, png));
  QImage shot(QString::fromStdString(png));
  ASSERT_FALSE(shot.isNull());
  EXPECT_EQ(shot.size(), QSize(9600 / 15, 7200 / 15));
  EXPECT_TRUE(form.log.empty()) << "showing and syncing ran a handler";

  for (ui::Control* control : form.Controls()) {
    if (control->visual()) {
      EXPECT_NE(program.host.widget(*control), nullptr) << control->Name();
    }
  }

  // Twips geometry, relative to the container.
  EXPECT_EQ(program.host.widget(form.cmdGo)->geometry(), QRect(224, 256, 80, 25));
  EXPECT_EQ(program.host.widget(form.optRed)->parentWidget(), program.host.widget(form.fraSide));
  EXPECT_EQ(program.host.widget(form.optRed)->geometry(), QRect(16, 24, 133, 20));
  EXPECT_EQ(program.host.widget(form.lblInPicture)->parentWidget(), program.host.widget(form.picBox));
  auto* tabs = program.widget<QTabWidget>(form.tabPages);
  EXPECT_EQ(program.host.widget(form.chkOnGround)->parentWidget(), tabs->widget(0));
  EXPECT_EQ(program.host.widget(form.txtOnAir)->parentWidget(), tabs->widget(1));
  EXPECT_EQ(program.host.widget(form.chkOnGround)->mapTo(tabs, QPoint(0, 0)), QPoint(16, 40))
      << "controls on a page are placed from the tab control's corner";
  EXPECT_EQ(program.host.widget(form.cmdGo)->toolTip(), QString("Runs it"));

  // Faces of the controls.
  EXPECT_EQ(program.widget<QCheckBox>(form.chkGrey)->checkState(), Qt::PartiallyChecked);
  EXPECT_FALSE(program.widget<QRadioButton>(form.optRed)->autoExclusive());
  EXPECT_FALSE(program.widget<QComboBox>(form.cmbMap)->isEditable());
  EXPECT_TRUE(program.widget<QComboBox>(form.cmbName)->isEditable());
  EXPECT_EQ(program.widget<QComboBox>(form.cmbName)->currentText(), QString("Charlie"));
  EXPECT_EQ(program.widget<QPlainTextEdit>(form.txtNotes)->toPlainText(), QString("First line\nSecond line"));
  EXPECT_EQ(program.widget<QLabel>(form.lblTitle)->text(), QString("Mission & set-up"));
  EXPECT_EQ(program.widget<QDateEdit>(form.dtpDate)->date(), QDate(1939, 9, 1));
  EXPECT_EQ(program.widget<QLabel>(form.imgLogo)->size(), QSize(60, 60));

  // The menu bar: top menus, accelerators, separator, shortcut, check mark.
  auto* bar = program.host.window(form)->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), QString("&File"));
  EXPECT_TRUE(program.host.action(form.mnuFileSep)->isSeparator());
  EXPECT_TRUE(program.host.action(form.mnuFileSep)->text().isEmpty()) << "a separator shows no \"-\"";
  EXPECT_EQ(program.host.action(form.mnuFileNew)->shortcut(), QKeySequence("Ctrl+N"));
  EXPECT_TRUE(program.host.action(form.mnuOptionsMetric)->isChecked());
  EXPECT_LT(bar->geometry().bottom(), program.host.widget(form.fraSide)->mapTo(program.host.window(form), QPoint(0, 0)).y());

  // The side colours of the grid show in the picture.
  auto* grid = program.widget<gui::GridWidget>(form.flxGrid);
  QWidget* window = program.host.window(form);
  QPoint red = grid->viewport()->mapTo(window, cellCenter(grid, 1, 0));
  QPoint blue = grid->viewport()->mapTo(window, cellCenter(grid, 3, 0));
  EXPECT_EQ(shot.pixelColor(red), QColor(255, 0, 0));
  EXPECT_EQ(shot.pixelColor(blue), QColor(0, 0, 255));
  EXPECT_TRUE(grid->cell(1, 1).bold);
  EXPECT_EQ(grid->cell(0, 1).back, grid->palette().color(QPalette::Button)) << "fixed cells are grey";
}

// What the user does through a widget and what code does through the model end in the same
// handler calls.
TEST(QtHost, UserInputAndCodeRunTheSameHandlers) {
  using Act = std::function<void(frmAll&, Hosted&)>;
  struct Case {
    const char* name;
    Act setup;   // before the handlers are counted
    Act user;
    Act code;
    Log expected;
    std::function<void(frmAll&, Hosted&)> check;
  };
  auto none = [](frmAll&, Hosted&) {};
  const Case cases[] = {
      {"button click", none, [](frmAll& f, Hosted& p) { click(p.host.widget(f.cmdGo)); },
       [](frmAll& f, Hosted&) { f.cmdGo.Press(); }, {"cmdGo_Click"}, nullptr},
      {"check tick", none, [](frmAll& f, Hosted& p) { click(p.host.widget(f.chkTakeOff), onCaption); },
       [](frmAll& f, Hosted&) { f.chkTakeOff.setValue(1); }, {"chkTakeOff_Click"},
       [](frmAll& f, Hosted& p) {
         EXPECT_EQ(f.chkTakeOff.Value(), 1);
         EXPECT_EQ(p.widget<QCheckBox>(f.chkTakeOff)->checkState(), Qt::Checked);
       }},
      {"option choice", [](frmAll& f, Hosted&) { f.optRed.setValue(true); },
       [](frmAll& f, Hosted& p) { click(p.host.widget(f.optBlue), onCaption); },
       [](frmAll& f, Hosted&) { f.optBlue.setValue(true); }, {"optBlue_Click"},
       [](frmAll& f, Hosted& p) {
         EXPECT_FALSE(f.optRed.Value());
         EXPECT_FALSE(p.widget<QRadioButton>(f.optRed)->isChecked());
         EXPECT_TRUE(p.widget<QRadioButton>(f.optBlue)->isChecked());
       }},
      {"combo choice", [](frmAll& f, Hosted&) { f.cmbMap.setListIndex(0); },
       [](frmAll& f, Hosted& p) { key(p.host.widget(f.cmbMap), Qt::Key_Down); },
       [](frmAll& f, Hosted&) { f.cmbMap.setListIndex(1); }, {"cmbMap_Click"},
       [](frmAll& f, Hosted& p) {
         EXPECT_EQ(f.cmbMap.Text(), "Kuban");
         EXPECT_EQ(p.widget<QComboBox>(f.cmbMap)->currentText(), QString("Kuban"));
       }},
      {"list choice", none,
       [](frmAll& f, Hosted& p) {
         auto* list = p.widget<QListWidget>(f.lstUnits);
         click(list->viewport(), list->visualItemRect(list->item(1)).center());
       },
       [](frmAll& f, Hosted&) { f.lstUnits.setListIndex(1); }, {"lstUnits_Click"},
       [](frmAll& f, Hosted&) { EXPECT_EQ(f.lstUnits.Text(), "2nd Bomber"); }},
      {"text typing", none, [](frmAll& f, Hosted& p) { type(p.host.widget(f.txtName), "x"); },
       [](frmAll& f, Hosted&) { f.txtName.setText("x"); }, {"txtName_Change"},
       [](frmAll& f, Hosted&) { EXPECT_EQ(f.txtName.Text(), "x"); }},
      {"typing into an editable combo", none, [](frmAll& f, Hosted& p) { type(p.host.widget(f.cmbName), "Z"); },
       [](frmAll& f, Hosted&) { f.cmbName.setText("Z"); }, {"cmbName_Change"},
       [](frmAll& f, Hosted&) { EXPECT_EQ(f.cmbName.Text(), "Z"); }},
      {"grid cell click", none,
       [](frmAll& f, Hosted& p) {
         auto* grid = p.widget<gui::GridWidget>(f.flxGrid);
         click(grid->viewport(), cellCenter(grid, 2, 2));
       },
       [](frmAll& f, Hosted&) { f.flxGrid.userClickCell(2, 2); },
       {"flxGrid_RowColChange", "flxGrid_RowColChange", "flxGrid_Click"},
       [](frmAll& f, Hosted& p) {
         EXPECT_EQ(f.flxGrid.Row(), 2);
         EXPECT_EQ(f.flxGrid.Col(), 2);
         EXPECT_EQ(p.widget<gui::GridWidget>(f.flxGrid)->currentRow(), 2);
       }},
      {"tab switch", none,
       [](frmAll& f, Hosted& p) {
         QTabBar* bar = p.widget<QTabWidget>(f.tabPages)->tabBar();
         click(bar, bar->tabRect(1).center());
       },
       [](frmAll& f, Hosted&) { f.tabPages.setTab(1); }, {"tabPages_Click 0"},
       [](frmAll& f, Hosted& p) {
         EXPECT_EQ(f.tabPages.Tab(), 1);
         EXPECT_TRUE(p.host.widget(f.txtOnAir)->isVisible());
         EXPECT_FALSE(p.host.widget(f.chkOnGround)->isVisible());
       }},
      {"date step", [](frmAll& f, Hosted&) { f.dtpDate.setValueText("9/1/1939"); },
       [](frmAll& f, Hosted& p) { key(p.host.widget(f.dtpDate), Qt::Key_Up); },
       [](frmAll& f, Hosted&) { f.dtpDate.setValueText("10/1/1939"); }, {"dtpDate_Change"},
       [](frmAll& f, Hosted&) { EXPECT_EQ(f.dtpDate.ValueText(), "10/1/1939"); }},
      {"menu item", none, [](frmAll& f, Hosted& p) { p.host.action(f.mnuFileNew)->trigger(); },
       [](frmAll& f, Hosted&) { f.mnuFileNew.userClick(); }, {"mnuFileNew_Click"}, nullptr},
      {"menu drop-down", none,
       [](frmAll& f, Hosted& p) { emit p.host.action(f.mnuFile)->menu()->aboutToShow(); },
       [](frmAll& f, Hosted&) { f.mnuFile.userClick(); }, {"mnuFile_Click"}, nullptr},
      {"label click", none, [](frmAll& f, Hosted& p) { click(p.host.widget(f.lblTitle)); },
       [](frmAll& f, Hosted&) { f.lblTitle.userClick(); }, {"lblTitle_Click"}, nullptr},
      {"picture click", none, [](frmAll& f, Hosted& p) { click(p.host.widget(f.imgLogo)); },
       [](frmAll& f, Hosted&) { f.imgLogo.userClick(); }, {"imgLogo_Click"}, nullptr},
  };
  for (const Case& c : cases) {
    for (bool byUser : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (byUser ? ", by the user" : ", by code"));
      Hosted program;
      frmAll& form = shownForm(program);
      c.setup(form, program);
      program.host.syncNow();
      form.log.clear();
      (byUser ? c.user : c.code)(form, program);
      program.host.syncNow();
      EXPECT_EQ(form.log, c.expected);
      if (c.check) c.check(form, program);
    }
  }
}

TEST(QtHost, AUserRepeatingAChoiceRunsNothing) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.optRed.setValue(true);
  form.cmbMap.setListIndex(2);
  form.lstUnits.setListIndex(0);
  program.host.syncNow();
  form.log.clear();

  click(program.host.widget(form.optRed), onCaption);
  auto* combo = program.widget<QComboBox>(form.cmbMap);
  emit combo->activated(2);   // the chosen item picked again from the drop-down
  auto* list = program.widget<QListWidget>(form.lstUnits);
  click(list->viewport(), list->visualItemRect(list->item(0)).center());
  program.host.syncNow();
  EXPECT_EQ(form.log, Log{});
  EXPECT_TRUE(program.widget<QRadioButton>(form.optRed)->isChecked()) << "the widget shows the model again";

  // A click on the grid's current cell still runs its Click.
  auto* grid = program.widget<gui::GridWidget>(form.flxGrid);
  click(grid->viewport(), cellCenter(grid, 1, 1));
  EXPECT_EQ(form.log, Log{"flxGrid_Click"});
}

TEST(QtHost, HiddenOrDisabledControlsTakeNoUserInputButCodeStillPresses) {
  Hosted program;
  frmAll& form = shownForm(program);
  QWidget* go = program.host.widget(form.cmdGo);

  form.cmdGo.setEnabled(false);
  program.host.syncNow();
  EXPECT_FALSE(go->isEnabled());
  click(go);
  EXPECT_EQ(form.log, Log{});
  form.cmdGo.Press();
  EXPECT_EQ(form.log, Log{"cmdGo_Click"});

  form.log.clear();
  form.cmdGo.setEnabled(true);
  form.cmdGo.setVisible(false);
  program.host.syncNow();
  EXPECT_FALSE(go->isVisible());
  click(go);   // whatever reaches a hidden widget, the model refuses it
  EXPECT_EQ(form.log, Log{});
  form.cmdGo.Press();
  EXPECT_EQ(form.log, Log{"cmdGo_Click"});

  // Inside a disabled frame the option can't be chosen either.
  form.log.clear();
  form.fraSide.setEnabled(false);
  program.host.syncNow();
  click(program.host.widget(form.optBlue), onCaption);
  EXPECT_EQ(form.log, Log{});
  EXPECT_FALSE(program.host.widget(form.optBlue)->isEnabled());
}

TEST(QtHost, ModelChangesShowInTheWidgets) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.setCaption("Changed caption");
  form.cmdGo.setCaption("&Again");
  form.txtName.setText("typed by code");
  form.cmbMap.Clear();
  form.cmbMap.AddItem("Normandy");
  form.chkTakeOff.setValue(1);
  form.lstUnits.RemoveItem(0);
  form.lblTitle.setVisible(false);
  form.flxGrid.setTextMatrix(4, 1, "Ju-88A-4");
  form.flxGrid.setRow(4);
  form.flxGrid.setCol(0);
  form.flxGrid.setCellBackColor(ui::kRed);
  form.mnuFileExit.setEnabled(false);
  form.tabPages.setTabEnabled(1, false);
  // No explicit sync: the queued one runs with the next events.
  QCoreApplication::processEvents();

  EXPECT_EQ(program.host.window(form)->windowTitle(), QString("Changed caption"));
  EXPECT_EQ(program.widget<QPushButton>(form.cmdGo)->text(), QString("&Again"));
  form.cmdCancel.setCaption("Explain the &clone picture");   // too long for one line
  program.host.syncNow();
  EXPECT_EQ(program.widget<QPushButton>(form.cmdCancel)->text(), QString("Explain the &clone\npicture"));
  EXPECT_EQ(program.widget<QLineEdit>(form.txtName)->text(), QString("typed by code"));
  auto* combo = program.widget<QComboBox>(form.cmbMap);
  ASSERT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->itemText(0), QString("Normandy"));
  EXPECT_EQ(combo->currentIndex(), -1) << "filling a list selects nothing";
  EXPECT_EQ(program.widget<QCheckBox>(form.chkTakeOff)->checkState(), Qt::Checked);
  EXPECT_EQ(program.widget<QListWidget>(form.lstUnits)->count(), 2);
  EXPECT_FALSE(program.host.widget(form.lblTitle)->isVisible());
  auto* grid = program.widget<gui::GridWidget>(form.flxGrid);
  EXPECT_EQ(grid->cell(4, 1).text, QString("Ju-88A-4"));
  EXPECT_EQ(grid->cell(4, 0).back, QColor(255, 0, 0));
  EXPECT_FALSE(program.host.action(form.mnuFileExit)->isEnabled());
  EXPECT_FALSE(program.widget<QTabWidget>(form.tabPages)->isTabEnabled(1));
}

// Lists of hundreds of values (units, heights) show, choose and take typing as short ones do, and
// follow the model when it changes them.
TEST(QtHost, LongListsShowChooseAndFollowTheModel) {
  Hosted program;
  frmAll& form = shownForm(program);
  auto fill = [](ui::ComboBox& combo, int count, const std::string& prefix) {
    combo.Clear();
    for (int i = 0; i < count; ++i) combo.AddItem(prefix + std::to_string(i));
  };
  fill(form.cmbMap, 300, "Height ");
  fill(form.cmbName, 250, "Unit ");
  form.cmbMap.setListIndex(240);
  program.host.syncNow();
  form.log.clear();
  auto* map = program.widget<QComboBox>(form.cmbMap);
  auto* name = program.widget<QComboBox>(form.cmbName);
  ASSERT_EQ(map->count(), 300);
  EXPECT_EQ(map->itemText(299), QString("Height 299"));
  EXPECT_EQ(map->currentText(), QString("Height 240"));
  EXPECT_EQ(name->count(), 250);
  EXPECT_EQ(name->currentIndex(), -1) << "filling a list selects nothing";

  // The user's choices: a key, and an item picked from the drop-down.
  key(map, Qt::Key_Down);
  EXPECT_EQ(form.cmbMap.ListIndex(), 241);
  emit map->activated(7);
  program.host.syncNow();
  EXPECT_EQ(form.cmbMap.Text(), "Height 7");
  EXPECT_EQ(map->currentText(), QString("Height 7"));
  EXPECT_EQ(form.log, (Log{"cmbMap_Click", "cmbMap_Click"}));

  // Typing into the editable one goes to the model as typed; the list stays.
  form.log.clear();
  name->lineEdit()->setFocus();
  type(name->lineEdit(), "Unit 12");
  program.host.syncNow();
  EXPECT_EQ(form.cmbName.Text(), "Unit 12");
  EXPECT_EQ(name->lineEdit()->text(), QString("Unit 12"));
  EXPECT_EQ(name->count(), 250);
  EXPECT_FALSE(form.log.empty());

  // Code shortens, lengthens and empties the lists.
  fill(form.cmbMap, 3, "Short ");
  form.cmbMap.setListIndex(2);
  fill(form.cmbName, 400, "Pilot ");
  form.cmbName.setText("Pilot 399");
  program.host.syncNow();
  EXPECT_EQ(map->count(), 3);
  EXPECT_EQ(map->currentText(), QString("Short 2"));
  EXPECT_EQ(name->count(), 400);
  EXPECT_EQ(name->lineEdit()->text(), QString("Pilot 399"));
  form.cmbMap.Clear();
  program.host.syncNow();
  EXPECT_EQ(map->count(), 0);
  EXPECT_EQ(map->currentIndex(), -1);
}

TEST(QtHost, TheFormsSizeAndRefreshFollowTheModel) {
  Hosted program;
  frmAll& form = shownForm(program);
  QWidget* window = program.host.window(form);
  EXPECT_EQ(window->size(), QSize(640, 480));
  form.Move(1500, 1500, 6000 + 90, 4500 + 510);
  form.setCaption("Painted at once");
  form.Refresh();   // no event loop in between
  EXPECT_EQ(window->windowTitle(), QString("Painted at once"));
  // A window manager moves and sizes a window it frames when it has dealt with the request.
  if (guitest::desktop::managed()) guitest::desktop::sync();
  EXPECT_EQ(window->size(), QSize(400, 300));
  EXPECT_EQ(window->pos(), QPoint(100, 100));
}

// A window whose control array grows while it is shown.
class frmArray : public ui::Form {
public:
  explicit frmArray(ui::Application& app) : ui::Form(app, "frmArray") {
    cmdSlot.Click = [this](int index) { log.push_back("cmdSlot_Click " + std::to_string(index)); };
    cmdSlot.add(0).setCaption("Slot 0");
  }
  Log log;
  ui::ControlArray<ui::CommandButton> cmdSlot{*this, "cmdSlot"};
};

TEST(QtHost, MembersAddedToAControlArrayGetTheirWidgets) {
  Hosted program;
  auto& form = program.app.form<frmArray>(program.app);
  form.Show();
  program.host.syncNow();
  ui::CommandButton& added = form.cmdSlot.add(1);
  added.setCaption("Slot 1");
  added.Move(0, 600, 1200, 375);
  program.host.syncNow();
  auto* button = qobject_cast<QPushButton*>(program.host.widget(added));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("Slot 1"));
  EXPECT_EQ(button->objectName(), QString("cmdSlot(1)"));
  click(button);
  click(program.host.widget(form.cmdSlot(0)));
  EXPECT_EQ(form.log, (Log{"cmdSlot_Click 1", "cmdSlot_Click 0"}));
}

TEST(QtHost, FocusingAListWithoutAChoiceChoosesNothing) {
  Hosted program;
  frmAll& form = shownForm(program);
  QCoreApplication::processEvents();
  auto* list = program.widget<QListWidget>(form.lstUnits);
  list->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_TRUE(list->hasFocus());
  EXPECT_EQ(form.lstUnits.ListIndex(), -1);
  EXPECT_EQ(form.log, Log{});
  key(list, Qt::Key_Down);   // the arrow keys do choose
  EXPECT_EQ(form.log, Log{"lstUnits_Click"});
  EXPECT_GE(form.lstUnits.ListIndex(), 0);
}

TEST(QtHost, WhatAFocusHandlerChangesShowsOnceTheUserFocusesTheControl) {
  Hosted program;
  frmAll& form = shownForm(program);
  QCoreApplication::processEvents();
  // A handler that changes the control it runs for, and one that leaves it alone.
  form.chkTakeOff.GotFocus = [&form] { form.chkTakeOff.setCaption("Take-off at dawn"); };
  form.cmbMap.GotFocus = [&form] { form.log.push_back("cmbMap_GotFocus"); };
  auto* takeOff = program.widget<QCheckBox>(form.chkTakeOff);
  auto* map = program.widget<QComboBox>(form.cmbMap);
  for (QWidget* widget : std::initializer_list<QWidget*>{map, takeOff}) {
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget->hasFocus());
  }
  EXPECT_EQ(form.ActiveControl(), &form.chkTakeOff);
  EXPECT_EQ(takeOff->text(), QString("Take-off at dawn"));
  EXPECT_EQ(form.log, Log{"cmbMap_GotFocus"});
  // The model's focus and the widget's stay one after a sync, and code's changes still show.
  program.host.syncNow();
  EXPECT_TRUE(takeOff->hasFocus());
  form.cmbMap.setListIndex(2);
  program.host.syncNow();
  EXPECT_EQ(map->currentText(), QString("Moscow"));
}

TEST(QtHost, AMultiLineTextBoxScrollsToTheTopWhenTheCaretGoesThere) {
  Hosted program;
  frmAll& form = shownForm(program);
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\r\n";
  form.txtNotes.setText(text);
  form.txtNotes.setSelStart(static_cast<int>(text.size()));
  program.host.syncNow();
  auto* edit = program.widget<QPlainTextEdit>(form.txtNotes);
  EXPECT_GT(edit->verticalScrollBar()->value(), 0);
  form.txtNotes.setSelStart(0);
  program.host.syncNow();
  EXPECT_EQ(edit->verticalScrollBar()->value(), 0);

  // Typing keeps CR LF line ends in the model.
  form.txtNotes.setText("");
  program.host.syncNow();
  edit->setPlainText("one\ntwo");
  EXPECT_EQ(form.txtNotes.Text(), "one\r\ntwo");
  form.txtNotes.setLocked(true);
  program.host.syncNow();
  EXPECT_TRUE(edit->isReadOnly());
}

TEST(QtHost, KeysGoToTheFocusedControlAndEnterAndEscapeToTheFormsButtons) {
  Hosted program;
  frmAll& form = shownForm(program);
  QWidget* focused = focusedWidget();
  ASSERT_NE(focused, nullptr);
  key(focused, Qt::Key_Escape, "\x1b");
  EXPECT_EQ(form.log, Log{"cmdCancel_Click"});

  program.host.widget(form.cmbMap)->setFocus();
  EXPECT_EQ(form.ActiveControl(), &form.cmbMap) << "the user's focus is the model's";
  form.txtName.SetFocus();
  program.host.syncNow();
  ASSERT_EQ(QApplication::focusWidget(), program.host.widget(form.txtName)) << "the model's focus is the window's";
  int typed = 0;
  form.txtName.KeyPress = [&typed](int& keyAscii) { typed = keyAscii; };
  type(QApplication::focusWidget(), "q");
  EXPECT_EQ(typed, 'q');
  EXPECT_EQ(form.txtName.Text(), "q");
  form.log.clear();
  key(QApplication::focusWidget(), Qt::Key_Return, "\r");
  EXPECT_EQ(form.log, Log{"cmdOK_Click"});
  EXPECT_FALSE(form.Visible()) << "the OK button hides the form";
}

// A window with nothing that takes the focus gets the keys itself.
class frmKeys : public ui::Form {
public:
  explicit frmKeys(ui::Application& app) : ui::Form(app, "frmKeys") { lblSplash.setCaption("Loading"); }
  std::vector<int> keys;
  ui::Label lblSplash{*this, "lblSplash"};

protected:
  void Form_KeyPress(int& keyAscii) override { keys.push_back(keyAscii); }
};

TEST(QtHost, AWindowWithoutFocusableControlsTakesTheKeys) {
  Hosted program;
  auto& form = program.app.form<frmKeys>(program.app);
  form.Show();
  QCoreApplication::processEvents();
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : program.host.window(form);
  EXPECT_EQ(target, program.host.window(form));
  type(target, "a");
  key(target, Qt::Key_Return, "\r");
  EXPECT_EQ(form.keys, (std::vector<int>{'a', ui::vbKeyReturn}));
}

TEST(QtHost, AClickOnALabelOverAPictureIsTheLabelsAlone) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.lblInPicture.Click = [&form] { form.log.push_back("lblInPicture_Click"); };
  form.picBox.Click = [&form] { form.log.push_back("picBox_Click"); };
  form.picBox.MouseDown = [&form](int button, int, int, int) {
    form.log.push_back("picBox_MouseDown " + std::to_string(button));
  };
  click(program.host.widget(form.lblInPicture));
  EXPECT_EQ(form.log, Log{"lblInPicture_Click"});
  form.log.clear();
  click(program.host.widget(form.picBox), QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(form.log, Log{"picBox_MouseDown 2"}) << "a right click is no Click";
}

// A window with a handler for mouse releases over its background.
class frmBackground : public frmAll {
public:
  using frmAll::frmAll;

protected:
  void Form_MouseUp(int button, int, int x, int y) override {
    log.push_back("Form_MouseUp " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

TEST(QtHost, AReleaseOverTheBackgroundReachesTheWindowAndOneOverAControlDoesNot) {
  Hosted program;
  auto& form = program.app.form<frmBackground>(program.app);
  form.Show();
  program.host.syncNow();
  form.log.clear();
  QWidget* client = program.host.widget(form.cmdGo)->parentWidget();
  click(client, QPoint(620, 300), Qt::RightButton);
  EXPECT_EQ(form.log, Log{"Form_MouseUp 2 9300,4500"});
  form.log.clear();
  click(program.host.widget(form.cmdGo), QPoint(5, 5), Qt::RightButton);
  click(program.host.widget(form.lblTitle), QPoint(5, 5), Qt::RightButton);
  EXPECT_EQ(form.log, Log{});
}

TEST(QtHost, ModalShowReturnsWhenTheFormHides) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  bool modalWhileShown = false;
  QTimer::singleShot(0, [&] {
    QWidget* ok = program.host.widget(form.cmdOK);
    modalWhileShown = ok->window()->isModal() && ok->window()->isVisible();
    click(ok);
  });
  // Shown from within an event, as the program shows its editors.
  ui::guardEvent(program.app, [&] {
    form.Show(ui::Form::vbModal);
    EXPECT_EQ(form.log, Log{"cmdOK_Click"});
    EXPECT_TRUE(modalWhileShown);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(program.host.window(form)->isVisible());
    EXPECT_TRUE(form.IsLoaded()) << "hidden, not unloaded: the values stay";
  });
}

TEST(QtHost, ModalShowReturnsWhenTheFormUnloadsAndALaterLoadBuildsAnew) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  form.cmdCancel.Click = [&program, &form] { program.app.Unload(form); };
  QPointer<QWidget> first = program.host.window(form);
  QTimer::singleShot(0, [&] { click(program.host.widget(form.cmdCancel)); });
  // As in the program, the modal window is shown from within an event: the unloaded form
  // is destroyed once that event is over, not under its own Show.
  ui::guardEvent(program.app, [&form] { form.Show(ui::Form::vbModal); });
  EXPECT_EQ(program.app.loaded<frmAll>(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull()) << "unloading destroys the widgets";

  auto& again = program.app.form<frmAll>(program.app);
  again.Show();
  EXPECT_NE(program.host.window(again), nullptr);
  EXPECT_TRUE(program.host.window(again)->isVisible());
}

TEST(QtHost, EndingInAModalFormEndsTheProgram) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  form.cmdGo.Click = [&program] { program.app.End(); };
  QTimer::singleShot(0, [&] { click(program.host.widget(form.cmdGo)); });
  EXPECT_THROW(form.Show(ui::Form::vbModal), platform::EndProgram);
  EXPECT_TRUE(program.app.Ended());
}

TEST(QtHost, TheFrameCannotCloseAFormWhoseCloseBoxIsGreyed) {
  Hosted program;
  frmAll& form = shownForm(program);
  QWidget* window = program.host.window(form);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);

  auto& close = form.SysMenu().Items().back();
  close.state |= 3;
  close.id = -10;
  form.RedrawFrame();
  program.host.syncNow();
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_TRUE(form.Visible());
  EXPECT_TRUE(window->isVisible());

  // The same window with its close box as made: the frame closes (unloads) it.
  close.state = 0;
  close.id = 61536;
  form.RedrawFrame();
  program.host.syncNow();
  EXPECT_TRUE(window->close());
  EXPECT_EQ(program.app.loaded<frmAll>(), nullptr);
}

TEST(QtHost, AHandlersErrorShowsABoxAndGoesNoFurther) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.cmdGo.Click = [] { throw std::runtime_error("boom"); };
  form.mnuFileNew.Click = [] { throw platform::RuntimeError(53, "File not found"); };
  program.dialogs.ok("boom").ok("File not found");
  click(program.host.widget(form.cmdGo));
  program.host.action(form.mnuFileNew)->trigger();
  EXPECT_NO_THROW(program.host.syncNow());
  ASSERT_EQ(program.dialogs.shown().size(), 2u);
  EXPECT_EQ(program.dialogs.shown()[0].text, "Run-time error: boom");
  EXPECT_EQ(program.dialogs.shown()[0].icon, ui::Icon::Critical);
  EXPECT_EQ(program.dialogs.pending(), 0u);
  EXPECT_TRUE(form.Visible());
}

TEST(QtHost, AnUnscriptedBoxInAUserEventComesOutToTheTest) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.cmdGo.Click = [&program] { ui::MsgBox(program.app, "Nobody expects this"); };
  click(program.host.widget(form.cmdGo));
  EXPECT_THROW(program.host.syncNow(), ui::ScriptError);
  EXPECT_NO_THROW(program.host.syncNow()) << "reported once";
}

TEST(QtHost, TheEventLoopRunsUntilNoWindowIsVisibleOrTheProgramEnds) {
  {
    Hosted program;
    frmAll& form = shownForm(program);
    QTimer::singleShot(0, [&] { click(program.host.widget(form.cmdOK)); });   // OK hides the form
    gui::runEventLoop(program.app);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(program.app.Ended()) << "no window left: the program ends";
  }
  {
    Hosted program;
    bool ran = false;
    gui::runProgram(program.app, [&] {
      auto& form = program.app.form<frmAll>(program.app);
      form.cmdGo.Click = [&program] { program.app.End(); };
      form.Show();
      QTimer::singleShot(0, [&] { click(program.host.widget(form.cmdGo)); });
      ran = true;
    });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(program.app.Ended());
  }
}

// The fixed column keeps its place (and its side colour) while the other columns scroll.
TEST(QtHost, TheGridsFixedColumnAndRowStayWhileTheRestScrolls) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.flxGrid.setColWidth(3, 9000);   // wider than the grid: it scrolls
  program.host.syncNow();
  QCoreApplication::processEvents();
  auto* table = program.widget<gui::GridWidget>(form.flxGrid);
  ASSERT_NE(table, nullptr);
  const ScrolledGrid scrolled = scrolledToTheEnd(table);
  const QPoint viewport = scrolled.viewport;
  const int rowOne = scrolled.rowOne;
  EXPECT_EQ(scrolled.shot.pixelColor(viewport.x() + 4, rowOne), QColor(255, 0, 0)) << "the red fixed cell of row 1";
  // The heading row stays too: the fixed row's face colour, not a scrolled cell's white.
  const QColor heading = scrolled.shot.pixelColor(viewport.x() + table->columnWidth(0) + 40, viewport.y() + 3);
  EXPECT_NE(heading, QColor(255, 255, 255));
  // A click on a fixed cell that stayed in place is a click on that cell.
  form.log.clear();
  QWidget* shown = table->childAt(viewport.x() + 4, rowOne);
  ASSERT_NE(shown, nullptr);
  click(shown, shown->mapFrom(table, QPoint(viewport.x() + 4, rowOne)));
  program.host.syncNow();
  EXPECT_EQ(form.log, Log{"flxGrid_Click"});
}

// A text longer than its cell runs on to the cell's edge and is cut off there, as in the system's
// grids, rather than shortened with "...": the cell's last columns of pixels hold the strokes
// of its letters. Cells of the fixed column as well as the others.
TEST(QtHost, AGridCellsLongTextIsCutOffAtTheCellsEdge) {
  Hosted program;
  frmAll& form = shownForm(program);
  const std::string letters(80, 'H');
  form.flxGrid.setTextMatrix(2, 0, letters);
  form.flxGrid.setTextMatrix(2, 1, letters);
  program.host.syncNow();
  QCoreApplication::processEvents();
  auto* table = program.widget<gui::GridWidget>(form.flxGrid);
  ASSERT_NE(table, nullptr);
  const QImage shot = table->grab().toImage();
  for (int col : {0, 1}) {
    const QRect cell = table->cellRect(2, col).translated(table->viewport()->pos());
    const QColor back = shot.pixelColor(cell.left() + 1, cell.top() + 1);
    // The tallest run of letter pixels in one of the last columns of pixels before the grid line.
    int tallest = 0;
    for (int x = cell.right() - 8; x <= cell.right() - 2; ++x) {
      int letter = 0;
      for (int y = cell.top(); y < cell.bottom(); ++y) letter += shot.pixelColor(x, y) != back;
      tallest = std::max(tallest, letter);
    }
    EXPECT_GE(tallest, cell.height() / 3) << "column " << col;
  }
}

// A grid hidden when its window opens gets its cells, and the fixed column that stays while the
// rest scrolls, once it is shown.
TEST(QtHost, AGridHiddenAtFirstShowsItsCellsAndItsFixedColumnOnceShown) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  form.flxGrid.setVisible(false);
  form.Show();
  program.host.syncNow();
  form.flxGrid.setTextMatrix(2, 1, "Bf-109G-6");
  form.flxGrid.setColWidth(3, 9000);   // wider than the grid: it scrolls
  program.host.syncNow();
  form.flxGrid.setVisible(true);
  program.host.syncNow();
  QCoreApplication::processEvents();
  auto* table = program.widget<gui::GridWidget>(form.flxGrid);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->isVisible());
  ASSERT_TRUE(table->rowCount() > 2 && table->columnCount() > 1);
  EXPECT_EQ(table->cell(2, 1).text, QString("Bf-109G-6"));
  const ScrolledGrid scrolled = scrolledToTheEnd(table);
  const QPoint viewport = scrolled.viewport;
  const int rowOne = scrolled.rowOne;
  EXPECT_EQ(scrolled.shot.pixelColor(viewport.x() + 4, rowOne), QColor(255, 0, 0)) << "the red fixed cell of row 1";
}

// The arrow keys move the grid's current cell over the rows and columns that show and never onto
// a fixed one, and a cell moved to lies clear of the fixed column, which stays over the scrolled
// ones; typing goes to a cell whose text starts with what was typed. A double click on a cell is
// one click.
TEST(QtHost, TheGridsKeysPassHiddenAndFixedCellsAndBringTheCellClearOfTheFixedColumn) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.flxGrid.setRowHeight(2, 0);     // hidden
  form.flxGrid.setColWidth(3, 9000);   // wider than the grid: it scrolls
  program.host.syncNow();
  auto* grid = program.widget<gui::GridWidget>(form.flxGrid);
  ASSERT_NE(grid, nullptr);
  form.log.clear();
  // As the window system sends a double click: a click, then a press, the double click and a release.
  const QPoint cell = cellCenter(grid, 4, 2);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
  const QPointF global = grid->viewport()->mapToGlobal(QPointF(cell));
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(cell), global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &event);
  }
  program.host.syncNow();
  EXPECT_EQ(form.log, (Log{"flxGrid_RowColChange", "flxGrid_RowColChange", "flxGrid_Click"}));
  EXPECT_TRUE(grid->hasFocus()) << "a click gives the grid the focus";

  struct Case {
    const char* name;
    Qt::Key key;
    int row, col;
    Log log;
  };
  const Case cases[] = {
      {"up over the hidden row", Qt::Key_Up, 3, 2, {"flxGrid_RowColChange"}},
      {"up", Qt::Key_Up, 1, 2, {"flxGrid_RowColChange"}},
      {"up towards the fixed row", Qt::Key_Up, 1, 2, {}},
      {"left", Qt::Key_Left, 1, 1, {"flxGrid_RowColChange"}},
      {"left towards the fixed column", Qt::Key_Left, 1, 1, {}},
      {"down over the hidden row", Qt::Key_Down, 3, 1, {"flxGrid_RowColChange"}},
      {"end of the row", Qt::Key_End, 3, 3, {"flxGrid_RowColChange"}},
      {"right at the end", Qt::Key_Right, 3, 3, {}},
      {"left again", Qt::Key_Left, 3, 2, {"flxGrid_RowColChange"}},
      {"left to the aircraft", Qt::Key_Left, 3, 1, {"flxGrid_RowColChange"}},
      {"a letter goes on down the column to a text it starts", Qt::Key_I, 1, 1, {"flxGrid_RowColChange"}},
      {"the letters typed without a pause make one text", Qt::Key_B, 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.log.clear();
    guitest::press(c.key);
    program.host.syncNow();
    EXPECT_EQ(form.log, c.log);
    EXPECT_EQ(form.flxGrid.Row(), c.row);
    EXPECT_EQ(form.flxGrid.Col(), c.col);
    EXPECT_EQ(grid->currentRow(), c.row);
    EXPECT_EQ(grid->currentColumn(), c.col);
    EXPECT_EQ(grid->selectedRange(), QRect(c.col, c.row, 1, 1));
    EXPECT_GE(grid->cellRect(c.row, c.col).left(), grid->columnWidth(0)) << "the cell lies under the fixed column";
  }
}

// A cell dragged over with the left button past the grid's foot makes the grid scroll on by
// itself, a little faster at each step, with the current cell following the pointer; the release
// stops it there.
TEST(QtHost, DraggingPastTheGridsFootScrollsItUntilTheRelease) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.flxGrid.setRows(40);
  for (int r = 5; r < 40; ++r) form.flxGrid.setTextMatrix(r, 1, "Row " + std::to_string(r));
  program.host.syncNow();
  QCoreApplication::processEvents();
  auto* grid = program.widget<gui::GridWidget>(form.flxGrid);
  ASSERT_NE(grid, nullptr);
  QWidget* viewport = grid->viewport();
  QScrollBar* down = grid->verticalScrollBar();
  ASSERT_GT(down->maximum(), 0) << "the grid does not scroll";
  form.log.clear();
  const QPoint pressed = cellCenter(grid, 2, 1);
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pressed);
  program.host.syncNow();
  ASSERT_EQ(grid->currentRow(), 2);
  // Down over the last row that shows, where the pointer wavers by a pixel as a hand's does,
  // and on past the foot.
  auto drag = [&](QPoint to) {
    QMouseEvent event(QEvent::MouseMove, QPointF(to), viewport->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
    QCoreApplication::processEvents();
  };
  const QPoint edge(pressed.x(), viewport->height() - 8), past(pressed.x(), viewport->height() + 10);
  drag(edge);
  drag(edge + QPoint(0, 1));
  drag(past);
  const int firstScroll = down->value(), firstRow = grid->currentRow();
  EXPECT_GT(firstRow, 2) << "the cell under the pointer is current";
  QTest::qWait(400);
  EXPECT_GT(down->value(), firstScroll) << "the grid scrolls on while the pointer rests past its foot";
  EXPECT_GT(grid->currentRow(), firstRow) << "the current cell follows the pointer";
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, past);
  program.host.syncNow();
  const int released = down->value(), releasedRow = grid->currentRow();
  EXPECT_EQ(form.flxGrid.Row(), releasedRow) << "the program follows the current cell";
  EXPECT_EQ(grid->selectedRange(), QRect(1, releasedRow, 1, 1));
  EXPECT_TRUE(grid->cellRect(releasedRow, 1).contains(past)) << "the cell under the pointer";
  QTest::qWait(200);
  EXPECT_EQ(down->value(), released) << "the release stops the scrolling";
  EXPECT_EQ(grid->currentRow(), releasedRow);
  EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "flxGrid_Click"), 0) << "a drag is no click";
}

// Controls in a frame hidden when the window opens show what code gave them meanwhile once the
// frame is shown, and take the user's clicks.
TEST(QtHost, ControlsInAFrameHiddenAtFirstShowTheirStateOnceShown) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  form.fraSide.setVisible(false);
  form.Show();
  program.host.syncNow();
  form.optBlue.setValue(true);
  form.chkGrey.setValue(1);
  form.optRed.setCaption("&Crimson");
  program.host.syncNow();
  form.fraSide.setVisible(true);
  program.host.syncNow();
  // What the window holds, not what the host would make when asked.
  QWidget* window = program.host.window(form);
  auto* red = window->findChild<QRadioButton*>("optRed");
  auto* blue = window->findChild<QRadioButton*>("optBlue");
  auto* grey = window->findChild<QCheckBox*>("chkGrey");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  ASSERT_NE(grey, nullptr);
  EXPECT_TRUE(red->isVisible());
  EXPECT_EQ(red->text(), QString("&Crimson"));
  EXPECT_EQ(red->parentWidget(), program.host.widget(form.fraSide));
  EXPECT_TRUE(blue->isChecked());
  EXPECT_EQ(grey->checkState(), Qt::Checked);
  form.log.clear();
  click(red, onCaption);
  program.host.syncNow();
  EXPECT_TRUE(form.optRed.Value());
  EXPECT_EQ(form.log, Log{"optRed_Click"});
}

// A frame hidden when its window opened is drawn with its caption and its controls once shown,
// in the window's picture as on the screen.
TEST(QtHost, AFrameHiddenAtFirstIsDrawnWithItsControlsOnceShown) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  // Out of sight beside the window while hidden, as panels wait; moved in when shown.
  form.fraSide.setVisible(false);
  form.fraSide.setLeft(10000);
  form.Show();
  program.host.syncNow();
  QCoreApplication::processEvents();
  form.fraSide.setLeft(120);
  form.fraSide.setVisible(true);
  program.host.syncNow();
  QWidget* window = program.host.window(form);
  QWidget* frame = program.host.widget(form.fraSide);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isVisible());
  const QImage shot = window->grab().toImage();
  const QImage alone = frame->grab().toImage();
  const QRect area(frame->mapTo(window, QPoint(0, 0)), frame->size());
  ASSERT_TRUE(shot.rect().contains(area));
  // The frame's picture within the window's is the frame's own, and that shows more than a
  // blank panel: the caption, the border, the option buttons' circles.
  EXPECT_EQ(shot.copy(area).convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
  QSet<QRgb> colours;
  for (int y = 0; y < alone.height(); ++y)
    for (int x = 0; x < alone.width(); ++x) colours.insert(alone.pixel(x, y));
  EXPECT_GT(colours.size(), 3);
}

// A graphical option button is a push button: pressed while chosen, its caption shown, and a
// click chooses it.
TEST(QtHost, AGraphicalOptionButtonIsAPushButtonThatStaysPressedWhileChosen) {
  Hosted program;
  frmAll& form = shownForm(program);
  form.optBlue.setStyle(ui::OptionButton::vbButtonGraphical);
  program.host.syncNow();
  auto* button = program.widget<QPushButton>(form.optBlue);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("&Blue"));
  EXPECT_FALSE(button->isChecked());
  click(button);
  program.host.syncNow();
  EXPECT_TRUE(form.optBlue.Value());
  EXPECT_TRUE(program.widget<QPushButton>(form.optBlue)->isChecked());
  EXPECT_EQ(form.log, Log{"optBlue_Click"});
  form.optRed.setValue(true);
  program.host.syncNow();
  EXPECT_FALSE(program.widget<QPushButton>(form.optBlue)->isChecked());
  EXPECT_THROW(form.optRed.setStyle(3), platform::RuntimeError);
}

// A window that asks to be centred opens in the middle of the screen.
TEST(QtHost, AWindowThatAsksToBeCentredOpensCentred) {
  Hosted program;
  auto& form = program.app.form<frmAll>(program.app);
  form.setStartUpPosition(ui::Form::vbStartUpScreen);
  form.Show();
  program.host.syncNow();
  QWidget* window = program.host.window(form);
  const QRect screen = window->screen()->availableGeometry();
  const QPoint middle = window->pos() + QPoint(form.Width() / 15 / 2, form.Height() / 15 / 2);
  EXPECT_LE((middle - screen.center()).manhattanLength(), 2);
}

TEST(QtHost, TheHourglassFollowsTheEffectivePointer) {
  Hosted program;
  frmAll& form = shownForm(program);
  program.app.setScreenMousePointer(ui::vbHourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  program.app.setScreenMousePointer(ui::vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  form.setMousePointer(ui::vbHourglass);   // the active form's own pointer
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  form.setMousePointer(ui::vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
