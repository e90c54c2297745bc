/*
 * Builds and refreshes the plain-text QLabel that shows a ui::Label. Its caption loses the
 * access-key marker, it wraps as the model says, and its alignment code maps 1 to right, 2 to
 * centre and anything else to left, always at the top. When wrapping is off, the caption's pixel
 * width is reported so the host can widen the label.
 */
#include "gui/adapter.h"

#include <QLabel>

#include "gui/captions.h"
#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// Labels take their clicks through the host's event filter.
struct LabelAdapter : AdapterFor<ui::Label, QLabel> {
  QLabel* make(const Wiring& wiring, ui::Label&, Item&) const override {
    auto* label = new QLabel(wiring.holder());
    label->setTextFormat(Qt::PlainText);
    return label;
  }
  void show(const Wiring&, ui::Label& model, QLabel* label, Item&) const override {
    label->setText(withoutAccessKey(qstr(model.Caption())));
    label->setWordWrap(model.WordWrap());
    Qt::Alignment horizontal = model.Alignment() == 1 ? Qt::AlignRight : model.Alignment() == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    // A set border shows as a sunken panel; the style is written only when it differs from the
    // current one.
    const int frame = model.BorderStyle() ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame;
    if (label->frameStyle() != frame) label->setFrameStyle(frame);
  }
  // A label that does not wrap grows to show its caption.
  int captionWidth(ui::Control& control, const Item& item) const override {
    auto& model = static_cast<ui::Label&>(control);
    // A wrapping label or an empty caption asks for no width (0); otherwise the text's width plus
    // the frame on both sides.
    if (model.WordWrap() || model.Caption().empty()) return 0;
    auto* label = static_cast<QLabel*>(item.widget);
    return textWidth(label->font(), label->text()) + 2 * label->frameWidth();
  }
};

} // namespace

const QtHost::Adapter& labelAdapter() {
  static const LabelAdapter adapter;
  return adapter;
}

} // namespace gui
