#include "gui/program_style.h"

#include <functional>
#include <optional>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace gui {

namespace {

// An icon whose pictures are those of the icon `read` gives, read when first asked for.
class IconReadWhenDrawn : public QIconEngine {
public:
  explicit IconReadWhenDrawn(std::function<QIcon()> read) : read_(std::move(read)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    return icon().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  // Asked before anything is drawn: the base style's icons for these buttons have pictures.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("IconReadWhenDrawn"); }
  QIconEngine* clone() const override { return new IconReadWhenDrawn(*this); }

private:
  const QIcon& icon() {
    if (!readIcon_) readIcon_ = read_();
    return *readIcon_;
  }

  std::function<QIcon()> read_;
  std::optional<QIcon> readIcon_;
};

} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
  if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
    return QProxyStyle::standardIcon(icon, option, widget);
  // The same icon, asked of the base style as it would be now: the option's copy (its direction
  // chooses the picture) and the widget while it lives.
  const QStyle* base = baseStyle();
  std::optional<QStyleOption> given;
  if (option) given = *option;
  QPointer<QWidget> asker(const_cast<QWidget*>(widget));
  return QIcon(new IconReadWhenDrawn([base, icon, given, asker] {
    return base->standardIcon(icon, given ? &*given : nullptr, asker.data());
  }));
}

void useProgramStyle() { QApplication::setStyle(new ProgramStyle); }

} // namespace gui
