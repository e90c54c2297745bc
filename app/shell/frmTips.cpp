#include "app/shell/frmTips.h"

#include "app/common/windowkit.h"

namespace app {

frmTips::frmTips(Program& p) : ui::Form(p, "frmTips") {
  setCaption(kCaption);
  // The outer size: the two controls with the frame and caption around them.
  SetDesignSize(*this, 7575, 4935 + 375);
  txtTips.Move(0, 0, 7575, 4935);
  txtTips.setMultiLine(true);
  txtTips.setLocked(true);
  OKButton.setCaption("OK");
  OKButton.Move(0, 4935, 7575, 375);
  // The window is read and closed: it opens on OK, which Enter and Escape press.
  OKButton.setTabIndex(0);
  OKButton.setDefault(true);
  OKButton.setCancel(true);
  OKButton.Click = [this] { OKButton_Click(); };
}

void frmTips::OKButton_Click() { Hide(); }

} // namespace app
