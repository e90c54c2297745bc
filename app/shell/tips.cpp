/*
 * Help text in the tips window. tips reads a numbered VXMG block from a help file through
 * GetVXText; ShowTipText shows the text it is given. Both put the caret at the start and focus OK
 * before showing.
 */
#include "app/shell/tips.h"

#include <algorithm>
#include <cctype>

#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/shell/frmTips.h"

namespace app {

void tips(Program& program, int topic, const std::string& helpFile) {
  Trapped(program, "Error:  Module1->tips", [&] {
    frmTips& f = program.form<frmTips>();
    f.txtTips.setText("");
    // An empty helpFile falls back to the data folder's mischelp.ini.
    const std::string file = helpFile.empty() ? program.gDataFolder + "missionDefaults\\mischelp.ini" : helpFile;
    f.txtTips.setText(GetVXText(program, file, topic));
    f.txtTips.setSelStart(0);
    f.OKButton.SetFocus();
    f.Show(ui::Form::vbModal);
  });
}

void ShowTipText(Program& program, const std::string& text, const std::string& mode) {
  frmTips& f = program.form<frmTips>();
  f.txtTips.setText(text);
  f.txtTips.setSelStart(0);
  f.OKButton.SetFocus();
  std::string lower = mode;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  f.Show(lower == "no" ? ui::Form::vbModeless : ui::Form::vbModal);
}

} // namespace app
