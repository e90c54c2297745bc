#pragma once
// The flight editor in a temporary program folder, with the main window's flight grid beside
// it and a small aircraft, weapons and unit catalogue whose every entry the tests know.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/frmMain.h"
#include "tests/support/program_fixture.h"

namespace flight_test {

// Aircraft: name, class, weapons file, default red unit, default blue unit, first loadout,
// number of loadouts.
inline const char* const kAircraft =
    "\"(F) P-40 E (1941)\",\"P_40E\",\"normal\",2,0,1,3\r\n"
    "\"(F) A6M2 (1940)\",\"A6M2\",\"normal\",0,3,4,2\r\n"
    "\"Carrier Plane (Carrier)\",\"CP\",\"normal\",1,1,6,1\r\n"
    "\"V-1 (Special)\",\"V1\",\"special\",1,1,1,2\r\n"
    "\"Drone X (Drone)\",\"DX\",\"normal\",1,1,6,1\r\n"
    "\"Remote R (Remote)\",\"RR\",\"special\",1,1,3,1\r\n"
    "\"Sea S (Seaplane)\",\"SS\",\"normal\",1,1,6,1\r\n"
    "\"Glider G (Glider)\",\"GG\",\"normal\",0,0,6,1\r\n";
inline const char* const kWeapons =
    "\"Default\",\"a\"\r\n\"2x500lb\",\"b\"\r\n\"6x100lb\",\"c\"\r\n"
    "\"Default\",\"d\"\r\n\"2x60kg\",\"e\"\r\n\"Default\",\"f\"\r\n";
inline const char* const kSpecialWeapons =
    "\"Warhead\",\"a\",\"b\"\r\n\"Empty\",\"c\",\"d\"\r\n\"Remote Default\",\"e\",\"f\"\r\n";
// The red column ends on record 4, the blue one on record 5.
inline const char* const kRegiments =
    "\"[US] USA (No Unit)\",\"r1\",\"[Ja] Japan (No Unit)\",\"b1\",\"x\",\"y\"\r\n"
    "\"[US] 8th FG\",\"r2\",\"[Ja] 201 Kokutai\",\"b2\",\"x\",\"y\"\r\n"
    "\"[GB] No. 1 Sqn\",\"r3\",\"[De] JG 52\",\"b3\",\"x\",\"y\"\r\n"
    "\"0\",\"0\",\"[It] 4 Stormo\",\"b4\",\"x\",\"y\"\r\n"
    "\"[RU] 5 GIAP\",\"r5\",\"0\",\"0\",\"x\",\"y\"\r\n";
inline const char* const kCountryRed = "[US] United States\r\n[GB] Great Britain\r\n[RU] Soviet Union\r\n";
inline const char* const kCountryBlue = "[Ja] Japan\r\n[De] Germany\r\n[It] Italy\r\n";
inline const char* const kCraftJump = "P - Pacific\r\nS - Specials\r\nG - Gliders\r\n";
inline const char* const kCraftJumpVal = "0\r\n3\r\n7\r\n";

enum Aircraft { P40, A6M2, Carrier, Special, Drone, Remote, Seaplane, Glider };

// Writes a file of a program's data folder, or removes it when bytes is null.
inline void writeData(testing_support::ProgramFixture& program, const std::string& name, const char* bytes) {
  std::filesystem::path file = testing_support::ProgramFixture::hostOf(program.dataFolder + name);
  if (!bytes) {
    std::filesystem::remove(file);
    return;
  }
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The main window's side colours, as its army rules set them: rows 1 to 4 the player's side,
// 5 to 8 the other side. Row 1 is left the current flight row.
inline void paintSides(app::Program& program, bool playerRed = true) {
  app::frmMain& main = program.form<app::frmMain>();
  for (int row = 1; row <= 8; ++row) {
    main.flxVXMB.setRow(row);
    main.flxVXMB.setCol(0);
    main.flxVXMB.setCellBackColor((row <= 4) == playerRed ? ui::kRed : ui::kBlue);
  }
  main.flxVXMB.setRow(1);
  main.optRed.setValue(playerRed);
  main.optBlue.setValue(!playerRed);
}

// The editors as the start-up loads them: the flight editor, then the advanced features
// window, whose Load chooses aircraft 0 and 1 of the flight editor.
inline app::frmFlight& loadEditors(app::Program& program) {
  app::frmFlight& flight = program.form<app::frmFlight>();
  program.form<app::frmSkin>();
  return flight;
}

// A program whose data folder holds the small catalogue in place of the shipped one.
struct CataloguedProgram {
  CataloguedProgram() {
    fx.setFolders();
    writeData(fx, "fd_Aircraft.ini", kAircraft);
    writeData(fx, "fd_Weapons.ini", kWeapons);
    writeData(fx, "fd_SpecialWeapons.ini", kSpecialWeapons);
    writeData(fx, "fd_Regiments.ini", kRegiments);
    writeData(fx, "fd_countryred.ini", kCountryRed);
    writeData(fx, "fd_countryblue.ini", kCountryBlue);
    writeData(fx, "fd_craftjump.ini", kCraftJump);
    writeData(fx, "fd_craftjumpval.ini", kCraftJumpVal);
  }
  void sides(bool playerRed = true) { paintSides(fx.program(), playerRed); }
  testing_support::ProgramFixture fx;
};

class FlightTest : public ::testing::Test {
protected:
  void data(const std::string& name, const char* bytes) { writeData(fx, name, bytes); }
  std::string dataPath(const std::string& name) const { return fx.dataFolder + name; }
  app::frmMain& main() { return p.form<app::frmMain>(); }
  app::frmFlight& flight() { return p.form<app::frmFlight>(); }
  void sides(bool playerRed = true) { program.sides(playerRed); }
  // Makes row the current flight row.
  void editRow(int row) { main().flxVXMB.setRow(row); }
  void setUnitCells(int row, const std::string& unit, const std::string& squadron, const std::string& flightNo) {
    ui::Grid& grid = main().flxVXMB;
    grid.setTextMatrix(row, app::kGridUnit, unit);
    grid.setTextMatrix(row, app::kGridSquadron, squadron);
    grid.setTextMatrix(row, app::kGridFlight, flightNo);
  }

  CataloguedProgram program;
  testing_support::ProgramFixture& fx = program.fx;
  app::Program& p = fx.program();
};

} // namespace flight_test
