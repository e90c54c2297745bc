/*
 * Makes and syncs command buttons: a QPushButton with the host's measures whose click goes to the
 * model. Its caption is wrapped to the model's width in pixels, and it takes the model's default
 * flag.
 */
#include "gui/adapter.h"

#include <QPushButton>

#include "gui/captions.h"
#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

struct CommandButtonAdapter : AdapterFor<ui::CommandButton, QPushButton> {
  QPushButton* make(const Wiring& wiring, ui::CommandButton& model, Item&) const override {
    auto* button = new QPushButton(wiring.holder());
    button->setStyle(wiring.measures());
    // With auto-default off, taking focus does not make the button the default; only the model's
    // Default does.
    button->setAutoDefault(false);
    connectClicks(wiring, button, model);
    return button;
  }
  void show(const Wiring&, ui::CommandButton& model, QPushButton* button, Item&) const override {
    // Twips become pixels by integer division: 1200 twips gives 80 pixels, less kButtonEdge (0).
    // The caption breaks into lines only when it is wider than that.
    button->setText(wrappedCaption(qstr(model.Caption()), button->font(), pixels(model.Width()) - kButtonEdge));
    button->setDefault(model.Default());
  }
};

} // namespace

const QtHost::Adapter& commandButtonAdapter() {
  static const CommandButtonAdapter adapter;
  return adapter;
}

} // namespace gui
