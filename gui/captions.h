#pragma once
// Captions as the system draws them: access keys, button captions broken into lines, the room a
// check box's or option button's caption takes.
#include <string>

#include <QFont>
#include <QString>

class QWidget;

namespace gui {

// What a push button's edge takes of its width before its caption breaks into lines: none, as
// the system's buttons draw their caption over the bevel rather than break a line that fits.
constexpr int kButtonEdge = 0;

// A label's caption marks an access key with "&" and writes a literal "&" as "&&".
QString withoutAccessKey(const QString& text);

// The width of a text in a font, as the font's metrics measure it. Each text is measured once
// for each font: windows show the same captions and list values many times over.
int textWidth(const QFont& font, const QString& text);

// A command button's caption breaks into lines where it does not fit on one, as the
// system's buttons do; the access key mark "&" takes no room.
QString wrappedCaption(const QString& caption, const QFont& font, int width);

// What a check box or option button needs: its mark, the gap and the caption.
int markedCaptionWidth(QWidget* widget, const std::string& caption, bool option);

} // namespace gui
