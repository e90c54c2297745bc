#pragma once
// Helpers of the set-up file's tests: a started program on the shipped data, the data folder's
// files, and a set-up that differs from the start-up's in every kind of line.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/briefing/frmBrief.h"
#include "app/common/flightgrid.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/shell/frmMain.h"
#include "tests/doubles/scripted_dialogs.h"
#include "tests/shell/shell_support.h"
#include "tests/support/build_paths.h"
#include "tests/support/tempdir.h"

namespace setup_test {

namespace fs = std::filesystem;

// A set-up that differs from the start-up's in every kind of line, as the writer wrote it.
inline fs::path golden() { return testing_support::SourceFolder() / "tests/setupfile/golden/everything.vxmg"; }

// The lines of a set-up file's bytes (each ended by CR LF), and lines back into bytes.
inline std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = bytes.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(bytes.substr(start, at - start));
  EXPECT_EQ(start, bytes.size()) << "the last line ends with CR LF";
  return lines;
}
inline std::string bytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// A user's action; a box that no script answered fails the test with its text.
template <class Action>
void userAction(app::Program& program, Action&& action) {
  try {
    shell_test::userEvent(program, std::forward<Action>(action));
  } catch (const ui::ScriptError& error) {
    FAIL() << error.what;
  }
}

class StartedProgram : public ::testing::Test {
protected:
  testing_support::ProgramFixture fx;
  app::Program& p = fx.program();
  app::frmMain* main = nullptr;

  void SetUp() override {
    main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(fx.dialogs.shown().empty());
  }

  fs::path data(const std::string& name) const {
    return fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / name;
  }
  static std::string read(const fs::path& file) { return testing_support::TempDir::read(file); }

  void save() {
    userAction(p, [&] { main->mnuFileSave.userClick(); });
  }
  // File > Save into a file below the temporary folder (its folder made); returns its path.
  fs::path saveAs(const std::string& relative) {
    const fs::path file = fx.root.path() / relative;
    fs::create_directories(file.parent_path());
    fx.dialogs.chooseFile(file.string());
    save();
    return file;
  }
};

// A set-up that differs from the start-up's in every kind of line: the blue side, flight cells,
// packed lines with either box, numbers, the title, boxes, the clone and advanced grids, the
// flight separation, the winning condition, a briefing of two paragraphs and its date, and
// both editors in custom mode.
inline void changeEverything(app::Program& p, app::frmMain& m) {
  userAction(p, [&] {
    m.optBlue.setValue(true);
    m.flxVXMB.setTextMatrix(1, app::kGridPlanes, "4");
    m.flxVXMB.setTextMatrix(2, app::kGridPlanes, "3");
    m.flxVXMB.setTextMatrix(3, app::kGridClones, "2");
    m.flxVXMB.setTextMatrix(8, app::kGridStart, "7");
    m.cmbPlayPosition.setListIndex(1);
    m.cmbHeight.setText("2500");
    m.cmbAdvantage.setListIndex(2);
    m.cmbWeather.setText("Rain/Snow");
    m.cmbHour.setText("09");
    m.chkNoLoad.setValue(1);
    m.cmbMinute.setText("45");
    m.chkFreezeTime.setValue(0);
    m.chkAirfield.setValue(1);
    m.chkNPF.setValue(1);
    m.chkTargets.setValue(0);
    m.chkNPE.setValue(1);
    m.chkAAA.setValue(1);
    m.chkNoRule.setValue(0);
    m.chkBases.setValue(0);
    m.chkTargetLanding.setValue(0);
    m.cmbClouds.setText("700");
    m.cmbAltitudeFactor.setText("150");
    m.cmbSpeed.setText("425");
    m.chkCameras.setValue(1);
    m.chkMatch.setValue(0);
    m.chkBaseVehicles.setValue(0);
    m.chkMatch2.setValue(1);
    m.chkMobilAAA.setValue(1);
    m.lblMissionName.setCaption("Dawn over the Kuban");
    m.chkScene.setValue(1);
    m.chkFront.setValue(1);
    m.chkAll.setValue(1);
    m.chkDense.setValue(1);
    m.chkBrief.setValue(1);
    m.chkTargets2.setValue(1);
    m.flx2.setTextMatrix(1, app::kCloneX, "300");
    m.flx2.setTextMatrix(5, app::kCloneWaveSkill, "2");
    m.cmbGroundWin.setListIndex(6);
    m.flx3.setTextMatrix(1, app::advSkin(0), "Winter.bmp");
    m.flx3.setTextMatrix(4, app::kAdvSilence, "1");

    app::frmBrief& brief = p.form<app::frmBrief>();
    brief.txtBrief.setText("Escort the bombers to the port.\r\n\r\nExpect fighters over the bay.");
    brief.dtpDate.setValueText("6/2/1944");
    p.form<app::frmFlight>().cmbMuxFltSep.setText("80");

    app::frmArtAI& art = p.form<app::frmArtAI>();
    art.optCustom.setValue(true);
    art.cmdWeak2(0).Press();
    art.cmdStrong(1).Press();
    app::frmGround& ground = p.form<app::frmGround>();
    ground.optCustom.setValue(true);
    ground.cmbT0(0).setListIndex(1);
    ground.cmbT4(1).setListIndex(2);
    ground.cmbT13(0).setListIndex(1);
    ground.cmbCountry(1).setListIndex(1);
  });
}

} // namespace setup_test
