/*
 * Forwards message and input boxes to the application's Dialogs and puts the program's title in
 * when the caller gives an empty one. A cancelled input comes back as an empty string, so it
 * cannot be told apart from an empty entry.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

namespace ui {

Answer MsgBox(Application& app, const std::string& text, Buttons buttons, Icon icon,
              const std::string& title, int defaultButton) {
  return app.dialogs().message({text, title.empty() ? app.Title() : title, buttons, icon, defaultButton});
}

std::string InputBox(Application& app, const std::string& prompt, const std::string& title,
                     const std::string& defaultText) {
  auto typed = app.dialogs().input(prompt, title.empty() ? app.Title() : title, defaultText);
  return typed.value_or("");
}

} // namespace ui
