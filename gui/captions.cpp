/*
 * Measures and reshapes captions as the system draws them. Access-key marks are dropped before any
 * measuring, text widths are cached for each font, and button captions wrap at spaces to a given
 * width. markedCaptionWidth adds the style's mark and gap measures to that cached width.
 */
#include "gui/captions.h"

#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "gui/convert.h"

namespace gui {

QString withoutAccessKey(const QString& text) {
  QString result;
  for (int i = 0; i < text.size(); ++i) {
    // An "&" skips to the next character, so "Save && E&xit" becomes "Save & Exit". A trailing "&"
    // has no next character and is kept.
    if (text[i] == QChar('&') && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

int textWidth(const QFont& font, const QString& text) {
  // Bounded: a long session may show many texts once.
  constexpr qsizetype kMostTexts = 4096;
  static QHash<QFont, QHash<QString, int>> known;
  QHash<QString, int>& widths = known[font];
  if (auto it = widths.constFind(text); it != widths.constEnd()) return *it;
  // When a font's cache reaches 4096 texts it is emptied whole, and the new text starts a fresh
  // cache.
  if (widths.size() >= kMostTexts) widths.clear();
  const int width = QFontMetrics(font).horizontalAdvance(text);
  widths.insert(text, width);
  return width;
}

QString wrappedCaption(const QString& caption, const QFont& font, int width) {
  // A width of 0 or less, or a caption that already fits, returns the caption unchanged, with its
  // "&" marks.
  if (width <= 0 || textWidth(font, withoutAccessKey(caption)) <= width) return caption;
  const QFontMetrics metrics(font);
  QStringList lines;
  QString line;
  // Runs of spaces are dropped. A single word wider than the width still gets a line of its own,
  // unbroken.
  for (const QString& word : caption.split(QChar(' '), Qt::SkipEmptyParts)) {
    QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
    // The first word of a line is always taken, so every line holds at least one word.
    if (!line.isEmpty() && metrics.horizontalAdvance(withoutAccessKey(longer)) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines.join(QChar('\n'));
}

int markedCaptionWidth(QWidget* widget, const std::string& caption, bool option) {
  if (caption.empty()) return 0;
  QStyle* style = widget->style();
  using S = QStyle;
  // Mark width plus gap plus caption width plus 1 pixel. An empty caption returns 0 before the
  // style is asked.
  return style->pixelMetric(option ? S::PM_ExclusiveIndicatorWidth : S::PM_IndicatorWidth, nullptr, widget) +
         style->pixelMetric(option ? S::PM_RadioButtonLabelSpacing : S::PM_CheckBoxLabelSpacing, nullptr, widget) +
         textWidth(widget->font(), withoutAccessKey(qstr(caption))) + 1;
}

} // namespace gui
