// The set-up file reader: File > Open puts every line back as the user would set it; writing
// what was read gives the same bytes; a damaged or refused file changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/common/flightgrid.h"
#include "app/editors/flight/frmRockets.h"
#include "app/random/frmRandom.h"
#include "app/setupfile/setuplayout.h"
#include "app/setupfile/setupreader.h"
#include "app/setupfile/setupwriter.h"
#include "tests/setupfile/setup_support.h"
#include "tests/support/line_ends.h"
#include "tests/support/window_state.h"

namespace {

using setup_test::StartedProgram;
using setup_test::userAction;
namespace fs = std::filesystem;

constexpr const char* kOpenError =
    "There was an error Opening the Aldevrone Mission Generator File.  This may have happened due to a newer version "
    "of VXMG.  You may be able to ignore this error.";

using setup_test::golden;

class SetupReader : public StartedProgram {
protected:
  // File > Open on a file below the temporary folder.
  void open(const fs::path& file) {
    fx.dialogs.chooseFile(file.string());
    clickOpen();
  }
  void clickOpen() {
    userAction(p, [&] { main->mnuFileOpen.userClick(); });
  }
  fs::path put(const std::string& name, const std::string& bytes) { return fx.root.write(name, bytes); }
  // The whole set-up as the writer sees it.
  std::string setUp() { return setup_test::bytesOf(app::SetupLines(p)); }
  // Every control of every window that reading a set-up sets.
  std::string windows() {
    return testing_support::WindowState(
        p, {"frmMain", "frmFlight", "frmRockets", "frmSkin", "frmArtAI", "frmGround", "frmBrief", "frmRandom"});
  }
};

TEST_F(SetupReader, TheGoldenFileComesBackIntoEveryControlAndWritesTheSameBytes) {
  open(golden());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().text, "Open Aldevrone Mission Data File");
  EXPECT_EQ(main->dlgFile.Filter, "Aldevrone Mission (*.vxmg)|*.vxmg|All Files (*.*)|*.*");
  EXPECT_EQ(main->dlgFile.InitDir, fx.dataFolder + "save");
  EXPECT_EQ(main->mLastSetupFolder, golden().parent_path().string() + "/");
  EXPECT_FALSE(main->mOpeningFile);

  EXPECT_TRUE(main->optBlue.Value());
  EXPECT_EQ(main->cmbHour.Text(), "09");
  EXPECT_EQ(main->chkNoLoad.Value(), 1);
  EXPECT_EQ(main->cmbHeight.Text(), "2500");
  EXPECT_EQ(main->cmbWeather.Text(), "Rain/Snow");
  EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
  EXPECT_EQ(main->flxVXMB.TextMatrix(8, app::kGridStart), "7");
  EXPECT_EQ(main->flx4.TextMatrix(2, app::kCountCol), "3");   // the plane counts follow the rows
  EXPECT_EQ(main->cmbGroundWin.ListIndex(), 6);
  app::frmBrief& brief = p.form<app::frmBrief>();
  EXPECT_EQ(brief.txtBrief.Text(), "Escort the bombers to the port.\r\n\r\nExpect fighters over the bay.");
  EXPECT_EQ(brief.chkAutoHeader.Value(), 1);
  EXPECT_EQ(brief.dtpDate.ValueText(), "6/2/1944");
  EXPECT_EQ(p.form<app::frmFlight>().cmbMuxFltSep.Text(), "80");
  app::frmArtAI& art = p.form<app::frmArtAI>();
  EXPECT_TRUE(art.optCustom.Value());
  EXPECT_EQ(art.cmbSkill(0).Text(), "Rookie");
  EXPECT_EQ(art.flxr.TextMatrix(1, 7), std::to_string(art.cmbSkill(0).ListIndex()));   // committed
  app::frmGround& ground = p.form<app::frmGround>();
  EXPECT_TRUE(ground.optCustom.Value());
  EXPECT_EQ(ground.cmbT0(0).Text(), "Remove");
  EXPECT_EQ(ground.cmbCountry(1).Text(), "[de] Germany");
  EXPECT_EQ(ground.lblYear.Caption(), "1944");

  EXPECT_EQ(setUp(), read(golden()));
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

// Set-ups drawn at random (a seeded choice of every list, box and grid value the file holds,
// and the editors' own Random buttons) read into a fresh program write the same bytes again.
TEST(SetupRoundTrip, RandomSetUpsWriteTheSameBytesAfterReading) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 draw(seed);
    auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    std::string written;
    {
      testing_support::ProgramFixture fx;
      app::frmMain* m = shell_test::start(fx);
      ASSERT_NE(m, nullptr);
      app::Program& p = fx.program();
      userAction(p, [&] {
        if (pick(2)) m->optBlue.setValue(true);
        m->cmbMap.setListIndex(pick(m->cmbMap.ListCount()));
        m->cmbMissionType.setListIndex(pick(m->cmbMissionType.ListCount()));
        for (ui::ComboBox* list : {&m->cmbHour, &m->cmbMinute, &m->cmbWeather, &m->cmbClouds, &m->cmbHeight,
                                   &m->cmbSpeed, &m->cmbAdvantage, &m->cmbAltitudeFactor, &m->cmbGroundWin})
          list->setListIndex(pick(list->ListCount()));
        for (ui::CheckBox* box : {&m->chkNoLoad, &m->chkFreezeTime, &m->chkAirfield, &m->chkNPF, &m->chkTargets,
                                  &m->chkNPE, &m->chkAAA, &m->chkNoRule, &m->chkBases, &m->chkTargetLanding,
                                  &m->chkCameras, &m->chkMatch, &m->chkBaseVehicles, &m->chkMatch2, &m->chkMobilAAA,
                                  &m->chkAllGround, &m->chkEnemyField, &m->chkScene, &m->chkExtra,
                                  &m->chkExtraVehicles, &m->chkGroundTargets, &m->chkFront, &m->chkAll, &m->chkDense,
                                  &m->chkDenseMove, &m->chkBrief, &m->chkTargets2, &m->chkTargets3})
          box->setValue(pick(2));
        m->lblMissionName.setCaption("Set-up " + std::to_string(seed) + (pick(2) ? " at dusk" : ""));
        for (int r = 1; r <= 8; ++r) {
          m->flx2.setTextMatrix(r, app::kCloneX, std::to_string(50 * pick(10)));
          m->flx3.setTextMatrix(r, app::kAdvSilence, std::to_string(pick(2)));
        }
        app::frmBrief& brief = p.form<app::frmBrief>();
        brief.txtBrief.setText(pick(3) ? "Line " + std::to_string(pick(100)) + "\r\nUnit: next" : "");
        brief.dtpDate.setValue({1939 + pick(7), 1 + pick(12), 1 + pick(28)});
        ui::ComboBox& separation = p.form<app::frmFlight>().cmbMuxFltSep;
        separation.setListIndex(pick(separation.ListCount()));
        app::frmArtAI& art = p.form<app::frmArtAI>();
        if (pick(2)) {
          art.optCustom.setValue(true);
          art.cmdRandom(pick(2)).Press();
        }
        app::frmGround& ground = p.form<app::frmGround>();
        if (pick(2)) {
          ground.optCustom.setValue(true);
          ground.cmdRandomAll.Press();
        }
      });
      written = fx.root.write("random.vxmg", "").string();
      ASSERT_TRUE(app::WriteSetupFile(p, written));
      written = testing_support::TempDir::read(written);
    }
    testing_support::ProgramFixture fx;
    app::frmMain* m = shell_test::start(fx);
    ASSERT_NE(m, nullptr);
    const fs::path file = fx.root.write("random.vxmg", written);
    fx.dialogs.chooseFile(file.string());
    userAction(fx.program(), [&] { m->mnuFileOpen.userClick(); });
    const fs::path again = fx.root.path() / "again.vxmg";
    ASSERT_TRUE(app::WriteSetupFile(fx.program(), again.string()));
    EXPECT_EQ(testing_support::TempDir::read(again), written);
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  }
}

TEST_F(SetupReader, TheShippedSampleOpensFromTheSaveFolder) {
  const fs::path sample = data("save") / "Sample - Escort at Dawn.vxmg";
  ASSERT_TRUE(fs::exists(sample));
  open(sample);
  EXPECT_EQ(main->dlgFile.InitDir, fx.dataFolder + "save");
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(main->lblMissionName.Caption(), "Sample: Escort at Dawn");
  EXPECT_EQ(main->cmbMissionType.Text(), "Escort Friendly Flights");
  EXPECT_EQ(main->cmbHour.Text() + ":" + main->cmbMinute.Text(), "06:30");
  EXPECT_EQ(main->cmbWeather.Text(), "Good");
  app::frmBrief& brief = p.form<app::frmBrief>();
  EXPECT_NE(brief.txtBrief.Text().find("home.\r\n\r\nEnemy fighters"), std::string::npos);
  EXPECT_EQ(brief.dtpDate.ValueText(), "4/29/1943");
  EXPECT_EQ(p.form<app::frmGround>().lblYear.Caption(), "1943");
}

TEST_F(SetupReader, AnotherVersionAsksFirstAndCancelChangesNothing) {
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  lines[2] = "FBdata499";
  const fs::path file = put("old.vxmg", setup_test::bytesOf(lines));
  const std::string before = setUp();
  fx.dialogs.chooseFile(file.string()).answer(ui::Answer::Cancel,
                    "The Version of the file you are trying to load is different\r\nthan the current version you are "
                    "using.  If you proceed you\r\nmay not load all supported features of the version, and the\r\nfile "
                    "may not load correctly.\r\n\r\nDo you wish to proceed loading?");
  clickOpen();
  EXPECT_EQ(fx.dialogs.last().title, "Different Version Detected");
  EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  EXPECT_EQ(setUp(), before);
  EXPECT_FALSE(main->mOpeningFile);
  EXPECT_EQ(main->MousePointer(), ui::vbDefault);

  // OK reads it with the same lines; only the version line differs from the golden file.
  fx.dialogs.chooseFile(file.string()).answer(ui::Answer::OK, "The Version of the file");
  clickOpen();
  lines[2] = ALDEV_DATA_VERSION;
  EXPECT_EQ(setUp(), setup_test::bytesOf(lines));
}

TEST_F(SetupReader, ADamagedOrShortFileChangesNothingAndNamesItsLine) {
  const std::vector<std::string> good = setup_test::linesOf(read(golden()));
  // A line with the first occurrence of a text replaced.
  auto with = [](std::string line, const std::string& text, const std::string& by) {
    return line.replace(line.find(text), text.size(), by);
  };
  struct Case {
    int line;                 // 1-based; 0: the file is cut after line 100
    std::string text;
    std::string reason;
  };
  const std::vector<Case> cases{
      {0, "", "line 101: the file ends before it"},
      {4, "Yes", "line 4 holds \"Yes\": it must hold True or False"},
      {96, "5", "line 96 holds \"5\": it must hold an entry of the list of heights followed by \".0\""},
      {103, "7*", "line 103 holds \"7*\": it must hold a box state, with \"*\" after it when the second box is ticked"},
      {113, "x", "line 113 holds \"x\": it must hold a box state: 0, 1 or 2"},
      {146, "0=150/1=2", "line 146 holds \"0=150/1=2\": it must hold one character, or 8 rows of 10 cells"},
      {149, "42", "line 149 holds \"42\": it must hold an entry number of the winning condition's list"},
      {152, "1943/2/30", "line 152 holds \"1943/2/30\": it must hold \"0\" or a date as year/month/day"},
      {154, "0x1*1", "line 154 holds \"0x1*1\": it must hold the artillery and ground editors' choices"},
      {154, "020\\00=00*1", "line 154 holds \"020\\00=00*1\": it must hold the artillery and ground editors' choices"},
      {154, "021*0\\Default", "line 154 holds \"021*0\\Default\": it must hold the artillery and ground editors' choices"},
      // The flights' cells, each as the flight editor stores it.
      {6, "abc", "line 6 holds \"abc\": it must hold an entry of the flight editor's list of aircraft numbers"},
      {6, "99", "line 6 holds \"99\": it must hold an entry of the flight editor's list of aircraft numbers"},
      {6, "-3", "line 6 holds \"-3\": it must hold an entry of the flight editor's list of aircraft numbers"},
      {6, "", "line 6 holds \"\": it must hold an entry of the flight editor's list of aircraft numbers"},
      {7, "average", "line 7 holds \"average\": it must hold an entry of the flight editor's list of skills"},
      {8, "(F) P-40 X (1941)", "line 8 holds \"(F) P-40 X (1941)\": it must hold an entry of the flight editor's list of aircraft"},
      {9, "1 x SC 250", "line 9 holds \"1 x SC 250\": it must hold an entry of the flight editor's list of loadouts of the aircraft on line 8"},
      {10, "Japan (Navy)", "line 10 holds \"Japan (Navy)\": it must hold a unit of fd_Regiments.ini"},
      {11, "5", "line 11 holds \"5\": it must hold an entry of the flight editor's list of squadrons"},
      {13, "33", "line 13 holds \"33\": it must hold an entry of the flight editor's list of fuel values"},
      {14, "61", "line 14 holds \"61\": it must hold an entry of the flight editor's list of start delays"},
      {15, "2", "line 15 holds \"2\": it must hold an entry number of the flight editor's list of air attack methods, 0 to 1"},
      {93, "05", "line 93 holds \"05\": it must hold an entry number of the flight editor's list of ground attack methods, 0 to 4"},
      // The list runs to the clone limit of the shipped units.
      {124, "zz", "line 124 holds \"zz\": it must hold an entry number of the flight editor's list of clone flights, 0 to 2320"},
      {124, "32767", "line 124 holds \"32767\": it must hold an entry number of the flight editor's list of clone flights, 0 to 2320"},
      {139, "17", "line 139 holds \"17\": it must hold an entry number of the flight editor's list of start modes, 0 to 16"},
      {8, std::string("(F) P-40 E (1941)\x01", 18),
       "line 8 holds \"(F) P-40 E (1941)\\x01\": it must hold an entry of the flight editor's list of aircraft"},
      // Texts that would reach the briefing and the missions.
      {115, std::string("Dawn\0over", 9), "line 115 holds \"Dawn\\x00over\": it must hold a title without control characters"},
      {115, "Dawn\x01", "line 115 holds \"Dawn\\x01\": it must hold a title without control characters"},
      {143, std::string("Escort\0", 7), "line 143 holds \"Escort\\x00\": it must hold a briefing without control characters"},
      // The cells of the clone, rocket and advanced grids.
      {146, "0=151=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1="
            "5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200="
            "1=5=1=0",
       "line 146, cell 2 of row 1 holds \"151\": it must hold an entry of the flight editor's list of X spacings"},
      {146, "2=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1="
            "5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200=1=5=1=0/0=150=150=30=20=200="
            "1=5=1=0",
       "line 146, cell 1 of row 1 holds \"2\": it must hold a box state, 0 or 1"},
      {150, "0=0=0=0=0=0=0=0=0=4=0=1230=1230=0=0/0=0=0=0=0=99=0=0=0=4=0=1230=1230=0=0",
       "line 150, cell 6 of row 2 holds \"99\": it must hold a box state, 0 or 1, or an entry number of its list"},
      {151, with(good[150], "Winter.bmp", "..\\Winter.bmp"),
       "line 151, cell 3 of row 1 holds \"..\\Winter.bmp\": it must hold the file name of a picture, or Default"},
      {151, with(good[150], "=Average=", "=Good="),
       "line 151, cell 2 of row 1 holds \"Good\": it must hold a skill: Rookie, Average, Veteran or Ace"},
      {153, with(good[152], "0=1=0", "0=7=0"), "line 153, cell 2 of row 4 holds \"7\": it must hold a box state, 0 or 1"},
      // Values that name no entry of their lists, quoted as the file holds them: a number's
      // last two characters are dropped only to find its entry, and a byte that is no
      // character shows as its code.
      {98, "Atlantis", "line 98 holds \"Atlantis\": it must hold an entry of the list of maps"},
      {99, "Carpet Bombing",
       "line 99 holds \"Carpet Bombing\": it must hold an entry of the list of mission types of the map on line 98"},
      {100, "Sandstorm", "line 100 holds \"Sandstorm\": it must hold an entry of the list of weather conditions"},
      {101, "25", "line 101 holds \"25\": it must hold an entry of the list of hours, with \"*\" after it when the box is ticked"},
      {102, "75*", "line 102 holds \"75*\": it must hold an entry of the list of minutes, with \"*\" after it when the box is ticked"},
      {96, "1e400", "line 96 holds \"1e400\": it must hold an entry of the list of heights followed by \".0\""},
      {96, "500.0\xFF", "line 96 holds \"500.0\xC3\xBF\": it must hold an entry of the list of heights followed by \".0\""},
      {107, std::string("1000\0.0", 7), "line 107 holds \"1000\\x00.0\": it must hold an entry of the list of cloud heights followed by \".0\""},
      {108, "150%", "line 108 holds \"150%\": it must hold an entry of the list of altitude factors"},
      {148, "45", "line 148 holds \"45\": it must hold \"0\" or an entry of the list of flight separations"},
      {154, good[153].substr(0, good[153].size() - 6) + "Nessie",
       "line 154 holds \"Nessie\": it must hold entries of the ground editor's lists"},
      {154, with(good[153], "Rookie", "Hero"), "line 154 holds \"Hero\": it must hold entries of the artillery editor's lists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    std::vector<std::string> lines = good;
    if (c.line == 0)
      lines.resize(100);
    else
      lines[c.line - 1] = c.text;
    const fs::path file = put("damaged.vxmg", setup_test::bytesOf(lines));
    const std::string before = setUp();
    const std::string windowsBefore = windows();
    fx.dialogs.clear();
    fx.dialogs.chooseFile(file.string()).ok(kOpenError);
    clickOpen();
    ASSERT_EQ(fx.dialogs.shown().size(), 2u);
    EXPECT_EQ(fx.dialogs.last().text, std::string(kOpenError) + "\r\n\r\n" + file.string() + ", " + c.reason + ".");
    EXPECT_EQ(fx.dialogs.last().title, "File Open Error");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
    EXPECT_EQ(setUp(), before);
    EXPECT_EQ(windows(), windowsBefore);
    EXPECT_FALSE(main->mOpeningFile);
  }
}

// The unit check reads the regiments catalogue only as far as it needs: a damaged record after
// every unit of the set-up troubles neither the check nor the flights' unit lists.
TEST_F(SetupReader, AUnitCheckThatFoundEveryUnitReadsNoFurther) {
  const fs::path regiments = testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Regiments.ini");
  std::ofstream(regiments, std::ios::binary | std::ios::app) << "\"cut short\",\"X\"\r\n";
  open(golden());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
}

// A line end inside a flight's cell: however the line is taken, the file is refused whole and
// every later File > Save still works.
TEST_F(SetupReader, ALoneLineFeedInACellIsRefusedAndSavingGoesOn) {
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  lines[92] = "0\n";
  const fs::path file = put("linefeed.vxmg", setup_test::bytesOf(lines));
  const std::string before = setUp();
  fx.dialogs.chooseFile(file.string()).ok(kOpenError);
  clickOpen();
  EXPECT_EQ(fx.dialogs.last().title, "File Open Error");
  EXPECT_EQ(setUp(), before);
  const fs::path saved = fx.root.path() / "after.vxmg";
  fx.dialogs.chooseFile(saved.string());
  save();
  EXPECT_EQ(read(saved), before);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(SetupReader, PlaceholdersSelectTheBuiltInValues) {
  setup_test::changeEverything(p, *main);
  app::frmRockets& rockets = p.form<app::frmRockets>();
  rockets.flxr.setTextMatrix(1, 1, "1");
  const std::string ruleSet = main->lblRndSet.Caption();
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  for (int n : {146, 147, 150, 151, 153}) lines[n - 1] = "-";
  for (int n : {143, 148, 152}) lines[n - 1] = "0";
  lines[153] = "0";
  open(put("placeholders.vxmg", setup_test::bytesOf(lines)));
  EXPECT_EQ(main->flx2.TextMatrix(1, app::kCloneX), "150");
  EXPECT_EQ(main->flx3.TextMatrix(1, app::advSkin(0)), "Default");
  EXPECT_EQ(main->flx3.TextMatrix(4, app::kAdvSilence), "0");
  EXPECT_EQ(main->lblRndSet.Caption(), ruleSet);
  EXPECT_EQ(p.form<app::frmFlight>().cmbMuxFltSep.Text(), "50");
  EXPECT_EQ(rockets.flxr.TextMatrix(1, 1), "0");
  EXPECT_EQ(rockets.chkEnable(0).Value(), 0);
  app::frmBrief& brief = p.form<app::frmBrief>();
  EXPECT_EQ(brief.txtBrief.Text(), "");
  EXPECT_EQ(brief.chkAutoHeader.Value(), 1);
  EXPECT_EQ(brief.dtpDate.ValueText(), "6/2/1944");   // the date stays
  // A last line shorter than two characters leaves the editors in the default mode of the reset.
  EXPECT_TRUE(p.form<app::frmArtAI>().optDefault.Value());
  EXPECT_TRUE(p.form<app::frmGround>().optDefault.Value());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

TEST_F(SetupReader, TheBriefingDecidesTheAutomaticHeader) {
  struct Case {
    std::string line;
    int autoHeader;
  };
  for (const Case& c : {Case{"Unit: 1./JG 52\\nTake off", 0}, Case{"Your Position is the leader", 0},
                        Case{"Patrol the\\nfront", 1}, Case{"0", 1}, Case{"unit: lower case", 1}}) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines = setup_test::linesOf(read(golden()));
    lines[142] = c.line;
    p.form<app::frmBrief>().chkAutoHeader.setValue(1 - c.autoHeader);
    open(put("brief.vxmg", setup_test::bytesOf(lines)));
    EXPECT_EQ(p.form<app::frmBrief>().chkAutoHeader.Value(), c.autoHeader);
  }
}

TEST_F(SetupReader, AnUnknownRuleSetIsReportedAndTheRestIsRead) {
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  lines[146] = "[Custom] Somebody else's set";
  const std::string ruleSet = main->lblRndSet.Caption();
  const fs::path file = put("foreign.vxmg", setup_test::bytesOf(lines));
  fx.dialogs.chooseFile(file.string())
      .ok("This mission was created with another VXMG user's Custom Rule Set. The mission will load in VXMG, however be "
          "aware that if the mission uses any Random feature, or if you are planning to change this mission based on "
          "the Custom Rule Set, you will not get the same results as in the computer of the creator of this mission.");
  userAction(p, [&] { main->mnuFileOpen.userClick(); });
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  EXPECT_EQ(fx.dialogs.shown().size(), 2u);
  EXPECT_EQ(fx.dialogs.last().title, "Custom Rule Set Found");
  EXPECT_EQ(main->lblRndSet.Caption(), ruleSet);
  EXPECT_EQ(main->cmbWeather.Text(), "Rain/Snow");
  EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
  EXPECT_EQ(p.form<app::frmGround>().cmbT13(0).Text(), "Remove");
}

// The program's own last state was written from the lists as they were: an entry that a change
// of the data set took away leaves its list as it was, silently, and the rest is read.
TEST_F(SetupReader, TheLastStateLeavesAListWhoseEntryIsGoneAsItWas) {
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  lines[99] = "Sandstorm";
  lines[153] = lines[153].substr(0, lines[153].size() - 6) + "Nessie";   // the last ground slot
  shell_test::writeData(fx, "LoadLastData.ini", setup_test::bytesOf(lines));
  const std::string weather = main->cmbWeather.Text();
  userAction(p, [&] { main->mnuToolsDefaultLoad.userClick(); });
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  EXPECT_EQ(main->cmbWeather.Text(), weather);
  EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
  EXPECT_EQ(p.form<app::frmGround>().cmbT13(0).Text(), "Default");
  EXPECT_EQ(p.form<app::frmGround>().cmbT0(0).Text(), "Remove");
}

// A last state of an older data set: a flight's aircraft, loadout or unit that the data folder no
// longer has takes the built-in flight's, one notice names the file and each line and entry,
// the rest comes back, and the next exit keeps it. File > Open still refuses such a file.
TEST(SetupReaderLastState, AnEntryTheDataFolderLostTakesTheBuiltInFlightsAndTheRestIsRead) {
  std::vector<std::string> lines = setup_test::linesOf(testing_support::TempDir::read(golden()));
  lines[18] = "(F) Spitfire Mk 99 (1950)";   // row 2's aircraft
  lines[30] = "1 x SC 9999";                 // row 3's loadout
  lines[64] = "[XX] Gone Unit";              // row 6's unit
  testing_support::ProgramFixture fx;
  shell_test::writeData(fx, "LoadLastData.ini", setup_test::bytesOf(lines));
  const std::string file =
      (fx.programDir / "ini" / ALDEV_DATA_VERSION / "main" / "LoadLastData.ini").string();
  fx.dialogs.ok(file +
                " names flights' entries that the data folder no longer has. Each cell takes the built-in flight's "
                "entry instead, and the rest of the set-up is read.\r\n\r\n"
                "line 19: the aircraft \"(F) Spitfire Mk 99 (1950)\" became \"(F) A6M2 (1940)\"\r\n"
                "line 31: the loadout \"1 x SC 9999\" became \"Default\"\r\n"
                "line 65: the unit \"[XX] Gone Unit\" became \"[US] USA (No Unit)\"");
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Information);
  EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
  EXPECT_TRUE(main->optBlue.Value());
  EXPECT_EQ(main->flxVXMB.TextMatrix(2, app::kGridAircraft), "(F) A6M2 (1940)");
  EXPECT_EQ(main->flxVXMB.TextMatrix(2, app::kGridLoadout), "Default");
  EXPECT_EQ(main->flxVXMB.TextMatrix(3, app::kGridLoadout), "Default");
  EXPECT_EQ(main->flxVXMB.TextMatrix(6, app::kGridUnit), "[US] USA (No Unit)");
  EXPECT_EQ(main->flxVXMB.TextMatrix(1, app::kGridPlanes), "4");

  // Kept at exit: the file of the set-up shown, which the next start reads without a word.
  lines[18] = "(F) A6M2 (1940)";
  lines[30] = "Default";
  lines[64] = "[US] USA (No Unit)";
  userAction(fx.program(), [&] { main->cmdExit.userClick(); });
  ASSERT_TRUE(fx.program().Ended());
  EXPECT_EQ(testing_support::TempDir::read(file), setup_test::bytesOf(lines));

  // File > Open names the first such line and reads nothing.
  lines[18] = "(F) Spitfire Mk 99 (1950)";
  testing_support::ProgramFixture again;
  app::frmMain* other = shell_test::start(again);
  ASSERT_NE(other, nullptr);
  again.dialogs.chooseFile(again.root.write("older.vxmg", setup_test::bytesOf(lines)).string()).ok(kOpenError);
  userAction(again.program(), [&] { other->mnuFileOpen.userClick(); });
  EXPECT_NE(again.dialogs.last().text.find("line 19 holds \"(F) Spitfire Mk 99 (1950)\""), std::string::npos);
}

// An aircraft catalogue that cannot be read whole leaves the flight editor's list short: an
// aircraft or loadout of the last state that the list lacks may well be in the data folder. The
// flights keep them, and the one box is the catalogue's own; no notice says that the data folder
// no longer has them.
TEST(SetupReaderLastState, AnAircraftCatalogueNotReadWholeLeavesTheFlightsAsTheFileHasThem) {
  const std::string last = testing_support::TempDir::read(golden());
  const std::vector<std::string> lines = setup_test::linesOf(last);
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const std::vector<Case> cases = {
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       }},
      {"a link to itself",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_symlink(f.filename(), f);
       }},
      {"its second record cut short",
       [](const fs::path& f) {
         const std::string bytes = testing_support::TempDir::read(f);
         std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.find("\r\n") + 2) << "\"x\"\r\n";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::ProgramFixture fx;
    shell_test::writeData(fx, "LoadLastData.ini", last);
    c.make(testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Aircraft.ini"));
    for (int i = 0; i < 5; ++i) fx.dialogs.ok();
    app::frmMain* main = shell_test::start(fx);
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(fx.dialogs.shown().empty());
    EXPECT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
    EXPECT_EQ(fx.dialogs.shown().front().title, "Data File Error");
    EXPECT_EQ(main->lblMissionName.Caption(), "Dawn over the Kuban");
    for (int r = 1; r <= app::kGridFlights; ++r)
      for (const int column : {app::kGridAircraft, app::kGridLoadout, app::kGridUnit})
        EXPECT_EQ(main->flxVXMB.TextMatrix(r, column), lines[app::FlightCellLine(r, column) - 1]) << r << ", " << column;
  }
}

// A data set that lost the built-in flights' own aircraft as well: the cells that would take it
// keep it, and no notice names an entry that "became" itself.
TEST(SetupReaderLastState, NoEntryBecomesItself) {
  testing_support::ProgramFixture fx;
  const fs::path catalogue = testing_support::ProgramFixture::hostOf(fx.dataFolder + "fd_Aircraft.ini");
  std::string bytes = testing_support::TempDir::read(catalogue);
  const std::size_t at = bytes.find("\"(F) P-40 E (1941)\"");
  ASSERT_NE(at, std::string::npos);
  bytes.erase(at, bytes.find("\r\n", at) + 2 - at);
  std::ofstream(catalogue, std::ios::binary | std::ios::trunc) << bytes;
  fx.dialogs.ok();
  app::frmMain* main = shell_test::start(fx);
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(main->flxVXMB.TextMatrix(r, app::kGridAircraft), "(F) P-40 E (1941)") << r;
    EXPECT_EQ(main->flxVXMB.TextMatrix(r, app::kGridLoadout), "Default") << r;
  }
}

// Lines after the last are not read, whatever they hold: a file that a later release wrote, or
// that was touched by hand, opens as its first 154 lines, from File > Open and as the last state.
TEST_F(SetupReader, LinesAfterTheLastAreNotRead) {
  const std::string golden = read(setup_test::golden());
  for (const std::string& after : {std::string("\r\n  \r\n\r\n"), std::string("extra 1\r\n\r\nextra 3\r\n"),
                                   std::string("021*1\r\nTrue\r\nno line end")}) {
    SCOPED_TRACE(after);
    main->lblMissionName.setCaption("Before");
    fx.dialogs.clear();
    open(put("longer.vxmg", golden + after));
    EXPECT_EQ(fx.dialogs.shown().size(), 1u) << fx.dialogs.last().text;
    EXPECT_EQ(setUp(), golden);

    main->lblMissionName.setCaption("Before");
    shell_test::writeData(fx, "LoadLastData.ini", golden + after);
    fx.dialogs.clear();
    userAction(p, [&] { main->mnuToolsDefaultLoad.userClick(); });
    EXPECT_TRUE(fx.dialogs.shown().empty()) << fx.dialogs.last().text;
    EXPECT_EQ(setUp(), golden);
  }
}

// Ten megabytes of bytes at random: one box, asked nothing first, that quotes a short piece of
// the line without its control characters, and not a control changed.
TEST_F(SetupReader, JunkIsRefusedWithOneBoxBeforeAnyQuestion) {
  std::mt19937 draw(60);
  std::string junk(10 * 1024 * 1024, '\0');
  for (char& c : junk) c = static_cast<char>(draw() & 0xFF);
  const fs::path file = put("junk.vxmg", junk);
  const std::string before = setUp();
  const std::string windowsBefore = windows();
  fx.dialogs.chooseFile(file.string()).ok(kOpenError);
  clickOpen();
  ASSERT_EQ(fx.dialogs.shown().size(), 2u);
  const std::string& text = fx.dialogs.last().text;
  const std::string start = std::string(kOpenError) + "\r\n\r\n" + file.string() + ", line 4 holds \"";
  ASSERT_EQ(text.substr(0, start.size()), start);
  EXPECT_TRUE(text.ends_with("\": it must hold True or False.")) << text;
  EXPECT_LT(text.size(), start.size() + 400);
  for (std::size_t i = start.size(); i < text.size(); ++i)
    EXPECT_GE(static_cast<unsigned char>(text[i]), 0x20) << "at " << i;
  EXPECT_EQ(setUp(), before);
  EXPECT_EQ(windows(), windowsBefore);
}

// The take-off boxes' rule writes the fuel of their side's flights when a box changes; an
// opened file keeps its own fuel whatever state the boxes had before.
TEST_F(SetupReader, TheFuelOfTheFileStaysWhateverTheTakeOffBoxesWereBefore) {
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  const int friendFuel = 6 + app::kGridFuel - 1;             // flight 1
  const int enemyFuel = 6 + 11 * 4 + app::kGridFuel - 1;     // flight 5
  lines[friendFuel - 1] = "50";
  lines[enemyFuel - 1] = "35";
  for (int boxes : {0, 1}) {
    SCOPED_TRACE("take-off boxes before: " + std::to_string(boxes));
    for (const char* friendBox : {"0", "1"}) {
      for (const char* enemyBox : {"0", "1"}) {
        lines[102] = friendBox;
        lines[113] = enemyBox;
        userAction(p, [&] {
          main->chkAirfield.setValue(boxes);
          main->chkEnemyField.setValue(1 - boxes);
        });
        open(put("fuel.vxmg", setup_test::bytesOf(lines)));
        EXPECT_EQ(main->chkAirfield.Value(), friendBox[0] - '0');
        EXPECT_EQ(main->chkEnemyField.Value(), enemyBox[0] - '0');
        EXPECT_EQ(main->flxVXMB.TextMatrix(1, app::kGridFuel), "50");
        EXPECT_EQ(main->flxVXMB.TextMatrix(5, app::kGridFuel), "35");
        EXPECT_EQ(setUp(), setup_test::bytesOf(lines));
      }
    }
  }
}

TEST_F(SetupReader, CancelInTheOpenDialogChangesNothing) {
  const std::string before = setUp();
  fx.dialogs.chooseFile(std::nullopt);
  userAction(p, [&] { main->mnuFileOpen.userClick(); });
  EXPECT_EQ(setUp(), before);
  EXPECT_FALSE(main->mOpeningFile);
  EXPECT_TRUE(main->mLastSetupFolder.empty());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

TEST_F(SetupReader, TheDateIsSetWhole) {
  // From 31 March, a month first would pass through 31 February.
  p.form<app::frmBrief>().dtpDate.setValue({1943, 3, 31});
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  lines[151] = "1944/2/29";
  open(put("leap.vxmg", setup_test::bytesOf(lines)));
  EXPECT_EQ(p.form<app::frmBrief>().dtpDate.ValueText(), "2/29/1944");
  EXPECT_EQ(p.form<app::frmGround>().lblYear.Caption(), "1944");
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

TEST_F(SetupReader, AnOldEditorsLineRestoresTheArtilleryOnly) {
  shell_test::userEvent(p, [&] {
    p.form<app::frmGround>().optCustom.setValue(true);
    p.form<app::frmArtAI>().optCustom.setValue(true);
  });
  // The golden file's artillery choice in a line of the version before the ground editor.
  std::vector<std::string> lines = setup_test::linesOf(read(golden()));
  const std::string editors = lines[153];
  lines[153] = "01" + editors.substr(2, editors.find('*') - 2);
  open(put("old.vxmg", setup_test::bytesOf(lines)));
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  app::frmArtAI& art = p.form<app::frmArtAI>();
  EXPECT_TRUE(art.optCustom.Value());
  EXPECT_EQ(art.cmbSkill(0).Text(), "Rookie");
  // The file holds no ground choice: the ground editor is left at its default, as a file read
  // starts from the editors' defaults.
  EXPECT_TRUE(p.form<app::frmGround>().optDefault.Value());
  // A line the editors can't take is refused before anything changes.
  lines[153] = "xx1";
  const std::string before = setUp();
  fx.dialogs.clear();
  fx.dialogs.chooseFile(put("bad.vxmg", setup_test::bytesOf(lines)).string()).ok(kOpenError);
  clickOpen();
  EXPECT_EQ(fx.dialogs.last().title, "File Open Error");
  EXPECT_EQ(setUp(), before);
  EXPECT_EQ(fx.dialogs.pending(), 0u);
}

TEST_F(SetupReader, AFileWithLfOrCrLineEndsOpensTheSame) {
  // A set-up file carried through another editor or system: its lines end in LF or CR.
  for (const char* lineEnd : {"\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(lineEnd)));
    fx.dialogs.clear();
    open(put("moved.vxmg", testing_support::withLineEnds(read(golden()), lineEnd)));
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(p.form<app::frmBrief>().txtBrief.Text(), "Escort the bombers to the port.\r\n\r\nExpect fighters over the bay.");
    EXPECT_EQ(setUp(), read(golden()));
  }
}

} // namespace
