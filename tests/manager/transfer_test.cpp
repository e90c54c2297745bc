// The transfer of the older game's stock missions: the older installation from the registry or
// the file dialog, and the transfer script run over a real older game and a real game folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/manager/transfer.h"
#include "app/shell/frmMain.h"
#include "platform/files/textfile.h"
#include "tests/support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramFixture;
using testing_support::TempDir;

class Manager : public ui::Form {
public:
  explicit Manager(ui::Application& app) : ui::Form(app, "frmVXMM") {}
};

const char* kProceed =
    "VXMM will attempt to copy all stock missions from the original Il-2\r\nSturmovik into Il-2 FB/AEP.\r\n\r\n"
    "Do you wish to proceed?";
const char* kFound =
    "Il-2 Sturmovik was found in your system and the mission transfer can be done.\r\n\r\nDo you wish to proceed?"
    "\r\n\r\nNOTE:  If you proceed, VXMM will disappear momentarily, and will return when the operation is "
    "complete.";
const char* kSuccess =
    "Missions Transfered Successfully.  After you click ''Ok'', please wait a few seconds while your PC completes "
    "the copying procedure.";

class Transfer : public testing::Test {
protected:
  ProgramFixture fx;
  app::Program& p = fx.program();
  Manager manager{p};
  fs::path oldDir = fx.root.path() / "old game";
  std::string oldFolder = oldDir.string() + "\\";
  std::string script;

  void SetUp() override {
    fx.setFolders();
    fs::create_directories(oldDir);
    script = fx.dataFolder + "mm_orimis.ini";
    manager.Show();
  }

  void registryDirectory(const std::string& value) { fx.registryDirectory("SOFTWARE\\Ubi Soft\\IL-2 Sturmovik", value); }
  // The transfer script in place of the shipped one.
  void writeScript(const std::string& records) { fx.root.write(fs::relative(fx.hostOf(script), fx.root.path()).string(), records); }
  void old(const std::string& relative, const std::string& bytes) { fx.root.write("old game/" + relative, bytes); }
  void game(const std::string& relative, const std::string& bytes) { fx.root.write("game/" + relative, bytes); }
  std::string gameFile(const std::string& relative) { return TempDir::read(fx.gameDir / relative); }
  bool inGame(const std::string& relative) { return fs::exists(fx.gameDir / relative); }
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (const auto& box : fx.dialogs.shown()) out.push_back(box.title);
    return out;
  }
  // A small older game: a campaign folder, its list, a single mission, a net folder.
  void smallOldGame() {
    old("Missions/Campaign/RU/IL2Fighter/m01.mis", "[MAIN]\r\n");
    old("Missions/Campaign/RU/IL2Fighter/m01.properties", "Name Mission 1\r\n");
    old("Missions/Campaign/RU/all.ini", "[list]\r\nIL2Fighter\r\n");
    old("Missions/Single/RU/Moscow/Moscow01.mis", "[MAIN]\r\nMAP Moscow/load.ini\r\n");
    writeScript(
        "\"Missions\\Campaign\\RU\\IL2Fighter\",\"Missions\\Campaign\\RU\\IL2Fighter\"\r\n"
        "\"Missions\\Campaign\\RU\\all.ini\",\"Missions\\Campaign\\RU\\all.ini\"\r\n"
        "\"Missions\\Single\\RU\\Moscow\",\"Missions\\Single\\RU\\IL-2 Sturmovik - Moscow\"\r\n"
        "\"Missions\\Single\\RU\\Kursk\",\"Missions\\Single\\RU\\IL-2 Sturmovik - Kursk\"\r\n");
  }
  bool run() { return app::massCopy(p, oldFolder, fx.gameFolder, script, manager); }
};

TEST_F(Transfer, TheRegistryNamesTheOlderGame) {
  // The stand-in's text is the folder itself: none of its characters is lost, and the folder
  // ends with one separator, for the script's paths to follow. (The buffer's limit is the shared
  // registry routine's, tested with the game's own entry.)
  struct Case {
    std::optional<std::string> value;
    std::string found;
  };
  for (const Case& c : {Case{oldDir.string(), oldFolder}, Case{oldFolder, oldFolder},
                        Case{fx.root.path().string() + "/missing", "VXNOTHING"}, Case{std::nullopt, "VXNOTHING"}}) {
    if (c.value) registryDirectory(*c.value);
    else fs::remove(fx.winePrefix / "system.reg");
    EXPECT_EQ(app::GetOldGameFolder(p), c.found) << (c.value ? *c.value : "no value");
  }
  // A value stored with its terminating NUL inside the text loses the NUL only.
  fx.registryDirectory("SOFTWARE\\Ubi Soft\\IL-2 Sturmovik", "");
  std::string reg = TempDir::read(fx.winePrefix / "system.reg");
  reg.insert(reg.rfind('"'), oldDir.string() + "\\0");
  fx.root.write("wine/system.reg", reg);
  EXPECT_EQ(app::GetOldGameFolder(p), oldFolder);
}

TEST_F(Transfer, NoOlderGameFoundEndsAfterTheFirstQuestion) {
  // No registry entry and a cancelled dialog; and a No to the first question.
  fx.dialogs.answer(ui::Answer::Yes, kProceed).chooseFile(std::nullopt);
  EXPECT_EQ(app::TransferStockMissions(p, manager), "VXNOTHING");
  ASSERT_EQ(fx.dialogs.shown().size(), 2u);
  const auto& question = fx.dialogs.shown()[0];
  EXPECT_EQ(question.text, kProceed);
  EXPECT_EQ(question.title, "Proceed?");
  EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(question.icon, ui::Icon::Question);
  EXPECT_EQ(fx.dialogs.shown()[1].kind, ui::ScriptedDialogs::Kind::Open);
  EXPECT_EQ(fx.dialogs.shown()[1].title, "Please Indicate Location of IL-2 Program then select 'il2.exe'");
  const ui::CommonDialog& dialog = p.form<app::frmMain>().dlgFile;
  EXPECT_EQ(dialog.Filter, "IL-2 Sturmovik Executable (il2.exe)|il2.exe");
  EXPECT_EQ(dialog.InitDir, "c:\\");   // no drive C: in this prefix
  EXPECT_TRUE(manager.Visible());

  fx.dialogs.clear();
  registryDirectory(oldDir.string());
  fx.dialogs.answer(ui::Answer::No, kProceed);
  EXPECT_EQ(app::TransferStockMissions(p, manager), "VXNOTHING");
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
  EXPECT_TRUE(manager.Visible());
}

TEST_F(Transfer, TheDialogStartsInTheOlderGamesUsualFolder) {
  // The "c:\" paths reach the host through the prefix's drive letters.
  fs::create_directories(fx.winePrefix / "drive_c" / "progra~1");
  fs::create_directories(fx.winePrefix / "dosdevices");
  fs::create_symlink("../drive_c", fx.winePrefix / "dosdevices" / "c:");
  fx.registry->mapDrives(p.paths());
  fx.dialogs.chooseFile(std::nullopt);
  EXPECT_EQ(app::LocateOldGame(p), "");
  EXPECT_EQ(p.form<app::frmMain>().dlgFile.InitDir, "c:\\progra~1");
  fs::create_directories(fx.winePrefix / "drive_c" / "Program Files" / "Ubi Soft" / "IL2 Sturmovik");
  fx.root.write("wine/drive_c/Program Files/Ubi Soft/IL2 Sturmovik/il2.exe", "MZ");
  fx.dialogs.chooseFile("c:\\Program Files\\Ubi Soft\\IL2 Sturmovik\\il2.exe");
  EXPECT_EQ(app::LocateOldGame(p), "c:\\Program Files\\Ubi Soft\\IL2 Sturmovik\\");
  EXPECT_EQ(p.form<app::frmMain>().dlgFile.InitDir, "c:\\Program Files\\Ubi Soft\\IL2 Sturmovik");
  // A name picked that does not exist gives no folder.
  fx.dialogs.chooseFile("c:\\Program Files\\Ubi Soft\\IL2 Sturmovik\\gone.exe");
  EXPECT_EQ(app::LocateOldGame(p), "");
}

TEST_F(Transfer, PickingTheGamesOwnProgramIsRefused) {
  game("il2.exe", "MZ");
  fx.dialogs.answer(ui::Answer::Yes, kProceed).chooseFile(fx.gameFolder + "il2.exe").ok();
  EXPECT_EQ(app::TransferStockMissions(p, manager), "VXNOTHING");
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "Cannot Perform Mission Transfer");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.text, "You selected the IL-2 FB / AEP location!  You must select the location of the ORIGINAL Il-2 "
                      "Sturmovik.  The mission transfer cannot be performed.");
  EXPECT_TRUE(manager.Visible());

  // An older-game entry of the registry that names the game's own folder leads to the dialog.
  fx.dialogs.clear();
  registryDirectory(fx.gameDir.string());
  fx.dialogs.answer(ui::Answer::Yes, kProceed).chooseFile(std::nullopt);
  EXPECT_EQ(app::TransferStockMissions(p, manager), "VXNOTHING");
  EXPECT_EQ(fx.dialogs.last().kind, ui::ScriptedDialogs::Kind::Open);
}

TEST_F(Transfer, TheRegistryFolderRunsTheScript) {
  smallOldGame();
  registryDirectory(oldDir.string());
  fx.dialogs.answer(ui::Answer::Yes, kProceed).answer(ui::Answer::Yes, kFound).ok(kSuccess);
  const std::string folder = app::TransferStockMissions(p, manager);
  EXPECT_EQ(folder, oldFolder);
  ASSERT_EQ(fx.dialogs.shown().size(), 3u);
  const auto& found = fx.dialogs.shown()[1];
  EXPECT_EQ(found.text, std::string("Windows Registry Check was successful.  ") + kFound);
  EXPECT_EQ(found.title, "Il-2 Sturmovik Found");
  EXPECT_EQ(found.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(found.icon, ui::Icon::Question);
  const auto& success = fx.dialogs.shown()[2];
  EXPECT_EQ(success.text, kSuccess);
  EXPECT_EQ(success.title, "Success");
  EXPECT_EQ(success.icon, ui::Icon::Information);
  EXPECT_TRUE(manager.Visible());
  // Folder records make their folders level by level; the missing Kursk folder is passed by;
  // a list whose destination is missing is copied whole.
  EXPECT_EQ(gameFile("Missions/Campaign/RU/IL2Fighter/m01.mis"), "[MAIN]\r\n");
  EXPECT_EQ(gameFile("Missions/Campaign/RU/IL2Fighter/m01.properties"), "Name Mission 1\r\n");
  EXPECT_EQ(gameFile("Missions/Campaign/RU/all.ini"), "[list]\r\nIL2Fighter\r\n");
  EXPECT_EQ(gameFile("Missions/Single/RU/IL-2 Sturmovik - Moscow/Moscow01.mis"), "[MAIN]\r\nMAP Moscow/load.ini\r\n");
  EXPECT_FALSE(inGame("Missions/Single/RU/IL-2 Sturmovik - Kursk"));
}

TEST_F(Transfer, TheOlderGamesNamesAreFoundRegardlessOfCase) {
  smallOldGame();
  fs::remove_all(oldDir / "Missions");
  old("missions/campaign/ru/il2fighter/M01.MIS", "[MAIN]\r\n");
  old("missions/campaign/ru/ALL.INI", "[list]\r\nIL2Fighter\r\n");
  registryDirectory(oldDir.string());
  fx.dialogs.answer(ui::Answer::Yes, kProceed).answer(ui::Answer::Yes, kFound).ok(kSuccess);
  EXPECT_EQ(app::TransferStockMissions(p, manager), oldFolder);
  EXPECT_EQ(gameFile("Missions/Campaign/RU/IL2Fighter/M01.MIS"), "[MAIN]\r\n");
  EXPECT_EQ(gameFile("Missions/Campaign/RU/all.ini"), "[list]\r\nIL2Fighter\r\n");
}

TEST_F(Transfer, TheDialogFolderAndANoLeaveTheGameAsItWas) {
  smallOldGame();
  old("il2.exe", "MZ");
  fx.dialogs.answer(ui::Answer::Yes, kProceed).chooseFile(oldFolder + "il2.exe").answer(ui::Answer::No, kFound);
  EXPECT_EQ(app::TransferStockMissions(p, manager), oldFolder);
  EXPECT_EQ(fx.dialogs.last().text, kFound);   // no registry check named
  EXPECT_TRUE(manager.Visible());
  EXPECT_FALSE(inGame("Missions"));
}

TEST_F(Transfer, CampaignListsAreMergedNeverReplaced) {
  // The destination keeps its lines once and gains only the missing ones, in source order;
  // the source's first line (its heading) is never copied; a blank line is no entry.
  old("Missions/Campaign/RU/all.ini", "[list]\r\nB\r\nA\r\n\r\nC\r\nB\r\nD\r\n");
  game("Missions/Campaign/RU/all.ini", "FB Ru\r\nA\r\nC\r\n");
  writeScript("\"Missions\\Campaign\\RU\\all.ini\",\"Missions\\Campaign\\RU\\all.ini\"\r\n");
  fx.dialogs.ok(kSuccess);
  EXPECT_TRUE(run());
  EXPECT_EQ(gameFile("Missions/Campaign/RU/all.ini"), "FB Ru\r\nA\r\nC\r\nB\r\nD\r\n");
  EXPECT_FALSE(inGame("Missions/Campaign/RU/all.ini.copy"));
  // Running again adds nothing and writes nothing: a read-only list that lacks no line is no
  // failure.
  fs::permissions(fx.gameDir / "Missions/Campaign/RU/all.ini", fs::perms::owner_read);
  fx.dialogs.ok(kSuccess);
  EXPECT_TRUE(run());
  EXPECT_EQ(gameFile("Missions/Campaign/RU/all.ini"), "FB Ru\r\nA\r\nC\r\nB\r\nD\r\n");
}

TEST_F(Transfer, CampaignListsOfAnyLineEndKeepTheirOwn) {
  // The older game's list with LF line ends, the game's own with lone CRs: the lines are the
  // same ones, and the list merged into keeps its own line end.
  old("Missions/Campaign/RU/all.ini", "[list]\nA\nB\n");
  game("Missions/Campaign/RU/all.ini", "FB Ru\rA\r");
  writeScript("\"Missions\\Campaign\\RU\\all.ini\",\"Missions\\Campaign\\RU\\all.ini\"\r\n");
  fx.dialogs.ok(kSuccess);
  EXPECT_TRUE(run());
  EXPECT_EQ(gameFile("Missions/Campaign/RU/all.ini"), "FB Ru\rA\rB\r");
}

TEST_F(Transfer, AMissingScriptIsReported) {
  fs::remove(fx.hostOf(script));
  manager.Hide();
  fx.dialogs.ok();
  EXPECT_FALSE(run());
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.text, "Module1->massCopy:  Mission Transfer Failed.  Mission Transfer Script file ''" +
                          fx.shown(script) + "'' is missing.");
  EXPECT_EQ(box.title, "Mission Transfer Failed");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_TRUE(manager.Visible());
}

TEST_F(Transfer, ADamagedScriptCopiesNothing) {
  smallOldGame();
  struct Case {
    std::string bad;
    std::string field;
  };
  // The bad record comes after a good one; nothing of either is copied.
  for (const Case& c : {Case{"\"Missions\\Single\\RU\\Moscow\"", "field 2"},
                        Case{"\"..\\..\\secret\",\"Missions\\x\"", "source"},
                        Case{"\"Missions\\Single\\RU\\Moscow\",\"\\Missions\\x\"", "destination"},
                        Case{"\"Missions\\Single\\RU\\Moscow\",\"C:\\Windows\"", "destination"}}) {
    writeScript("\"Missions\\Campaign\\RU\\IL2Fighter\",\"Missions\\Campaign\\RU\\IL2Fighter\"\r\n" + c.bad + "\r\n");
    fx.dialogs.clear();
    fx.dialogs.ok();
    EXPECT_FALSE(run()) << c.bad;
    const auto& box = fx.dialogs.last();
    EXPECT_EQ(box.title, "Data File Error");
    EXPECT_NE(box.text.find("'" + fx.shown(script) + "'"), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("record 2, field '" + c.field + "'"), std::string::npos) << box.text;
    EXPECT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_FALSE(inGame("Missions")) << c.bad;
    EXPECT_TRUE(manager.Visible());
  }
}

TEST_F(Transfer, AFailedCopyIsNamedAndNoSuccessShown) {
  smallOldGame();
  // A file stands where a folder level should be made, and a list that may not be written.
  game("Missions/Single", "not a folder");
  game("Missions/Campaign/RU/all.ini", "FB Ru\r\n");
  fs::permissions(fx.gameDir / "Missions/Campaign/RU/all.ini", fs::perms::owner_read | fs::perms::group_read);
  fx.dialogs.ok();
  EXPECT_FALSE(run());
  ASSERT_EQ(fx.dialogs.shown().size(), 1u);
  const auto& box = fx.dialogs.last();
  EXPECT_EQ(box.title, "Mission Transfer Failed");
  EXPECT_EQ(box.icon, ui::Icon::Critical);
  EXPECT_EQ(box.text, "The mission transfer is not complete.  These could not be transferred:\r\n\r\n" + fx.gameFolder +
                          "Missions\\Campaign\\RU\\all.ini  (the file is read-only)\r\n" + fx.gameFolder +
                          "Missions\\Single\\RU\\IL-2 Sturmovik - Moscow  (a file has the name of the folder " +
                          fx.gameFolder + "Missions\\Single)");
  // The other records were still transferred, and the list is as it was.
  EXPECT_EQ(gameFile("Missions/Campaign/RU/IL2Fighter/m01.mis"), "[MAIN]\r\n");
  EXPECT_EQ(gameFile("Missions/Campaign/RU/all.ini"), "FB Ru\r\n");
  EXPECT_TRUE(manager.Visible());
}

TEST_F(Transfer, FilesOfTheGameAreReplacedOnlyWhenTheUserAgrees) {
  smallOldGame();
  game("Missions/Campaign/RU/IL2Fighter/m01.mis", "[MAIN]\r\nthe game's own\r\n");
  game("Missions/Campaign/RU/IL2Fighter/m01.properties", "Name Mission 1\r\n");   // the same bytes
  const std::string asked = "These files of the original Il-2 Sturmovik already exist in Il-2 FB/AEP with a different "
                            "content:\r\n\r\n" + fx.gameFolder + "Missions\\Campaign\\RU\\IL2Fighter\\m01.mis\r\n\r\n"
                            "Do you wish to replace them?  If you answer ''No'', they are kept as they are and only "
                            "the other missions are copied.";
  // No keeps the game's file; the other missions come, and the transfer succeeds.
  fx.dialogs.answer(ui::Answer::No).ok(kSuccess);
  EXPECT_TRUE(run());
  const auto& question = fx.dialogs.shown()[0];
  EXPECT_EQ(question.text, asked);
  EXPECT_EQ(question.title, "Replace Existing Missions?");
  EXPECT_EQ(question.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(question.icon, ui::Icon::Question);
  EXPECT_EQ(gameFile("Missions/Campaign/RU/IL2Fighter/m01.mis"), "[MAIN]\r\nthe game's own\r\n");
  EXPECT_EQ(gameFile("Missions/Single/RU/IL-2 Sturmovik - Moscow/Moscow01.mis"), "[MAIN]\r\nMAP Moscow/load.ini\r\n");
  // Yes replaces it.
  fx.dialogs.clear();
  fx.dialogs.answer(ui::Answer::Yes, "m01.mis").ok(kSuccess);
  EXPECT_TRUE(run());
  EXPECT_EQ(gameFile("Missions/Campaign/RU/IL2Fighter/m01.mis"), "[MAIN]\r\n");
  // Now that every file is as the older game has it, nothing is asked.
  fx.dialogs.clear();
  fx.dialogs.ok(kSuccess);
  EXPECT_TRUE(run());
  EXPECT_EQ(fx.dialogs.shown().size(), 1u);
}

TEST_F(Transfer, ALongListOfDifferingFilesIsCounted) {
  std::string names;
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "Missions/Net/dogfight/df" + std::to_string(100 + i) + ".mis";
    old(name, "old");
    game("Missions/Net/dogfight/IL-2 Sturmovik/df" + std::to_string(100 + i) + ".mis", "new");
  }
  writeScript("\"Missions\\Net\\dogfight\",\"Missions\\Net\\dogfight\\IL-2 Sturmovik\"\r\n");
  fx.dialogs.answer(ui::Answer::No).ok(kSuccess);
  EXPECT_TRUE(run());
  const std::string& text = fx.dialogs.shown()[0].text;
  EXPECT_NE(text.find("df110.mis\r\n... and 2 more.\r\n\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("df111.mis"), std::string::npos);
}

TEST_F(Transfer, TheShippedScriptTransfersAWholeOlderGame) {
  // An older game holding every source the shipped script names (a mission in each folder, a
  // list for each all.ini), and a game folder without any mission folder yet.
  std::vector<std::pair<std::string, std::string>> records;
  {
    files::TextInput in(script);
    while (in.moreRecords()) {
      std::string source = in.readText();
      std::string destination = in.readText();
      records.emplace_back(source, destination);
    }
  }
  ASSERT_GE(records.size(), 10u);
  auto host = [](std::string path) {
    for (char& c : path)
      if (c == '\\') c = '/';
    return path;
  };
  for (const auto& [source, destination] : records) {
    ASSERT_NE(source.front(), '\\') << source;
    ASSERT_NE(destination.front(), '\\') << destination;
    if (source.find("all.ini") != std::string::npos) old(host(source), "[list]\r\nOld Campaign\r\n");
    else old(host(source) + "/stock.mis", "[MAIN]\r\n");
  }
  fx.dialogs.ok(kSuccess);
  EXPECT_TRUE(run());
  for (const auto& [source, destination] : records) {
    if (source.find("all.ini") != std::string::npos)
      EXPECT_EQ(gameFile(host(destination)), "[list]\r\nOld Campaign\r\n") << destination;
    else
      EXPECT_EQ(gameFile(host(destination) + "/stock.mis"), "[MAIN]\r\n") << destination;
  }
}

} // namespace
