#include "gui/palette.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

std::optional<QColor> programBackColor(const QWidget* widget) {
  if (!widget) return std::nullopt;
  const QVariant value = widget->property(kBackColorProperty);
  if (!value.isValid()) return std::nullopt;
  return value.value<QColor>();
}

void setPalette(QWidget* widget, const ui::Control& control, bool& colored) {
  auto fore = toColor(control.ForeColor());
  auto back = toColor(control.BackColor());
  // The square of a check box and the circle of an option button stay white with a black mark
  // whatever the colours of the control or of the frame around it, as the system draws them.
  const bool mark = control.kind() == ui::Kind::CheckBox ||
                    (control.kind() == ui::Kind::OptionButton &&
                     static_cast<const ui::OptionButton&>(control).Style() != ui::OptionButton::vbButtonGraphical);
  if (!fore && !back && !colored && !mark) return;
  QPalette palette;   // only the roles set here; the rest is inherited
  if (fore)
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, *fore);
  if (back)
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) palette.setColor(role, *back);
  if (mark) {
    const QPalette system = QApplication::palette(widget);
    for (auto role : {QPalette::Base, QPalette::Text}) palette.setColor(role, system.color(role));
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(back.has_value());
  widget->setProperty(kBackColorProperty, back ? QVariant(*back) : QVariant());
  colored = fore || back;
}

} // namespace gui
