#pragma once
// Message boxes, input boxes and the open, save and font dialogs. The Qt host shows real ones;
// tests answer them from a script.
#include <optional>
#include <string>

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

} // namespace ui
