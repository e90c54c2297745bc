#pragma once
// The splash window, on screen while the main window loads.
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmSplash : public ui::Form {
public:
  explicit frmSplash(Program& p);

  ui::Image Image1{*this, "Image1"};
  ui::Label Label1{*this, "Label1"};

protected:
  void Form_Load() override;
  void Form_KeyPress(int& keyAscii) override;

private:
  Program& program_;
};

} // namespace app
