#include "app/shell/frmTips.h"

#include <algorithm>

#include "app/common/windowkit.h"

namespace app {

namespace {

constexpr int kTextHeight = 4935;
constexpr int kButtonHeight = 375;

// What a title takes of the title bar of a window's frame, in twips: window managers write it
// bold, at some 10 points (about 8 pixels a character), beside the frame's icon and buttons
// (some 96 pixels).
int titleBarWidth(const std::string& title) {
  const auto characters = std::count_if(title.begin(), title.end(), [](char c) { return (c & 0xC0) != 0x80; });
  return static_cast<int>(characters) * 8 * 15 + 96 * 15;
}

} // namespace

frmTips::frmTips(Program& p) : ui::Form(p, "frmTips") {
  setCaption(kCaption);
  // The outer size: the two controls with the frame and caption around them.
  SetDesignSize(*this, kDesignWidth, kTextHeight + kButtonHeight);
  txtTips.Move(0, 0, kDesignWidth, kTextHeight);
  txtTips.setMultiLine(true);
  txtTips.setLocked(true);
  OKButton.setCaption("OK");
  OKButton.Move(0, kTextHeight, kDesignWidth, kButtonHeight);
  // The window is read and closed: it opens on OK, which Enter and Escape press.
  OKButton.setTabIndex(0);
  OKButton.setDefault(true);
  OKButton.setCancel(true);
  OKButton.Click = [this] { OKButton_Click(); };
}

void frmTips::Entitle(const std::string& title) {
  setCaption(title);
  const int width = std::max(kDesignWidth, titleBarWidth(title) - ui::kFrameWidth);
  if (width == txtTips.Width()) return;
  setWidth(width + ui::kFrameWidth);
  txtTips.setWidth(width);
  OKButton.setWidth(width);
}

void frmTips::OKButton_Click() { Hide(); }

} // namespace app
