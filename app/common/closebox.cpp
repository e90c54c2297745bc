/*
 * Greys and restores the system menu's Close item through one record; Prepare must run first to
 * take the menu and read the item's state.
 */
#include "app/common/closebox.h"

namespace app {

using namespace ui::win;

namespace {
bool greyed(std::uint32_t state) { return (state & 3u) == 3u; }
} // namespace

void CloseBox::Prepare() {
  menu_ = GetSystemMenu(form_, false);
  info_ = MENUITEMINFO{};
  info_.cbSize = 44;
  info_.dwTypeData = std::string(80, '\0');
  info_.cch = 80;
  info_.fMask = MIIM_STATE;
  info_.wID = SC_CLOSE;
  GetMenuItemInfoA(menu_, SC_CLOSE, false, info_);
}

// Mode 1 gives a greyed item SC_CLOSE and a live one the substitute id; mode 2 does the reverse. A
// failed write puts the old id back in the record.
bool CloseBox::SwapCloseItemId(int mode) {
  const std::int32_t oldId = info_.wID;
  if (greyed(info_.fState))
    info_.wID = mode == 1 ? SC_CLOSE : kSubstituteId;
  else
    info_.wID = mode == 1 ? kSubstituteId : SC_CLOSE;
  info_.fMask = MIIM_ID;
  int ok = SetMenuItemInfoA(menu_, oldId, false, info_);
  if (!ok) info_.wID = oldId;
  return ok != 0;
}

void CloseBox::ToggleCloseBox() {
  if (!SwapCloseItemId(1)) return;
  if (greyed(info_.fState))
    info_.fState -= 3;
  else
    info_.fState |= 3;
  info_.fMask = MIIM_STATE;
  if (!SetMenuItemInfoA(menu_, info_.wID, false, info_)) SwapCloseItemId(2);
  SendMessageA(form_, WM_NCACTIVATE, -1, 0);
}

} // namespace app
