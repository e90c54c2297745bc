// The briefing files of a created mission: golden files for an empty, a custom, an automatic
// header, an army-tagged and a "** NONE **" briefing, the briefing window left as it was, and a
// failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/briefing/briefingfile.h"
#include "app/briefing/frmBrief.h"
#include "tests/briefing/brief_fixture.h"
#include "app/writer/ground/briefingfiles.h"
#include "tests/writer_mission/mission_fixture.h"
#include "tests/support/step_creation.h"

using testing_support::StepCreation;

namespace {

const std::vector<std::string> kBriefings = {app::kSingleBriefingFile, app::kCoopBriefingFile,
                                             app::kDogfightBriefingFile};

class CreatedBriefing : public mission_test::MissionTest {
protected:
  app::frmBrief* brief = nullptr;

  void SetUp() override {
    MissionTest::SetUp();
    brief = &program.form<app::frmBrief>();
  }

  // The settings of every case: map 1, the mission type given, the red side with the player in
  // flight 1, a title, a date and a time.
  void mission(int missionType, const std::string& text, int autoHeader, int defaultBriefing) {
    settings(1, missionType, true, 1, 0, false, false);
    flights(mission_test::twoFlights());
    brief_test::kubanDawn(*main, *brief);
    main->chkBrief.setValue(defaultBriefing);
    brief->txtBrief.setText(text);
    brief->chkAutoHeader.setValue(autoHeader);
  }

  void create() {
    main->cmdMakeMission.Press();
    ASSERT_EQ(helpTexts.size(), 1u);
    for (const auto& box : fx.dialogs.shown()) ADD_FAILURE() << box.title << ": " << box.text;
  }

  // Line n (from 0) of a staged briefing file.
  std::string line(const std::string& file, int n) {
    const std::string bytes = staged(file);
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) start = bytes.find("\r\n", start) + 2;
    return bytes.substr(start, bytes.find("\r\n", start) - start);
  }
};

TEST_F(CreatedBriefing, EmptyBriefingWithTheMapsBriefing) {
  mission(0, "", 0, 1);
  create();
  compareGolden("tests/briefing/golden/empty", kBriefings);
  // The header of a created mission; the window is left as it was.
  EXPECT_NE(line(app::kSingleBriefingFile, 2).find("DESCRIPTION: No custom briefing was written for this mission."
                                                   "\\n\\n\\n\\n** Default Briefing **\\n\\nTitle: 'Kuban Dawn'\\n\\n"),
            std::string::npos);
  EXPECT_EQ(brief->txtBrief.Text(), "");
  EXPECT_EQ(brief->chkAutoHeader.Value(), 0);
}

TEST_F(CreatedBriefing, CustomBriefingOfThreeLines) {
  mission(0, "First line\r\nCaf\u00E9 at dawn\r\nThird line", 0, 0);
  create();
  compareGolden("tests/briefing/golden/custom", kBriefings);
  for (const std::string& file : kBriefings) {
    EXPECT_EQ(line(file, 2), "Description First line\\nCaf\\u00E9 at dawn\\nThird line");
    EXPECT_EQ(line(file, 0), "Name (     PLAY Aldevrone Mission NOW    )");
  }
}

TEST_F(CreatedBriefing, AutomaticHeaderBeforeTheCustomText) {
  mission(0, "Hold the bridge.", 1, 1);
  create();
  compareGolden("tests/briefing/golden/autoheader", kBriefings);
  EXPECT_NE(line(app::kCoopBriefingFile, 2).find("Position 1 - Leader\\n\\nDESCRIPTION:\\n\\nHold the bridge."),
            std::string::npos);
  EXPECT_EQ(brief->txtBrief.Text(), "Hold the bridge.");
  EXPECT_EQ(brief->chkAutoHeader.Value(), 1);
}

TEST_F(CreatedBriefing, ArmyTags) {
  mission(0, "For all\r\n<ARMY RED>Reds go north</ARMY><ARMY BLUE>Blues go south</ARMY>", 0, 0);
  create();
  compareGolden("tests/briefing/golden/army", kBriefings);
  EXPECT_EQ(line(app::kSingleBriefingFile, 2),
            "Description For all\\n** Red/Allied Section **Reds go north** Blue/Axis Section **Blues go south");
  for (const char* file : {app::kCoopBriefingFile, app::kDogfightBriefingFile})
    EXPECT_EQ(line(file, 2), "Description For all\\n<ARMY RED>Reds go north</ARMY><ARMY BLUE>Blues go south</ARMY>");
}

TEST_F(CreatedBriefing, NoMissionType) {
  // "** NONE ** (Dogfight Arena Only)", the map's eleventh mission type.
  mission(10, "Dogfight rules", 0, 1);
  main->cmdMakeMission.Press();
  compareGolden("tests/briefing/golden/none", kBriefings);
  const std::string mapOnly =
      "Description Title: 'Kuban Dawn'\\n\\nA free flight over the Kuban for the dogfight arena.";
  EXPECT_EQ(line(app::kSingleBriefingFile, 2), mapOnly);
  EXPECT_EQ(line(app::kCoopBriefingFile, 2), mapOnly);
  EXPECT_EQ(line(app::kDogfightBriefingFile, 2).rfind("Description Dogfight rules\\n\\n** Default Briefing **", 0),
            0u);
}

TEST_F(CreatedBriefing, SummaryWithoutAPlayer) {
  mission(0, "x", 0, 0);
  main->cmbPlayFlight.setListIndex(0);
  EXPECT_TRUE(app::CreateBriefing(StepCreation(program), request()));
  EXPECT_EQ(line(app::kSingleBriefingFile, 1),
            "Short ''Kuban Dawn''\\nAI/Camera Mission - Ctrl+F2\\n\\n''Air Combat: Patrol the Front'' mission for "
            "ALLIED/RED army in Kuban 1943.\\n\\nCreated by Velkarin's Aldevrone Mission Generator for IL2/FB/AEP/PF "
            "on 3/5/2004.");
  // A map block of several lines stays on the Description's one line.
  writeData("map1\\briefingdata.ini", "VXMG1\r\nLine one\r\nLine two\r\nVXMG2\r\nOther\r\n");
  main->chkBrief.setValue(1);
  EXPECT_TRUE(app::CreateBriefing(StepCreation(program), request()));
  EXPECT_EQ(line(app::kSingleBriefingFile, 2),
            "Description x\\n\\n** Default Briefing **\\n\\nTitle: 'Kuban Dawn'\\n\\nLine one\\nLine two");
  EXPECT_EQ(staged(app::kSingleBriefingFile).size(),
            line(app::kSingleBriefingFile, 0).size() + line(app::kSingleBriefingFile, 1).size() +
                line(app::kSingleBriefingFile, 2).size() + 6);
}

// What the game shows of a briefing value: its file is read the way of the game's text
// resources, where a backslash starts an escape ("\uXXXX", "\n", "\t", "\\") and is dropped before
// any other character.
std::string shownByTheGame(const std::string& value) {
  std::string shown;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      shown += value[i];
      continue;
    }
    const char next = value[++i];
    if (next == 'u' && i + 4 < value.size()) {
      const unsigned code = std::stoul(value.substr(i + 1, 4), nullptr, 16);
      EXPECT_LT(code, 0x80u) << "only plain characters in this case";
      shown += static_cast<char>(code);
      i += 4;
    } else if (next == 'n') {
      shown += '\n';
    } else if (next == 't') {
      shown += '\t';
    } else {
      shown += next;
    }
  }
  return shown;
}

// A backslash typed into the custom briefing reaches the game as typed: neither a line break,
// nor a tab, nor the character of an escape; the briefer reads the file back as typed too.
TEST_F(CreatedBriefing, BackslashesShowAsTyped) {
  const std::string typed = "Maps in C:\\new\\table, see \\u0041 and \\\\server\\share\\";
  mission(0, typed + "\r\nNext line", 0, 0);
  create();
  for (const std::string& file : kBriefings) {
    SCOPED_TRACE(file);
    const std::string value = line(file, 2).substr(std::string("Description ").size());
    EXPECT_EQ(value, "Maps in C:\\u005Cnew\\u005Ctable, see \\u005Cu0041 and \\u005C\\u005Cserver\\u005Cshare\\u005C"
                     "\\nNext line");
    EXPECT_EQ(shownByTheGame(value), typed + "\nNext line");
    const app::BriefingText back = app::ReadBriefingFile(staging() + file);
    EXPECT_EQ(back.texts[app::kBothTeams], typed + "\r\nNext line");
  }
  // The window keeps the text as typed.
  EXPECT_EQ(brief->txtBrief.Text(), typed + "\r\nNext line");
}

TEST_F(CreatedBriefing, MissingMapBriefingAndFailedWrite) {
  mission(0, "Text", 0, 1);
  std::filesystem::remove(testing_support::ProgramFixture::hostOf(data("map1\\briefingdata.ini")));
  fx.dialogs.ok("Module1->GetVXText");
  EXPECT_TRUE(app::CreateBriefing(StepCreation(program), request()));
  EXPECT_EQ(line(app::kSingleBriefingFile, 2),
            "Description Text\\n\\n** Default Briefing **\\n\\nTitle: 'Kuban Dawn'\\n\\n");

  // A briefing file that cannot be written: the box, which says that the mission was not made.
  std::filesystem::remove(stagedPath(app::kCoopBriefingFile));
  std::filesystem::create_directories(stagedPath(app::kCoopBriefingFile));
  const std::string singleMission = staged(app::kSingleMissionFile);
  const std::string singleBriefing = staged(app::kSingleBriefingFile);
  fx.dialogs.ok("Module1->GetVXText");
  fx.dialogs.ok();
  main->cmdMakeMission.Press();
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "File Read Error");
  EXPECT_EQ(box.text, "The mission was NOT created.\r\n\r\n"
                      "There was an error during File reading. Error Code: Main->CreateBriefing\r\n\r\n"
                      "Error 75: Path/File access error (Is a directory): " +
                          stagedPath(app::kCoopBriefingFile).string());
  EXPECT_TRUE(helpTexts.empty());   // no success text
  // The staged missions and their briefings change together: here none did.
  EXPECT_EQ(staged(app::kSingleMissionFile), singleMission);
  EXPECT_EQ(staged(app::kSingleBriefingFile), singleBriefing);
  EXPECT_EQ(brief->txtBrief.Text(), "Text");
}

} // namespace
