/*
 * Maps each control kind to the one adapter that makes and syncs its widget, or to null for kinds
 * that have no widget of their own. Each adapter is a function-local static, so the pointer
 * returned stays valid for the whole run.
 */
#include "gui/adapter.h"

namespace gui {

const QtHost::Adapter* QtHost::Adapter::of(ui::Kind kind) {
  switch (kind) {
    case ui::Kind::CommandButton: return &commandButtonAdapter();
    case ui::Kind::CheckBox: return &checkBoxAdapter();
    case ui::Kind::OptionButton: return &optionButtonAdapter();
    case ui::Kind::ComboBox: return &comboBoxAdapter();
    case ui::Kind::ListBox: return &listBoxAdapter();
    case ui::Kind::TextBox: return &textBoxAdapter();
    case ui::Kind::Label: return &labelAdapter();
    case ui::Kind::Frame: return &frameAdapter();
    // Images and picture boxes share one adapter.
    case ui::Kind::Image:
    case ui::Kind::PictureBox: return &imageAdapter();
    case ui::Kind::Grid: return &gridAdapter();
    case ui::Kind::TabControl: return &tabControlAdapter();
    case ui::Kind::DatePicker: return &datePickerAdapter();
    // Menus and common dialogs get null, so callers must check the result before building or
    // syncing.
    case ui::Kind::Menu:
    case ui::Kind::CommonDialog: return nullptr;
  }
  // Reached only for a value outside the listed enumerators, which also yields null.
  return nullptr;
}

} // namespace gui
