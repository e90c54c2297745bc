#pragma once
// Message boxes, input boxes and the open, save and font dialogs. The Qt host shows real ones;
// tests use ScriptedDialogs, which records every box and answers from a script.
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Application;
class CommonDialog;

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct Box {
  std::string text;
  std::string title;
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  int defaultButton = 1;   // 1, 2 or 3
};

class Dialogs {
public:
  virtual ~Dialogs() = default;
  virtual Answer message(const Box& box) = 0;
  // The text typed, or nothing when cancelled.
  virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) = 0;
  // Each fills the dialog's FileName and FileTitle (or font fields) and returns true, or
  // returns false when cancelled, leaving them as they were.
  virtual bool showOpen(CommonDialog& dialog) = 0;
  virtual bool showSave(CommonDialog& dialog) = 0;
  virtual bool showFont(CommonDialog& dialog) = 0;
};

// The message box as the program calls it; an empty title shows the program's title.
Answer MsgBox(Application& app, const std::string& text, Buttons buttons = Buttons::OK,
              Icon icon = Icon::None, const std::string& title = "", int defaultButton = 1);
// The input box: the text typed, "" when cancelled.
std::string InputBox(Application& app, const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "");

// A box or dialog that no script answered, or answered with the wrong expectation. It is not a
// std::exception, so no procedure's error trap swallows it: the test fails with its text.
struct ScriptError {
  std::string what;
};

class ScriptedDialogs : public Dialogs {
public:
  enum class Kind { Message, Input, Open, Save, Font };
  struct Shown {
    Kind kind;
    std::string text;    // message text, input prompt, dialog title
    std::string title;
    Buttons buttons = Buttons::OK;
    Icon icon = Icon::None;
    std::string defaultText;   // an input box's proposed answer
  };

  // The next message box gets this answer; when expected is given the box's text must
  // contain it.
  ScriptedDialogs& answer(Answer answer, std::string expected = "");
  // Shorthand for a box that is only acknowledged with OK.
  ScriptedDialogs& ok(std::string expected = "") { return answer(Answer::OK, std::move(expected)); }
  // The next input box gets this text (nothing: cancelled).
  ScriptedDialogs& typed(std::optional<std::string> text, std::string expectedPrompt = "");
  // The next open or save dialog returns this path (nothing: cancelled); a save dialog adds its
  // DefaultExt to a name without an extension, as the system's dialog does.
  ScriptedDialogs& chooseFile(std::optional<std::string> path);
  // The next font dialog returns this font (nothing: cancelled).
  ScriptedDialogs& chooseFont(std::optional<std::string> fontName, double size = 8);

  const std::vector<Shown>& shown() const { return shown_; }
  const Shown& last() const;
  // Script entries not used yet.
  std::size_t pending() const { return script_.size(); }
  void clear();

  Answer message(const Box& box) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  bool showOpen(CommonDialog& dialog) override;
  bool showSave(CommonDialog& dialog) override;
  bool showFont(CommonDialog& dialog) override;

private:
  struct Step {
    Kind kind;
    Answer answer = Answer::OK;
    std::string expected;
    std::optional<std::string> value;
    double size = 8;
  };
  Step next(Kind kind, const Shown& shown);
  bool fileDialog(Kind kind, CommonDialog& dialog);

  std::deque<Step> script_;
  std::vector<Shown> shown_;
};

const char* kindName(ScriptedDialogs::Kind kind);

} // namespace ui
