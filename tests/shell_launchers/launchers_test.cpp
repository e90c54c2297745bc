// The main window's launchers: the two converter programs, the tutorial viewer and the rockets
// editor; and every launcher's failure path with a launcher that cannot start anything.
#include <filesystem>
#include <memory>

#include "app/editors/flight/frmRockets.h"
#include "platform/error.h"
#include "platform/files/paths.h"
#include "tests/shell_launchers/launchers_support.h"

namespace {

namespace fs = std::filesystem;
using launchers_test::MainWindow;
using testing_support::ProgramFixture;

using Launchers = MainWindow;

TEST_F(Launchers, ConvertersStartFromTheDataFoldersToolsFolderWithoutArguments) {
  struct Case {
    const char* menu;
    const char* program;
  };
  // Each case pairs a menu item with the converter it must start from the data folder's VXUtils
  // folder.
  for (const Case& c : {Case{"mnuAdvancedUnsP", "Parasplit.exe"}, Case{"mnuAdvancedUnsU", "Glyphcode.exe"}}) {
    SCOPED_TRACE(c.menu);
    const std::string path = data("VXUtils\\") + c.program;
    // The built program, as the assembled program folder ships it.
    ASSERT_TRUE(fs::is_regular_file(ProgramFixture::hostOf(path))) << path;
    // Counting from the size before the click lets the second case check only its own start, since
    // the first case's record stays in the list.
    const std::size_t before = fx.launcher.started().size();
    click(c.menu);
    ASSERT_EQ(fx.launcher.started().size(), before + 1);
    const auto& started = fx.launcher.started().back();
    EXPECT_EQ(started.program, path);
    // No arguments and document false: the converter is started as a program, not opened as a
    // document.
    EXPECT_TRUE(started.args.empty());
    EXPECT_FALSE(started.document);
  }
  // A launch that succeeds shows no box at all.
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// Both converters are removed first, so each menu click takes the missing-file path; ok() scripts
// the answer to the one box each click shows.
TEST_F(Launchers, AMissingConverterShowsFileNotFound) {
  for (const char* program : {"Parasplit.exe", "Glyphcode.exe"})
    fs::remove(ProgramFixture::hostOf(data("VXUtils\\") + program));
  for (const char* menu : {"mnuAdvancedUnsP", "mnuAdvancedUnsU"}) {
    SCOPED_TRACE(menu);
    // Clearing the boxes per case keeps shown() to this click's boxes, so the size check of 1
    // applies to each menu alone.
    fx.dialogs.clear();
    fx.dialogs.ok();
    click(menu);
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, "Error:  File Not Found.");
    EXPECT_EQ(fx.dialogs.last().title, "AldevroneFB");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::None);
    EXPECT_EQ(fx.dialogs.last().buttons, ui::Buttons::OK);
  }
  // The missing file is caught before any start, so neither menu records a start.
  EXPECT_TRUE(fx.launcher.started().empty());
}

// With no viewer of its own, both the button and the menu item open the tutorial as a document
// (document true) rather than starting a program.
TEST_F(Launchers, TutorialOpensTheNamedFileWithTheNamedViewer) {
  const std::string tutorial = data("tutorial\\VXMGTutorial.txt");
  // As shipped: Notepad, which here is the desktop's viewer of a text document.
  click("cmdTutorial");
  click("mnuHelpTutorial");
  ASSERT_EQ(fx.launcher.started().size(), 2u);
  for (const auto& started : fx.launcher.started()) {
    EXPECT_EQ(started.program, tutorial);
    EXPECT_TRUE(started.document);
  }

  // A viewer program of its own gets the file as its one argument, by the name the host gives
  // it.
  const std::string viewer = fx.root.win() + "viewer";
  // Writing a viewer file and naming it in helpapp.ini switches the launch from opening a document
  // to starting that program.
  fx.root.write("viewer", "#!/bin/sh\n");
  writeData("tutorial/helpapp.ini", viewer + "\r\n");
  click("cmdTutorial");
  ASSERT_EQ(fx.launcher.started().size(), 3u);
  EXPECT_EQ(fx.launcher.started()[2].program, viewer);
  // The argument is the host path of the tutorial, checked to exist, so the viewer gets a name it
  // can open.
  const std::string hostTutorial = ProgramFixture::hostOf(tutorial).string();
  EXPECT_EQ(fx.launcher.started()[2].args, std::vector<std::string>{hostTutorial});
  EXPECT_TRUE(std::filesystem::exists(hostTutorial));
  EXPECT_FALSE(fx.launcher.started()[2].document);

  // A Windows viewer, which runs through Wine, gets the Windows name of the file.
  const std::filesystem::path drive = fx.root.path() / "drive_c";
  fx.root.write("drive_c/Viewer/View.EXE", "MZ");
  // Mapping c: to the temporary drive folder lets C:\Viewer\View.EXE name the file written above;
  // mapping z: to the root gives the tutorial's host path a Windows name under Z:.
  p.paths().setDriveMapping('c', drive);
  p.paths().setDriveMapping('z', "/");
  writeData("tutorial/helpapp.ini", "C:\\Viewer\\View.EXE\r\n");
  click("cmdTutorial");
  ASSERT_EQ(fx.launcher.started().size(), 4u);
  EXPECT_EQ(fx.launcher.started()[3].program, "C:\\Viewer\\View.EXE");
  EXPECT_EQ(fx.launcher.started()[3].args, std::vector<std::string>{files::windowsPath(tutorial)});
  // A host path beginning with "/" must come out as "Z:\..." with no "/" left in it, which this
  // check and the next confirm.
  EXPECT_EQ(fx.launcher.started()[3].args[0].rfind("Z:\\", 0), 0u) << fx.launcher.started()[3].args[0];
  EXPECT_EQ(fx.launcher.started()[3].args[0].find('/'), std::string::npos);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// Each case breaks one input of the tutorial launch; all four must end in the same Critical box
// and start nothing.
TEST_F(Launchers, ATutorialThatCannotBeOpenedShowsTheTutorialBox) {
  struct Case {
    const char* name;
    const char* helpapp;    // nullptr: the file is missing
    const char* helpfile;
  };
  const Case cases[] = {
      {"viewer that does not exist", "C:\\nowhere\\viewer.exe\r\n", "VXMGTutorial.txt\r\n"},
      {"no viewer file", nullptr, "VXMGTutorial.txt\r\n"},
      {"an empty viewer file", "", "VXMGTutorial.txt\r\n"},
      {"a file name leading out of the tutorial folder", "notepad.exe\r\n", "..\\..\\..\\currentversion.ini\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A nullptr helpapp removes the viewer file instead of writing it, so a missing file and an
    // empty one are separate cases.
    if (c.helpapp)
      writeData("tutorial/helpapp.ini", c.helpapp);
    else
      fs::remove(ProgramFixture::hostOf(data("tutorial\\helpapp.ini")));
    writeData("tutorial/helpfile.ini", c.helpfile);
    fx.dialogs.clear();
    fx.dialogs.ok();
    // The last case names a file that leads out of the tutorial folder with "..\"; it too must get
    // the box rather than a launch.
    click("mnuHelpTutorial");
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, "There was an error opening the VXMG Tutorial File.");
    EXPECT_EQ(fx.dialogs.last().title, "VXMG Error");
    EXPECT_EQ(fx.dialogs.last().icon, ui::Icon::Critical);
  }
  // No case reaches the launcher, so the list of starts stays empty across all four.
  EXPECT_TRUE(fx.launcher.started().empty());
}

// The rocket grid is written from the controls as they stand, so Cancel comes back to them.
TEST_F(Launchers, RocketsEditorOpensOnItsCurrentControls) {
  // The controls get values other than their defaults and every grid cell of rows 1 and 2 is set
  // to "stale", so a grid not rewritten on opening fails the check in the modal handler.
  app::frmRockets& r = p.form<app::frmRockets>();
  r.chkEnable(0).setValue(1);
  r.chkpos(1).setValue(1);
  r.chkpos(6).setValue(1);
  r.cmbType(1).setListIndex(r.cmbType(1).ListCount() - 1);
  r.chkRandRocket(1).setValue(1);
  r.cmbNumber(0).setListIndex(7);
  r.cmbDelay(1).setListIndex(30);
  r.cmbInterval(0).setListIndex(2);
  r.cmbCloneNo(1).setListIndex(3);
  r.cmbX(0).setListIndex(10);
  r.cmbY(1).setListIndex(2000);
  r.cmbTarget(0).setListIndex(r.cmbTarget(0).ListCount() - 1);
  r.chkRandTarget(1).setValue(1);
  for (int row = 1; row <= 2; ++row)
    for (int col = 1; col <= 15; ++col) r.flxr.setTextMatrix(row, col, "stale");
  // The corner cell lies outside the rewritten rows and columns and must come through the opening
  // unchanged.
  r.flxr.setTextMatrix(0, 0, "corner");

  // The grid's columns as the editor's controls give them, group g in row g + 1.
  auto expectedRow = [&](int g) {
    // Column 1 holds chkEnable, columns 2 to 5 the four boxes chkpos(4g) to chkpos(4g+3), column 6
    // the type, 7 the random rocket, 8 to 14 the seven lists and 15 the random target.
    std::vector<std::string> row = {std::to_string(r.chkEnable(g).Value())};
    for (int k = 0; k < 4; ++k) row.push_back(std::to_string(r.chkpos(4 * g + k).Value()));
    row.push_back(std::to_string(r.cmbType(g).ListIndex()));
    row.push_back(std::to_string(r.chkRandRocket(g).Value()));
    for (ui::ComboBox* list : {&r.cmbNumber(g), &r.cmbDelay(g), &r.cmbInterval(g), &r.cmbCloneNo(g), &r.cmbX(g),
                               &r.cmbY(g), &r.cmbTarget(g)})
      row.push_back(std::to_string(list->ListIndex()));
    row.push_back(std::to_string(r.chkRandTarget(g).Value()));
    return row;
  };
  const std::vector<std::string> group0 = expectedRow(0), group1 = expectedRow(1);
  EXPECT_EQ(group0[0], "1");
  EXPECT_EQ(group0[2], "1");   // chkpos(1): launch position 2 of group 0, column 3
  EXPECT_EQ(group1[3], "1");   // chkpos(6): launch position 3 of group 1, column 4
  int opened = 0;
  // The handler runs while the editor is modal, checks the grid against the controls and presses
  // Cancel; opened counts the openings.
  fx.host.whenModal("frmRockets", [&](ui::Form& form) {
    ++opened;
    EXPECT_EQ(form.Owner(), f);
    for (int g = 0; g < 2; ++g) {
      const auto& want = g == 0 ? group0 : group1;
      for (int col = 1; col <= 15; ++col) EXPECT_EQ(r.flxr.TextMatrix(g + 1, col), want[col - 1]) << g << "/" << col;
    }
    EXPECT_EQ(r.flxr.TextMatrix(0, 0), "corner");
    r.CancelButton.userClick();
  });
  click("cmdRockets");
  // The second opening calls OpenRocketsEditor directly, so the button and that method are held to
  // the same grid.
  shell_test::userEvent(p, [&] { f->OpenRocketsEditor(); });
  EXPECT_EQ(opened, 2);
  // After Cancel the editor is hidden, and the two expectedRow checks below confirm its controls
  // kept their values.
  EXPECT_FALSE(r.Visible());
  EXPECT_EQ(expectedRow(0), group0);
  EXPECT_EQ(expectedRow(1), group1);
  EXPECT_TRUE(fx.dialogs.shown().empty());
}

// A launcher that starts nothing: every launcher goes its failure path.
class FailingLauncher : public platform::Launcher {
public:
  // Both entry points throw the same file-not-found error, so every launcher meets the failure
  // whichever way it starts.
  void start(const std::string& path, const std::vector<std::string>&) override { fail(path); }
  void open(const std::string& document) override { fail(document); }

private:
  [[noreturn]] static void fail(const std::string& what) {
    throw platform::RuntimeError(platform::errFileNotFound, "File not found: " + what);
  }
};

// The program is built by hand with the failing launcher in place of the fixture's and started
// through app::Main.
TEST(LaunchFailures, EachLauncherShowsItsOwnBox) {
  ProgramFixture fx;
  FailingLauncher failing;
  app::Program p(app::Services{fx.host, fx.dialogs, fx.clock, fx.systemRandom, failing, *fx.registry},
                 fx.programFolder);
  app::Main(p);
  app::frmMain* f = p.loaded<app::frmMain>();
  ASSERT_NE(f, nullptr);
  // Gives the readme menu a file name to open.
  shell_test::writeIni(fx, "readme.ini", "5.0.33_README.txt\r\n");
  struct Case {
    ui::Menu& item;
    const char* text;
    const char* title;
    ui::Icon icon;
  };
  // The converters, readme and web show an "Error:  Main->..." text with no icon, while the
  // tutorial shows its own Critical box.
  const Case cases[] = {
      {f->mnuAdvancedUnsP, "Error:  Main->mnuAdvancedUnsP", "AldevroneFB", ui::Icon::None},
      {f->mnuAdvancedUnsU, "Error:  Main->mnuAdvancedUnsU", "AldevroneFB", ui::Icon::None},
      {f->mnuHelpTutorial, "There was an error opening the VXMG Tutorial File.", "VXMG Error", ui::Icon::Critical},
      {f->mnuHelpReadme, "Error:  Main->mnuHelpReadme_Click", "AldevroneFB", ui::Icon::None},
      {f->mnuHelpWeb, "Error:  Main->mnuHelpWeb_Click", "AldevroneFB", ui::Icon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.Name());
    fx.dialogs.clear();
    fx.dialogs.ok();
    // userEvent runs the click as a user's action, as click() does in the fixture.
    shell_test::userEvent(p, [&] { c.item.userClick(); });
    ASSERT_EQ(fx.dialogs.shown().size(), 1u);
    EXPECT_EQ(fx.dialogs.last().text, c.text);
    EXPECT_EQ(fx.dialogs.last().title, c.title);
    EXPECT_EQ(fx.dialogs.last().icon, c.icon);
    // A failed launch leaves the main window open.
    EXPECT_TRUE(f->Visible());
  }
}

} // namespace
