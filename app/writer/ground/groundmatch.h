#pragma once
// The ground objects editor's fills that follow from the mission and the data: the matching of
// the parked aircraft with the mission's planes, and the suggestions of objects for each side's
// country and the mission year. They work on the editor's values, not on its window: the editor's
// buttons read their controls into values, call them and show what they give; a creation with the
// main window's matching boxes ticked calls them on the editor's values of its request.
// They stand with the ground sections, whose post-processing applies them at a creation, and the
// editor reaches them here: the writer includes no editor.
#include <string>
#include <vector>

#include "app/writer/request.h"

namespace app {

// What the matching leaves: the editor's values, and the fault that ended the static aircraft's
// suggestion on the way and the one that ended the matching, each empty when none did.
struct GroundMatch {
  GroundEditorValues editor;
  std::string suggestFault;
  std::string fault;
};

// Each side's country from the units of the main window's flights (the player's flight first
// for the player's side, else the first flight that takes part; the chosen countries kept when
// the editor's "Use selected countries" is ticked), the static aircraft suggested for them and
// the year, then each flight's aircraft in the slots of its type on its side; the lowest flight
// and the player's own are placed last and win. The static aircraft tab goes back to its
// defaults first. The first lookup that fails ends it, keeping what it set.
GroundMatch MatchWithPlanes(GroundEditorValues editor, const MainWindowValues& main);

// What a suggestion leaves: the editor's values and the faults that ended a tab's suggestion.
struct GroundSuggestion {
  GroundEditorValues editor;
  std::vector<std::string> faults;
};

// The suggestion of one tab: for tabs 0 to 7 each side's slots from the set line of its country
// and the year's period (a side without a country gets its Default entries); for the last tab the
// standard configuration. The first fault ends the tab's suggestion, keeping what it set.
GroundSuggestion SuggestForTab(GroundEditorValues editor, int tab);
// The suggestions of every ground tab (all but the static aircraft), each tab on past another's
// fault.
GroundSuggestion SuggestAllGround(GroundEditorValues editor);

// The editor's choices as its Default All leaves them: every slot and country on its first entry,
// "Use selected countries" cleared.
GroundEditorValues DefaultGroundChoices(GroundEditorValues editor);

// A fill's box: its first line, then each fault after an empty line; "" without a fault.
std::string GroundFaultsText(const std::string& firstLine, const std::vector<std::string>& faults);

// "Red/Allies" (0) or "Blue/Axis" (1), as the editor's faults name a side.
std::string GroundSideName(int side);

// The box first lines of the fills.
inline constexpr const char* kMatchFaultLine = "Error:  frmGround->cmdMatch";
inline constexpr const char* kAircraftSuggestFaultLine = "Error: frmGround->cmdSet.";
inline constexpr const char* kSuggestAllGroundFaultLine = "Error: frmGround->cmdSuggAllG";

} // namespace app
