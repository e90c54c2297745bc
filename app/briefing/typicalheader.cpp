// The typical header of a briefing.
#include "app/briefing/typicalheader.h"

#include <vector>

#include "app/briefing/briefingtext.h"
#include "app/common/flightgrid.h"
#include "app/common/text.h"
#include "app/common/traps.h"

namespace app {

namespace {

// Line separator for every text built here; joined() puts it only between lines, never after the
// last.
constexpr const char* kCrLf = "\r\n";

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  // Example: {"a", "", "b"} gives "a\r\n\r\nb"; an empty list gives "".
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? kCrLf : "") + lines[i];
  return text;
}

// Removes every occurrence of `part`, not just the first, by replacing it with nothing.
std::string without(const std::string& text, const std::string& part) { return ReplaceAll(text, part, ""); }

// Characters from the n-th (1-based) on; nothing when the text is shorter.
std::string from(const std::string& text, std::size_t n) {
  // Example: from("abc", 3) is "c" and from("abc", 4) is ""; n = 1 keeps the whole text.
  return text.size() < n ? std::string() : text.substr(n - 1);
}

} // namespace

std::string TypicalHeader(Program& program, const MainWindowValues& main, const ui::Date& date) {
  std::vector<std::string> lines;
  lines.push_back(main.optRed ? "VXMG Mission for Red/Allied Army" : "VXMG Mission for Blue/Axis Army");

  std::string aircraft = "None", load = "None", unit = "None", position;
  // Index 0 of the player flight list means no player flight; any other index is used directly as
  // the grid row, so the list's order must match the grid's rows.
  const int row = main.cmbPlayFlight.ListIndex;
  if (row != 0) {
    const GridCells& grid = main.flxVXMB;
    // Skips the first three characters of the aircraft cell and trims blanks from what is left.
    aircraft = TrimBlanks(from(grid(row, kGridAircraft), 4));
    load = grid(row, kGridLoadout);
    // Without the country prefix such as "[US] ".
    unit = from(grid(row, kGridUnit) + ", Sq. " + grid(row, kGridSquadron) + ", Flt. " + grid(row, kGridFlight), 6);
    // Replaces with "" each entry listed in the missionDefaults exception file, so units named
    // there drop out of the header.
    ReplaceFromList(program, unit, "", program.gDataFolder + "missionDefaults\\" + kBriefExceptFile);
    position = without(main.cmbPlayPosition.Text, " (Default)");
  } else {
    // Without a player flight, aircraft, load and unit keep "None", and the position becomes this
    // multi-line note.
    position = joined(
        {"No Flying Position", "", "** NOTE **",
         "This mission does not have a player airplane assigned. Depending on your IL2FB difficulty settings, you can "
         "watch through cameras, and external views. Use Ctrl+F2 to cycle through cameras and Axis aircraft.  Use "
         "Shift+F2 to cycle through Allied aircraft.  Other view controls are F3, F6, F7 and F8."});
  }
  // Day of week, day, month and year reach MyLongDate as decimal text; the long date's wording
  // comes from there.
  std::string weekday = std::to_string(ui::DayOfWeek(date));
  std::string month = std::to_string(date.month);
  const std::string longDate = MyLongDate(program, weekday, std::to_string(date.day), month, std::to_string(date.year));

  lines.push_back("Title: ''" + main.lblMissionName + "''");
  lines.push_back("");
  lines.push_back("Date: " + longDate);
  // Hour and minute are joined with no separator: texts "08" and "30" give "0830h".
  lines.push_back("Time: " + main.cmbHour.Text + main.cmbMinute.Text + "h");
  lines.push_back("Weather: " + without(main.cmbWeather.Text, " (Default)"));
  lines.push_back("Cloud Height: " + main.cmbClouds.Text + " meters");
  lines.push_back("Map: " + main.cmbMap.Text);
  lines.push_back("");
  lines.push_back("Aircraft Type: " + aircraft);
  lines.push_back("Load: " + load);
  lines.push_back("Unit: " + unit);
  lines.push_back(position);
  // This empty last line makes the joined header end with CR LF, which the callers' extra kCrLf
  // turns into a blank line.
  lines.push_back("");
  return joined(lines);
}

std::string BriefingWithHeader(Program& program, const MainWindowValues& main, const ui::Date& date,
                               const std::string& text) {
  // The flag decides the form: with it set, `text` is ignored and the result is the header, a
  // blank line, kNoCustomBriefing and a trailing blank line.
  if (program.gBriefForMission) return TypicalHeader(program, main, date) + kCrLf + kNoCustomBriefing + kCrLf + kCrLf;
  // Non-empty existing text starts on the line after the last heading; empty text adds nothing, so
  // the result ends right after the last heading.
  const std::string kept = text.empty() ? std::string() : kCrLf + text;
  return TypicalHeader(program, main, date) + kCrLf +
         joined({"DESCRIPTION:", "", "OBJECTIVES:", "", "COOP NOTES:", "* Red/Allied Flyable Planes: ",
                 "* Blue/Axis Flyable Planes: "}) +
         kept;
}

std::string MissionBriefHeader(Program& program, const MainWindowValues& main, const ui::Date& date) {
  std::string header;
  // The flag must be set before the call, because BriefingWithHeader reads it to choose the
  // mission form over the fill-in form.
  program.gBriefForMission = true;
  // A header that cannot be made leaves the briefing without one.
  SkipOnError([&] { header = BriefingWithHeader(program, main, date, ""); });
  // Cleared again so that later header-button calls get the fill-in headings and keep the user's
  // text.
  program.gBriefForMission = false;
  return header;
}

} // namespace app
