#pragma once
// Everything a window shows and the user can change, as one text: each control's name with its
// value, text, list, selection, enabled state and visibility, and every cell of its grids with
// its colours. Two states compare equal only when nothing of the window changed.
#include <string>

#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace testing_support {

inline void describeControls(const ui::Container& container, std::string& out) {
  for (const ui::Control* control : container.Children()) {
    out += control->Name();
    if (control->Index() >= 0) out += "(" + std::to_string(control->Index()) + ")";
    out += control->Enabled() ? " on" : " off";
    out += control->Visible() ? " shown" : " hidden";
    if (auto* box = dynamic_cast<const ui::CheckBox*>(control)) out += " value " + std::to_string(box->Value());
    if (auto* option = dynamic_cast<const ui::OptionButton*>(control)) out += option->Value() ? " chosen" : " not chosen";
    if (auto* list = dynamic_cast<const ui::ListControl*>(control)) {
      out += " index " + std::to_string(list->ListIndex()) + " items";
      for (const std::string& item : list->Items()) out += " [" + item + "]";
    }
    if (auto* combo = dynamic_cast<const ui::ComboBox*>(control)) out += " text [" + combo->Text() + "]";
    if (auto* text = dynamic_cast<const ui::TextBox*>(control)) out += " text [" + text->Text() + "]";
    if (auto* label = dynamic_cast<const ui::Label*>(control)) out += " caption [" + label->Caption() + "]";
    if (auto* button = dynamic_cast<const ui::CommandButton*>(control)) out += " caption [" + button->Caption() + "]";
    if (auto* date = dynamic_cast<const ui::DatePicker*>(control)) out += " date " + date->ValueText();
    if (auto* image = dynamic_cast<const ui::Image*>(control)) out += " picture [" + image->Picture() + "]";
    if (auto* grid = dynamic_cast<const ui::Grid*>(control)) {
      out += " cells";
      for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
          out += " [" + grid->TextMatrix(r, c) + " " + std::to_string(grid->CellBackColorAt(r, c)) + " " +
                 std::to_string(grid->CellForeColorAt(r, c)) + "]";
    }
    out += "\n";
    if (auto* inner = dynamic_cast<const ui::Container*>(control)) describeControls(*inner, out);
  }
}

// The state of each loaded window of the program named, in this order.
inline std::string WindowState(app::Program& program, std::initializer_list<const char*> names) {
  std::string out;
  for (const char* name : names) {
    out += std::string("== ") + name + "\n";
    if (ui::Form* form = program.findLoaded(name)) describeControls(*form, out);
  }
  return out;
}

} // namespace testing_support
