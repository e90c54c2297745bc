#include "gui/convert.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>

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

QFont dialogFont() {
  // Wine's free "MS Sans Serif" and "Tahoma" have the widths of the system's own; Debian ships
  // them (fonts-wine) in a folder that fontconfig does not index, so they are added here once.
  static const QString family = [] {
    const QStringList wanted = {QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma")};
    auto known = [&] {
      const QStringList families = QFontDatabase::families();
      for (const QString& name : wanted)
        if (families.contains(name, Qt::CaseInsensitive)) return name;
      return QString();
    };
    QString found = known();
    if (found.isEmpty()) {
      for (const char* folder : {"/usr/share/wine/fonts", "/usr/share/fonts/truetype/wine"})
        for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf"})
          if (QString path = QDir(QString::fromLatin1(folder)).filePath(QString::fromLatin1(file)); QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
      found = known();
    }
    // Arial's free twin is a little wider; better than a font of unknown widths.
    return found.isEmpty() ? QStringLiteral("Liberation Sans") : found;
  }();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  // 8 points on the 96-dot screen the layouts count with (15 twips a pixel), whatever the
  // screen reports.
  font.setPixelSize(11);
  // The system draws its dialogs' text glyph by glyph, without kerning or ligatures; text of
  // a script that needs shaping is still shaped.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

namespace {

// The scripts of the system's font of every script ("Arial Unicode MS"), which the boxes for any
// Unicode text are drawn in.
const QList<QFontDatabase::WritingSystem>& unicodeScripts() {
  using W = QFontDatabase::WritingSystem;
  static const QList<W> scripts = {W::Latin,    W::Greek,     W::Cyrillic, W::Armenian, W::Hebrew,
                                   W::Arabic,   W::Devanagari, W::Bengali, W::Tamil,    W::Thai,
                                   W::Georgian, W::SimplifiedChinese, W::TraditionalChinese, W::Japanese,
                                   W::Korean};
  return scripts;
}

// Of the families the system has, the one with the most of these scripts; of two with as many,
// one of proportional letters, then the first by name.
QString familyWithMostOf(const QList<QFontDatabase::WritingSystem>& scripts) {
  QString best;
  long bestScore = -1;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    const QList<QFontDatabase::WritingSystem> has = QFontDatabase::writingSystems(family);
    long score = 0;
    for (QFontDatabase::WritingSystem script : scripts) score += has.contains(script) ? 2 : 0;
    if (!QFontDatabase::isFixedPitch(family)) ++score;
    if (score > bestScore) {
      best = family;
      bestScore = score;
    }
  }
  return best;
}

} // namespace

QString fontFamily(const std::string& name) {
  const QString family = qstr(name);
  if (family.compare(QStringLiteral("Arial Unicode MS"), Qt::CaseInsensitive) == 0 && !QFontDatabase::hasFamily(family)) {
    // Qt would pick a family for its looks, not for its scripts.
    static const QString manyScripts = familyWithMostOf(unicodeScripts());
    return manyScripts.isEmpty() ? family : manyScripts;
  }
  static const QStringList fixedPitchNames = {QStringLiteral("Courier New"), QStringLiteral("Courier"),
                                              QStringLiteral("Lucida Console"), QStringLiteral("Consolas")};
  if (!fixedPitchNames.contains(family, Qt::CaseInsensitive) || QFontDatabase::hasFamily(family)) return family;
  // Qt's substitution for a missing family may give a proportional font (and did, at a first
  // start); the choice here does not depend on what the font cache knows yet.
  static const QString fixed = [] {
    // Liberation Mono has Courier New's widths.
    for (const QString& candidate : {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")})
      if (QFontDatabase::hasFamily(candidate) && QFontDatabase::isFixedPitch(candidate)) return candidate;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  return fixed;
}

} // namespace gui
