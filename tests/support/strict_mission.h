#pragma once
// A strict reader of the game's mission format, as the community's mission parsers read a
// mission: a delivered mission must read whole in it. It knows nothing of the program: it is
// the test's own reading of the format, so a mission the program's own checks let through is
// still judged.
//
// The lines: each ended by CR LF (the last one may have none), a section name "[Name]" at the start of its line or a key
// indented by two blanks, no tab, no blank after the words, no empty line; nothing before
// [MAIN], the first section. Every section the game reads once: it reads the first of a name
// only (the wing list in any of its three spellings is one). The sections it knows have their
// shapes:
// - [MAIN]: its MAP; army 1 or 2 in a single-play mission (the player's side), a whole number in
//   a multiplayer one; playerNum 0 to 3, TIMECONSTANT and WEAPONSCONSTANT 0 or 1; each key once;
// - [Wing]: one wing a line, named in plain ASCII letters, digits and "_-()", each with its
//   section (Planes 0 to 4, a Class air.X) and its route [X_Way] of waypoints (a type and four
//   numbers; TRIGGERS lines of later releases pass);
// - [Chiefs]: a name, a class and a whole-number army, then numbers; each chief with its road
//   [X_Road] of two points or more, three numbers each; no road without its chief;
// - [NStationary]: a name, a class, the army and the place (x, y, heading) as numbers;
// - [Target]: eight numbers a line and more; the kinds that destroy, escort or defend something
//   (0, 2, 4, 5, 7) with their object (a number, the object, its x and y);
// - [BornPlace]: a whole-number army and numbers, four or more a line; [BornPlaceN] an aircraft a
//   line, for a born place N that the mission has;
// - [FrontMarker]: a name, two numbers and the army.
// Releases and mods write more words than these: a line the file goes on after may hold any more.
// A last line without its line end may be a copy stopped part way, and has one of the shapes the
// releases write: a static aircraft of eight fields or the game's twelve, and a thirteenth only
// when that is a country code; an objective of eight numbers, an area's of nine, or twelve words
// with its object; a born place of four, five or twenty numbers and more; a front marker of four.
// Sections of other names (a mod's) the game passes by: they pass, however often they stand.
#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Which form of a mission: a single-play mission names its player, its army and its place; a
// cooperative or dogfight one names no player.
enum class MissionForm { Single, Multiplayer };

// The first thing the strict reader refuses, "line N: what", or "" when the mission reads whole.
std::string StrictMissionFault(const std::string& bytes, MissionForm form);

// The same as a test's assertion.
::testing::AssertionResult ReadsWhole(const std::string& bytes, MissionForm form);

} // namespace testing_support
