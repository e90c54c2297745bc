#pragma once
// The main window: the mission's settings panel, the flight grids, the launchers, the menus and
// the start-up and exit of the program. The set-up lives in these controls; other windows read
// and write them directly, and "Create Mission Now" reads them once into a plain request that
// the mission writer works from.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/common/closebox.h"
#include "app/common/mapfolder.h"
#include "app/common/program.h"
#include "app/common/text.h"
#include "app/common/windowkit.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

enum class SetupRead;   // app/setupfile/setupreader.h

class frmMain : public ui::Form {
public:
  explicit frmMain(Program& p);

  // Design sizes in twips. The start-up narrows the window so that the parked option panels
  // (left of 9600 and beyond) stay out of sight.
  static constexpr int kDesignWidth = 11670;
  static constexpr int kDesignHeight = 7260;
  static constexpr int kShownWidth = 9705;
  static constexpr int kPanelParkLeft = 9600;


  // ---- Menus
  ui::Menu mnuFile{*this, "mnuFile"};
  ui::Menu mnuFileOpen{*this, "mnuFileOpen", &mnuFile};
  ui::Menu mnuFileSave{*this, "mnuFileSave", &mnuFile};
  ui::Menu mnuFileSep1{*this, "mnuFileSep1", &mnuFile};
  ui::Menu mnuFileHelp{*this, "mnuFileHelp", &mnuFile};
  ui::Menu mnuFileSep2{*this, "mnuFileSep2", &mnuFile};
  ui::Menu mnuFileExit{*this, "mnuFileExit", &mnuFile};
  ui::Menu mnuTools{*this, "mnuTools"};
  ui::Menu mnuToolsIL2Dir{*this, "mnuToolsIL2Dir", &mnuTools};
  ui::Menu mnuToolsRndSettings{*this, "mnuToolsRndSettings", &mnuTools};
  ui::Menu mnuToolsDefaultS{*this, "mnuToolsDefaultS", &mnuTools};
  ui::Menu mnuToolsDefaultLoad{*this, "mnuToolsDefaultLoad", &mnuToolsDefaultS};
  ui::Menu mnuToolsDefaultSave{*this, "mnuToolsDefaultSave", &mnuToolsDefaultS};
  ui::Menu mnuToolsDefaultLast{*this, "mnuToolsDefaultLast", &mnuToolsDefaultS};
  ui::Menu mnuToolsDefaultRestore{*this, "mnuToolsDefaultRestore", &mnuToolsDefaultS};
  ui::Menu mnuToolsVXMM{*this, "mnuToolsVXMM", &mnuTools};
  ui::Menu mnuToolsVXMB{*this, "mnuToolsVXMB", &mnuTools};
  ui::Menu mnuToolsQMT{*this, "mnuToolsQMT", &mnuTools};
  ui::Menu mnuToolsQMTDir{*this, "mnuToolsQMTDir", &mnuTools};
  ui::Menu mnuToolsUpdateQMT{*this, "mnuToolsUpdateQMT", &mnuTools};
  ui::Menu mnuToolsCache{*this, "mnuToolsCache", &mnuTools};
  ui::Menu mnuToolsCacheControl{*this, "mnuToolsCacheControl", &mnuToolsCache};
  ui::Menu mnuToolsCacheDelete{*this, "mnuToolsCacheDelete", &mnuToolsCache};
  ui::Menu mnuToolsMessage{*this, "mnuToolsMessage", &mnuTools};
  ui::Menu mnuAdvanced{*this, "mnuAdvanced"};
  ui::Menu mnuAdvancedTugDelay{*this, "mnuAdvancedTugDelay", &mnuAdvanced};
  ui::Menu mnuAdvancedUns{*this, "mnuAdvancedUns", &mnuAdvanced};
  ui::Menu mnuAdvancedUnsP{*this, "mnuAdvancedUnsP", &mnuAdvancedUns};
  ui::Menu mnuAdvancedUnsU{*this, "mnuAdvancedUnsU", &mnuAdvancedUns};
  ui::Menu mnuWhatahell{*this, "mnuWhatahell", &mnuAdvanced};
  ui::Menu mnuHelp{*this, "mnuHelp"};
  ui::Menu mnuHelpTutorial{*this, "mnuHelpTutorial", &mnuHelp};
  ui::Menu mnuHelpSep1{*this, "mnuHelpSep1", &mnuHelp};
  ui::Menu mnuHelpMap{*this, "mnuHelpMap", &mnuHelp};
  ui::Menu mnuHelpTooltip{*this, "mnuHelpTooltip", &mnuHelp};
  ui::Menu mnuHelpSep2{*this, "mnuHelpSep2", &mnuHelp};
  ui::Menu mnuHelpWeb{*this, "mnuHelpWeb", &mnuHelp};
  ui::Menu mnuHelpSep3{*this, "mnuHelpSep3", &mnuHelp};
  ui::Menu mnuHelpAbout{*this, "mnuHelpAbout", &mnuHelp};
  ui::Menu mnuHelpVer{*this, "mnuHelpVer", &mnuHelp};
  ui::Menu mnuHelpReadme{*this, "mnuHelpReadme", &mnuHelp};
  ui::Menu mnuHelpSep4{*this, "mnuHelpSep4", &mnuHelp};
  ui::Menu mnuFileUninstall{*this, "mnuFileUninstall", &mnuHelp};
  ui::Menu mnuHelpSep5{*this, "mnuHelpSep5", &mnuHelp};
  ui::Menu mnuHelpPF{*this, "mnuHelpPF", &mnuHelp};
  ui::Menu mnuHelpFB{*this, "mnuHelpFB", &mnuHelp};

  // The open, save and font dialog that every window shares.
  ui::CommonDialog dlgFile{*this, "dlgFile"};

  // ---- Flight grids: rows 1-4 the player's side, 5-8 the other side
  ui::Grid flxVXMB{*this, "flxVXMB"};
  ui::Grid flx2{*this, "flx2"};
  ui::Grid flx3{*this, "flx3"};
  ui::Grid flx4{*this, "flx4"};

  ui::CommandButton btnClearGrid{*this, "btnClearGrid"};
  ui::CommandButton btnSwitchArmy{*this, "btnSwitchArmy"};
  ui::OptionButton cmdCalc{*this, "cmdCalc"};   // drawn as a push button
  ui::CommandButton btnDefault{*this, "btnDefault"};

  // ---- Player frame
  ui::Frame fraPlayer{*this, "fraPlayer"};
  ui::Label lblChooseSide{*this, "lblChooseSide"};
  ui::OptionButton optRed{*this, "optRed"};
  ui::OptionButton optBlue{*this, "optBlue"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox cmbPlayFlight{*this, "cmbPlayFlight"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox cmbPlayPosition{*this, "cmbPlayPosition"};

  ui::Label lblVersion{*this, "lblVersion"};
  ui::CommandButton cmdMyMinimize{*this, "cmdMyMinimize"};

  // ---- Mission settings frame
  ui::Frame fraMissionSettings{*this, "fraMissionSettings"};
  ui::CheckBox chkToggleNo{*this, "chkToggleNo"};
  ui::CheckBox chkShowClone{*this, "chkShowClone"};
  ui::CheckBox chkShowSkin{*this, "chkShowSkin"};
  ui::CommandButton Command12{*this, "Command12"};
  ui::Label lblMissionName{*this, "lblMissionName"};
  ui::CommandButton btnMissionName{*this, "btnMissionName"};
  ui::Label Label10{*this, "Label10"};
  ui::ComboBox cmbMap{*this, "cmbMap"};
  ui::CommandButton cmdHelpMap{*this, "cmdHelpMap"};
  ui::Label Label13{*this, "Label13"};
  ui::ComboBox cmbMissionType{*this, "cmbMissionType"};
  ui::OptionButton cmdInstructions{*this, "cmdInstructions"};   // drawn as a push button
  ui::Label Label12{*this, "Label12"};
  ui::ComboBox cmbHour{*this, "cmbHour"};
  ui::ComboBox cmbMinute{*this, "cmbMinute"};
  ui::Label Label11{*this, "Label11"};
  ui::ComboBox cmbWeather{*this, "cmbWeather"};
  ui::Label Label4{*this, "Label4"};
  ui::ComboBox cmbClouds{*this, "cmbClouds"};
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox cmbHeight{*this, "cmbHeight"};
  ui::Label Label3{*this, "Label3"};
  ui::ComboBox cmbSpeed{*this, "cmbSpeed"};
  ui::Frame fraTakeoff{*this, "fraTakeoff"};
  ui::CheckBox chkAirfield{*this, "chkAirfield"};
  ui::CheckBox chkEnemyField{*this, "chkEnemyField"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::Label Label6{*this, "Label6"};
  ui::ComboBox cmbAdvantage{*this, "cmbAdvantage"};
  ui::ComboBox cmbAltitudeFactor{*this, "cmbAltitudeFactor"};
  ui::CheckBox chkBrief{*this, "chkBrief"};
  ui::CheckBox chkMultiFlyClear{*this, "chkMultiFlyClear"};
  ui::CheckBox chkFreezeTime{*this, "chkFreezeTime"};
  ui::CommandButton cmdWin{*this, "cmdWin"};
  ui::CommandButton cmdBrief{*this, "cmdBrief"};

  // ---- Ground objects and scenery frame
  ui::Frame fraFPS{*this, "fraFPS"};
  ui::Label Label8{*this, "Label8"};
  ui::CommandButton Command6{*this, "Command6"};
  ui::ComboBox cmbPresets{*this, "cmbPresets"};
  ui::Label Label9{*this, "Label9"};
  ui::CommandButton Command7{*this, "Command7"};
  ui::ComboBox cmbAA{*this, "cmbAA"};
  ui::CheckBox chkCameras{*this, "chkCameras"};
  ui::CommandButton Command11{*this, "Command11"};
  ui::CommandButton cmdCustom{*this, "cmdCustom"};
  ui::CommandButton cmdGrdEditor{*this, "cmdGrdEditor"};

  // ---- Additional options frame
  ui::Frame fraAO{*this, "fraAO"};
  ui::CheckBox chkNoLoad{*this, "chkNoLoad"};
  ui::CheckBox chkRules{*this, "chkRules"};
  ui::Label Label16{*this, "Label16"};
  ui::Label lblRndSet{*this, "lblRndSet"};
  ui::CommandButton cmdDFOptions{*this, "cmdDFOptions"};
  ui::CommandButton cmdChangeSet{*this, "cmdChangeSet"};
  ui::CommandButton cmdRndGen{*this, "cmdRndGen"};

  // ---- Bottom row
  ui::CommandButton cmdTutorial{*this, "cmdTutorial"};
  ui::CommandButton cmdQMT{*this, "cmdQMT"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton cmdVXMM{*this, "cmdVXMM"};
  ui::CommandButton Command8{*this, "Command8"};
  ui::CommandButton cmdVXMB{*this, "cmdVXMB"};
  ui::CommandButton Command9{*this, "Command9"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cmdMakeMission{*this, "cmdMakeMission"};

  // ---- Invisible buttons
  ui::CommandButton cmdCreatePath{*this, "cmdCreatePath"};
  ui::CommandButton btnTest{*this, "btnTest"};

  // ---- Option panels, parked out of sight, each in front of its backdrop
  ui::CommandButton cmdFra1{*this, "cmdFra1"};
  ui::Frame fra1{*this, "fra1"};
  ui::CommandButton Command13{*this, "Command13"};
  ui::CheckBox chkNoRule{*this, "chkNoRule"};
  ui::CheckBox chkNPF{*this, "chkNPF"};
  ui::CheckBox chkNPE{*this, "chkNPE"};
  ui::CheckBox chkNoAi{*this, "chkNoAi"};
  ui::CheckBox chkSpawnAll{*this, "chkSpawnAll"};
  ui::CommandButton cmdHide1{*this, "cmdHide1"};

  ui::CommandButton cmdFra2{*this, "cmdFra2"};
  ui::Frame fra2{*this, "fra2"};
  ui::CheckBox chkTargets{*this, "chkTargets"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CheckBox chkTargetLanding{*this, "chkTargetLanding"};
  ui::CommandButton Command14{*this, "Command14"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::CheckBox chkTargets2{*this, "chkTargets2"};
  ui::CommandButton cmdHelpWin{*this, "cmdHelpWin"};
  ui::CheckBox chkTargets3{*this, "chkTargets3"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::Label Label7{*this, "Label7"};
  ui::ComboBox cmbGroundWin{*this, "cmbGroundWin"};
  ui::CommandButton cmdHelpPerspective{*this, "cmdHelpPerspective"};
  ui::CommandButton cmdHide2{*this, "cmdHide2"};

  ui::CommandButton cmdFra3{*this, "cmdFra3"};
  ui::Frame fra3{*this, "fra3"};
  ui::CommandButton Command5{*this, "Command5"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::CheckBox chkAAA{*this, "chkAAA"};
  ui::CheckBox chkMobilAAA{*this, "chkMobilAAA"};
  ui::CommandButton Command10{*this, "Command10"};
  ui::CheckBox chkSelect{*this, "chkSelect"};
  ui::CheckBox chkFront{*this, "chkFront"};
  ui::CheckBox chkScene{*this, "chkScene"};
  ui::CheckBox chkGroundTargets{*this, "chkGroundTargets"};
  ui::CheckBox chkAllGround{*this, "chkAllGround"};
  ui::CheckBox chkBases{*this, "chkBases"};
  ui::CheckBox chkAll{*this, "chkAll"};
  ui::CheckBox chkBaseVehicles{*this, "chkBaseVehicles"};
  ui::CheckBox chkExtra{*this, "chkExtra"};
  ui::CheckBox chkExtraVehicles{*this, "chkExtraVehicles"};
  ui::CheckBox chkDense{*this, "chkDense"};
  ui::CheckBox chkDenseMove{*this, "chkDenseMove"};
  ui::CommandButton cmdHide3{*this, "cmdHide3"};

  ui::CommandButton cmdFra4{*this, "cmdFra4"};
  ui::Frame fra4{*this, "fra4"};
  ui::CommandButton Command15{*this, "Command15"};
  ui::CommandButton cmdEditGround{*this, "cmdEditGround"};
  ui::CommandButton cmdArtAI{*this, "cmdArtAI"};
  ui::CommandButton cmdRockets{*this, "cmdRockets"};
  ui::CheckBox chkMatch{*this, "chkMatch"};
  ui::CheckBox chkMatch2{*this, "chkMatch2"};
  ui::CommandButton cmdHide4{*this, "cmdHide4"};

  // ---- Window fields shared with other parts of the program
  bool mBusy = false;              // start-up, and the silent first-start creation
  bool mSilentFileMode = false;    // the set-up file routines work on the fixed files, no dialog
  bool mOpeningFile = false;       // a set-up file is being read
  bool mReconTargets = false;      // the mission-type rule ticked chkTargets itself
  bool mAutoCameras = false;       // the player-flight rule ticked chkCameras itself
  std::string mPlayerWayLine;      // the player's last waypoint template line
  std::string mIniFolder;          // program folder + "\ini\"
  std::string mVersionText;        // the data version
  bool mCustomSetWarned = false;
  std::string mLastSetupFolder;    // where the set-up file dialog opens
  // Which maps there are (the map list file's, with their numbers), read once at the start: the
  // map list offers those that are not away.
  MapCatalogue mMaps;

  // The line of the map list file (counted from 0) that names the map list's entry; without an
  // entry, the chosen one's.
  int MapLine(int index) const { return mMaps.lineOfOffered(index); }
  int MapLine() const { return MapLine(cmbMap.ListIndex()); }
  // Where the start-up's set-up names a map that is away: the map and mission type as it names
  // them, and whether it is the last state (else the defaults), which were read with the first
  // map offered.
  struct StartStandIn {
    MapChoice named;
    bool lastState = false;
  };
  std::optional<StartStandIn> mStartStandIn;
  // While the last state names a map that is away and the player has chosen no other map or
  // mission type since it was read: its map and mission type as it names them, which the exit
  // keeps in it for when the place is back.
  std::optional<MapChoice> mAwayMapKept;
  // The start's lines on the maps not offered while their place is away: each map whose link the
  // start tells of now, or that the start-up's set-up names, with what that was read with.
  std::vector<std::string> MapsAwayLines() const;

  // ---- Close box
  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

  // ---- Start-up and first start
  void SetVersionFolders();
  void mwCheckInitFiles();
  void mwCheckFlightUnit();
  std::string GetIL2DirFromRegistry();
  // The start-up defaults; first runs right before they are applied (Tools > Load Defaults
  // and Restore Original Defaults put the player's flight or position on their first entry),
  // and not when the player keeps his set-up at the version question.
  void LoadStartDefaults(const std::function<void()>& first = {});
  void CreateFirstStartMission();

  // ---- Exit
  void mwExitProgram();

  // ---- Tool-tips
  void SetToolTips(bool show);

  // ---- Handlers
  void cmdExit_Click();
  void mnuFileExit_Click();
  void cmdMyMinimize_Click();
  void mnuToolsIL2Dir_Click();
  void mnuHelpTooltip_Click();
  void cmdMakeMission_Click();

  // ---- Settings panel
  void btnDefault_Click();
  void btnMissionName_Click();
  void cmbMap_Click();
  void cmbMissionType_Click();
  // Writes "0" into the clone count and start mode columns of flight rows 1-8, and counts the
  // planes again, unless "Keep Settings With Map/Mission Change" is ticked. Traps nothing.
  void ClearCloneColumns();
  void chkAirfield_Click();
  void chkEnemyField_Click();
  void chkAllGround_Click();
  void chkGroundTargets_Click();
  void chkMatch_Click();
  void chkMatch2_Click();
  void chkTargets_Click();
  void chkTargets2_Click();
  void chkTargets3_Click();
  void cmbGroundWin_Click();
  void cmbAA_Click();
  void cmbAdvantage_Click();
  void cmbAltitudeFactor_Click();
  void chkAAA_Click() {}
  void chkExtra_Click() {}
  void btnTest_Click() {}

  // ---- Presets and option panels
  void cmbPresets_Click();
  void chkSelect_Click();
  void cmdDFOptions_Click();
  void cmdWin_Click();
  void cmdCustom_Click();
  void cmdGrdEditor_Click();
  void cmdHide1_Click();
  void cmdHide2_Click();
  void cmdHide3_Click();
  void cmdHide4_Click();

  // ---- Launchers, help buttons and help menu, tug delay
  void cmdArtAI_Click();
  void cmdRockets_Click();
  void cmdBrief_Click();
  void cmdVXMB_Click();
  void mnuToolsVXMB_Click();
  void cmdVXMM_Click();
  void mnuToolsVXMM_Click();
  void cmdEditGround_Click();
  void OpenRocketsEditor();
  void cmdTutorial_Click();
  void mnuAdvancedUnsP_Click();
  void mnuAdvancedUnsU_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click();
  void Command13_Click();
  void Command14_Click();
  void Command15_Click();
  void cmdHelpPerspective_Click();
  void cmdHelpMap_Click();
  void cmdHelpWin_Click();
  void cmdInstructions_Click();
  void mnuFileHelp_Click();
  void mnuWhatahell_Click();
  void mnuHelpTutorial_Click();
  void mnuHelpMap_Click();
  void mnuHelpWeb_Click();
  void mnuHelpAbout_Click();
  void mnuHelpVer_Click();
  void mnuHelpReadme_Click();
  void mnuFileUninstall_Click();
  void mnuHelpPF_Click();
  void mnuHelpFB_Click();
  void mnuAdvancedTugDelay_Click();

  // ---- Delivery into the game, the played-mission cache, the message missions and QMT
  // (frmMain_cache.cpp)
  void cmdCreatePath_Click();
  void mnuToolsCacheControl_Click();
  void mnuToolsCacheDelete_Click();
  void mnuToolsMessage_Click();
  void cmdQMT_Click();
  void mnuToolsQMT_Click();
  void mnuToolsQMTDir_Click();
  void mnuToolsUpdateQMT_Click();
  // Starts QMT on the single-play mission; once the player confirms, copyQMT brings the mission
  // QMT changed into the coop folder and the cache.
  void RunQMT();
  void copyQMT();

  // ---- Flight grids, flight rows, player flight, army side, calculator and Clear Grid
  // (frmMain_grids.cpp, frmMain_player.cpp, frmMain_army.cpp, frmMain_calc.cpp)
  void SetDefaultFlights(std::int16_t mode);
  void SetFlx2Defaults();
  void SetFlx3Defaults(const std::string& mode);
  void SetArmyColors(ui::Color friendColor, ui::Color enemyColor);
  void flxVXMB_Click();
  void flxVXMB_KeyPress(int& keyAscii);
  void flxVXMB_GotFocus();
  void chkShowClone_Click();
  void chkShowSkin_Click();
  void chkToggleNo_Click();
  void cmbPlayFlight_Click();
  void cmbPlayPosition_Click();
  void optRed_Click();
  void optBlue_Click();
  void btnSwitchArmy_Click();
  void cmdCalc_Click();
  void btnClearGrid_Click();
  void designGrids();
  void bindGridHandlers();
  // ---- End of the flight grids' block

  // ---- Rules: the rule-set window, the boxes stored with the current set, and the current
  // set's aircraft of a side (frmMain_rules.cpp)
  void mnuToolsRndSettings_Click();
  void cmdChangeSet_Click();
  void chkRules_Click();
  void chkSpawnAll_Click();
  void chkNoAi_Click();
  void chkMultiFlyClear_Click();
  void LoadRandomSetAircraft(int side);
  void bindRuleHandlers();

  // ---- Set-up files: File > Save and Open, the start-up defaults, the Tools menu's defaults
  // commands, and the last state kept at exit (frmMain_setupfile.cpp)
  void mnuFileSave_Click();
  void mnuFileOpen_Click();
  void mnuToolsDefaultLoad_Click();
  void mnuToolsDefaultSave_Click();
  void mnuToolsDefaultLast_Click();
  void mnuToolsDefaultRestore_Click();
  // Writes the set-up without a dialog into the file of the data folder named, as the exit does
  // for the last state, with the map and mission type `kept` in place of the windows' where
  // given; reports its own failure.
  void SaveSetupSilently(const std::string& fileName, const MapChoice* kept = nullptr);
  // The built-in settings of a start without a set-up file to read.
  void ApplyBuiltInSettings();
  void bindSetupFileHandlers();

  // ---- Randomize Now (frmMain_randomize.cpp)
  void cmdRndGen_Click();
  // A whole random set-up from the current rule set; after a failure midway it starts over
  // from the built-in settings, a few times at most. Whether a set-up was built.
  bool RandomizeNow();

  // The game's registry key and the folders offered when it is not found.
  static constexpr const char* kGameKey = "SOFTWARE\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles";
  static constexpr const char* kDefaultGameFolder = "C:\\Program Files\\Ubi Soft\\IL-2 Sturmovik Forgotten Battles";
  static constexpr const char* kFallbackFolder = "C:\\PROGRA~1";
  // The ini folder's file that holds QMT's path; the QMT button is enabled while it is there.
  static constexpr const char* kQMTLocationFile = "dir_QMTlocation.ini";

protected:
  void Form_Load() override;
  Program& program_;

private:
  // Reads the set-up file that File > Open chose, or in silent mode the last state, the user's
  // defaults or the shipped defaults; whether it was read, kept at the version question (or
  // the open dialog's Cancel), or failed.
  // A reading runs beforeApplying once the file is checked and the player went on; `awayNamed`
  // as ReadSetupFile gives it.
  SetupRead OpenSetupFile(const std::function<void()>& beforeApplying = {},
                          std::optional<MapChoice>* awayNamed = nullptr);
  // One run of Randomize Now: false when the set cannot give each side a flyable group (the
  // settings stay as they were); a run-time error midway passes to the caller.
  bool randomizeOnce();
  void designLayout();
  void designLists();
  void bindHandlers();
  void runStartUp();
  void unloadAllAndEnd();
  // gMapNo from the selected map; a lookup that fails throws.
  void SetMapNumber();
  // The maps of the map list file, read once, and the map list offering those not away.
  void FillMapList();
  // The take-off fuel of rows first to first + 3.
  void setSideFuel(int firstRow, bool fromAirfield);
  // The four option panels: 1 dogfight arena, 2 objectives, 3 custom scenery, 4 ground editors.
  OptionPanel panel(int n);
  // Launchers and help: the bindings, a converter program of the data folder, a summary file.
  void bindLaunchersAndHelp();
  void designDelivery();
  void startConverter(const std::string& programName, const std::string& errorText);
  void showSummary(const std::string& fileName);
  // The files the start-up and exit look at.
  std::string iniFile(const std::string& name) const { return mIniFolder + name; }
  std::string dataFile(const std::string& name) const { return program_.gDataFolder + name; }

  CloseBox closeBox_{*this};
};

} // namespace app
