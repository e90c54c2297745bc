/*
 * Makes and syncs date pickers: a QDateEdit with a calendar pop-up showing month/day/year. Its
 * date changes are sent to the model as the user's date, and show puts the model's year, month and
 * day back on it.
 */
#include "gui/adapter.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>

#include "platform/ui/controls.h"

namespace gui {

namespace {

struct DatePickerAdapter : AdapterFor<ui::DatePicker, QDateEdit> {
  QDateEdit* make(const Wiring& wiring, ui::DatePicker& model, Item&) const override {
    auto* date = new QDateEdit(wiring.holder());
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    date->setDateRange(QDate(1601, 1, 1), QDate(9999, 12, 31));
    // The inner line edit is mapped to the model, so events on the typing field belong to the date
    // picker.
    wiring.map(date->findChild<QLineEdit*>(), model);
    auto send = wiring.sender(model);
    ui::DatePicker* target = &model;
    QObject::connect(date, &QDateEdit::dateChanged, wiring.context(), [send, target](QDate value) {
      // The Qt date is copied into the model's year, month and day before the event is queued, so
      // the lambda holds no Qt object.
      ui::Date chosen{value.year(), value.month(), value.day()};
      send([target, chosen] { target->userSetDate(chosen); });
    });
    return date;
  }
  void show(const Wiring&, ui::DatePicker& model, QDateEdit* date, Item&) const override {
    QDate value(model.Year(), model.Month(), model.Day());
    // The date is set only when it differs, since setting it emits dateChanged, which is sent as
    // the user's event.
    if (date->date() != value) date->setDate(value);
  }
};

} // namespace

const QtHost::Adapter& datePickerAdapter() {
  static const DatePickerAdapter adapter;
  return adapter;
}

} // namespace gui
