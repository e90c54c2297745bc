/*
 * Adapts an option button to a Qt widget: a checkable push button in the graphical style,
 * otherwise a radio button, with the widget rebuilt when the style changes between the two.
 */
#include "gui/adapter.h"

#include <QPushButton>
#include <QRadioButton>

#include "gui/captions.h"
#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// A graphical option button is a push button that shows itself pressed while chosen.
struct OptionButtonAdapter : AdapterFor<ui::OptionButton, QAbstractButton> {
  QAbstractButton* make(const Wiring& wiring, ui::OptionButton& model, Item& item) const override {
    // The item records which kind of widget was made, for rebuild, captionWidth and show.
    item.graphical = model.Style() == ui::OptionButton::vbButtonGraphical;
    QAbstractButton* option = nullptr;
    if (item.graphical) {
      auto* button = new QPushButton(wiring.holder());
      button->setStyle(wiring.measures());
      button->setAutoDefault(false);
      option = button;
    } else {
      option = new QRadioButton(wiring.holder());
      option->setStyle(wiring.measures());
    }
    option->setCheckable(true);
    option->setAutoExclusive(false);   // the model groups them by container
    connectClicks(wiring, option, model);
    return option;
  }
  bool rebuild(ui::Control& control, const Item& item) const override {
    // True when the style now differs from the one the widget was made for, so the other widget
    // kind is needed.
    return (static_cast<ui::OptionButton&>(control).Style() == ui::OptionButton::vbButtonGraphical) != item.graphical;
  }
  int captionWidth(ui::Control& control, const Item& item) const override {
    // A graphical button wraps its caption inside its own width, so it asks for no caption room.
    if (item.graphical) return 0;
    return markedCaptionWidth(item.widget, static_cast<ui::OptionButton&>(control).Caption(), true);
  }
  void show(const Wiring&, ui::OptionButton& model, QAbstractButton* option, Item& item) const override {
    // Wrapped to the model's width less kButtonEdge; a radio button's caption is set as given.
    if (item.graphical) option->setText(wrappedCaption(qstr(model.Caption()), option->font(), pixels(model.Width()) - kButtonEdge));
    else option->setText(qstr(model.Caption()));
    option->setChecked(model.Value());
  }
};

} // namespace

const QtHost::Adapter& optionButtonAdapter() {
  static const OptionButtonAdapter adapter;
  return adapter;
}

} // namespace gui
