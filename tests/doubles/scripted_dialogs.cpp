/*
 * Answers each box and dialog from one queue of script steps, oldest first. The answer, typed,
 * chooseFile and chooseFont calls append steps, and message, input and the show methods all go
 * through next. Because next records what was shown before it checks the step's kind and expected
 * text, a call that fails still appears in shown(). A step is taken off the queue only when it
 * matches; a mismatch throws ScriptError and leaves it queued.
 */
#include "tests/doubles/scripted_dialogs.h"

#include "platform/files/paths.h"
#include "platform/ui/controls.h"

namespace ui {

// Names used in ScriptError texts; the final return covers a value outside the enum.
const char* kindName(ScriptedDialogs::Kind kind) {
  switch (kind) {
    case ScriptedDialogs::Kind::Message: return "message box";
    case ScriptedDialogs::Kind::Input: return "input box";
    case ScriptedDialogs::Kind::Open: return "open dialog";
    case ScriptedDialogs::Kind::Save: return "save dialog";
    case ScriptedDialogs::Kind::Font: return "font dialog";
  }
  return "dialog";
}

ScriptedDialogs& ScriptedDialogs::answer(Answer answer, std::string expected) {
  script_.push_back({Kind::Message, answer, std::move(expected), {}, 8});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::typed(std::optional<std::string> text, std::string expectedPrompt) {
  script_.push_back({Kind::Input, Answer::OK, std::move(expectedPrompt), std::move(text), 8});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::chooseFile(std::optional<std::string> path) {
  // One entry serves an open or a save dialog, whichever comes.
  script_.push_back({Kind::Open, Answer::OK, "", std::move(path), 8});
  return *this;
}

ScriptedDialogs& ScriptedDialogs::chooseFont(std::optional<std::string> fontName, double size) {
  script_.push_back({Kind::Font, Answer::OK, "", std::move(fontName), size});
  return *this;
}

const ScriptedDialogs::Shown& ScriptedDialogs::last() const {
  if (shown_.empty()) throw ScriptError{"no box or dialog was shown"};
  return shown_.back();
}

void ScriptedDialogs::clear() {
  script_.clear();
  shown_.clear();
}

ScriptedDialogs::Step ScriptedDialogs::next(Kind kind, const Shown& shown) {
  shown_.push_back(shown);
  std::string describe = std::string(kindName(kind)) + " \"" + shown.text + "\" (title \"" + shown.title + "\")";
  if (script_.empty()) throw ScriptError{"unscripted " + describe};
  Step step = script_.front();
  // An Open step also answers a Save dialog, because chooseFile queues only Open steps and no Save
  // step is ever queued.
  bool fileKinds = (kind == Kind::Open || kind == Kind::Save) && step.kind == Kind::Open;
  if (step.kind != kind && !fileKinds)
    throw ScriptError{"expected a " + std::string(kindName(step.kind)) + ", got " + describe};
  // An empty expected text skips the check; otherwise it is a substring match, so expected "saved"
  // passes the text "File saved.".
  if (!step.expected.empty() && shown.text.find(step.expected) == std::string::npos)
    throw ScriptError{"expected a " + std::string(kindName(kind)) + " with \"" + step.expected + "\", got " + describe};
  script_.pop_front();
  return step;
}

Answer ScriptedDialogs::message(const Box& box) {
  Step step = next(Kind::Message, {Kind::Message, box.text, box.title, box.buttons, box.icon, ""});
  return step.answer;
}

std::optional<std::string> ScriptedDialogs::input(const std::string& prompt, const std::string& title,
                                                  const std::string& defaultText) {
  Step step = next(Kind::Input, {Kind::Input, prompt, title, Buttons::OKCancel, Icon::None, defaultText});
  return step.value;
}

bool ScriptedDialogs::fileDialog(Kind kind, CommonDialog& dialog) {
  Step step = next(kind, {kind, dialog.DialogTitle, dialog.DialogTitle, Buttons::OKCancel, Icon::None, ""});
  // A step without a value stands for Cancel, and the dialog's FileName is left as it was.
  if (!step.value) return false;
  dialog.FileName = *step.value;
  // As the system's save dialog does: a name typed without an extension gets the default one.
  if (kind == Kind::Save && !dialog.DefaultExt.empty() && files::nameOf(dialog.FileName).find('.') == std::string::npos)
    dialog.FileName += "." + dialog.DefaultExt;
  // FileTitle comes from the final name, extension included: a save of "C:\m\mine" with DefaultExt
  // "mis" gives FileName "C:\m\mine.mis" and FileTitle "mine.mis".
  dialog.FileTitle = files::nameOf(dialog.FileName);
  return true;
}

bool ScriptedDialogs::showOpen(CommonDialog& dialog) { return fileDialog(Kind::Open, dialog); }
bool ScriptedDialogs::showSave(CommonDialog& dialog) { return fileDialog(Kind::Save, dialog); }

bool ScriptedDialogs::showFont(CommonDialog& dialog) {
  Step step = next(Kind::Font, {Kind::Font, dialog.DialogTitle, dialog.DialogTitle, Buttons::OKCancel, Icon::None, ""});
  // The size is the step's own, which is 8 unless chooseFont was given another.
  if (!step.value) return false;
  dialog.FontName = *step.value;
  dialog.FontSize = step.size;
  return true;
}

} // namespace ui
