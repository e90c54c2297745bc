/*
 * Serves the window system's menu calls on the system menu each Form owns: a handle is that menu's
 * address, findItem picks an item by position or by command id, and the get and set calls copy
 * only the state and id fields their mask selects.
 */
#include "platform/ui/sysmenu.h"

#include "platform/ui/form.h"

namespace ui::win {

namespace {
SystemMenu::Item* findItem(HMENU menu, std::int32_t item, bool byPosition) {
  if (!menu) return nullptr;
  auto& items = menu->Items();
  // By position, the index must fall inside the list: on a three-item menu, 3 or -1 gives null.
  if (byPosition) return item >= 0 && item < static_cast<std::int32_t>(items.size()) ? &items[item] : nullptr;
  for (auto& entry : items)
    if (entry.id == item) return &entry;
  return nullptr;
}
} // namespace

HMENU GetSystemMenu(Form& form, bool revert) {
  if (revert) form.SysMenu() = SystemMenu();
  return &form.SysMenu();
}

int GetMenuItemInfoA(HMENU menu, std::int32_t item, bool byPosition, MENUITEMINFO& info) {
  SystemMenu::Item* entry = findItem(menu, item, byPosition);
  // A record whose size field is not 44 fails like a missing item, with 0.
  if (!entry || info.cbSize != 44) return 0;
  if (info.fMask & MIIM_STATE) info.fState = entry->state;
  if (info.fMask & MIIM_ID) info.wID = entry->id;
  return 1;
}

int SetMenuItemInfoA(HMENU menu, std::int32_t item, bool byPosition, const MENUITEMINFO& info) {
  SystemMenu::Item* entry = findItem(menu, item, byPosition);
  if (!entry || info.cbSize != 44) return 0;
  if (info.fMask & MIIM_STATE) entry->state = info.fState;
  if (info.fMask & MIIM_ID) entry->id = info.wID;
  return 1;
}

long SendMessageA(Form& form, int message, long wParam, long lParam) {
  (void)wParam;
  (void)lParam;
  if (message == WM_NCACTIVATE) form.RedrawFrame();
  return 0;
}

} // namespace ui::win
