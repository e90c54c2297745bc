#pragma once
// The colours the program gives a control, as the widget's palette.
#include <optional>

#include <QColor>

#include "platform/ui/control.h"

class QWidget;

namespace gui {

// The widget property that holds the background colour the program gave a control, which the
// style draws exactly as given (a style of its own would lighten it into a gradient).
const char* const kBackColorProperty = "aldevBackColor";

std::optional<QColor> programBackColor(const QWidget* widget);

// Black or white, whichever reads better on the background.
QColor readableTextOn(const QColor& back);

// Gives the widget the control's colours; colored records whether it has any of its own.
void setPalette(QWidget* widget, const ui::Control& control, bool& colored);

} // namespace gui
