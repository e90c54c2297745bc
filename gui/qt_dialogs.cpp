#include "gui/qt_dialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "gui/convert.h"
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
  // True when the user accepted it and it is still there to be read.
  bool accepted() { return dialog_->exec() == QDialog::Accepted && !dialog_.isNull(); }
  bool alive() const { return !dialog_.isNull(); }

private:
  QPointer<Dialog> dialog_;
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
  Shown<QMessageBox> shown(ownerWindow());
  shown->setFont(dialogFont());
  shown->setWindowTitle(qstr(box.title));
  shown->setTextFormat(Qt::PlainText);
  shown->setText(toLf(box.text));
  shown->setIcon(iconOf(box.icon));
  auto buttons = buttonsOf(box.buttons);
  for (auto& [button, answer] : buttons) shown->addButton(button);
  int defaultIndex = std::clamp(box.defaultButton, 1, static_cast<int>(buttons.size())) - 1;
  shown->setDefaultButton(buttons[defaultIndex].first);
  for (auto& [button, answer] : buttons)
    if (answer == ui::Answer::Cancel) shown->setEscapeButton(button);
  shown->exec();
  QMessageBox::StandardButton clicked = shown.alive() ? shown->standardButton(shown->clickedButton()) : QMessageBox::NoButton;
  for (auto& [button, answer] : buttons)
    if (button == clicked) return answer;
  // Closed without a button: Cancel where there is one, else the only choice there was.
  for (auto& [button, answer] : buttons)
    if (answer == ui::Answer::Cancel) return answer;
  return buttons.front().second;
}

std::optional<std::string> QtDialogs::input(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
  Shown<QInputDialog> asked(ownerWindow());
  asked->setFont(dialogFont());
  asked->setInputMode(QInputDialog::TextInput);
  asked->setWindowTitle(qstr(title));
  // The prompt is plain text: an "&" in it is shown, not taken as an access key.
  asked->setLabelText(toLf(prompt).replace(QChar('&'), QStringLiteral("&&")));
  asked->setTextValue(qstr(defaultText));
  // As the system's input box: a fixed width, the prompt wrapped to it, however long it is.
  asked->sizeHint();   // lays the box out now, so that its parts can be set
  for (QLabel* label : asked->findChildren<QLabel*>()) label->setWordWrap(true);
  if (asked->layout()) asked->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  asked->setFixedWidth(kInputBoxWidth);
  asked->adjustSize();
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
