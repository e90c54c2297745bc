#pragma once
// Real message boxes, input boxes and the open, save and font dialogs.
#include <optional>
#include <string>

#include <QStringList>

#include "platform/ui/dialogs.h"

namespace gui {

class QtDialogs : public ui::Dialogs {
public:
  ui::Answer message(const ui::Box& box) override;
  std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override;
  bool showOpen(ui::CommonDialog& dialog) override;
  bool showSave(ui::CommonDialog& dialog) override;
  bool showFont(ui::CommonDialog& dialog) override;
};

// A filter written "Text (*.txt)|*.txt|All Files (*.*)|*.*" as Qt's name filters, one a pair.
QStringList nameFilters(const std::string& filter);

} // namespace gui
