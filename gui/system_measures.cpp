#include "gui/system_measures.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QRegion>

#include "gui/captions.h"
#include "gui/palette.h"

namespace gui {

int SystemMeasures::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return 13;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return 4;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QRect SystemMeasures::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                     const QWidget* widget) const {
  if (control == CC_ComboBox && (part == SC_ComboBoxArrow || part == SC_ComboBoxEditField)) {
    const QRect r = option->rect;
    constexpr int edge = 2, arrow = 17;
    QRect rect = part == SC_ComboBoxArrow
                     ? QRect(r.right() - edge - arrow + 1, r.top() + edge, arrow, r.height() - 2 * edge)
                     : QRect(r.left() + edge + 1, r.top() + edge, r.width() - 2 * edge - arrow - 1, r.height() - 2 * edge);
    return visualRect(option->direction, r, rect);
  }
  if (control == CC_GroupBox) {
    // The system's frame: the caption sits in the top line, 8 pixels in, and the line runs
    // through the caption's middle, so that what lies below the caption is inside the frame.
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    const QRect r = option->rect;
    const int captionHeight = option->fontMetrics.height();
    const bool caption = box && !box->text.isEmpty();
    switch (part) {
      case SC_GroupBoxFrame: return caption ? r.adjusted(0, captionHeight / 2, 0, 0) : r;
      case SC_GroupBoxLabel: {
        if (!caption) return QRect();
        const int width = option->fontMetrics.horizontalAdvance(withoutAccessKey(box->text)) + 4;
        return visualRect(option->direction, r,
                          QRect(r.left() + 6, r.top(), std::min(width, std::max(0, r.width() - 8)), captionHeight));
      }
      case SC_GroupBoxContents: return r.adjusted(2, caption ? captionHeight : 2, -2, -2);
      case SC_GroupBoxCheckBox: return QRect();
      default: break;
    }
  }
  return QProxyStyle::subControlRect(control, option, part, widget);
}

void SystemMeasures::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
  if (control == CC_GroupBox) {
    drawFrame(static_cast<const QStyleOptionGroupBox&>(*option), painter, widget);
    return;
  }
  if (control == CC_ComboBox)
    if (auto back = programBackColor(widget)) {
      // The system's drop-down list: its bevel and button in the system's colours, the field
      // that shows the choice in the program's colour.
      QStyleOptionComboBox plain = static_cast<const QStyleOptionComboBox&>(*option);
      plain.palette = QApplication::palette(widget);
      QProxyStyle::drawComplexControl(control, &plain, painter, widget);
      painter->fillRect(subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget), *back);
      return;
    }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void SystemMeasures::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  // Buttons only: a drop-down list draws its button part through here too, into a picture
  // that the base style keeps for every list of that size.
  if (element == PE_PanelButtonCommand && qobject_cast<const QAbstractButton*>(widget)) {
    drawButtonPanel(*option, painter, programBackColor(widget).value_or(option->palette.color(QPalette::Button)));
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The system's raised button: flat in its face colour with a light and a dark edge, sunken
// while pressed or chosen; the default button has a dark line around it.
void SystemMeasures::drawButtonPanel(const QStyleOption& option, QPainter* painter, const QColor& face) {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
  const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
  const QColor light = option.palette.color(QPalette::Light);
  const QColor shadow = option.palette.color(QPalette::Dark);
  const QColor outer = option.palette.color(QPalette::Shadow);
  painter->save();
  painter->fillRect(option.rect, face);
  QRect r = option.rect;
  if (isDefault) {
    painter->setPen(outer);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    r.adjust(1, 1, -1, -1);
  }
  const bool sunken = option.state & (State_Sunken | State_On);
  painter->setPen(sunken ? outer : light);
  painter->drawLine(r.topLeft(), r.topRight());
  painter->drawLine(r.topLeft(), r.bottomLeft());
  painter->setPen(sunken ? light : outer);
  painter->drawLine(r.bottomLeft(), r.bottomRight());
  painter->drawLine(r.topRight(), r.bottomRight());
  if (!sunken) {
    painter->setPen(shadow);
    painter->drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
    painter->drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
  }
  painter->restore();
}

// An etched line around the frame, broken by the caption.
void SystemMeasures::drawFrame(const QStyleOptionGroupBox& option, QPainter* painter, const QWidget* widget) const {
  const QRect frame = subControlRect(CC_GroupBox, &option, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1);
  const QRect label = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
  painter->save();
  painter->setClipRegion(QRegion(option.rect).subtracted(QRegion(label)));
  painter->setPen(option.palette.color(QPalette::Dark));
  painter->drawRect(frame.adjusted(0, 0, -1, -1));
  painter->setPen(option.palette.color(QPalette::Light));
  painter->drawRect(frame.adjusted(1, 1, 0, 0));
  painter->restore();
  if (!label.isEmpty())
    drawItemText(painter, label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                 option.state & State_Enabled, option.text, QPalette::WindowText);
}

} // namespace gui
