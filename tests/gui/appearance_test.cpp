// How the real Qt host draws what the program's windows ask for, read from the pixels of every
// window: a drop-down list or a button of the program's colour shows exactly that colour (the
// side colours red 255 and blue 16711680 among them), the square of a check box and the circle
// of an option button stay white on any background, the flight grid's side cells are the side's
// colour, and a frame's top line runs through its caption, above everything inside the frame.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "app/briefing/frmVXMB.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmDB1.h"
#include "app/shell/frmMain.h"
#include "app/tools/glyphcode/form1.h"
#include "gui/convert.h"
#include "gui/grid_widget.h"
#include "gui/palette.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/gui/desktop.h"
#include "tests/gui/hosted.h"
#include "tests/support/caption_fit.h"
#include "tests/support/qt_program.h"

namespace {

std::string hex(QRgb colour) { return QColor(colour).name().toStdString(); }

// What is wrong with how one control is drawn; "" when nothing is.
std::string checkControl(gui::QtHost& host, ui::Control& control) {
  QWidget* widget = host.widget(control);
  if (!widget || !widget->isVisible() || !control.Visible()) return "";
  const auto back = gui::toColor(control.BackColor());
  const QImage picture = widget->grab().toImage();
  auto expectAt = [&](QPoint at, QColor wanted, const char* part) -> std::string {
    const QRgb seen = picture.pixel(at.x() * picture.width() / std::max(1, widget->width()),
                                    at.y() * picture.height() / std::max(1, widget->height()));
    if (seen == wanted.rgb()) return "";
    return guitest::nameOf(&control, true) + ": " + part + " is " + hex(seen) + ", not " + hex(wanted.rgb());
  };
  switch (control.kind()) {
    case ui::Kind::ComboBox: {
      auto* combo = qobject_cast<QComboBox*>(widget);
      if (!back || !combo || combo->isEditable()) return "";
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      // At the field's right end, clear of the choice's text and of the focus mark.
      return expectAt(QPoint(field.right(), field.center().y()), *back, "the list's field");
    }
    case ui::Kind::CommandButton:
    case ui::Kind::OptionButton:
    case ui::Kind::CheckBox: {
      auto* button = qobject_cast<QAbstractButton*>(widget);
      if (!button) return "";
      const bool mark = !qobject_cast<const QPushButton*>(button);
      if (!mark) return back ? expectAt(QPoint(4, button->height() / 2), *back, "the button's face") : "";
      // The square or the circle: white where no mark is drawn.
      QStyleOptionButton option;
      option.initFrom(button);
      const bool check = control.kind() == ui::Kind::CheckBox;
      const QRect indicator =
          button->style()->subElementRect(check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
      if (!button->isEnabled()) return "";
      if (check) return expectAt(indicator.topLeft() + QPoint(3, 3), Qt::white, "the check box's square");
      if (!button->isChecked()) return expectAt(indicator.center(), Qt::white, "the option button's circle");
      return "";
    }
    default: return "";
  }
}

// The frame's top line runs through the middle of its caption, and every control placed below
// the caption lies below the line and clear of the caption. (A control placed in the caption's
// band, such as a help button on the frame's edge, sits on the line by design.)
std::string checkFrame(gui::QtHost& host, ui::Frame& frame) {
  auto* box = qobject_cast<QGroupBox*>(host.widget(frame));
  if (!box || !box->isVisible() || box->title().isEmpty()) return "";
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = box->title();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect caption = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  // The line, in the column of pixels just right of the caption.
  const QImage picture = box->grab().toImage();
  const QColor line = box->palette().color(QPalette::Dark);
  const int x = std::min(caption.right() + 3, box->width() - 3) * picture.width() / box->width();
  int lineY = -1;
  for (int y = 0; y < picture.height() && lineY < 0; ++y)
    if (picture.pixel(x, y) == line.rgb()) lineY = y * box->height() / picture.height();
  if (lineY < caption.top() || lineY > caption.bottom())
    return guitest::nameOf(&frame, true) + ": the top line (at " + std::to_string(lineY) + ") does not run through the caption";
  for (ui::Control* child : frame.Children()) {
    QWidget* inside = host.widget(*child);
    if (!inside || !inside->isVisible() || inside->geometry().top() < caption.height()) continue;
    if (inside->geometry().top() <= lineY + 1) return guitest::nameOf(child, true) + " lies on the top line of " + guitest::nameOf(&frame, true);
    if (inside->geometry().intersects(caption)) return guitest::nameOf(child, true) + " lies under the caption of " + guitest::nameOf(&frame, true);
  }
  return "";
}

TEST(Appearance, ColoursMarksAndFramesAreDrawnAsTheProgramAsks) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  std::vector<std::string> faults;
  int coloured = 0;
  for (ui::Form* form : p.loadedForms()) {
    if (form->Name() == "frmTracker") continue;   // never shown
    const bool wasVisible = form->Visible();
    if (!wasVisible) form->Show();
    qt.host.syncNow();
    guitest::settle();
    for (ui::Control* control : form->Controls()) {
      if (control->BackColor() != ui::kDefaultColor) ++coloured;
      if (std::string fault = checkControl(qt.host, *control); !fault.empty()) faults.push_back(fault);
      if (auto* frame = dynamic_cast<ui::Frame*>(control))
        if (std::string fault = checkFrame(qt.host, *frame); !fault.empty()) faults.push_back(fault);
    }
    if (!wasVisible) form->Hide();
  }
  EXPECT_GT(coloured, 50) << "the windows were looked at";
  EXPECT_TRUE(faults.empty()) << guitest::asLines(faults);

  // The player's lists in the side's colour, the flight grid's side cells too.
  EXPECT_EQ(main.cmbPlayFlight.BackColor(), ui::kRed);
  auto* grid = qobject_cast<gui::GridWidget*>(qt.host.widget(main.flxVXMB));
  ASSERT_NE(grid, nullptr);
  const QImage picture = grid->grab().toImage();
  for (int row : {1, 5}) {
    const QRect cell = grid->cellRect(row, 0).translated(grid->viewport()->pos());
    EXPECT_EQ(QColor(picture.pixel(cell.topLeft() + QPoint(2, 2))), row == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255))
        << "row " << row;
  }
}

} // namespace

// The aircraft data sheet and the briefer's language list line their columns up in a font of
// one width for every letter, whether or not the system has the font they name.
TEST(Appearance, TheBoxesThatLineUpColumnsHaveAFixedPitchFont) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  guitest::click(qt.host.widget(main.cmdVXMB));
  app::frmVXMB* briefer = p.loaded<app::frmVXMB>();
  ASSERT_NE(briefer, nullptr);
  app::frmDB1& sheet = p.form<app::frmDB1>();
  sheet.Show();
  qt.host.syncNow();
  for (ui::Control* control : std::initializer_list<ui::Control*>{&sheet.txtResults, &briefer->cmbLanguage}) {
    QWidget* widget = qt.host.widget(*control);
    ASSERT_NE(widget, nullptr);
    const QFontInfo font(widget->font());
    EXPECT_TRUE(font.fixedPitch()) << guitest::nameOf(control, true) << " is drawn in " << font.family().toStdString();
    // The columns of "=====" lines and names stay lined up: every letter is as wide as any other.
    const QFontMetrics metrics(widget->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiiii")), metrics.horizontalAdvance(QStringLiteral("WWWWW")))
        << guitest::nameOf(control, true);
  }
}

namespace {

using Hosted = guitest::Program<ui::ScriptedDialogs>;

// The window that holds every kind of control, shown and painted.
// The window shown and, once the window system has made it so, the active one.
guitest::frmAll& shownWindow(Hosted& program) {
  auto& form = program.app.form<guitest::frmAll>(program.app);
  form.Show();
  program.host.syncNow();
  EXPECT_TRUE(guitest::desktop::activate(program.host.window(form))) << "the window does not become active";
  guitest::settle();
  return form;
}

} // namespace

// A button is the system's raised panel: flat in its face colour with a light top and left edge
// and a dark bottom and right one, the edges swapped while it is pressed, and the default button
// ringed by a dark line. Its caption is not clipped by the edges.
TEST(Appearance, ButtonsAreTheSystemsRaisedPanels) {
  Hosted program;
  guitest::frmAll& form = shownWindow(program);
  struct Case {
    const char* what;
    ui::CommandButton& control;
    bool pressed;
    QPalette::ColorRole corner, inside;   // the top left pixel and the one diagonally in from it
  };
  for (const Case& c : {Case{"a button", form.cmdGo, false, QPalette::Light, QPalette::Button},
                        Case{"a pressed button", form.cmdGo, true, QPalette::Shadow, QPalette::Button},
                        Case{"the default button", form.cmdOK, false, QPalette::Shadow, QPalette::Light}}) {
    auto* button = program.widget<QPushButton>(c.control);
    ASSERT_NE(button, nullptr);
    button->setDown(c.pressed);
    const QImage picture = button->grab().toImage();
    button->setDown(false);
    const QPalette palette = button->palette();
    const int w = picture.width(), h = picture.height();
    EXPECT_EQ(hex(picture.pixel(0, 0)), hex(palette.color(c.corner).rgb())) << c.what;
    EXPECT_EQ(hex(picture.pixel(1, 1)), hex(palette.color(c.inside).rgb())) << c.what;
    EXPECT_EQ(hex(picture.pixel(w - 1, h - 1)), hex(palette.color(c.pressed ? QPalette::Light : QPalette::Shadow).rgb()))
        << c.what;
    EXPECT_EQ(hex(picture.pixel(4, h / 2)), hex(palette.color(QPalette::Button).rgb())) << c.what << ": the face";
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_GE(contents.width(), button->fontMetrics().horizontalAdvance(button->text().remove('&'))) << c.what;
  }
}

// A drop-down list is the system's: a field sunken into the window by two dark edges, white
// where the program gives it no colour, and a raised button in the field holding a dark arrow.
TEST(Appearance, ADropDownListIsASunkenFieldWithARaisedButton) {
  Hosted program;
  guitest::frmAll& form = shownWindow(program);
  auto* combo = program.widget<QComboBox>(form.cmbMap);
  ASSERT_NE(combo, nullptr);
  const QImage picture = combo->grab().toImage();
  const QPalette palette = QApplication::palette(combo);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
  EXPECT_EQ(hex(picture.pixel(0, 0)), hex(palette.color(QPalette::Dark).rgb()));
  EXPECT_EQ(hex(picture.pixel(1, 1)), hex(palette.color(QPalette::Shadow).rgb()));
  EXPECT_EQ(hex(picture.pixel(picture.width() - 1, picture.height() - 1)), hex(palette.color(QPalette::Light).rgb()));
  EXPECT_EQ(hex(picture.pixel(field.topLeft() + QPoint(1, 1))), hex(palette.color(QPalette::Base).rgb())) << "the field";
  EXPECT_EQ(hex(picture.pixel(arrow.topLeft())), hex(palette.color(QPalette::Light).rgb())) << "the button's edge";
  EXPECT_EQ(hex(picture.pixel(arrow.topLeft() + QPoint(2, 2))), hex(palette.color(QPalette::Button).rgb())) << "the button";
  EXPECT_EQ(hex(picture.pixel(arrow.center())), hex(palette.color(QPalette::ButtonText).rgb())) << "the arrow";
}

// The control with the focus shows the system's dotted focus mark: on a button inside its
// edges, on a drop-down list around the choice; a control without the focus shows none.
TEST(Appearance, TheFocusedButtonOrListShowsADottedFocusMark) {
  Hosted program;
  guitest::frmAll& form = shownWindow(program);
  auto* button = program.widget<QPushButton>(form.cmdGo);
  auto* combo = program.widget<QComboBox>(form.cmbMap);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(combo, nullptr);
  QStyleOptionComboBox option;
  option.initFrom(combo);
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  // The dots of a column of pixels: how many are in the mark's colour.
  auto dots = [](QWidget* widget, int x, int top, int bottom, QColor colour) {
    const QImage picture = widget->grab().toImage();
    int count = 0;
    for (int y = top; y <= bottom; ++y) count += picture.pixelColor(x, y) == colour;
    return count;
  };
  struct Case {
    const char* what;
    QWidget* widget;
    int x, top, bottom;
    QColor colour;
  };
  for (const Case& c : {Case{"the button", button, 3, 5, button->height() - 6, button->palette().color(QPalette::ButtonText)},
                        Case{"the list", combo, field.left(), field.top() + 3, field.bottom() - 3,
                             combo->palette().color(QPalette::Text)}}) {
    const int span = c.bottom - c.top + 1;
    c.widget->clearFocus();
    guitest::settle();
    EXPECT_EQ(dots(c.widget, c.x, c.top, c.bottom, c.colour), 0) << c.what << " without the focus";
    c.widget->setFocus(Qt::TabFocusReason);
    guitest::settle();
    ASSERT_TRUE(c.widget->hasFocus()) << c.what;
    const int count = dots(c.widget, c.x, c.top, c.bottom, c.colour);
    EXPECT_GE(count, span / 2 - 1) << c.what << " with the focus";
    EXPECT_LE(count, span / 2 + 1) << c.what << " with the focus: every other pixel";
  }
}

// A check box's square is the system's: sunken by two dark edges, white inside, with a black
// tick when ticked and a grey one when greyed; the tick leaves the square's corners white.
TEST(Appearance, ACheckBoxIsASunkenWhiteSquareWithATick) {
  Hosted program;
  guitest::frmAll& form = shownWindow(program);
  auto* box = program.widget<QCheckBox>(form.chkTakeOff);
  ASSERT_NE(box, nullptr);
  const QPalette palette = box->palette();
  QStyleOptionButton option;
  option.initFrom(box);
  const QRect square = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
  for (auto [value, tick] : {std::pair{0, QColor()}, std::pair{1, palette.color(QPalette::Text)},
                             std::pair{2, palette.color(QPalette::Dark)}}) {
    form.chkTakeOff.setValue(value);
    program.host.syncNow();
    guitest::settle();
    const QImage picture = box->grab().toImage();
    auto at = [&](int x, int y) { return hex(picture.pixel(square.topLeft() + QPoint(x, y))); };
    const int w = square.width(), h = square.height();
    EXPECT_EQ(at(0, 0), hex(palette.color(QPalette::Dark).rgb())) << value;
    EXPECT_EQ(at(1, 1), hex(palette.color(QPalette::Shadow).rgb())) << value;
    EXPECT_EQ(at(w - 1, h - 1), hex(palette.color(QPalette::Light).rgb())) << value;
    EXPECT_EQ(at(3, 3), hex(palette.color(QPalette::Base).rgb())) << value << ": a corner inside";
    // The tick's lowest point lies in the middle column, below the middle.
    const QColor middle = picture.pixelColor(square.topLeft() + QPoint(w / 2 - 1, h / 2 + 2));
    EXPECT_EQ(hex(middle.rgb()), hex((value == 0 ? palette.color(QPalette::Base) : tick).rgb())) << value;
  }
}

// The scroll bars of a grid, a list and a text box are the system's: raised arrow buttons at
// the ends, a raised box for the part shown and a light track between, in the system's colours
// whatever colours the program gives the control.
TEST(Appearance, ScrollBarsAreTheSystems) {
  Hosted program;
  guitest::frmAll& form = shownWindow(program);
  const std::pair<const char*, QAbstractScrollArea*> areas[] = {
      {"the grid", program.widget<QAbstractScrollArea>(form.flxGrid)},
      {"the list", program.widget<QAbstractScrollArea>(form.lstUnits)},
      {"the text box", program.widget<QAbstractScrollArea>(form.txtNotes)}};
  for (const auto& [what, area] : areas) {
    ASSERT_NE(area, nullptr) << what;
    QScrollBar* bar = area->horizontalScrollBar();
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->resize(200, bar->sizeHint().height());
    const QImage picture = bar->grab().toImage();
    const QPalette palette = QApplication::palette(bar);
    const int w = picture.width(), h = picture.height();
    EXPECT_EQ(hex(picture.pixel(0, 0)), hex(palette.color(QPalette::Light).rgb())) << what << ": the left button";
    EXPECT_EQ(hex(picture.pixel(w - 1, h - 1)), hex(palette.color(QPalette::Shadow).rgb())) << what << ": the right button";
    EXPECT_EQ(hex(picture.pixel(w - h - 3, h / 2)), hex(palette.color(QPalette::Midlight).rgb())) << what << ": the track";
  }
}

namespace {

// Text whose colour the program leaves open reads on the background it is given: white on the
// blue of a side, black on its red and on the light list colours; a colour the program gives
// the text is kept.
TEST(Appearance, TextLeftWithoutAColourIsTheOneThatReadsOnItsBackground) {
  struct Case {
    ui::Color back;
    QColor text;
  };
  const Case cases[] = {{ui::kBlue, Qt::white},      {ui::kRed, Qt::black},          {16761024, Qt::black},
                        {ui::kWhite, Qt::black},     {ui::kBlack, Qt::white},        {65535, Qt::black}};
  for (const Case& c : cases)
    EXPECT_EQ(gui::readableTextOn(*gui::toColor(c.back)), c.text) << "on " << c.back;

  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmMain& main = p.form<app::frmMain>();
  auto textOf = [&](ui::Control& control) { return qt.host.widget(control)->palette().color(QPalette::WindowText); };
  auto backOf = [&](ui::Control& control) { return *gui::toColor(control.BackColor()); };
  // The take-off boxes carry the colour of the friends' side and of the enemy's, both ways round.
  for (int side = 0; side < 2; ++side) {
    qt.host.syncNow();
    for (ui::CheckBox* box : {&main.chkAirfield, &main.chkEnemyField}) {
      EXPECT_EQ(textOf(*box), gui::readableTextOn(backOf(*box))) << box->Name();
      EXPECT_EQ(textOf(*box), backOf(*box) == *gui::toColor(ui::kBlue) ? QColor(Qt::white) : QColor(Qt::black))
          << box->Name();
    }
    guitest::click(qt.host.widget(side == 0 ? main.optBlue : main.optRed));
  }
  // A text colour the program gives stays.
  main.chkEnemyField.setForeColor(ui::kBlack);
  qt.host.syncNow();
  EXPECT_EQ(textOf(main.chkEnemyField), QColor(Qt::black));
}

} // namespace

namespace {

// The menus are in the windows' dialog font, as the system draws them.
TEST(Appearance, MenusAreInTheWindowsDialogFont) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  QWidget* window = qt.host.window(p.form<app::frmMain>());
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  const QFont dialog = gui::dialogFont();
  EXPECT_EQ(bar->font().family(), dialog.family());
  EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), QFontInfo(dialog).pixelSize());
  int menus = 0;
  for (QAction* action : bar->actions())
    if (QMenu* menu = action->menu()) {
      ++menus;
      EXPECT_EQ(menu->font().family(), dialog.family()) << action->text().toStdString();
      EXPECT_EQ(QFontInfo(menu->font()).pixelSize(), QFontInfo(dialog).pixelSize()) << action->text().toStdString();
    }
  EXPECT_GT(menus, 2);
}

// The ground editor's lists show the names of its objects whole, up to those of thirty
// characters ("Panzergrenadier Company (1942)").
TEST(Appearance, TheGroundEditorsListsShowTheObjectsNamesWhole) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmGround& g = p.form<app::frmGround>();
  g.Show();
  ui::guardEvent(p, [&] { g.optCustom.userClick(); });
  std::vector<std::string> cut;
  int lists = 0;
  for (int tab = 0; tab < g.sst1.Tabs(); ++tab) {
    ui::guardEvent(p, [&] { g.sst1.userSelectTab(tab); });
    qt.host.syncNow();
    for (ui::Control* control : g.Controls()) {
      auto* list = dynamic_cast<ui::ComboBox*>(control);
      if (!list || list->Tag().empty() || !testing_support::shownByModel(*list)) continue;
      auto* combo = qobject_cast<QComboBox*>(qt.host.widget(*list));
      if (!combo || !combo->isVisible()) continue;
      ++lists;
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const int room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
      for (const std::string& name : list->Items())
        if (QString::fromStdString(name).size() <= 30 && combo->fontMetrics().horizontalAdvance(QString::fromStdString(name)) + 2 > room)
          cut.push_back(guitest::nameOf(list) + ": " + name);
    }
  }
  EXPECT_GT(lists, 50);
  EXPECT_TRUE(cut.empty()) << guitest::asLines(cut);
  g.Hide();
}

// Every tab of the ground editor's strip is in view at once, as on the platform's strips, which
// never scroll, and shows its whole caption: where the captions do not fit side by side, the long
// ones break into lines and the strip grows taller, nothing is shortened.
TEST(Appearance, EveryTabOfTheGroundEditorIsInViewWithItsWholeCaption) {
  testing_support::QtProgram qt("test_gui");
  app::Program& p = qt.program();
  ASSERT_TRUE(qt.start());
  app::frmGround& g = p.form<app::frmGround>();
  g.Show();
  ui::guardEvent(p, [&] { g.optCustom.userClick(); });
  qt.host.syncNow();
  auto* tabs = qobject_cast<QTabWidget*>(qt.host.widget(g.sst1));
  ASSERT_NE(tabs, nullptr);
  QTabBar* bar = tabs->tabBar();
  ASSERT_EQ(bar->count(), 9);
  EXPECT_EQ(bar->elideMode(), Qt::ElideNone);
  for (QToolButton* arrow : bar->findChildren<QToolButton*>()) EXPECT_FALSE(arrow->isVisible()) << "a scroll arrow";
  const QFontMetrics metrics(bar->font());
  const int hspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
  const int vspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, bar);
  std::vector<std::string> cut;
  int twoLines = 0;
  for (int i = 0; i < bar->count(); ++i) {
    const QRect tab = bar->tabRect(i);
    const QString caption = bar->tabText(i);
    EXPECT_TRUE(tab.left() >= 0 && tab.right() < bar->width()) << "tab " << i << " lies outside the strip";
    // The caption's words laid into the tab's room line by line, as far as each line takes them.
    const int room = tab.width() - hspace;
    const int linesRoom = 1 + (tab.height() - vspace - metrics.height()) / metrics.lineSpacing();
    int lines = 1;
    QString line;
    for (const QString& word : caption.split(QChar(' '), Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
      if (metrics.size(Qt::TextShowMnemonic, longer).width() <= room || line.isEmpty()) {
        line = longer;
        if (metrics.size(Qt::TextShowMnemonic, line).width() > room) lines = INT_MAX / 2;   // a word too wide
        continue;
      }
      ++lines;
      line = word;
      if (metrics.size(Qt::TextShowMnemonic, line).width() > room) lines = INT_MAX / 2;
    }
    if (lines > linesRoom) cut.push_back("tab " + std::to_string(i) + " \"" + caption.toStdString() + "\"");
    twoLines += lines > 1;
  }
  EXPECT_TRUE(cut.empty()) << "captions not shown whole:\n" << guitest::asLines(cut);
  EXPECT_GT(twoLines, 0) << "the captions are too long for one line each";
  EXPECT_TRUE(gui::saveScreenshot(g, testing_support::screenshotPath("frmGround_tabstrip.png")));
  g.Hide();
}

// Glyphcode's two boxes show their text in the font its window names for any Unicode text, at
// size 8; where the system lacks that font, in the family it has with the letters of the same
// scripts, and not in the window's own font. The font stays when the text changes.
TEST(Appearance, GlyphcodesBoxesShowTheirTextInAFontOfManyScripts) {
  guitest::Program<ui::ScriptedDialogs> program;
  auto* form = dynamic_cast<glyphcode::Form1*>(guitest::started(program, glyphcode::Start));
  ASSERT_NE(form, nullptr);
  ui::guardEvent(program.app, [&] { form->rtU.userEdit("\u0414\u043e\u0431\u0440\u043e \u03b1\u03b2 Caf\u00e9"); });
  program.host.syncNow();
  const QString windowFamily = QFontInfo(program.host.window(*form)->font()).family();
  for (ui::TextBox* box : {static_cast<ui::TextBox*>(&form->rtU), static_cast<ui::TextBox*>(&form->rtA)}) {
    SCOPED_TRACE(box->Name());
    QWidget* widget = program.host.widget(*box);
    ASSERT_NE(widget, nullptr);
    const QFont font = widget->font();
    EXPECT_EQ(font.pixelSize(), 11) << "8 points on the screen of 96 dots an inch";
    EXPECT_FALSE(font.bold());
    const QString family = QFontInfo(font).family();
    EXPECT_NE(family, windowFamily) << "the window's own font";
    if (family != QStringLiteral("Arial Unicode MS")) {
      const QList<QFontDatabase::WritingSystem> scripts = QFontDatabase::writingSystems(family);
      for (QFontDatabase::WritingSystem script : {QFontDatabase::Latin, QFontDatabase::Greek, QFontDatabase::Cyrillic})
        EXPECT_TRUE(scripts.contains(script)) << family.toStdString() << " lacks " << QFontDatabase::writingSystemName(script).toStdString();
    }
  }
}

} // namespace
