#pragma once
// The advanced features window on the shipped data folder, beside the main window and the flight
// editor, with a small game folder whose pictures every test knows:
//   PaintSchemes\Pilots\   Ace, Kid
//   PaintSchemes\Noseart\  Betty, Lucky
//   PaintSchemes\Skins\P-40E\           Desert, Olive      (P-40 E may carry nose art)
//   PaintSchemes\Skins\LaGG-3series66\  Void, void         (only void skins)
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/frmMain.h"
#include "tests/editors_flight/flight_fixture.h"
#include "tests/editors_skin/skin_files.h"
#include "tests/support/program_fixture.h"

namespace skin_test {

// The position of an aircraft in the shipped aircraft list.
inline int ShippedPosition(const testing_support::ProgramFixture& fx, const std::string& name) {
  std::ifstream in(testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Aircraft.ini"), std::ios::binary);
  int position = 0;
  for (std::string line; std::getline(in, line); ++position)
    if (line.rfind("\"" + name + "\",", 0) == 0) return position;
  ADD_FAILURE() << name << " is not in the shipped aircraft list";
  return -1;
}

using Items = std::vector<std::string>;
inline const Items kPilots{"Default", "Ace", "Kid"};
inline const Items kNoseArt{"Default", "Betty", "Lucky"};
inline const Items kP40Skins{"Default", "Desert", "Olive"};

// The four aircraft's values of one kind.
inline Items texts(const ui::ControlArray<ui::ComboBox>& lists) {
  Items all;
  for (int k = 0; k < 4; ++k) all.push_back(lists(k).Text());
  return all;
}
inline std::vector<int> values(const ui::ControlArray<ui::CheckBox>& boxes) {
  std::vector<int> all;
  for (int k = 0; k < 4; ++k) all.push_back(boxes(k).Value());
  return all;
}
inline std::vector<int> indexes(const ui::ControlArray<ui::ComboBox>& lists) {
  std::vector<int> all;
  for (int k = 0; k < 4; ++k) all.push_back(lists(k).ListIndex());
  return all;
}
inline std::vector<bool> warnings(const app::frmSkin& s) {
  std::vector<bool> all;
  for (int k = 0; k < 4; ++k) all.push_back(s.lblNoNose(k).Visible());
  return all;
}

class SkinTest : public ::testing::Test {
protected:
  explicit SkinTest(bool pictures = true) {
    fx.setFolders();
    kLaGG = ShippedPosition(fx, "(F) LaGG-3 Series 66 (1942)");
    kP40 = ShippedPosition(fx, "(F) P-40 E (1941)");
    kA6M2 = ShippedPosition(fx, "(F) A6M2 (1940)");
    if (pictures) {
      for (const char* name : {"Pilots/Ace", "Pilots/Kid", "Noseart/Betty", "Noseart/Lucky", "Skins/P-40E/Desert",
                               "Skins/P-40E/Olive", "Skins/LaGG-3series66/Void", "Skins/LaGG-3series66/void"})
        game(std::string("PaintSchemes/") + name + ".bmp", bitmap(40, 90, 160));
    }
    flight_test::paintSides(p);
  }

  void data(const std::string& name, const char* bytes) { flight_test::writeData(fx, name, bytes); }
  void game(const std::string& name, const std::string& bytes) { put(fx.gameDir / name, bytes); }
  std::string picture(const std::string& relative) const { return fx.gameFolder + relative; }

  app::frmMain& main() { return p.form<app::frmMain>(); }
  app::frmFlight& flight() { return p.form<app::frmFlight>(); }
  app::frmSkin& skin() { return p.form<app::frmSkin>(); }

  // The flight editor's aircraft choice (also of the aircraft it has, for the current row's
  // side); it resets this window for the aircraft.
  void chooseAircraft(int index) {
    skin();
    flight().cmbAircraft.setListIndex(index);
    flight().cmdPlaneClick.Press();
  }
  void chooseUnit(const std::string& unit) { flight().cmbRegiment.setText(unit); }

  // The current flight row, and its advanced grid cells.
  void editRow(int row) { main().flxVXMB.setRow(row); }
  void setCells(int row, const std::vector<std::pair<int, std::string>>& cells) {
    for (const auto& [col, text] : cells) main().flx3.setTextMatrix(row, col, text);
  }
  // A fresh row, as the main window's defaults write it.
  void freshRow(int row) {
    setCells(row, {{1, "0"}});
    for (int k = 0; k < 4; ++k)
      setCells(row, {{2 + 4 * k, "Average"}, {3 + 4 * k, "Default"}, {4 + 4 * k, "Default"}, {5 + 4 * k, "1"}});
    for (int col = 18; col <= 23; ++col) setCells(row, {{col, "0"}});
    for (int col = 24; col <= 27; ++col) setCells(row, {{col, "Default"}});
  }
  std::string cell(int row, int col) { return main().flx3.TextMatrix(row, col); }

  testing_support::ProgramFixture fx{{.scriptedRandom = true}};
  app::Program& p = fx.program();
  // Aircraft of the shipped list; the second, LaGG-3, is the one the window's Load leaves chosen.
  int kLaGG = -1;   // skin folder "LaGG-3series66", no nose art
  int kP40 = -1;    // skin folder "P-40E", nose art
  int kA6M2 = -1;   // skin folder "A6M2" (not in the game folder), no nose art
};

} // namespace skin_test
