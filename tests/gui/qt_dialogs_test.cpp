// The real boxes and dialogs: buttons, icons, default button and answers of the message box;
// the input box; the open, save and font dialogs with the shared dialog's settings.
#include <filesystem>
#include <fstream>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QPushButton>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "gui/qt_dialogs.h"
#include "hosted.h"
#include "platform/error.h"

namespace {

using Program = guitest::Program<gui::QtDialogs>;

// Each "|"-separated pair of description and pattern becomes one Qt name filter: a description
// that already shows its patterns is kept, "*.*" becomes "*", patterns joined by ";" are put in
// parentheses after a bare description with spaces between them ("Text|*.txt;*.ini" gives "Text
// (*.txt *.ini)"), and a trailing "|" adds no filter.
TEST(QtDialogs, FiltersBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  };
  const Case cases[] = {
      {"Set-up files (*.vxmg)|*.vxmg|All Files (*.*)|*.*", {"Set-up files (*.vxmg)", "All Files (*)"}},
      {"Text|*.txt;*.ini", {"Text (*.txt *.ini)"}},
      {"Missions (*.mis)|*.mis|", {"Missions (*.mis)"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(gui::nameFilters(c.filter), c.expected) << c.filter;
}

// Each case maps the platform's buttons and icon to the Qt standard buttons and icon, then clicks
// one button and expects the matching answer.
TEST(QtDialogs, MessageBoxesShowTheButtonsIconAndDefaultAndAnswerTheClickedButton) {
  using B = QMessageBox;
  struct Case {
    ui::Buttons buttons;
    ui::Icon icon;
    // One-based position of the default button within the shown buttons.
    int defaultButton;
    QList<B::StandardButton> shown;   // in order
    B::Icon qtIcon;
    B::StandardButton click;
    ui::Answer answer;
  };
  const Case cases[] = {
      {ui::Buttons::OK, ui::Icon::Critical, 1, {B::Ok}, B::Critical, B::Ok, ui::Answer::OK},
      {ui::Buttons::OKCancel, ui::Icon::Exclamation, 2, {B::Ok, B::Cancel}, B::Warning, B::Cancel, ui::Answer::Cancel},
      {ui::Buttons::YesNo, ui::Icon::Question, 2, {B::Yes, B::No}, B::Question, B::Yes, ui::Answer::Yes},
      {ui::Buttons::YesNoCancel, ui::Icon::Information, 3, {B::Yes, B::No, B::Cancel}, B::Information, B::No, ui::Answer::No},
      {ui::Buttons::AbortRetryIgnore, ui::Icon::None, 1, {B::Abort, B::Retry, B::Ignore}, B::NoIcon, B::Ignore, ui::Answer::Ignore},
      {ui::Buttons::RetryCancel, ui::Icon::Critical, 1, {B::Retry, B::Cancel}, B::Critical, B::Retry, ui::Answer::Retry},
  };
  gui::QtDialogs dialogs;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.buttons));
    // The handler is queued before the box opens, because message() blocks; its timer fires inside
    // the box's own event loop.
    guitest::whenModal([&c](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->windowTitle(), QString("VXMG Error"));
      // The box was given "\r\n", so the host turns CR LF into the single line feed Qt shows.
      EXPECT_EQ(box->text(), QString("Line one\nLine two"));
      EXPECT_EQ(box->icon(), c.qtIcon);
      ASSERT_EQ(box->buttons().size(), c.shown.size());
      for (B::StandardButton button : c.shown) EXPECT_NE(box->button(button), nullptr);
      // The default button is counted from one: in the YesNoCancel case, 3 picks shown[2], Cancel.
      EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.shown[c.defaultButton - 1]));
      box->button(c.click)->click();
    });
    ui::Box box{"Line one\r\nLine two", "VXMG Error", c.buttons, c.icon, c.defaultButton};
    EXPECT_EQ(dialogs.message(box), c.answer);
  }
}

// Accepting gives the typed text; rejecting gives no value at all, which is not the same as an
// empty text.
TEST(QtDialogs, InputBoxGivesTheTypedTextOrNothingWhenCancelled) {
  gui::QtDialogs dialogs;
  guitest::whenModal([](QWidget* modal) {
    auto* asked = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->labelText(), QString("Name of the rule set:"));
    EXPECT_EQ(asked->windowTitle(), QString("Random"));
    EXPECT_EQ(asked->textValue(), QString("Set 1"));
    // A text with a letter outside ASCII checks that the answer comes back as UTF-8 unchanged.
    asked->setTextValue(QString::fromUtf8("Sätze"));
    asked->accept();
  });
  EXPECT_EQ(dialogs.input("Name of the rule set:", "Random", "Set 1"), std::optional<std::string>("Sätze"));
  // Any modal here is the input dialog, so it is rejected without a type check.
  guitest::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(dialogs.input("Name of the rule set:", "Random", "Set 1"), std::nullopt);
}

// As the system's input box: a fixed width however long the prompt, the prompt wrapped, an "&"
// shown as itself, OK and Cancel within the box.
TEST(QtDialogs, TheInputBoxKeepsItsWidthAndShowsThePromptAsWritten) {
  gui::QtDialogs dialogs;
  const std::string prompt =
      "Enter the delay in seconds between the take-off of the tug and that of the Tug&Glider pair, which every "
      "flight of gliders of this mission will keep from now on, until you change it here again.";
  QString shownPrompt;
  int width = 0;
  bool buttonsInside = true;
  guitest::whenModal([&](QWidget* modal) {
    auto* asked = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(asked, nullptr);
    width = asked->width();
    // The prompt's label is told apart from the other labels by a word only the prompt holds.
    for (QLabel* label : asked->findChildren<QLabel*>())
      if (label->text().contains(QStringLiteral("Glider"))) {
        EXPECT_TRUE(label->wordWrap());
        shownPrompt = label->text();
      }
    for (QPushButton* button : asked->findChildren<QPushButton*>())
      buttonsInside = buttonsInside && asked->rect().contains(QRect(button->mapTo(asked, QPoint(0, 0)), button->size()));
    asked->reject();
  });
  // The answer is not checked; the handler rejects the box and only its layout matters.
  dialogs.input(prompt, "Tug&Glider Delay", "10");
  // 360 pixels, although the prompt is long enough to widen a box that sized itself to it.
  EXPECT_EQ(width, 360);
  EXPECT_TRUE(buttonsInside);
  // A plain text's "&" is written "&&" to a label, which shows one "&" and marks no key.
  EXPECT_TRUE(shownPrompt.contains(QStringLiteral("Tug&&Glider pair"))) << shownPrompt.toStdString();
}

// The click handler unloads its own form and only then shows a box, so the box must not depend on
// the form's window.
TEST(QtDialogs, ABoxShownAfterItsFormUnloadedOutlivesTheFormsWindow) {
  Program program;
  auto& form = program.app.form<guitest::frmAll>(program.app);
  form.Show();
  // The form's window becomes the active one; on a real display the window manager takes its time.
  QElapsedTimer waited;
  waited.start();
  // Events are run in slices of 20 ms until the form's window is active or five seconds have
  // passed.
  do QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  while (QApplication::activeWindow() != program.host.window(form) && waited.elapsed() < 5000);
  ASSERT_EQ(QApplication::activeWindow(), program.host.window(form));
  ui::Answer answer = ui::Answer::Cancel;
  // The handler set in the frmAll constructor is replaced for this test.
  form.cmdGo.Click = [&program, &form, &answer] {
    program.app.Unload(form);
    answer = ui::MsgBox(program.app, "Gone", ui::Buttons::OKCancel);
  };
  guitest::whenModal([](QWidget* modal) {
    // Without running the pending deletions here, the form's window would be deleted only after
    // the box closed, and the box would never be seen outliving it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the old window goes
    ASSERT_NE(qobject_cast<QMessageBox*>(modal), nullptr);
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  guitest::click(program.host.widget(form.cmdGo));
  EXPECT_EQ(answer, ui::Answer::OK);
  // After Unload the program holds no frmAll any more.
  EXPECT_EQ(program.app.loaded<guitest::frmAll>(), nullptr);
}

// A box that goes without being answered (its owner went while it ran) never answers Yes.
TEST(QtDialogs, ABoxGoneWithoutAnAnswerGivesTheAnswerThatChangesNothing) {
  Program program;
  auto& form = program.app.form<guitest::frmAll>(program.app);
  form.Show();
  const std::pair<ui::Buttons, ui::Answer> cases[] = {
      {ui::Buttons::YesNo, ui::Answer::No},
      {ui::Buttons::YesNoCancel, ui::Answer::Cancel},
      {ui::Buttons::OKCancel, ui::Answer::Cancel},
      {ui::Buttons::OK, ui::Answer::OK},
  };
  // Each case gives the answer expected when the box is destroyed without a click: the one among
  // its buttons that changes nothing.
  for (auto [buttons, expected] : cases) {
    // Starting from Yes makes a box that leaves the answer untouched fail the check.
    ui::Answer answer = ui::Answer::Yes;
    // The structured binding is copied into a named capture, since C++17 lambdas cannot capture a
    // structured binding directly.
    form.cmdGo.Click = [&program, &answer, buttons = buttons] {
      answer = ui::MsgBox(program.app, "Delete them all?", buttons);
    };
    guitest::whenModal([](QWidget* modal) {
      ASSERT_NE(qobject_cast<QMessageBox*>(modal), nullptr);
      // The box is destroyed from the next event loop pass rather than answered.
      modal->deleteLater();
    });
    guitest::click(program.host.widget(form.cmdGo));
    EXPECT_EQ(answer, expected) << static_cast<int>(buttons);
  }
}

// A bare form that exists only to own a common dialog for the tests below.
class frmDialogs : public ui::Form {
public:
  explicit frmDialogs(ui::Application& app) : ui::Form(app, "frmDialogs") {}
  ui::CommonDialog dlgFile{*this, "dlgFile"};
};

TEST(QtDialogs, TheOpenDialogTakesTheSharedSettingsAndFillsFileNameAndTitle) {
  guitest::TempFolder temp;
  std::ofstream(temp.path / "Mission.VXMG") << "x";
  std::ofstream(temp.path / "notes.txt") << "x";
  Program program;
  auto& form = program.app.form<frmDialogs>(program.app);
  ui::CommonDialog& dialog = form.dlgFile;
  dialog.DialogTitle = "Open a set-up file";
  dialog.Filter = "Set-up files (*.vxmg)|*.vxmg|All Files (*.*)|*.*";
  // FilterIndex counts from one, so 2 selects "All Files (*)", as the check inside the dialog
  // expects.
  dialog.FilterIndex = 2;
  dialog.InitDir = temp.path.string();
  std::string chosen = (temp.path / "Mission.VXMG").string();

  guitest::whenModal([&](QWidget* modal) {
    auto* chooser = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QString("Open a set-up file"));
    EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(chooser->nameFilters(), (QStringList{"Set-up files (*.vxmg)", "All Files (*)"}));
    EXPECT_EQ(chooser->selectedNameFilter(), QString("All Files (*)"));
    // Folders are compared as QFileInfo, not as strings, so a different spelling of the same
    // folder still matches.
    EXPECT_EQ(QFileInfo(chooser->directory().absolutePath()), QFileInfo(QString::fromStdString(temp.path.string())));
    // The user switches back to the first filter, which the dialog must write back as FilterIndex
    // 1.
    chooser->selectNameFilter("Set-up files (*.vxmg)");
    chooser->selectFile(QString::fromStdString(chosen));
    static_cast<QDialog*>(chooser)->accept();
  });
  dialog.ShowOpen();
  EXPECT_EQ(dialog.FileName, chosen);
  // FileTitle is the file's name without its folder.
  EXPECT_EQ(dialog.FileTitle, "Mission.VXMG");
  EXPECT_EQ(dialog.FilterIndex, 1) << "the filter the user chose is kept for the next use";

  // Cancelled: the file name stays; with CancelError set, error 32755.
  guitest::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  // The file name chosen in the first round must survive a cancel without CancelError.
  dialog.ShowOpen();
  EXPECT_EQ(dialog.FileName, chosen);
  dialog.CancelError = true;
  guitest::whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  try {
    dialog.ShowOpen();
    ADD_FAILURE() << "no error for the cancelled dialog";
  } catch (const platform::RuntimeError& error) {
    // With CancelError set, a cancel throws the platform's cancel error instead of returning
    // quietly.
    EXPECT_EQ(error.Number(), platform::errCancel);
  }
}

// Several files come back as the folder followed by each name, separated by NUL characters; a
// single file comes back as its full path.
TEST(QtDialogs, WithMultipleSelectionSeveralFilesComeBackAsFolderAndNames) {
  guitest::TempFolder temp;
  for (const char* name : {"a.mis", "b.mis", "c.mis"}) std::ofstream(temp.path / name) << "x";
  Program program;
  ui::CommonDialog& dialog = program.app.form<frmDialogs>(program.app).dlgFile;
  dialog.Filter = "Missions (*.mis)|*.mis";
  dialog.InitDir = temp.path.string();
  dialog.Flags = 524808;   // Explorer style, multiple selection, no change of the current folder
  auto choose = [&](QStringList names) {
    guitest::whenModal([names](QWidget* modal) {
      auto* chooser = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(chooser, nullptr);
      EXPECT_EQ(chooser->fileMode(), QFileDialog::ExistingFiles);
      // Typed into the name field as the user's selection shows there: each name in quotes.
      QStringList quoted;
      for (const QString& name : names) quoted << "\"" + name + "\"";
      // The name field is found by its object name inside the Qt file dialog, so this needs Qt's
      // own dialog, not the platform's native one.
      auto* edit = chooser->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(edit, nullptr);
      edit->setText(quoted.join(' '));
      static_cast<QDialog*>(chooser)->accept();
      // If accept did not close the dialog, it is rejected so that ShowOpen returns and the checks
      // below fail rather than the test hanging.
      if (chooser->isVisible()) static_cast<QDialog*>(chooser)->reject();
    });
    dialog.ShowOpen();
  };
  choose({"a.mis", "c.mis"});
  const std::string nul(1, '\0');
  EXPECT_EQ(dialog.FileName, temp.path.string() + nul + "a.mis" + nul + "c.mis");
  choose({"b.mis"});
  EXPECT_EQ(dialog.FileName, (temp.path / "b.mis").string());
  EXPECT_EQ(dialog.FileTitle, "b.mis");
}

TEST(QtDialogs, TheSaveDialogAsksBeforeOverwritingOnlyWhenTheFlagSaysSo) {
  guitest::TempFolder temp;
  Program program;
  auto& form = program.app.form<frmDialogs>(program.app);
  ui::CommonDialog& dialog = form.dlgFile;
  dialog.Filter = "Set-up files (*.vxmg)|*.vxmg";
  dialog.InitDir = temp.path.string();
  dialog.FileName = "Untitled.vxmg";
  // With flags 0 the dialog must not confirm an overwrite; with 2 it must, which shows as
  // DontConfirmOverwrite being off.
  for (long flags : {0L, 2L}) {
    dialog.Flags = flags;
    guitest::whenModal([flags](QWidget* modal) {
      auto* chooser = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(chooser, nullptr);
      // No DialogTitle is set, so the save dialog takes the title "Save As".
      EXPECT_EQ(chooser->windowTitle(), QString("Save As"));
      EXPECT_EQ(chooser->acceptMode(), QFileDialog::AcceptSave);
      EXPECT_EQ(chooser->testOption(QFileDialog::DontConfirmOverwrite), flags == 0);
      static_cast<QDialog*>(chooser)->accept();
    });
    dialog.ShowSave();
    // The bare name given in FileName comes back joined to InitDir.
    EXPECT_EQ(dialog.FileName, (temp.path / "Untitled.vxmg").string());
    EXPECT_EQ(dialog.FileTitle, "Untitled.vxmg");
    // ShowSave replaced FileName with the full path, so the bare name is put back for the next
    // round.
    dialog.FileName = "Untitled.vxmg";
  }
}

TEST(QtDialogs, TheFontDialogStartsFromAndFillsTheFontSettings) {
  Program program;
  auto& form = program.app.form<frmDialogs>(program.app);
  ui::CommonDialog& dialog = form.dlgFile;
  // The dialog offers what the machine has: a family with a bold and a slanted face.
  QString family;
  // The first installed family that has a bold face and an italic or oblique face is used; the
  // test cannot run on a machine with none.
  for (const QString& candidate : QFontDatabase::families()) {
    const QStringList styles = QFontDatabase::styles(candidate);
    if (family.isEmpty() && styles.contains(QStringLiteral("Bold")) &&
        (styles.contains(QStringLiteral("Italic")) || styles.contains(QStringLiteral("Oblique"))))
      family = candidate;
  }
  ASSERT_FALSE(family.isEmpty());
  dialog.FontName = family.toStdString();
  dialog.FontSize = 10;
  dialog.FontItalic = true;
  guitest::whenModal([&family](QWidget* modal) {
    auto* chooser = qobject_cast<QFontDialog*>(modal);
    ASSERT_NE(chooser, nullptr);
    // The dialog must open on the settings given: size 10 and italic.
    EXPECT_EQ(chooser->currentFont().pointSizeF(), 10);
    EXPECT_TRUE(chooser->currentFont().italic());
    QFont font(family);
    font.setPointSize(14);
    font.setBold(true);
    font.setItalic(false);
    font.setUnderline(true);
    // This stands for the user's choice of a new size, weight, slant and underline in the same
    // family.
    chooser->setCurrentFont(font);
    static_cast<QDialog*>(chooser)->accept();
  });
  dialog.ShowFont();
  // After the dialog is accepted, each font setting takes the value chosen in it.
  EXPECT_EQ(dialog.FontSize, 14);
  EXPECT_TRUE(dialog.FontBold);
  EXPECT_FALSE(dialog.FontItalic);
  EXPECT_TRUE(dialog.FontUnderline);
  EXPECT_EQ(dialog.FontName, family.toStdString());
}

} // namespace
