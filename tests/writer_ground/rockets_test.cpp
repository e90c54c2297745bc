// The [Rocket] lines: the launch sites the rockets editor enables, their names, armies, timing,
// clones in rings and targets on the opposing flights' bases, the site file and its fallbacks,
// and the editor's target choices that come back whatever happened. The rocket writer is run on
// files of its own, on the first map's patrol mission and its shipped flight slots.
#include "app/editors/flight/frmRockets.h"
#include "app/writer/ground/rockets.h"
#include "tests/writer_ground/ground_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

using namespace ground_test;

// Eight sites; line 4 × g + p + 1 is position p + 1 of group g.
std::string siteFile(const char* tag) {
  std::string lines;
  for (int n = 1; n <= 8; ++n)
    lines += "  s" + std::to_string(n) + " Fi103_V1_ramp 9 " + std::to_string(1000 * n) + ".5 " +
             std::to_string(2000 * n) + ".25 360.00 1.0 3 20.0 7" + tag + " 8" + tag + "\r\n";
  return lines;
}

class Rockets : public GroundTest {
public:
  app::frmRockets& editor() { return program.form<app::frmRockets>(); }

  // Group g enabled at the given positions (1-4), its type, clones, spacing, timing and target.
  void group(int g, std::initializer_list<int> positions, int clones = 0, int target = 0, const char* x = "150",
             const char* y = "150") {
    app::frmRockets& rk = editor();
    rk.chkEnable(g).setValue(1);
    for (int p = 1; p <= 4; ++p) rk.chkpos(4 * g + p - 1).setValue(0);
    for (int p : positions) rk.chkpos(4 * g + p - 1).setValue(1);
    rk.cmbType(g).setListIndex(0);
    rk.cmbCloneNo(g).setListIndex(clones);
    rk.cmbX(g).setText(x);
    rk.cmbY(g).setText(y);
    rk.cmbDelay(g).setText("5");
    rk.cmbInterval(g).setText("4");
    rk.cmbNumber(g).setText("3");
    rk.cmbTarget(g).setListIndex(target);
  }

protected:
  Lines rocketLines() {
    const std::string path = staging() + "rockets.mis";
    {
      files::TextOutput out(path);
      app::mwWriteRocket(StepCreation(program), request(), out);
      out.close();
    }
    return stagedLines("rockets.mis");
  }

  void SetUp() override {
    GroundTest::SetUp();
    settings(1, 0, true, 1, 0, true, false);   // Kuban, patrol (mission type 1), red player
    editor().chkEnable(0).setValue(0);
    editor().chkEnable(1).setValue(0);
  }
};

TEST_F(Rockets, SitesClonesAndTargets) {
  writeData("map1\\1_rocket.ini", siteFile(""));
  struct Case {
    const char* what;
    std::function<void(Rockets&)> set;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"both groups off", [](Rockets&) {}, {}},
      {"red positions 1 and 3 with two clones",
       [](Rockets& t) { t.group(0, {1, 3}, 2); },
       {"  0_ori Fi103_V1_ramp 1 1000.5 2000.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_1 Fi103_V1_ramp 1 1150.5 2150.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_2 Fi103_V1_ramp 1 850.5 2150.25 360.00 5.0 3 4.0 7 8",
        "  2_ori Fi103_V1_ramp 1 3000.5 6000.25 360.00 5.0 3 4.0 7 8",
        "  2_cln_1 Fi103_V1_ramp 1 3150.5 6150.25 360.00 5.0 3 4.0 7 8",
        "  2_cln_2 Fi103_V1_ramp 1 2850.5 6150.25 360.00 5.0 3 4.0 7 8"}},
      {"blue position 4 is line 8", [](Rockets& t) { t.group(1, {4}); },
       {"  7_ori Fi103_V1_ramp 2 8000.5 16000.25 360.00 5.0 3 4.0 7 8"}},
      {"clone 9 lies in the second ring", [](Rockets& t) { t.group(0, {1}, 9, 0, "100", "50"); },
       {"  0_ori Fi103_V1_ramp 1 1000.5 2000.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_1 Fi103_V1_ramp 1 1100.5 2050.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_2 Fi103_V1_ramp 1 900.5 2050.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_3 Fi103_V1_ramp 1 900.5 1950.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_4 Fi103_V1_ramp 1 1100.5 1950.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_5 Fi103_V1_ramp 1 1100.5 2000.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_6 Fi103_V1_ramp 1 1000.5 2050.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_7 Fi103_V1_ramp 1 900.5 2000.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_8 Fi103_V1_ramp 1 1000.5 1950.25 360.00 5.0 3 4.0 7 8",
        "  0_cln_9 Fi103_V1_ramp 1 1200.5 2100.25 360.00 5.0 3 4.0 7 8"}},
      // The shipped patrol slots: red flight 2 lands at base 1, the blue seaplane flight 1 leaves
      // base 10.
      {"blue position 2 at the landing base of red flight 2", [](Rockets& t) { t.group(1, {2}, 0, 2); },
       {"  5_ori Fi103_V1_ramp 2 6000.5 12000.25 360.00 5.0 3 4.0 109977.00 100390.00"}},
      {"red position 1 at the take-off of blue seaplane flight 1", [](Rockets& t) { t.group(0, {1}, 0, 3); },
       {"  0_ori Fi103_V1_ramp 1 1000.5 2000.25 360.00 5.0 3 4.0 63397.72 127796.30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    editor().chkEnable(0).setValue(0);
    editor().chkEnable(1).setValue(0);
    c.set(*this);
    EXPECT_EQ(rocketLines(), c.lines);
    EXPECT_TRUE(fx.dialogs.shown().empty());
  }
  EXPECT_EQ(app::GetFlightAssignKey(request(), 1, 1, 2), "RedRed2");
  EXPECT_EQ(app::GetFlightAssignKey(request(), 0, 0, 3), "BlueSeaRed1");
  EXPECT_EQ(app::GetFlightAssignKey(request(), 0, 0, 0), "");
}

// The site file: the mission type's, a blue player's own, else the map-wide ones.
TEST_F(Rockets, SiteFileAndFallbacks) {
  struct Case {
    const char* what;
    bool red;
    std::vector<const char*> files;   // written with their own target tag
    const char* tag;
  } cases[] = {
      {"the mission type's file", true, {"1_rocket.ini", "1_rocketBlue.ini", "0_rocket.ini"}, "1_rocket.ini"},
      {"a blue player's own file", false, {"1_rocket.ini", "1_rocketBlue.ini", "0_rocketBlue.ini"}, "1_rocketBlue.ini"},
      {"a blue player's map-wide file", false, {"0_rocket.ini", "0_rocketBlue.ini"}, "0_rocketBlue.ini"},
      {"the map-wide file", true, {"0_rocket.ini", "0_rocketBlue.ini"}, "0_rocket.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* name : {"1_rocket.ini", "1_rocketBlue.ini", "0_rocket.ini", "0_rocketBlue.ini"})
      std::filesystem::remove(testing_support::ProgramFixture::hostOf(data(std::string("map1\\") + name)));
    for (const char* name : c.files) writeData(std::string("map1\\") + name, siteFile(name));
    (c.red ? main->optRed : main->optBlue).setValue(true);
    group(0, {1});
    const Lines lines = rocketLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2 * std::string(c.tag).size() - 3),
              std::string("7") + c.tag + " 8" + c.tag);
  }
}

// Without the flight slots only the lines that aim at a flight are left out, with one box; a
// failure shows the box; random target picks never stay in the editor.
TEST_F(Rockets, FailuresAndTheEditorsChoices) {
  writeData("map1\\1_rocket.ini", siteFile(""));
  const std::string box = "Error: Main->mwWriteRocket";
  std::filesystem::rename(testing_support::ProgramFixture::hostOf(data("map1\\1_flightassign.ini")),
                          testing_support::ProgramFixture::hostOf(data("map1\\away.ini")));
  group(0, {1, 2});
  group(1, {1}, 0, 1);
  fx.dialogs.ok(box);
  EXPECT_EQ(rocketLines(), (Lines{"  0_ori Fi103_V1_ramp 1 1000.5 2000.25 360.00 5.0 3 4.0 7 8",
                                  "  1_ori Fi103_V1_ramp 1 2000.5 4000.25 360.00 5.0 3 4.0 7 8"}));
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  // The box says which file is missing.
  EXPECT_NE(fx.dialogs.last().text.find("1_flightassign.ini"), std::string::npos) << fx.dialogs.last().text;
  std::filesystem::rename(testing_support::ProgramFixture::hostOf(data("map1\\away.ini")),
                          testing_support::ProgramFixture::hostOf(data("map1\\1_flightassign.ini")));

  // Random targets: the picks go back; on a site line too short for a target as well.
  editor().chkEnable(1).setValue(0);
  group(0, {1}, 1, 0);
  editor().chkRandTarget(0).setValue(1);
  fx.scripted.push(0.5);   // target 2 for the site: the blue flight 1's landing base
  fx.scripted.push(0.0);   // target 0 for its clone: the site's own target
  fx.scripted.push(0.5);   // target 2 for the second clone
  fx.scripted.push(0.0);   // and 0 again for the third
  editor().cmbCloneNo(0).setListIndex(3);
  const Lines lines = rocketLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "  0_ori Fi103_V1_ramp 1 1000.5 2000.25 360.00 5.0 3 4.0 106525.00 132716.00");
  EXPECT_EQ(lines[1], "  0_cln_1 Fi103_V1_ramp 1 1150.5 2150.25 360.00 5.0 3 4.0 7 8");
  EXPECT_EQ(lines[2], "  0_cln_2 Fi103_V1_ramp 1 850.5 2150.25 360.00 5.0 3 4.0 106525.00 132716.00");
  EXPECT_EQ(lines[3], "  0_cln_3 Fi103_V1_ramp 1 850.5 1850.25 360.00 5.0 3 4.0 7 8");
  EXPECT_EQ(editor().cmbTarget(0).ListIndex(), 0);
  editor().cmbCloneNo(0).setListIndex(1);

  // A site line too short for a target: the box names the file and the line.
  writeData("map1\\1_rocket.ini", "  s1 Fi103_V1_ramp 9 1000.5 2000.25 360.00 1.0 3 20.0\r\n");
  fx.scripted.push(0.5);
  fx.dialogs.ok(box);
  EXPECT_EQ(rocketLines(), Lines{});
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(fx.dialogs.last().text, box + "\r\n\r\nline 1 of '" + fx.shown(data("map1\\1_rocket.ini")) +
                                        "' has 9 fields; a launch site line needs 11 when it aims at a flight.");
  EXPECT_EQ(editor().cmbTarget(0).ListIndex(), 0);
  editor().chkRandTarget(0).setValue(0);
}

} // namespace

namespace {

// A creation whose rocket lines failed shows one box for its three files, naming the site file
// and the line, and no success text; nothing of it is staged or reaches the game.
TEST_F(Rockets, ACreationWhoseRocketLinesFailedIsNotMade) {
  flights(twoFlights());
  group(0, {1});
  group(1, {4});
  // Line 8 of the file is the blue group's fourth site.
  writeData("map1\\1_rocket.ini", [] {
    std::string lines = siteFile("");
    lines.resize(lines.rfind("  s8"));
    return lines + "  s8 Fi103_V1_ramp 9 1000.5 2000.25 360.00\r\n";
  }());
  const std::string box = "The mission was NOT created.\r\n\r\nError: Main->mwWriteRocket\r\n\r\nline 8 of '" +
                          fx.shown(data("map1\\1_rocket.ini")) + "' has 6 fields; a launch site line needs 9.";
  fx.dialogs.ok(box);
  main->cmdMakeMission.Press();
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, box);
  EXPECT_TRUE(helpTexts.empty());
  for (const char* name : {app::kSingleMissionFile, app::kCoopMissionFile, app::kDogfightMissionFile}) {
    EXPECT_EQ(staged(name), "") << name;
    EXPECT_FALSE(std::filesystem::exists(stagedPath(std::string(name) + ".new"))) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(fx.gameDir / "Missions"));

  // Mended, the same set-up is created.
  writeData("map1\\1_rocket.ini", siteFile(""));
  main->cmdMakeMission.Press();
  ASSERT_EQ(helpTexts.size(), 1u);
  EXPECT_EQ(helpTexts[0].rfind("The mission was successfully created.", 0), 0u);
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

} // namespace
