#pragma once
// The small text routines that build readable briefing texts from a mission: the long date,
// the removal of listed words, a text looked up by key, the mission time, a height and the
// name of a loadout. The escaped text itself is files::EncodeUnicodeEscapes and
// files::DecodeUnicodeEscapes. None of them keeps state between calls.
#include <string>

#include "app/common/program.h"
#include "app/common/text.h"
#include "platform/files/escapes.h"

namespace app {

using files::DecodeUnicodeEscapes;
using files::EncodeUnicodeEscapes;

// "Monday, 12 June 1944": weekday "1" to "7" (Sunday first) and month "1" to "12" come back
// as their names through the arguments; other texts stay as they came.
std::string MyLongDate(Program& program, std::string& weekday, const std::string& day, std::string& month,
                       const std::string& year);

// Replaces every line of the list file, in file order, by the replacement (case-sensitive; an
// empty line changes nothing). A missing list file leaves the text as it is. Returns the text,
// which the argument holds too.
std::string ReplaceFromList(Program& program, std::string& text, const std::string& replacement,
                            const std::string& listFile);

// The line of the value file with the number of the key's first line in the key file, or
// "VXNOTHING" (an empty key, a key that no line equals, a value file too short).
std::string GetMapText(Program& program, const std::string& key, const std::string& keyFile,
                       const std::string& valueFile);

// The mission file's decimal hour as a military time: "12.5" gives "1230h", "6" gives
// "0600h". A fraction that is not a number is error 13 of the caller.
std::string DecimalTimeText(const std::string& decimalHour);

// "1000.0" gives "1000 m".
std::string MetersText(const std::string& number);

// The display name of an aircraft's loadout, or "VXNOTHING". A missing data file is an
// error of the caller.
std::string GetWeapon(Program& program, const std::string& aircraftClass, const std::string& loadoutCode);

} // namespace app
