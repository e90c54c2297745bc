#pragma once
// The tests' dialogs: every box and dialog is recorded and answered from the test's script; one
// that nobody scripted fails the test.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace ui {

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
