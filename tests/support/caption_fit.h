#pragma once
// Whether each visible caption of a window fits its control at the font the host draws with,
// measured on the real widgets: labels (wrapped where they wrap), check boxes, option buttons,
// buttons, frames, grid headings, the menu bar and every value of a list of short values. Each control that does not fit is named with what it needs and what it has.
#include <algorithm>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "gui/grid_widget.h"
#include "gui/qt_host.h"
#include "platform/ui/form.h"

namespace testing_support {

namespace captionfit {

// A caption's text as drawn: "&" marks an access key and "&&" is one "&".
inline QString shown(const QString& caption) {
  QString result;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QChar('&') && i + 1 < caption.size()) ++i;
    result += caption[i];
  }
  return result;
}

inline int widestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QChar('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

inline std::string describe(const QWidget* widget, const QString& text, QSize need, QSize have) {
  return widget->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
         std::to_string(need.width()) + "x" + std::to_string(need.height()) + " px, has " +
         std::to_string(have.width()) + "x" + std::to_string(have.height());
}

// Lists that hold only short values (hours, minutes, counts) show each of them whole.
constexpr int kShortValue = 5;

} // namespace captionfit

// Shown as far as the model goes: the control and every frame, picture box or tab control it
// lies in are visible. Only these are asked of the host, which would make the widget of a hidden
// one at once and so show the window otherwise than the player meets it.
inline bool shownByModel(ui::Control& control) {
  for (ui::Control* c = &control; c; c = c->ContainerOf().asControl())
    if (!c->Visible()) return false;
  return true;
}

inline std::vector<std::string> captionsThatDoNotFit(gui::QtHost& host, ui::Form& form) {
  using namespace captionfit;
  std::vector<std::string> misfits;
  QWidget* window = host.window(form);
  if (!window) return {"the window is not there"};
  host.syncNow();
  auto check = [&](const QWidget* widget, const QString& text, QSize need, QSize have) {
    if (need.width() > have.width() || need.height() > have.height())
      misfits.push_back(describe(widget, text, need, have));
  };
  for (ui::Control* control : form.Controls()) {
    if (!control->visual() || !shownByModel(*control)) continue;
    QWidget* widget = host.widget(*control);
    if (!widget || !widget->isVisibleTo(window)) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    const QSize have = widget->size();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const int frame = 2 * label->frameWidth();
      const QSize room(have.width() - frame, have.height() - frame);
      QSize need;
      if (label->wordWrap()) {
        need = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text()).size();
      } else {
        need = QSize(widestLine(metrics, label->text()),
                     metrics.height() * static_cast<int>(label->text().count(QChar('\n')) + 1));
      }
      check(widget, label->text(), need, room);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      const QString text = shown(button->text());
      if (text.isEmpty()) continue;
      const int lines = static_cast<int>(text.count(QChar('\n')) + 1);
      // The caption may lie over the bevel; the space under the last line's baseline is free.
      check(widget, text, QSize(widestLine(metrics, text), metrics.lineSpacing() * (lines - 1) + metrics.ascent()), have);
    } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
      auto* box = static_cast<QAbstractButton*>(widget);
      const QString text = shown(box->text());
      if (text.isEmpty()) continue;
      const bool check_ = qobject_cast<QCheckBox*>(widget) != nullptr;
      QStyle* style = widget->style();
      const int indicator = style->pixelMetric(check_ ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) +
                            style->pixelMetric(check_ ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, widget);
      check(widget, text, QSize(indicator + metrics.horizontalAdvance(text), metrics.height()), have);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      if (frame->title().isEmpty()) continue;
      const QString text = shown(frame->title());
      // The title sits on the frame's line, inset from its corner.
      check(widget, text, QSize(metrics.horizontalAdvance(text) + 12, metrics.height()), have);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      option.initFrom(combo);
      option.editable = combo->isEditable();
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
      QStringList values;
      bool allShort = combo->count() > 0;
      for (int i = 0; i < combo->count(); ++i) allShort = allShort && combo->itemText(i).size() <= kShortValue;
      if (allShort)
        for (int i = 0; i < combo->count(); ++i) values << combo->itemText(i);
      for (const QString& value : values) {
        const QSize need(metrics.horizontalAdvance(value) + 2, metrics.height());
        if (need.width() > field.width() || need.height() > field.height()) {
          misfits.push_back(describe(widget, value, need, field.size()));
          break;
        }
      }
    } else if (auto* table = qobject_cast<gui::GridWidget*>(widget)) {
      // Headings: the texts of the top row, which the grids keep fixed.
      for (int c = 0; c < table->columnCount() && table->rowCount() > 0; ++c) {
        const QString& text = table->cell(0, c).text;
        if (table->isColumnHidden(c) || text.isEmpty()) continue;
        QFont font = table->font();
        if (table->cell(0, c).bold) font.setBold(true);
        const QFontMetrics cellMetrics(font);
        const QSize need(cellMetrics.horizontalAdvance(text) + 6, cellMetrics.height());
        const QSize room(table->columnWidth(c), std::max(table->rowHeight(0), cellMetrics.height()));
        if (need.width() > room.width())
          misfits.push_back(describe(widget, text, need, room) + " (column " + std::to_string(c) + ")");
      }
    }
  }
  if (auto* bar = window->findChild<QMenuBar*>(); bar && bar->isVisibleTo(window)) {
    for (QAction* action : bar->actions()) {
      if (action->isSeparator()) continue;
      if (bar->actionGeometry(action).right() > window->width())
        misfits.push_back("menu \"" + action->text().toStdString() + "\" lies beyond the window's edge");
    }
  }
  return misfits;
}

} // namespace testing_support
