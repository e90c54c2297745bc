#pragma once
// Helpers of the shell's tests: a started program on a temporary program folder, and the few
// data files the start-up reads, written small where a test needs its own.
#include <string>
#include <utility>

#include "app/shell/frmMain.h"
#include "app/shell/startup.h"
#include "tests/support/program_fixture.h"

namespace shell_test {

// Writes a file below the program's data folder.
inline void writeData(testing_support::ProgramFixture& fx, const std::string& relative, const std::string& bytes) {
  fx.root.write("prog/ini/" ALDEV_DATA_VERSION "/main/" + relative, bytes);
}
// Writes a file below the ini folder.
inline void writeIni(testing_support::ProgramFixture& fx, const std::string& relative, const std::string& bytes) {
  fx.root.write("prog/ini/" + relative, bytes);
}

// Two small maps: "Alpha" (map folder 3) and "Beta" (map folder 7), with their mission types,
// numbered 21 to 25 so that no shipped attack-defaults file applies to them.
inline void writeSmallMaps(testing_support::ProgramFixture& fx) {
  writeData(fx, "Map.ini", "Alpha\r\nBeta\r\n");
  writeData(fx, "trans_MapNo.ini", "3\r\n7\r\n");
  writeData(fx, "map3/MissionType.ini", "Air Combat\r\nRecon Flight\r\nAttack Enemy Base\r\nField Battle\r\n");
  writeData(fx, "map3/trans_mission.ini", "21\r\n22\r\n23\r\n24\r\n");
  writeData(fx, "map7/MissionType.ini", "Sea/River Attack\r\nAir Combat\r\nRecon Flight\r\nAttack Enemy Base\r\n");
  writeData(fx, "map7/trans_mission.ini", "25\r\n21\r\n22\r\n23\r\n");
}

// An attack-defaults file of eight rows, each air and ground method as "a,g" (quoted as shipped).
inline std::string attackDefaults(const std::string& rows) {
  std::string out;
  std::size_t start = 0;
  while (start < rows.size()) {
    std::size_t end = rows.find(' ', start);
    if (end == std::string::npos) end = rows.size();
    const std::string row = rows.substr(start, end - start);
    const std::size_t comma = row.find(',');
    out += "\"" + row.substr(0, comma) + "\",\"" + row.substr(comma + 1) + "\"\r\n";
    start = end + 1;
  }
  return out;
}

// A user's action, run as the host runs every event.
template <class Action>
void userEvent(app::Program& program, Action&& action) {
  ui::guardEvent(program, std::forward<Action>(action));
}

// Runs the start-up as the program does.
inline app::frmMain* start(testing_support::ProgramFixture& fx) {
  app::Main(fx.program());
  return fx.program().loaded<app::frmMain>();
}

} // namespace shell_test
