/*
 * Shows a ui::Frame as a QGroupBox: make builds the box inside the wiring's holder with its
 * measuring style, and show copies the model's Caption into the box's title.
 */
#include "gui/adapter.h"

#include <QGroupBox>

#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

struct FrameAdapter : AdapterFor<ui::Frame, QGroupBox> {
  QGroupBox* make(const Wiring& wiring, ui::Frame&, Item&) const override {
    auto* box = new QGroupBox(wiring.holder());
    box->setStyle(wiring.measures());
    return box;
  }
  void show(const Wiring&, ui::Frame& model, QGroupBox* box, Item&) const override { box->setTitle(qstr(model.Caption())); }
};

} // namespace

// A single stateless adapter serves every frame; the function-local static is built on first call.
const QtHost::Adapter& frameAdapter() {
  static const FrameAdapter adapter;
  return adapter;
}

} // namespace gui
