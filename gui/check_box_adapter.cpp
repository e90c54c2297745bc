/*
 * Makes and syncs check boxes: a QCheckBox with the host's measures whose click becomes the
 * model's user click. It shows the model's caption and maps a value of 2 to grey, 1 to checked and
 * anything else to unchecked.
 */
#include "gui/adapter.h"

#include <QCheckBox>

#include "gui/captions.h"
#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

struct CheckBoxAdapter : AdapterFor<ui::CheckBox, QCheckBox> {
  QCheckBox* make(const Wiring& wiring, ui::CheckBox& model, Item&) const override {
    auto* box = new QCheckBox(wiring.holder());
    box->setStyle(wiring.measures());
    connectClicks(wiring, box, model);
    return box;
  }
  int captionWidth(ui::Control& control, const Item& item) const override {
    // False selects the check-box measures for the mark and gap rather than the option-button
    // ones.
    return markedCaptionWidth(item.widget, static_cast<ui::CheckBox&>(control).Caption(), false);
  }
  void show(const Wiring&, ui::CheckBox& model, QCheckBox* box, Item&) const override {
    box->setText(qstr(model.Caption()));
    // The partial state is allowed only while the value is 2, so otherwise a user's clicks toggle
    // between checked and unchecked.
    box->setTristate(model.Value() == 2);
    box->setCheckState(model.Value() == 2 ? Qt::PartiallyChecked : model.Value() == 1 ? Qt::Checked : Qt::Unchecked);
  }
};

} // namespace

const QtHost::Adapter& checkBoxAdapter() {
  // One stateless adapter serves every check box.
  static const CheckBoxAdapter adapter;
  return adapter;
}

} // namespace gui
