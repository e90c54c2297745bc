/*
 * Turns mission values into briefing text: each routine takes strings and builds a new string,
 * reading a list file, a key and value file pair or the aircraft catalogue where it needs one.
 * MyLongDate, ReplaceFromList and GetMapText run their work through Trapped under an error caption
 * of their own and then return a local result that was set before the trap began. DecimalTimeText
 * throws a platform type-mismatch error itself, MetersText only cuts text, and GetWeapon calls the
 * catalogue routines directly.
 */
#include "app/briefing/briefingtext.h"

#include <cmath>
#include <cstdint>

#include "app/common/catalogues.h"
#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "platform/error.h"

namespace app {

std::string MyLongDate(Program& program, std::string& weekday, const std::string& day, std::string& month,
                       const std::string& year) {
  static const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                                          "Saturday"};
  static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
  std::string result;
  Trapped(program, "Error:  Module1->MyLongDate", [&] {
    // A weekday matches only as the exact digit text, so "01", " 1" or "8" finds no name and is
    // left as it came; months follow the same rule.
    for (int i = 1; i <= 7; ++i)
      if (weekday == std::to_string(i)) {
        weekday = kWeekdays[i - 1];
        break;
      }
    for (int i = 1; i <= 12; ++i)
      if (month == std::to_string(i)) {
        month = kMonths[i - 1];
        break;
      }
    // The result uses the renamed values: weekday "1" and month "3" give "Sunday, <day> March
    // <year>".
    result = weekday + ", " + day + " " + month + " " + year;
  });
  return result;
}

std::string ReplaceFromList(Program& program, std::string& text, const std::string& replacement,
                            const std::string& listFile) {
  Trapped(program, "Error:  Module1->ReplaceFromList", [&] {
    if (!FileExists(listFile)) return;
    files::TextInput in(listFile);
    while (!in.atEnd()) {
      const std::string find = in.readLine();
      // Each line is applied to the text that the earlier lines already changed, so a later line
      // can match text that a replacement produced.
      text = ReplaceAll(text, find, replacement);
    }
  });
  return text;
}

std::string GetMapText(Program& program, const std::string& key, const std::string& keyFile,
                       const std::string& valueFile) {
  // An empty key or a key with no matching line returns this starting value.
  std::string result = kNothing;
  Trapped(program, "Error: Module1->GetMapText", [&] {
    if (key.empty()) return;
    // Key lines are counted from 1, so 0 means that no line of the key file equals the key.
    long number = 0;
    {
      files::TextInput keys(keyFile);
      for (long n = 1; !keys.atEnd(); ++n) {
        if (keys.readLine() == key) {
          number = n;
          break;
        }
      }
    }
    if (number == 0) return;
    files::TextInput values(valueFile);
    std::string line;
    for (long n = 1; n <= number; ++n) line = values.readLine();   // past the end: the box
    result = line;
  });
  return result;
}

std::string DecimalTimeText(const std::string& decimalHour) {
  std::string result;
  const std::size_t point = decimalHour.find('.');
  if (point == std::string::npos) {
    result = decimalHour + "00h";
  } else {
    const std::string hour = decimalHour.substr(0, point);
    // Only the digits up to a second point count as the fraction: "6.5.1" reads as "6.5".
    const std::size_t next = decimalHour.find('.', point + 1);
    const std::size_t length = next == std::string::npos ? std::string::npos : next - point - 1;
    std::string fraction = decimalHour.substr(point + 1, length);
    // The fraction is cut to five digits and padded with zeros, so value is in hundred-thousandths
    // of an hour.
    fraction = fraction.substr(0, 5);
    fraction.append(5 - fraction.size(), '0');
    long value = 0;
    for (char c : fraction) {
      if (c < '0' || c > '9') throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch");
      value = value * 10 + (c - '0');
    }
    // Whole-number division by 1666, rounded half to even.
    const long minutes = std::lrint(static_cast<double>(value) / 1666.0);
    // Traced: "12.5" gives fraction "50000", 50000 / 1666 ≈ 30.01, so 30 and "1230h"; "6.25" gives
    // "25000", about 15.01, so "615h".
    result = hour + (minutes < 10 ? "0" : "") + std::to_string(minutes) + "h";
  }
  // Four characters means a one-digit hour, so "615h" becomes "0615h" and "600h" becomes "0600h".
  if (result.size() == 4) result = "0" + result;
  return result;
}

std::string MetersText(const std::string& number) {
  // Without a point, npos keeps the whole string; nothing is rounded, so "12.9" gives "12 m".
  return number.substr(0, number.find('.')) + " m";
}

std::string GetWeapon(Program& program, const std::string& aircraftClass, const std::string& loadoutCode) {
  const std::optional<AircraftRecord> aircraft = AircraftOfClass(program, aircraftClass);
  // An unknown class returns kNothing without reading any loadouts.
  if (!aircraft) return kNothing;
  std::string name = kNothing;
  bool found = false;
  // The callback returns whether to go on, so reading stops at the first loadout whose code
  // matches, and that loadout's name is the result.
  ReadLoadouts(program, *aircraft, [&](const LoadoutRecord& loadout) {
    found = loadout.code == loadoutCode;
    if (found) name = loadout.name;
    return !found;
  });
  return name;
}

} // namespace app
