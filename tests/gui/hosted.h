#pragma once
// A program run by the Qt host, a window holding every kind of control, and a user's hands:
// mouse clicks and keys sent to the real widgets.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "gui/qt_host.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"

namespace guitest {

// Every control kind, with handlers that write what ran into log.
class frmAll : public ui::Form {
public:
  explicit frmAll(ui::Application& app) : ui::Form(app, "frmAll") {
    setCaption("Every control");
    // 640 by 480 pixels inside the frame and caption bar.
    Move(0, 0, 9600 + 90, 7200 + 510);
    mnuFileNew.setCaption("&New");
    mnuFileNew.setShortcut("Ctrl+N");
    mnuFileSep.setCaption("-");
    mnuFileExit.setCaption("E&xit");
    mnuFile.setCaption("&File");
    mnuOptions.setCaption("&Options");
    mnuOptionsMetric.setCaption("&Metric units");
    mnuOptionsMetric.setChecked(true);

    fraSide.setCaption("Side");
    fraSide.Move(120, 120, 3000, 1500);
    for (ui::OptionButton* option : {&optRed, &optBlue}) option->setContainer(fraSide);
    optRed.setCaption("&Red");
    optRed.Move(240, 360, 2000, 300);
    optBlue.setCaption("&Blue");
    optBlue.Move(240, 720, 2000, 300);
    chkGrey.setContainer(fraSide);
    chkGrey.setCaption("Undecided");
    chkGrey.Move(240, 1080, 2000, 300);

    chkTakeOff.setCaption("Take-off");
    chkTakeOff.Move(3360, 240, 1800, 300);
    cmbMap.Move(3360, 600, 2400, 315);
    for (const char* map : {"Crimea", "Kuban", "Moscow", "Smolensk"}) cmbMap.AddItem(map);
    cmbName.setStyle(ui::ComboBox::DropDownCombo);
    cmbName.Move(3360, 1020, 2400, 315);
    for (const char* name : {"Alpha", "Bravo"}) cmbName.AddItem(name);
    lstUnits.Move(6000, 240, 3300, 1100);
    for (const char* unit : {"1st Fighter", "2nd Bomber", "3rd Recon"}) lstUnits.AddItem(unit);

    lblTitle.setCaption("Mission && set-up");
    lblTitle.Move(120, 1740, 3000, 300);
    lblTitle.setForeColor(ui::kBlue);
    lblTitle.setFontBold(true);
    txtName.Move(3360, 1440, 2400, 315);
    txtNotes.setMultiLine(true);
    txtNotes.Move(6000, 1440, 3300, 900);
    dtpDate.Move(3360, 1860, 2400, 315);

    flxGrid.Move(120, 2160, 5640, 1500);
    flxGrid.setRows(5);
    flxGrid.setCols(4);
    const char* head[] = {"", "Aircraft", "Planes", "Skill"};
    for (int c = 0; c < 4; ++c) flxGrid.setTextMatrix(0, c, head[c]);
    flxGrid.setColWidth(0, 360);
    flxGrid.setColWidth(1, 2400);
    for (int r = 1; r < 5; ++r) {
      flxGrid.setTextMatrix(r, 0, std::to_string(r));
      flxGrid.setTextMatrix(r, 1, r <= 2 ? "I-16 type 24" : "Bf-109E-4");
      flxGrid.setTextMatrix(r, 2, "4");
      flxGrid.setTextMatrix(r, 3, "Veteran");
      flxGrid.setRow(r);
      flxGrid.setCol(0);
      flxGrid.setCellBackColor(r <= 2 ? ui::kRed : ui::kBlue);
      flxGrid.setCellForeColor(ui::kWhite);
    }
    flxGrid.setRow(1);
    flxGrid.setCol(1);
    flxGrid.setCellFontBold(true);

    tabPages.Move(6000, 2460, 3300, 1800);
    tabPages.setTabs(2);
    tabPages.setTabCaption(0, "&Ground");
    tabPages.setTabCaption(1, "&Air");
    chkOnGround.setContainer(tabPages, 0);
    chkOnGround.setCaption("Artillery");
    chkOnGround.Move(240, 600, 2000, 300);
    txtOnAir.setContainer(tabPages, 1);
    txtOnAir.Move(240, 600, 2000, 315);

    picBox.Move(120, 3840, 1500, 1200);
    lblInPicture.setContainer(picBox);
    lblInPicture.setCaption("on picture");
    lblInPicture.Move(60, 840, 1200, 300);
    imgLogo.Move(1800, 3840, 900, 900);
    imgLogo.setStretch(true);

    cmdGo.setCaption("&Go");
    cmdGo.Move(3360, 3840, 1200, 375);
    cmdGo.setToolTipText("Runs it");
    cmdOK.setCaption("OK");
    cmdOK.setDefault(true);
    cmdOK.Move(6000, 4440, 1500, 375);
    cmdCancel.setCaption("Cancel");
    cmdCancel.setCancel(true);
    cmdCancel.Move(7740, 4440, 1500, 375);

    auto note = [this](const std::string& what) { return [this, what] { log.push_back(what); }; };
    mnuFileNew.Click = note("mnuFileNew_Click");
    mnuFileExit.Click = note("mnuFileExit_Click");
    mnuFile.Click = note("mnuFile_Click");
    optRed.Click = note("optRed_Click");
    optBlue.Click = note("optBlue_Click");
    chkTakeOff.Click = note("chkTakeOff_Click");
    cmbMap.Click = note("cmbMap_Click");
    cmbName.Change = note("cmbName_Change");
    lstUnits.Click = note("lstUnits_Click");
    lblTitle.Click = note("lblTitle_Click");
    txtName.Change = note("txtName_Change");
    dtpDate.Change = note("dtpDate_Change");
    flxGrid.Click = note("flxGrid_Click");
    flxGrid.RowColChange = note("flxGrid_RowColChange");
    tabPages.Click = [this](int previous) { log.push_back("tabPages_Click " + std::to_string(previous)); };
    imgLogo.Click = note("imgLogo_Click");
    cmdGo.Click = note("cmdGo_Click");
    cmdOK.Click = [this] {
      log.push_back("cmdOK_Click");
      Hide();
    };
    cmdCancel.Click = note("cmdCancel_Click");
  }

  std::vector<std::string> log;

  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuFileNew{*this, "mnuFileNew", &mnuFile};
  ui::Menu mnuFileSep{*this, "mnuFileSep", &mnuFile};
  ui::Menu mnuFileExit{*this, "mnuFileExit", &mnuFile};
  ui::Menu mnuOptions{*this, "mnuOptions"};
  ui::Menu mnuOptionsMetric{*this, "mnuOptionsMetric", &mnuOptions};
  ui::Frame fraSide{*this, "fraSide"};
  ui::OptionButton optRed{*this, "optRed"};
  ui::OptionButton optBlue{*this, "optBlue"};
  ui::CheckBox chkGrey{*this, "chkGrey"};
  ui::CheckBox chkTakeOff{*this, "chkTakeOff"};
  ui::ComboBox cmbMap{*this, "cmbMap"};
  ui::ComboBox cmbName{*this, "cmbName"};
  ui::ListBox lstUnits{*this, "lstUnits"};
  ui::Label lblTitle{*this, "lblTitle"};
  ui::TextBox txtName{*this, "txtName"};
  ui::TextBox txtNotes{*this, "txtNotes"};
  ui::DatePicker dtpDate{*this, "dtpDate"};
  ui::Grid flxGrid{*this, "flxGrid"};
  ui::TabControl tabPages{*this, "tabPages"};
  ui::CheckBox chkOnGround{*this, "chkOnGround"};
  ui::TextBox txtOnAir{*this, "txtOnAir"};
  ui::PictureBox picBox{*this, "picBox"};
  ui::Label lblInPicture{*this, "lblInPicture"};
  ui::Image imgLogo{*this, "imgLogo"};
  ui::CommandButton cmdGo{*this, "cmdGo"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::CommonDialog dlgFile{*this, "dlgFile"};
};

// The host, the dialogs and the program, destroyed in the right order.
template <class DialogsT>
struct Program {
  gui::QtHost host;
  DialogsT dialogs;
  ui::Application app{host, dialogs};
  Program() { host.attach(app); }
  template <class T>
  T* widget(const ui::Control& control) {
    return qobject_cast<T*>(host.widget(control));
  }
};

// A control as the code names it: "cmdGo", or "optSide(1)" for a member of a control array;
// "(none)" for no control. inWindow puts the window's name before it: "frmAll.cmdGo".
inline std::string nameOf(const ui::Control* control, bool inWindow = false) {
  if (!control) return "(none)";
  std::string name = inWindow ? control->Parent().Name() + "." + control->Name() : control->Name();
  if (control->Index() >= 0) name += "(" + std::to_string(control->Index()) + ")";
  return name;
}

// The texts as indented lines, for a failure's message.
inline std::string asLines(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += "  " + text + "\n";
  return all;
}

// Runs a program's start as its main function does (glyphcode::Start, parasplit::Start) in the
// host; the window it showed, null when it showed none.
template <class DialogsT, class StartT>
ui::Form* started(Program<DialogsT>& program, StartT start) {
  ui::Form* form = nullptr;
  ui::guardEvent(program.app, [&] { form = &start(program.app); });
  program.host.syncNow();
  return form;
}

// A user's hands.
inline void click(QWidget* widget, QPoint pos = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton) {
  ASSERT_NE(widget, nullptr);
  if (pos.x() < 0) pos = widget->rect().center();
  QPointF local(pos), global(widget->mapToGlobal(pos));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

inline void key(QWidget* widget, int code, const QString& text = QString()) {
  ASSERT_NE(widget, nullptr);
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

inline void type(QWidget* widget, const QString& text) {
  for (QChar c : text) key(widget, c.toUpper().unicode(), QString(c));
}

// Keys as a user presses them: one at a time, each to the widget that has the focus, with the
// event loop running between two keys, so that everything the host does after a key has run
// before the next one comes.
inline void settle() { QTest::qWait(1); }

// The widget that has the focus; on a real display a window that has just been shown gets it
// from the window manager a little later, so this waits for it a while.
inline QWidget* focusedWidget() {
  if (!QApplication::focusWidget()) (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 5000);
  return QApplication::focusWidget();
}

inline void press(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = focusedWidget();
  ASSERT_NE(focus, nullptr) << "no widget has the focus";
  QTest::keyClick(focus, code, modifiers);
  settle();
}

inline void typeKeys(const QString& text) {
  for (QChar c : text) {
    QWidget* focus = focusedWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the focus";
    QTest::keyClick(focus, c.toLatin1());
    settle();
  }
}

// A user trying a text box that has the focus: a text typed over everything in it (a selection
// replaced), a letter typed at the start, the end reached (Ctrl+End in a box of several lines,
// then Return and a second line), the last word selected from the keyboard and typed over, a
// paste at the start of the line. Returns the text the box must hold afterwards, line ends as
// CR LF.
inline std::string typeTheTrial(bool multiLine) {
  QApplication::clipboard()->setText(QStringLiteral("Hello pilots"));
  press(Qt::Key_A, Qt::ControlModifier);
  typeKeys(QStringLiteral("abcdefgh"));
  press(Qt::Key_Home);
  typeKeys(QStringLiteral("X"));
  if (multiLine) {
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Return);
  } else {
    press(Qt::Key_End);
    typeKeys(QStringLiteral(" "));
  }
  typeKeys(QStringLiteral("END OF BRIEF"));
  for (int i = 0; i < 5; ++i) press(Qt::Key_Left, Qt::ShiftModifier);
  typeKeys(QStringLiteral("PLAN"));
  press(Qt::Key_Home);
  press(Qt::Key_V, Qt::ControlModifier);
  typeKeys(QStringLiteral(" "));
  return multiLine ? "Xabcdefgh\r\nHello pilots END OF PLAN" : "Hello pilots Xabcdefgh END OF PLAN";
}

// Runs act once on the first modal window that comes up (a box, a dialog, a modal form), or
// the first that is the one wanted where which is given (a modal window that opens over another).
inline void whenModal(std::function<void(QWidget*)> act, std::function<bool(QWidget*)> which = {}) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, tries, act = std::move(act), which = std::move(which)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || (which && !which(modal))) {
      if (++*tries > 2000) {   // ten seconds: give up rather than wait for ever
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "no modal window came up";
      }
      return;
    }
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

// A temporary folder that goes with the test.
struct TempFolder {
  std::filesystem::path path;
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("aldev-gui-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
            std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// A small picture written for the test.
inline std::string writePicture(const std::filesystem::path& file) {
  QImage picture(60, 60, QImage::Format_RGB32);
  picture.fill(QColor(40, 90, 160));
  for (int i = 0; i < 60; ++i) {
    picture.setPixelColor(i, i, Qt::yellow);
    picture.setPixelColor(59 - i, i, Qt::yellow);
  }
  picture.save(QString::fromStdString(file.string()), "PNG");
  return file.string();
}

} // namespace guitest
