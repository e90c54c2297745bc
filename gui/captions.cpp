#include "gui/captions.h"

#include <QStringList>
#include <QStyle>
#include <QWidget>

#include "gui/convert.h"

namespace gui {

QString withoutAccessKey(const QString& text) {
  QString result;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] == QChar('&') && i + 1 < text.size()) ++i;
    result += text[i];
  }
  return result;
}

QString wrappedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
  if (width <= 0 || metrics.horizontalAdvance(withoutAccessKey(caption)) <= width) return caption;
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(QChar(' '), Qt::SkipEmptyParts)) {
    QString longer = line.isEmpty() ? word : line + QChar(' ') + word;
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
  return style->pixelMetric(option ? S::PM_ExclusiveIndicatorWidth : S::PM_IndicatorWidth, nullptr, widget) +
         style->pixelMetric(option ? S::PM_RadioButtonLabelSpacing : S::PM_CheckBoxLabelSpacing, nullptr, widget) +
         widget->fontMetrics().horizontalAdvance(withoutAccessKey(qstr(caption))) + 1;
}

} // namespace gui
