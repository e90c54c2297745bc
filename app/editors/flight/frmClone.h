#pragma once
// The clone spacing diagram: a picture of how clone flights stand around their lead flight,
// with the spacing of the flight being edited. It changes nothing; the flight editor fills
// its four value labels and shows it, and OK and Cancel only hide it.
#include <cstdint>

#include "app/common/cloneplaces.h"
#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmClone : public ui::Form {
public:
  explicit frmClone(Program& p);

  // The picture: a frame with the seventeen aircraft (element 0 the lead, 1 to 16 the clones
  // in their order), the lines through them, the spacing marks and the shapes behind them.
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Shape1{*this, "Shape1"};
  ui::ControlArray<ui::Label> Line1{*this, "Line1"};
  ui::ControlArray<ui::Label> lblXMark{*this, "lblXMark"};
  ui::ControlArray<ui::Label> lblYMark{*this, "lblYMark"};
  ui::ControlArray<ui::Label> lblPlane{*this, "lblPlane"};

  // The four values with their captions and units.
  ui::ControlArray<ui::Label> Label1{*this, "Label1"};
  ui::ControlArray<ui::Label> Label2{*this, "Label2"};
  ui::Label lblx{*this, "lblx"};
  ui::Label lbly{*this, "lbly"};
  ui::Label lblz0{*this, "lblz0"};
  ui::Label lblz{*this, "lblz"};

  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton CancelButton{*this, "CancelButton"};
  ui::CommandButton OKButton{*this, "OKButton"};

  void OKButton_Click();
  void CancelButton_Click();
  void Command1_Click();

  // Writes the offsets of every possible clone for the built-in spacing into
  // missionDefaults\flightMultiplier.ini. Nothing in the program runs it.
  void buildCloneFile();

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

protected:
  void Form_Load() override;

private:
  Program& program_;
  CloseBox closeBox_{*this};
};

} // namespace app
