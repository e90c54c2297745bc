// The main window's help: the "?" buttons, the help items of the File, Advanced and Help menus,
// the About text, the version box and the readme.
#include "app/shell/frmMain.h"

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/common/maker.h"
#include "app/common/mapfolder.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/shell/tips.h"
#include "platform/error.h"
#include "platform/files/paths.h"

namespace app {

namespace {

constexpr const char* kInstructionsFile = "instructions.ini";   // a map's, else the shipped one
constexpr const char* kReadmeFile = "readme.ini";

// The readme's name ends in "_README.txt"; what stands before it is the upgrade's version.
constexpr std::size_t kReadmeSuffix = 11;

} // namespace

// ---- Numbered topics of the help file
void frmMain::Command1_Click() { tips(program_, kHelpQuickMissionTuner, ""); }
void frmMain::Command2_Click() { tips(program_, kHelpTakeOff, ""); }
void frmMain::Command3_Click() { tips(program_, kHelpEasyWin, ""); }
void frmMain::Command4_Click() { tips(program_, kHelpDefaultObjectives, ""); }
void frmMain::Command5_Click() { tips(program_, kHelpSceneryOptions, ""); }
void frmMain::Command6_Click() { tips(program_, kHelpGroundPresets, ""); }
void frmMain::Command7_Click() { tips(program_, kHelpArtillery, ""); }
void frmMain::Command8_Click() { tips(program_, kHelpManager, ""); }
void frmMain::Command9_Click() { tips(program_, kHelpBriefer, ""); }
void frmMain::Command10_Click() { tips(program_, kHelpArtillery, ""); }
void frmMain::Command11_Click() { tips(program_, kHelpExternalCameras, ""); }
void frmMain::Command12_Click() { tips(program_, kHelpGridViews, ""); }
void frmMain::Command13_Click() { tips(program_, kHelpDogfight, ""); }
void frmMain::Command14_Click() { tips(program_, kHelpLandingObjective, ""); }
void frmMain::Command15_Click() { tips(program_, kHelpGroundEditors, ""); }
void frmMain::cmdHelpPerspective_Click() { tips(program_, kHelpPerspective, ""); }
void frmMain::mnuFileHelp_Click() { tips(program_, kHelpOldMissions, ""); }
void frmMain::mnuWhatahell_Click() { tips(program_, kHelpOtherOptions, ""); }
void frmMain::mnuFileUninstall_Click() { tips(program_, kHelpUninstall, ""); }
void frmMain::mnuHelpPF_Click() { tips(program_, kHelpPFOnly, ""); }
void frmMain::mnuHelpFB_Click() { tips(program_, kHelpFBOnly, ""); }

// ---- Texts of their own
void frmMain::showSummary(const std::string& fileName) {
  const std::string file = program_.gDataFolder + "\\missionDefaults\\" + fileName;
  if (FileExists(file)) tips(program_, 0, file);
}

void frmMain::cmdHelpMap_Click() { showSummary("SummaryMap.ini"); }
void frmMain::cmdHelpWin_Click() { showSummary("SummaryObj.ini"); }
void frmMain::mnuHelpMap_Click() { cmdHelpMap_Click(); }

void frmMain::cmdInstructions_Click() {
  Program& p = program_;
  // An option button drawn as a push button: released at once, so it never stays pressed.
  cmdInstructions.setValue(false);
  TrappedWith(
      [&] {
        SetMapNumber();
        const std::string mapFolder = MapFolder(p);
        std::string file = mapFolder + kInstructionsFile;
        if (!FileExists(file)) file = p.gDataFolder + "missionDefaults\\" + kInstructionsFile;
        const int topic = wholeNumber(LoadTranslation(p, mapFolder + kMissionTypeNumbers, cmbMissionType.ListIndex()));
        tips(p, topic, file);
      },
      [&](const std::exception& error) { FileErrorBox(p, kFileRead, "Main->cmdInstructions", error); });
}

void frmMain::mnuHelpTutorial_Click() { cmdTutorial_Click(); }

// ---- About, version, readme, web page
void frmMain::mnuHelpAbout_Click() {
  const std::string paragraphs[] = {
      "* Aldevrone Mission Generator (VXMG) Version " + Version::Text() +
          ".  A mission generator for IL-2 Sturmovik: Forgotten Battles, its Aces Expansion Pack and Pacific "
          "Fighters, written by " + maker::kAuthor + ".",
      "* From the settings of this window and its editors it writes one mission and one briefing each for single "
      "play, cooperative play and the dogfight arena, and copies them into the game's own mission menus.",
      "* The \"?\" buttons beside the settings and the items of the Help menu explain each part of the program; "
      "the tutorial shows a first mission in five steps.",
      std::string("* Web site:  ") + maker::kWebAddress + "   E-mail:  " + maker::kEmail,
  };
  std::string text;
  for (const std::string& paragraph : paragraphs) text += (text.empty() ? "" : "\r\n\r\n") + paragraph;
  ShowTipText(program_, text, "");
}

void frmMain::mnuHelpVer_Click() {
  // A readme name too short to hold the suffix, or one that cannot be read, names no upgrade.
  std::string upgrade = "Upgrade README File not available.";
  const std::string readme = iniFile(kReadmeFile);
  if (FileExists(readme)) {
    SkipOnError([&] {
      const std::string name = OneLineFile(readme, false);
      upgrade = name.size() > kReadmeSuffix ? name.substr(0, name.size() - kReadmeSuffix) : "";
    });
  }
  ui::MsgBox(program_,
             "* VXMG Engine Version:  " + Version::Text() + "\r\n\r\n* Major Initialization (INI) Template Version:  " +
                 lblVersion.Caption() + "\r\n\r\n* Upgrade Version:  " + upgrade,
             ui::Buttons::OK, ui::Icon::Information, "VXMG Version Information");
}

void frmMain::mnuHelpReadme_Click() {
  Program& p = program_;
  Trapped(p, "Error:  Main->mnuHelpReadme_Click", [&] {
    const std::string readme = iniFile(kReadmeFile);
    if (!FileExists(readme)) {
      ui::MsgBox(p, "Error:  README file not found.");
      return;
    }
    // The name comes from a file: it must name a file of the program folder.
    const std::string name = OneLineFile(readme, false);
    if (!files::isPlainName(name)) throw platform::RuntimeError(platform::errFileNotFound, "File not found");
    p.launcher().open(p.Path() + "\\" + name);
  });
}

void frmMain::mnuHelpWeb_Click() {
  Program& p = program_;
  Trapped(p, "Error:  Main->mnuHelpWeb_Click", [&] { p.launcher().open(maker::kWebAddress); });
}

} // namespace app
