#pragma once
// Conversions between the model's values and Qt's: UTF-8 texts, CR LF line ends, Windows colour
// values, twips and Windows-style paths.
#include <optional>
#include <string>

#include <QColor>
#include <QFont>
#include <QString>

#include "platform/ui/control.h"

namespace gui {

constexpr int kTwipsPerPixel = 15;
inline int pixels(int twips) { return twips / kTwipsPerPixel; }
inline int twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QString qstr(const std::string& text) { return QString::fromStdString(text); }
inline std::string str(const QString& text) { return text.toStdString(); }

// The model keeps line ends as CR LF (or a lone CR); Qt's text widgets use LF.
QString toLf(const std::string& text);
std::string toCrLf(const QString& text);

// A Windows colour value (red in the low byte); nothing for the control's own default and the
// system colours.
std::optional<QColor> toColor(ui::Color color);

// A Windows-style path as a host file name for Qt.
QString hostFile(const std::string& winPath);

// The font the windows and boxes are drawn with: the system's 8-point dialog font, whose widths
// the twips layouts were designed for, or a free font with the same widths.
QFont dialogFont();

// The family a control's font name stands for here: the named family when the system has it;
// for a missing family of fixed-pitch letters ("Courier New"), one of fixed pitch that the
// system has, so that columns of text still line up; for the missing font of every script
// ("Arial Unicode MS"), the family the system has with the most of its scripts. Other missing
// families are left to Qt's own substitution.
QString fontFamily(const std::string& name);

} // namespace gui
