#pragma once
// The window system's menu calls that the close-box routines use, over our own system menu
// (ui::SystemMenu): items are named by their command id, and a call that names no item fails
// with 0, as the system's does.
#include <cstdint>
#include <string>

namespace ui {

class Form;
class SystemMenu;

namespace win {

using HMENU = SystemMenu*;

constexpr std::int32_t SC_CLOSE = 61536;
constexpr std::uint32_t MIIM_STATE = 1;
constexpr std::uint32_t MIIM_ID = 2;
constexpr std::uint32_t MF_GRAYED = 1;
constexpr std::uint32_t MF_DISABLED = 2;
constexpr int WM_NCACTIVATE = 134;

// The menu item record: eleven 32-bit fields (44 bytes) in the system's order.
struct MENUITEMINFO {
  std::uint32_t cbSize = 44;
  std::uint32_t fMask = 0;
  std::uint32_t fType = 0;
  std::uint32_t fState = 0;
  std::int32_t wID = 0;
  std::uint32_t hSubMenu = 0;
  std::uint32_t hbmpChecked = 0;
  std::uint32_t hbmpUnchecked = 0;
  std::uint32_t dwItemData = 0;
  std::string dwTypeData;   // the text buffer
  std::uint32_t cch = 0;
};

HMENU GetSystemMenu(Form& form, bool revert);
// byPosition false: item names a command id. Returns non-zero on success.
int GetMenuItemInfoA(HMENU menu, std::int32_t item, bool byPosition, MENUITEMINFO& info);
int SetMenuItemInfoA(HMENU menu, std::int32_t item, bool byPosition, const MENUITEMINFO& info);
// Only WM_NCACTIVATE is understood: it redraws the window's frame.
long SendMessageA(Form& form, int message, long wParam, long lParam);

} // namespace win
} // namespace ui
