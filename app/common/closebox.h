#pragma once
// The greyed close box. A window that must be left through its own buttons keeps its system
// menu and a record of the Close item; its Load handler prepares the record and toggles the
// item once, which greys it and gives it another command id, so neither the close button nor
// the menu's Close can close the window. Every such window holds one of these and forwards its
// own ToggleCloseBox and SwapCloseItemId to it.
#include "platform/ui/form.h"
#include "platform/ui/sysmenu.h"

namespace app {

class CloseBox {
public:
  explicit CloseBox(ui::Form& form) : form_(form) {}

  // Takes the system menu, fills the record and reads the Close item's state.
  void Prepare();
  // Prepare, then ToggleCloseBox once: what a Load handler does.
  void PrepareAndGrey() {
    Prepare();
    ToggleCloseBox();
  }

  void ToggleCloseBox();
  bool SwapCloseItemId(int mode);

  const ui::win::MENUITEMINFO& Record() const { return info_; }

  static constexpr int kSubstituteId = -10;

private:
  ui::Form& form_;
  ui::win::HMENU menu_ = nullptr;
  ui::win::MENUITEMINFO info_;
};

} // namespace app
