#include "app/shell/frmSplash.h"

#include <string>

namespace app {

frmSplash::frmSplash(Program& p) : ui::Form(p, "frmSplash"), program_(p) {
  // Tall enough for the whole text under the picture, inside the window's frame.
  Move(0, 0, 6300, 2370 + ui::kFrameHeight);
  setKeyPreview(true);
  Image1.Move(120, 120, 6060, 1035);
  Label1.Move(120, 1275, 6060, 975);
  Label1.setAlignment(2);
}

void frmSplash::Form_Load() {
  Label1.setCaption(
      "Velkarin's Aldevrone Mission Generator (VXMG) for IL-2 Forgotten Battles (FB), Ace Expansion Pack (AEP) and"
      "\r\nPacific Fighters (PF)\r\nVersion: " +
      Version::Text());
}

void frmSplash::Form_KeyPress(int& keyAscii) {
  keyAscii = 0;
  program_.Unload(*this);
}

} // namespace app
