#include "gui/palette.h"

#include <cmath>

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "gui/convert.h"
#include "platform/ui/controls.h"

namespace gui {

namespace {

// The relative luminance of a colour, as contrast is reckoned for legibility.
double luminance(const QColor& color) {
  auto linear = [](double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

} // namespace

QColor readableTextOn(const QColor& back) {
  const double l = luminance(back);
  // Black and white text against the background: the higher contrast wins.
  return (1.05 / (l + 0.05)) > ((l + 0.05) / 0.05) ? QColor(Qt::white) : QColor(Qt::black);
}

std::optional<QColor> programBackColor(const QWidget* widget) {
  if (!widget) return std::nullopt;
  const QVariant value = widget->property(kBackColorProperty);
  if (!value.isValid()) return std::nullopt;
  return value.value<QColor>();
}

void setPalette(QWidget* widget, const ui::Control& control, bool& colored) {
  auto back = toColor(control.BackColor());
  // Text whose colour the program leaves open is drawn in the one that reads on the background
  // it gives (white on the blue of a side, black on its red).
  auto fore = toColor(control.ForeColor());
  if (!fore && back) fore = readableTextOn(*back);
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
  // A widget that never had colours has no colour of the program to clear.
  if (back || colored) widget->setProperty(kBackColorProperty, back ? QVariant(*back) : QVariant());
  colored = fore || back;
}

} // namespace gui
