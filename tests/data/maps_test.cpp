// The maps of the data folder: map tables, mission types, attack defaults, bases, flight slots
// and the waypoint templates they point into.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>

#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "tests/data/data_folder.h"

namespace {

using data_test::DataFolder;
using data_test::IsWholeNumber;
using data_test::Record;
using data_test::SplitBlanks;
using data_test::ToInt;

// Both sides in this order; the slot tests below build keys from these names, such as "Blue" in
// "RedSeaBlue3".
const char* const kSides[] = {"Red", "Blue"};
// Slot kinds placed between side and player in a flight-slot key, so "Sea" with side Red, player
// Blue and flight 3 gives "RedSeaBlue3".
const char* const kKinds[] = {"", "Sea", "TugBase", "GliderBase"};

// The folder is returned with a trailing backslash so that callers can append a file name
// directly; map 3 gives "map3\\".
std::string mapFolder(int number) { return "map" + std::to_string(number) + "\\"; }

// The default height and speed of a template line, by template version and flight number.
std::string searchText(int version, int flight) {
  // Each default differs by flight in its height only. Versions 0 and 2 pick the default by
  // flight, so flight must be 1 to 4; versions 1 and 3, and any other value, always use flight 1's
  // default. For example, version 2 with flight 3 gives "525.00 300.00".
  static const char* const oneDecimal[] = {"500.0 300.0", "550.0 300.0", "525.0 300.0", "575.0 300.0"};
  static const char* const twoDecimals[] = {"500.00 300.00", "550.00 300.00", "525.00 300.00", "575.00 300.00"};
  switch (version) {
    case 0: return oneDecimal[flight - 1];
    case 1: return oneDecimal[0];
    case 2: return twoDecimals[flight - 1];
    default: return twoDecimals[0];
  }
}

// The template's own name for the first part of a side's flight.
std::string templateFlight(const std::string& side, int flight) {
  // Only "Red" maps to the "r" prefix, and any other side maps to "g". Flight 2 of Red gives
  // "r0101", which matches the flightName pattern used below.
  return (side == "Red" ? "r010" : "g010") + std::to_string(flight - 1);
}

// Fixture with helpers that read a map's parallel tables and its template version.
class Maps : public DataFolder {
protected:
  struct MissionType {
    std::string name;
    int number;
  };
  // Line i of MissionType.ini names the type, and line i of trans_mission.ini gives its number.
  std::vector<MissionType> missionTypes(int map) {
    const auto names = lines(mapFolder(map) + "MissionType.ini");
    const auto numbers = lines(mapFolder(map) + "trans_mission.ini");
    // A length mismatch is reported, but the types are still paired up to the shorter list, so the
    // later tests keep running.
    EXPECT_EQ(names.size(), numbers.size()) << "map " << map;
    std::vector<MissionType> types;
    for (std::size_t i = 0; i < names.size() && i < numbers.size(); ++i) types.push_back({names[i], ToInt(numbers[i])});
    return types;
  }
  int templateVersion(int map, int type) {
    const std::string file = mapFolder(map) + std::to_string(type) + "_wayver.ini";
    // A type with no _wayver file counts as version 0.
    return exists(file) ? ToInt(app::OneLineFile(path(file), false)) : 0;
  }
};

TEST_F(Maps, MapTablesRunParallelAndNameTheirFolders) {
  const auto names = lines("Map.ini");
  const auto gameMaps = lines("trans_Map.ini");
  const auto numbers = mapNumbers();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(numbers.size(), names.size());
  EXPECT_EQ(gameMaps.size(), names.size());
  // A set built from the names is smaller than the list exactly when some name repeats; the next
  // check does the same for the map numbers.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size());
  // A game map is one folder name followed by "/load.ini".
  static const std::regex gameMap("[A-Za-z0-9_]+/load\\.ini");
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Entry i of trans_MapNo.ini must read as the same number that mapNumbers gives at position i.
    EXPECT_EQ(app::LoadTranslation(p, path("trans_MapNo.ini"), static_cast<int>(i)), std::to_string(numbers[i]));
    EXPECT_GT(numbers[i], 0) << names[i];
    EXPECT_TRUE(exists(mapFolder(numbers[i]))) << names[i];
    EXPECT_TRUE(std::regex_match(gameMaps[i], gameMap)) << gameMaps[i];
  }
}

TEST_F(Maps, MinuteTableGivesTheHourFractionOfEveryListedMinute) {
  // The first four entries are quarter hours, and minutes 1 to 59 follow them, so the table must
  // hold 63 lines.
  std::vector<int> minutes = {0, 15, 30, 45};
  for (int m = 1; m <= 59; ++m) minutes.push_back(m);
  ASSERT_EQ(lines("trans_Minute.ini").size(), minutes.size());
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    const std::string t = app::LoadTranslation(p, path("trans_Minute.ini"), static_cast<int>(i));
    ASSERT_EQ(t.compare(0, 1, "."), 0) << t;   // appended to the hour: "  TIME 12" + t
    // The leading "0" lets stod read the fraction; minute 15 has ".25", which is read as 0.25,
    // equal to 15/60.
    EXPECT_NEAR(std::stod("0" + t), minutes[i] / 60.0, 1e-6) << "minute " << minutes[i];
  }
}

TEST_F(Maps, EveryMissionTypeHasItsFilesAttackDefaultsAndInstructions) {
  for (int map : mapNumbers()) {
    const std::string folder = mapFolder(map);
    const auto types = missionTypes(map);
    ASSERT_FALSE(types.empty()) << folder;
    std::set<int> seen;
    for (const auto& type : types) {
      SCOPED_TRACE(folder + type.name);
      ASSERT_GT(type.number, 0);
      // A set insert reports false for a number that was already seen, which marks a duplicate
      // type number.
      EXPECT_TRUE(seen.insert(type.number).second) << "number twice";
      const std::string t = std::to_string(type.number);
      EXPECT_TRUE(exists(folder + t + "_flightassign.ini"));
      const int version = templateVersion(map, type.number);
      EXPECT_TRUE(version >= 0 && version <= 3) << version;

      const std::string own = folder + t + "_attackDefaults.ini";
      // A map's own attack defaults win; otherwise the shared copy under missionDefaults is used.
      const std::string attack = exists(own) ? own : "missionDefaults\\" + t + "_attackDefaults.ini";
      ASSERT_TRUE(exists(attack));
      const auto rows = records(attack, "TT");
      // Each attack-defaults file holds exactly eight rows; in each row the first field is 0 or 1
      // and the second is a whole number of at most 4.
      EXPECT_EQ(rows.size(), 8u);
      for (const Record& row : rows) {
        EXPECT_TRUE(row[0] == "0" || row[0] == "1") << row[0];
        EXPECT_TRUE(IsWholeNumber(row[1]) && ToInt(row[1]) <= 4) << row[1];
      }

      // Instructions follow the same rule: the map's own file, else the shared one.
      const std::string instructions =
          exists(folder + "instructions.ini") ? folder + "instructions.ini" : "missionDefaults\\instructions.ini";
      EXPECT_GT(block(instructions, type.number).size(), 80u);
    }
  }
  // None of the reads above may have opened a dialog.
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

TEST_F(Maps, MissionTypesCoverTheTasksOfTheWriter) {
  std::vector<std::string> all;
  for (int map : mapNumbers())
    for (const auto& type : missionTypes(map)) all.push_back(type.name);
  for (const char* word : {"Air Combat", "Intercept Enemy", "Enemy Intercepts Your Team", "Escort Friendly Flights",
                           "Attack Enemy", "Defend Friendly", "Recon", "Field Battle", "Naval Battle",
                           "Both Teams Intercept", "** NONE **"}) {
    bool found = false;
    // A word passes if app::IsInString matches it against the name of any type on any map.
    for (const auto& name : all) found = found || app::IsInString(word, name);
    EXPECT_TRUE(found) << word;
  }
}

TEST_F(Maps, BaseAssignmentsGiveEverySlotItsBases) {
  for (int map : mapNumbers()) {
    const std::string folder = mapFolder(map);
    // Every map needs the general file, and the pattern then checks it together with any per-type
    // base files.
    EXPECT_TRUE(exists(folder + "0_baseassign.ini")) << folder;
    for (const std::string& file : names(folder + "*_baseassign.ini")) {
      SCOPED_TRACE(folder + file);
      std::map<std::string, int> keys;
      for (const Record& r : records(folder + file, "TIIII")) {
        ++keys[r[0]];
        // Every one of the four base fields must be at least 1.
        for (int i = 1; i <= 4; ++i) EXPECT_GE(ToInt(r[i]), 1) << r[0];   // 0 is the carrier
      }
      // There are 2 sides, 3 kinds and 4 flights, so 24 keys, each of which must occur exactly
      // once.
      EXPECT_EQ(keys.size(), 24u);
      for (const char* side : kSides)
        for (const char* word : {"", "Sea", "Glider"})
          for (int f = 1; f <= 4; ++f) EXPECT_EQ(keys[side + std::string(word) + std::to_string(f)], 1);
    }
  }
}

// One waypoint line of a template.
struct Waypoint {
  std::string kind;
  // All blank-separated fields of the line, with the kind repeated at index 0.
  std::vector<std::string> fields;
};

class Templates : public Maps {
protected:
  // Checks a template line as the waypoint writer takes it apart; returns its fields.
  Waypoint waypoint(const std::string& line, int version, int flight) {
    Waypoint w;
    // Coordinates need exactly two decimals, so "12.5" fails.
    static const std::regex coordinate("[0-9]+\\.[0-9][0-9]");
    // The line must indent by exactly two spaces before its first field.
    EXPECT_EQ(line.compare(0, 2, "  "), 0) << line;
    EXPECT_NE(line.substr(2, 1), " ") << line;
    w.fields = SplitBlanks(line.substr(2));
    for (const std::string& field : w.fields) EXPECT_FALSE(field.empty()) << line;
    if (w.fields.size() < 5) {
      ADD_FAILURE() << "too few fields: " << line;
      // With too few fields the kind stays empty, so the caller's kind checks fail as well.
      return w;
    }
    w.kind = w.fields[0];
    EXPECT_TRUE(std::regex_match(w.fields[1], coordinate) && std::regex_match(w.fields[2], coordinate)) << line;
    if (w.kind == "TAKEOFF" || w.kind == "LANDING") {
      EXPECT_EQ(w.fields[3] + " " + w.fields[4], "0 0") << line;
    } else if (w.kind == "NORMFLY" || w.kind == "GATTACK") {
      EXPECT_EQ(w.fields[3] + " " + w.fields[4], searchText(version, flight)) << line;
    } else {
      ADD_FAILURE() << "unknown waypoint: " << line;
    }
    // Seven fields means the line names a target or companion, plus a whole number, at indices 5
    // and 6.
    EXPECT_TRUE(w.fields.size() == 5 || w.fields.size() == 7) << line;
    if (w.fields.size() == 7) {
      EXPECT_TRUE(IsWholeNumber(w.fields[6])) << line;
    }
    return w;
  }
};

TEST_F(Templates, EveryFlightSlotPointsAtBlocksThatTheWriterCanUse) {
  // A flight name is r or g, then "01", then 0 or 1, then a flight index from 0 to 3.
  static const std::regex flightName("[rg]01[01][0-3]");
  for (int map : mapNumbers()) {
    const std::string folder = mapFolder(map);
    for (const auto& type : missionTypes(map)) {
      SCOPED_TRACE(folder + type.name);
      const int version = templateVersion(map, type.number);
      std::map<std::string, Record> slots;
      // Each row holds a key, the ground block's first line and count, the air block's first line
      // and count, and the template file name.
      for (const Record& r : records(folder + std::to_string(type.number) + "_flightassign.ini", "TIIIIT"))
        EXPECT_TRUE(slots.emplace(r[0], r).second) << r[0] << " twice";
      // There are 2 players, 2 sides, 4 kinds and 4 flights, which gives 64 slots.
      EXPECT_EQ(slots.size(), 64u);

      std::map<std::string, std::vector<std::string>> templates;
      // Lines of a slot's block: ground block (true) or air block (false).
      auto block = [&](const Record& r, bool ground) {
        // Templates are cached by name, so each file is read once per mission type.
        auto& tmpl = templates[r[5]];
        if (tmpl.empty()) tmpl = lines(folder + r[5] + ".ini");
        const int first = ToInt(r[ground ? 1 : 3]);
        const int count = ToInt(r[ground ? 2 : 4]);
        std::vector<std::string> out;
        EXPECT_TRUE(first >= 1 && count >= 2 && first + count - 1 <= static_cast<int>(tmpl.size())) << r[0];
        // The loop also stops at the end of the template, so an out-of-range block yields fewer
        // lines after its failed check instead of reading past the vector.
        for (int i = first; i < first + count && i <= static_cast<int>(tmpl.size()); ++i) out.push_back(tmpl[i - 1]);
        return out;
      };
      // Waypoints an air-started flight writes: a target's index counts them from 0.
      auto airWaypoints = [&](const std::string& key) {
        // A missing slot counts 0 waypoints, so any target index aimed at it fails the check
        // below.
        int n = 0;
        if (const auto slot = slots.find(key); slot != slots.end())
          for (const std::string& line : block(slot->second, false)) n += line != "VXNOTHING";
        return n;
      };

      for (const char* player : kSides)
        for (const char* side : kSides)
          for (const char* kind : kKinds)
            for (int f = 1; f <= 4; ++f) {
              // The side comes first and the player last; for example "BlueGliderBaseRed4".
              const std::string key = side + std::string(kind) + player + std::to_string(f);
              SCOPED_TRACE(key);
              ASSERT_TRUE(slots.count(key));
              const Record& r = slots.at(key);
              ASSERT_TRUE(exists(folder + r[5] + ".ini")) << r[5];
              for (bool ground : {true, false}) {
                const auto route = block(r, ground);
                // Blocks shorter than two lines carry no route to check.
                if (route.size() < 2) continue;
                // The first line is never a placeholder, and the line after the take-off (the
                // first line of an air start) has no target: a leading flight appends one there.
                ASSERT_NE(route[0], "VXNOTHING");
                const Waypoint first = waypoint(route[0], version, f);
                if (ground) {
                  EXPECT_EQ(first.kind, "TAKEOFF") << route[0];
                  ASSERT_NE(route[1], "VXNOTHING");
                  const Waypoint next = waypoint(route[1], version, f);
                  EXPECT_EQ(next.kind, "NORMFLY") << route[1];
                  EXPECT_EQ(next.fields.size(), 5u) << route[1];
                } else {
                  EXPECT_EQ(first.kind, "NORMFLY") << route[0];
                  EXPECT_EQ(first.fields.size(), 5u) << route[0];
                }
                // Holds the last real line, so that placeholders at the end do not hide a missing
                // landing.
                std::string last;
                for (const std::string& line : route) {
                  if (line == "VXNOTHING") continue;
                  last = line;
                  const Waypoint w = waypoint(line, version, f);
                  // Only seven-field lines name a target, so the other lines need nothing more.
                  if (w.fields.size() != 7) continue;
                  if (w.kind == "TAKEOFF") {
                    // A towed glider or a drone leaves with its tug or carrier.
                    EXPECT_EQ(std::string(kind), "GliderBase") << line;
                    // Red flight 2 must give "r0101 0".
                    EXPECT_EQ(w.fields[5] + " " + w.fields[6], templateFlight(side, f) + " 0") << line;
                  } else if (w.kind == "NORMFLY") {
                    ASSERT_TRUE(std::regex_match(w.fields[5], flightName)) << line;
                    // For example, "g0102" names Blue with index 2, that is, flight 3.
                    const std::string targetSide = w.fields[5][0] == 'r' ? "Red" : "Blue";
                    const int targetFlight = w.fields[5][4] - '0' + 1;
                    // The target is looked up as the plain slot of the same player, and the index
                    // must fall inside its air waypoints.
                    EXPECT_LT(ToInt(w.fields[6]), airWaypoints(targetSide + player + std::to_string(targetFlight)))
                        << line;
                  } else {
                    // Any other seven-field line must be a ground attack; a seven-field landing
                    // fails here.
                    EXPECT_EQ(w.kind, "GATTACK") << "a landing names no target: " << line;
                  }
                }
                // If every line was a placeholder, last stays empty and the comparison fails.
                EXPECT_EQ(last.compare(0, 9, "  LANDING"), 0) << "the route ends with a landing: " << last;
              }
              // Take-off and landing of the slot are the slot's bases, the same in both blocks.
              const auto ground = block(r, true);
              const auto air = block(r, false);
              if (!ground.empty() && !air.empty()) {
                // Both blocks must end on the same landing line.
                EXPECT_EQ(ground.back(), air.back());
              }
            }
    }
  }
}

// Checks that the shipped data exercises each branch of the flight writer at least once across all
// maps.
TEST_F(Maps, EveryRoadOfTheFlightWriterIsUsed) {
  std::set<int> versions;
  bool fallbackMap = false, carrierMap = false, typeBases = false, ownAttackDefaults = false;
  bool ownInstructions = false, sharedInstructions = false;
  for (int map : mapNumbers()) {
    const std::string folder = mapFolder(map);
    // Per map, these start true and must hold for every mission type of that map.
    bool always = true, forces = true;
    for (const auto& type : missionTypes(map)) {
      const std::string t = std::to_string(type.number);
      versions.insert(templateVersion(map, type.number));
      const bool hasAlways = !names(folder + t + "_always*.ini").empty();
      const bool hasForce = !names(folder + t + "_force*.ini").empty();
      // A type counts toward the fallback case only when it has an _always file and no _force
      // file.
      always = always && hasAlways && !hasForce;
      forces = forces && hasForce;
      typeBases = typeBases || exists(folder + t + "_baseassign.ini");
      ownAttackDefaults = ownAttackDefaults || exists(folder + t + "_attackDefaults.ini");
    }
    fallbackMap = fallbackMap || always;     // carrier starts fall back to runway and air starts
    carrierMap = carrierMap || forces;       // carrier starts stay, on the force files' carriers
    (exists(folder + "instructions.ini") ? ownInstructions : sharedInstructions) = true;
  }
  // Some mission type must use each of the template versions 0 to 3.
  EXPECT_EQ(versions, (std::set<int>{0, 1, 2, 3}));
  EXPECT_TRUE(fallbackMap);
  EXPECT_TRUE(carrierMap);
  EXPECT_TRUE(typeBases);
  EXPECT_TRUE(ownAttackDefaults);
  EXPECT_TRUE(ownInstructions);
  EXPECT_TRUE(sharedInstructions);
}

} // namespace
