#include "gui/system_measures.h"

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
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
  if (control == CC_ComboBox) {
    drawDropDown(static_cast<const QStyleOptionComboBox&>(*option), painter, widget);
    return;
  }
  if (control == CC_ScrollBar) {
    drawScrollBar(static_cast<const QStyleOptionSlider&>(*option), painter, widget);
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
  if (element == PE_IndicatorCheckBox && qobject_cast<const QCheckBox*>(widget)) {
    drawCheckSquare(*option, painter);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The system's raised button: flat in its face colour with a light and a dark edge, sunken
// while pressed or chosen; the default button has a dark line around it, the focused one a
// dotted line inside its edges.
void SystemMeasures::drawButtonPanel(const QStyleOption& option, QPainter* painter, const QColor& face) {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
  const bool isDefault = button && (button->features & QStyleOptionButton::DefaultButton);
  const QPalette& palette = option.palette;
  painter->fillRect(option.rect, face);
  QRect r = option.rect;
  if (isDefault) {
    drawEdge(painter, r, palette.color(QPalette::Shadow), palette.color(QPalette::Shadow));
    r.adjust(1, 1, -1, -1);
  }
  if (option.state & (State_Sunken | State_On)) {
    drawEdge(painter, r, palette.color(QPalette::Shadow), palette.color(QPalette::Light));
  } else {
    drawEdge(painter, r, palette.color(QPalette::Light), palette.color(QPalette::Shadow));
    // The inner shade of the lower and right edges only.
    r.adjust(1, 1, -1, -1);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), palette.color(QPalette::Dark));
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), palette.color(QPalette::Dark));
  }
  if (button && (option.state & State_HasFocus))
    drawFocusMark(painter, option.rect.adjusted(3 + isDefault, 3 + isDefault, -3 - isDefault, -3 - isDefault),
                  palette.color(QPalette::ButtonText));
}

// The system's drop-down list: a field sunken into the window, in the program's colour where
// it gives one, with a raised button holding the arrow; edges and button in the system's
// colours.
void SystemMeasures::drawDropDown(const QStyleOptionComboBox& option, QPainter* painter, const QWidget* widget) const {
  QStyleOption button = option;
  button.palette = systemPalette(option, widget);
  const QPalette& system = button.palette;
  drawSunkenField(painter, option.rect, system, programBackColor(widget).value_or(option.palette.color(QPalette::Base)));
  button.rect = subControlRect(CC_ComboBox, &option, SC_ComboBoxArrow, widget);
  drawButtonPanel(button, painter, system.color(QPalette::Button));
  // The arrow: a small solid triangle in the button's middle, a pixel lower and to the right
  // while the button is down.
  const int shift = option.state & (State_Sunken | State_On) ? 1 : 0;
  drawArrow(painter, button.rect.center() + QPoint(shift, shift), Qt::DownArrow, system.color(QPalette::ButtonText));
  if ((option.state & State_HasFocus) && !option.editable)
    drawFocusMark(painter, subControlRect(CC_ComboBox, &option, SC_ComboBoxEditField, widget).adjusted(0, 1, -1, -1),
                  option.palette.color(QPalette::Text));
}

// The system's scroll bar: a light track between two raised arrow buttons, and a raised box
// for the part shown; a button held down is sunken, and a bar with nothing to scroll has grey
// arrows and no box. Its parts lie where the base style puts them.
void SystemMeasures::drawScrollBar(const QStyleOptionSlider& option, QPainter* painter, const QWidget* widget) const {
  // In the system's colours, whatever colours the program gives the list or grid it scrolls.
  const QPalette palette = systemPalette(option, widget);
  painter->fillRect(option.rect, palette.color(QPalette::Midlight));
  const bool horizontal = option.orientation == Qt::Horizontal;
  const bool scrolls = option.maximum > option.minimum && (option.state & State_Enabled);
  QStyleOption part;
  part.palette = palette;
  for (const SubControl arrow : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
    part.rect = subControlRect(CC_ScrollBar, &option, arrow, widget);
    if (part.rect.isEmpty()) continue;
    const bool down = (option.activeSubControls & arrow) && (option.state & State_Sunken);
    part.state = down ? State_Sunken : State_None;
    drawButtonPanel(part, painter, palette.color(QPalette::Button));
    const Qt::ArrowType way = arrow == SC_ScrollBarSubLine ? (horizontal ? Qt::LeftArrow : Qt::UpArrow)
                                                           : (horizontal ? Qt::RightArrow : Qt::DownArrow);
    const int shift = down ? 1 : 0;
    drawArrow(painter, part.rect.center() + QPoint(shift, shift), way,
              palette.color(scrolls ? QPalette::ButtonText : QPalette::Dark));
  }
  if (!scrolls) return;
  part.rect = subControlRect(CC_ScrollBar, &option, SC_ScrollBarSlider, widget);
  part.state = State_None;
  if (!part.rect.isEmpty()) drawButtonPanel(part, painter, palette.color(QPalette::Button));
}

// A small solid triangle of four rows (7, 5, 3 and 1 pixels) pointing the given way, about the
// middle point.
void SystemMeasures::drawArrow(QPainter* painter, QPoint middle, Qt::ArrowType way, const QColor& colour) {
  for (int row = 0; row < 4; ++row) {
    const int length = 7 - 2 * row;
    switch (way) {
      case Qt::DownArrow: painter->fillRect(QRect(middle.x() - 3 + row, middle.y() - 1 + row, length, 1), colour); break;
      case Qt::UpArrow: painter->fillRect(QRect(middle.x() - 3 + row, middle.y() + 2 - row, length, 1), colour); break;
      case Qt::RightArrow: painter->fillRect(QRect(middle.x() - 1 + row, middle.y() - 3 + row, 1, length), colour); break;
      case Qt::LeftArrow: painter->fillRect(QRect(middle.x() + 2 - row, middle.y() - 3 + row, 1, length), colour); break;
      default: return;
    }
  }
}

// The system's focus mark: a dotted line around the rectangle, every other pixel.
void SystemMeasures::drawFocusMark(QPainter* painter, const QRect& r, const QColor& colour) {
  if (r.width() < 2 || r.height() < 2) return;
  const QBrush dots(colour, Qt::Dense4Pattern);
  const QPoint origin = painter->brushOrigin();
  painter->setBrushOrigin(r.topLeft());
  painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), dots);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dots);
  painter->fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), dots);
  painter->fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), dots);
  painter->setBrushOrigin(origin);
}

// The system's check box square: sunken like a drop-down list's field, white, with a tick
// three pixels thick when checked (grey when neither checked nor clear).
void SystemMeasures::drawCheckSquare(const QStyleOption& option, QPainter* painter) {
  const QPalette& palette = option.palette;
  const QRect r = option.rect;
  drawSunkenField(painter, r, palette, palette.color(QPalette::Base));
  if (!(option.state & (State_On | State_NoChange))) return;
  const QColor tick = palette.color(option.state & State_NoChange ? QPalette::Dark : QPalette::Text);
  // Seven columns of three pixels, down from the left to the third, then up to the right.
  const QPoint origin = r.topLeft() + QPoint((r.width() - 7) / 2, (r.height() - 7) / 2);
  for (int column = 0; column < 7; ++column) {
    const int drop = column <= 2 ? column + 2 : 6 - column;
    painter->fillRect(QRect(origin.x() + column, origin.y() + drop, 1, 3), tick);
  }
}

// The system's colours in the option's state: what the program gives a control colours its
// field, not its edges, buttons and bars.
QPalette SystemMeasures::systemPalette(const QStyleOption& option, const QWidget* widget) {
  QPalette palette = QApplication::palette(widget);
  palette.setCurrentColorGroup(option.palette.currentColorGroup());
  return palette;
}

// A field sunken into the window by two edges (dark and light, then shadow and midlight),
// filled inside them.
void SystemMeasures::drawSunkenField(QPainter* painter, const QRect& r, const QPalette& palette, const QColor& fill) {
  painter->fillRect(r.adjusted(2, 2, -2, -2), fill);
  drawEdge(painter, r, palette.color(QPalette::Dark), palette.color(QPalette::Light));
  drawEdge(painter, r.adjusted(1, 1, -1, -1), palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
}

// One ring of a bevel: the top and left edge in one colour, the bottom and right in another;
// no pixel of gap is painted. Each edge is filled as a rectangle a pixel wide, which the
// painter does far faster than it strokes a line.
void SystemMeasures::drawEdge(QPainter* painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight,
                              const QRect& gap) {
  auto fill = [&](const QRect& edge, const QColor& colour) {
    if (!gap.intersects(edge)) {
      painter->fillRect(edge, colour);
      return;
    }
    for (const QRect& part : QRegion(edge).subtracted(QRegion(gap))) painter->fillRect(part, colour);
  };
  fill(QRect(r.left(), r.top(), r.width(), 1), topLeft);
  fill(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  fill(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  fill(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

// An etched line around the frame, broken by the caption.
void SystemMeasures::drawFrame(const QStyleOptionGroupBox& option, QPainter* painter, const QWidget* widget) const {
  const QRect frame = subControlRect(CC_GroupBox, &option, SC_GroupBoxFrame, widget).adjusted(0, 0, -1, -1);
  const QRect label = subControlRect(CC_GroupBox, &option, SC_GroupBoxLabel, widget);
  drawEdge(painter, frame, option.palette.color(QPalette::Dark), option.palette.color(QPalette::Dark), label);
  drawEdge(painter, frame.adjusted(1, 1, 1, 1), option.palette.color(QPalette::Light),
           option.palette.color(QPalette::Light), label);
  if (!label.isEmpty())
    drawItemText(painter, label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, option.palette,
                 option.state & State_Enabled, option.text, QPalette::WindowText);
}

} // namespace gui
