#pragma once
// The style that gives the controls the system's measures.
#include <QColor>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>

namespace gui {

// The system's measures and looks where the layouts and the program count on them: the marks of
// check boxes and option buttons and the gap to their caption, the drop-down button of a combo
// box, a frame whose top line runs through the middle of its caption, the system's flat raised
// buttons, sunken check boxes and drop-down lists, and scroll bars, and the colours the program gives them
// drawn as given.
class SystemMeasures : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
  static void drawButtonPanel(const QStyleOption& option, QPainter* painter, const QColor& face);
  static void drawEdge(QPainter* painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight,
                       const QRect& gap = QRect());
  static QPalette systemPalette(const QStyleOption& option, const QWidget* widget);
  static void drawSunkenField(QPainter* painter, const QRect& r, const QPalette& palette, const QColor& fill);
  static void drawCheckSquare(const QStyleOption& option, QPainter* painter);
  static void drawFocusMark(QPainter* painter, const QRect& r, const QColor& colour);
  static void drawArrow(QPainter* painter, QPoint middle, Qt::ArrowType way, const QColor& colour);
  void drawScrollBar(const QStyleOptionSlider& option, QPainter* painter, const QWidget* widget) const;
  void drawDropDown(const QStyleOptionComboBox& option, QPainter* painter, const QWidget* widget) const;
  void drawFrame(const QStyleOptionGroupBox& option, QPainter* painter, const QWidget* widget) const;
};

} // namespace gui
