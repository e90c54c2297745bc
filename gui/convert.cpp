#include "gui/convert.h"

#include <QFile>

#include "platform/files/paths.h"

namespace gui {

QString toLf(const std::string& text) {
  QString result = qstr(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QChar('\r'), QChar('\n'));
  return result;
}

std::string toCrLf(const QString& text) {
  QString result = text;
  result.replace(QChar('\n'), QStringLiteral("\r\n"));
  return str(result);
}

std::optional<QColor> toColor(ui::Color color) {
  if (color < 0 || color > 0xFFFFFF) return std::nullopt;
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

QString hostFile(const std::string& winPath) {
  return QFile::decodeName(QByteArray::fromStdString(files::hostPath(winPath).string()));
}

} // namespace gui
