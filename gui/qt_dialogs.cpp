#include "gui/qt_dialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QKeyEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "gui/convert.h"
#include "gui/window_manager.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr int kInputBoxWidth = 360;   // pixels, as the system's input box
constexpr long cdlOFNAllowMultiselect = 0x200;

// Boxes and dialogs belong to the window the user is working in; never to a hidden one, which
// may be a window on its way out (a handler that unloads its form and then shows a box).
QWidget* ownerWindow() {
  for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (window && window->isVisible()) return window;
  return nullptr;
}

// A dialog made on the heap, since it goes with its owner if that goes while it runs.
template <class Dialog>
class Shown {
public:
  template <class... Args>
  explicit Shown(Args&&... args) : dialog_(new Dialog(std::forward<Args>(args)...)) {}
  ~Shown() { delete dialog_.data(); }
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;
  Dialog* operator->() const { return dialog_.data(); }
  Dialog* get() const { return dialog_.data(); }
  // True when the user accepted it and it is still there to be read.
  bool accepted() { return dialog_->exec() == QDialog::Accepted && !dialog_.isNull(); }
  bool alive() const { return !dialog_.isNull(); }

private:
  QPointer<Dialog> dialog_;
};

// A box's frame as the platform's: it moves, it closes where the box has an answer for that, it
// is resized only where it is a file or font dialog; it never minimizes or maximizes. The
// window manager is told when the box is shown, before it maps the box.
class BoxFrame : public QObject {
public:
  BoxFrame(QDialog* box, bool close, bool resize) : QObject(box), box_(box), close_(close), resize_(resize) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (close) flags |= Qt::WindowCloseButtonHint;
    box->setWindowFlags(flags);
    box->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && event->type() == QEvent::Show) offerFrameActions(box_, resize_, false, false, close_);
    return false;
  }

private:
  QDialog* box_;
  bool close_, resize_;
};

// What a window manager takes of a box's width besides its title: the borders and the buttons
// of the frame (its icon, close button and their spaces).
constexpr int kTitleBarButtons = 96;

// A message box as the platform shows it. One without a Cancel answer and of more than one
// button (Yes/No) has no answer for Escape and no close box: the player must choose. Its frame
// is wide enough for its whole title.
class MessageBox : public QMessageBox {
public:
  MessageBox(QWidget* parent, bool escapes) : QMessageBox(parent), escapes_(escapes) {
    new BoxFrame(this, escapes, false);
  }

protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!escapes_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (!escapes_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }
  void showEvent(QShowEvent* event) override {
    // The box sizes itself when it is shown, no narrower than its layout: a spacer across the
    // box's foot gives the layout the title's width.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (grid && !titleRoom_) {
      // The title as window managers write it: bold, and not smaller than 10 points.
      QFont titleFont = QApplication::font();
      titleFont.setBold(true);
      if (titleFont.pointSizeF() < 10) titleFont.setPointSizeF(10);
      const QMargins margins = grid->contentsMargins();
      const int wanted = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons - margins.left() - margins.right();
      titleRoom_ = new QSpacerItem(wanted, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
      grid->addItem(titleRoom_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    QMessageBox::showEvent(event);
  }

private:
  bool escapes_;
  QSpacerItem* titleRoom_ = nullptr;
};

std::vector<std::pair<QMessageBox::StandardButton, ui::Answer>> buttonsOf(ui::Buttons buttons) {
  using B = QMessageBox;
  using A = ui::Answer;
  switch (buttons) {
    case ui::Buttons::OK: return {{B::Ok, A::OK}};
    case ui::Buttons::OKCancel: return {{B::Ok, A::OK}, {B::Cancel, A::Cancel}};
    case ui::Buttons::AbortRetryIgnore: return {{B::Abort, A::Abort}, {B::Retry, A::Retry}, {B::Ignore, A::Ignore}};
    case ui::Buttons::YesNoCancel: return {{B::Yes, A::Yes}, {B::No, A::No}, {B::Cancel, A::Cancel}};
    case ui::Buttons::YesNo: return {{B::Yes, A::Yes}, {B::No, A::No}};
    case ui::Buttons::RetryCancel: return {{B::Retry, A::Retry}, {B::Cancel, A::Cancel}};
  }
  return {{B::Ok, A::OK}};
}

QMessageBox::Icon iconOf(ui::Icon icon) {
  switch (icon) {
    case ui::Icon::Critical: return QMessageBox::Critical;
    case ui::Icon::Question: return QMessageBox::Question;
    case ui::Icon::Exclamation: return QMessageBox::Warning;
    case ui::Icon::Information: return QMessageBox::Information;
    case ui::Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

bool fileDialog(ui::CommonDialog& dialog, bool save) {
  QString title = qstr(dialog.DialogTitle);
  if (title.isEmpty()) title = save ? QStringLiteral("Save As") : QStringLiteral("Open");
  Shown<QFileDialog> chooser(ownerWindow(), title);
  new BoxFrame(chooser.get(), true, true);
  chooser->setFont(dialogFont());
  // Qt's own dialog: the same filters, matched regardless of case, on every desktop.
  chooser->setOption(QFileDialog::DontUseNativeDialog);
  chooser->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  const bool several = !save && (dialog.Flags & cdlOFNAllowMultiselect);
  chooser->setFileMode(save ? QFileDialog::AnyFile : several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
  if (save && !(dialog.Flags & cdlOFNOverwritePrompt)) chooser->setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = nameFilters(dialog.Filter);
  if (!filters.isEmpty()) {
    chooser->setNameFilters(filters);
    chooser->selectNameFilter(filters[std::clamp(dialog.FilterIndex, 1, static_cast<int>(filters.size())) - 1]);
  }
  if (!dialog.InitDir.empty()) chooser->setDirectory(hostFile(dialog.InitDir));
  if (!dialog.DefaultExt.empty()) chooser->setDefaultSuffix(qstr(dialog.DefaultExt));
  // A name list of an earlier multiple selection (names after NUL characters) preselects nothing.
  if (!dialog.FileName.empty() && dialog.FileName.find('\0') == std::string::npos) {
    bool withFolder = dialog.FileName.find_first_of("\\/") != std::string::npos;
    chooser->selectFile(withFolder ? hostFile(dialog.FileName) : qstr(dialog.FileName));
  }
  if (!chooser.accepted() || chooser->selectedFiles().isEmpty()) return false;
  const QStringList selected = chooser->selectedFiles();
  QString chosen = selected.first();
  dialog.FileName = str(QDir::toNativeSeparators(chosen));
  dialog.FileTitle = str(QFileInfo(chosen).fileName());
  if (selected.size() > 1) {
    // Several files come back as the system's dialog gives them: the folder, then the names,
    // each after a NUL character.
    dialog.FileName = str(QDir::toNativeSeparators(QFileInfo(chosen).absolutePath()));
    for (const QString& file : selected) dialog.FileName += std::string(1, '\0') + str(QFileInfo(file).fileName());
    dialog.FileTitle.clear();
  }
  if (int index = static_cast<int>(filters.indexOf(chooser->selectedNameFilter())); index >= 0)
    dialog.FilterIndex = index + 1;
  return true;
}

} // namespace

QStringList nameFilters(const std::string& filter) {
  QStringList parts = qstr(filter).split(QChar('|'));
  QStringList result;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // The description often shows the patterns itself; Qt wants them once, at the end.
    if (description.endsWith(QChar(')')))
      if (int open = static_cast<int>(description.lastIndexOf(QChar('('))); open > 0)
        description = description.left(open).trimmed();
    QStringList patterns;
    for (QString pattern : parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      // "*.*" means every file, also those without a dot in their name.
      patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    result << description + QStringLiteral(" (") + patterns.join(QChar(' ')) + QChar(')');
  }
  return result;
}

ui::Answer QtDialogs::message(const ui::Box& box) {
  auto buttons = buttonsOf(box.buttons);
  const bool escapes = buttons.size() == 1 || std::any_of(buttons.begin(), buttons.end(), [](const auto& button) {
                         return button.second == ui::Answer::Cancel;
                       });
  Shown<MessageBox> shown(ownerWindow(), escapes);
  shown->setFont(dialogFont());
  shown->setWindowTitle(qstr(box.title));
  shown->setTextFormat(Qt::PlainText);
  shown->setText(toLf(box.text));
  shown->setIcon(iconOf(box.icon));
  for (auto& [button, answer] : buttons) shown->addButton(button);
  int defaultIndex = std::clamp(box.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
  shown->setDefaultButton(buttons[defaultIndex].first);
  for (auto& [button, answer] : buttons)
    if (answer == ui::Answer::Cancel) shown->setEscapeButton(button);
  shown->exec();
  QMessageBox::StandardButton clicked = shown.alive() ? shown->standardButton(shown->clickedButton()) : QMessageBox::NoButton;
  for (auto& [button, answer] : buttons)
    if (button == clicked) return answer;
  // Gone without a button (its owner went while it ran): the answer that changes nothing, Cancel
  // or No where the box has one, else the only choice there was.
  for (ui::Answer safe : {ui::Answer::Cancel, ui::Answer::No})
    for (auto& [button, answer] : buttons)
      if (answer == safe) return answer;
  return buttons.front().second;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
  Shown<QInputDialog> asked(ownerWindow());
  new BoxFrame(asked.get(), true, false);
  asked->setFont(dialogFont());
  asked->setInputMode(QInputDialog::TextInput);
  asked->setWindowTitle(qstr(title));
  // The prompt is plain text: an "&" in it is shown, not taken as an access key.
  asked->setLabelText(toLf(prompt).replace(QChar('&'), QStringLiteral("&&")));
  asked->setTextValue(qstr(defaultText));
  // As the system's input box: a fixed width, the prompt wrapped to it, however long it is, and
  // the box as tall as the whole prompt needs at that width.
  asked->sizeHint();   // lays the box out now, so that its parts can be set
  const QList<QLabel*> labels = asked->findChildren<QLabel*>();
  for (QLabel* label : labels) label->setWordWrap(true);
  if (QLayout* layout = asked->layout()) {
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    // Left to itself the box's layout gives the prompt less than it needs at that width.
    const QMargins margins = layout->contentsMargins();
    for (QLabel* label : labels)
      label->setMinimumHeight(label->heightForWidth(kInputBoxWidth - margins.left() - margins.right()));
    layout->invalidate();
    layout->activate();
    asked->setFixedSize(kInputBoxWidth,
                        std::max(layout->totalHeightForWidth(kInputBoxWidth), layout->totalMinimumSize().height()));
  } else {
    asked->setFixedWidth(kInputBoxWidth);
    asked->adjustSize();
  }
  if (!asked.accepted()) return std::nullopt;
  return str(asked->textValue());
}

bool QtDialogs::showOpen(ui::CommonDialog& dialog) { return fileDialog(dialog, false); }

bool QtDialogs::showSave(ui::CommonDialog& dialog) { return fileDialog(dialog, true); }

bool QtDialogs::showFont(ui::CommonDialog& dialog) {
  QFont font(qstr(dialog.FontName));
  font.setPointSizeF(dialog.FontSize > 0 ? dialog.FontSize : 8);
  font.setBold(dialog.FontBold);
  font.setItalic(dialog.FontItalic);
  font.setUnderline(dialog.FontUnderline);
  font.setStrikeOut(dialog.FontStrikethru);
  Shown<QFontDialog> chooser(font, ownerWindow());
  new BoxFrame(chooser.get(), true, false);
  chooser->setOption(QFontDialog::DontUseNativeDialog);
  if (!dialog.DialogTitle.empty()) chooser->setWindowTitle(qstr(dialog.DialogTitle));
  if (!chooser.accepted()) return false;
  QFont chosen = chooser->selectedFont();
  dialog.FontName = str(chosen.family());
  dialog.FontSize = chosen.pointSizeF();
  dialog.FontBold = chosen.bold();
  dialog.FontItalic = chosen.italic();
  dialog.FontUnderline = chosen.underline();
  dialog.FontStrikethru = chosen.strikeOut();
  return true;
}

} // namespace gui
