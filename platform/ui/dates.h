#pragma once
// Dates as the date picker holds them.
#include "platform/ui/controls.h"

namespace ui {

// The day of the week of a date: 1 Sunday to 7 Saturday.
int DayOfWeek(const Date& date);

} // namespace ui
