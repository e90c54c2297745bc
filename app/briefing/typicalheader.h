#pragma once
// The typical header of a briefing, made from the main window's settings, the player's flight and
// the mission date: by the briefing window's header button into its text, and by "Create Mission
// Now" for a mission without a custom briefing.
#include <string>

#include "app/common/program.h"
#include "app/writer/request.h"
#include "platform/ui/dates.h"

namespace app {

// The units whose names the header leaves out, a file of the data folder's missionDefaults.
inline constexpr const char* kBriefExceptFile = "briefExcept.ini";
// A created mission's header ends with this line and an empty one.
inline constexpr const char* kNoCustomBriefing = "DESCRIPTION: No custom briefing was written for this mission.";

// The header's lines joined by CR LF, the last one empty: the side, the title, the date,
// time, weather, clouds and map, then the player's aircraft, load, unit and position (or the note
// that no plane is the player's). A player row outside the grid is a run-time error.
std::string TypicalHeader(Program& program, const MainWindowValues& main, const ui::Date& date);

// The header button's text. While program.gBriefForMission is False (the user's button,
// Randomize Now): the header, the headings of a briefing to fill in, then the text as it was, on
// the line after them. While it is True (a creation reads the header for its mission): the
// header, then kNoCustomBriefing and an empty line; the text is dropped.
std::string BriefingWithHeader(Program& program, const MainWindowValues& main, const ui::Date& date,
                               const std::string& text);

// The briefing of a created mission without a custom text: the header button's text made with
// gBriefForMission True for that time alone; "" when the header cannot be made.
std::string MissionBriefHeader(Program& program, const MainWindowValues& main, const ui::Date& date);

} // namespace app
