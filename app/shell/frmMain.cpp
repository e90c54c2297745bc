// The main window's design: captions, places, lists and colours as the window is created.
#include "app/common/flightgrid.h"
#include "app/shell/frmMain.h"

#include "app/common/maker.h"

namespace app {

// Builds the window in two phases. First the design steps place the controls and fill the lists,
// setting their starting indices and ticks. Only then do the bind steps connect each control's
// Click to its handler. Because binding comes last, none of the values set while designing reaches
// a bound handler. designDelivery is the one exception: it is a design step, but it runs at the
// end of bindHandlers, after the grids are designed.
frmMain::frmMain(Program& p) : ui::Form(p, "frmMain"), program_(p) {
  setCaption("Velkarin's Aldevrone IL-2 FB+AEP+PF (Pacific Fighters) Mission Generator");
  // Width and Height are the outer size: the design area with the frame, the caption and the
  // menu bar around it.
  SetDesignSize(*this, kDesignWidth, kDesignHeight, true);
  designLayout();
  designLists();
  designGrids();
  bindHandlers();
  bindGridHandlers();
  bindRuleHandlers();
  bindSetupFileHandlers();
}

// Each Click gets a lambda that captures this and forwards to the member handler of the same name.
// The controls are members of this form, so a lambda lives no longer than the form it points to.
// chkAAA, chkExtra and btnTest are bound to the handlers declared empty inline, so their clicks do
// nothing.
void frmMain::bindHandlers() {
  cmdExit.Click = [this] { cmdExit_Click(); };
  mnuFileExit.Click = [this] { mnuFileExit_Click(); };
  cmdMyMinimize.Click = [this] { cmdMyMinimize_Click(); };
  mnuToolsIL2Dir.Click = [this] { mnuToolsIL2Dir_Click(); };
  mnuHelpTooltip.Click = [this] { mnuHelpTooltip_Click(); };
  cmdMakeMission.Click = [this] { cmdMakeMission_Click(); };

  btnDefault.Click = [this] { btnDefault_Click(); };
  btnMissionName.Click = [this] { btnMissionName_Click(); };
  cmbMap.Click = [this] { cmbMap_Click(); };
  cmbMissionType.Click = [this] { cmbMissionType_Click(); };
  chkAirfield.Click = [this] { chkAirfield_Click(); };
  chkEnemyField.Click = [this] { chkEnemyField_Click(); };
  chkAllGround.Click = [this] { chkAllGround_Click(); };
  chkGroundTargets.Click = [this] { chkGroundTargets_Click(); };
  chkMatch.Click = [this] { chkMatch_Click(); };
  chkMatch2.Click = [this] { chkMatch2_Click(); };
  chkTargets.Click = [this] { chkTargets_Click(); };
  chkTargets2.Click = [this] { chkTargets2_Click(); };
  chkTargets3.Click = [this] { chkTargets3_Click(); };
  cmbGroundWin.Click = [this] { cmbGroundWin_Click(); };
  cmbAA.Click = [this] { cmbAA_Click(); };
  cmbAdvantage.Click = [this] { cmbAdvantage_Click(); };
  cmbAltitudeFactor.Click = [this] { cmbAltitudeFactor_Click(); };
  chkAAA.Click = [this] { chkAAA_Click(); };
  chkExtra.Click = [this] { chkExtra_Click(); };
  btnTest.Click = [this] { btnTest_Click(); };

  cmbPresets.Click = [this] { cmbPresets_Click(); };
  chkSelect.Click = [this] { chkSelect_Click(); };
  cmdDFOptions.Click = [this] { cmdDFOptions_Click(); };
  cmdWin.Click = [this] { cmdWin_Click(); };
  cmdCustom.Click = [this] { cmdCustom_Click(); };
  cmdGrdEditor.Click = [this] { cmdGrdEditor_Click(); };
  cmdHide1.Click = [this] { cmdHide1_Click(); };
  cmdHide2.Click = [this] { cmdHide2_Click(); };
  cmdHide3.Click = [this] { cmdHide3_Click(); };
  cmdHide4.Click = [this] { cmdHide4_Click(); };

  // The launcher and help bindings come next, then designDelivery, so both run before
  // bindGridHandlers and the later bind steps in the constructor.
  bindLaunchersAndHelp();
  designDelivery();
}

// ---- Launchers, help buttons and help menu, tug delay
void frmMain::bindLaunchersAndHelp() {
  // The same one-line forwarding as in bindHandlers, for the fifteen numbered help buttons
  // Command1 to Command15, the launchers, the help menu items and the tug delay item.
  cmdArtAI.Click = [this] { cmdArtAI_Click(); };
  cmdRockets.Click = [this] { cmdRockets_Click(); };
  cmdBrief.Click = [this] { cmdBrief_Click(); };
  cmdVXMB.Click = [this] { cmdVXMB_Click(); };
  mnuToolsVXMB.Click = [this] { mnuToolsVXMB_Click(); };
  cmdVXMM.Click = [this] { cmdVXMM_Click(); };
  mnuToolsVXMM.Click = [this] { mnuToolsVXMM_Click(); };
  cmdEditGround.Click = [this] { cmdEditGround_Click(); };
  cmdTutorial.Click = [this] { cmdTutorial_Click(); };
  mnuAdvancedUnsP.Click = [this] { mnuAdvancedUnsP_Click(); };
  mnuAdvancedUnsU.Click = [this] { mnuAdvancedUnsU_Click(); };
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command3.Click = [this] { Command3_Click(); };
  Command4.Click = [this] { Command4_Click(); };
  Command5.Click = [this] { Command5_Click(); };
  Command6.Click = [this] { Command6_Click(); };
  Command7.Click = [this] { Command7_Click(); };
  Command8.Click = [this] { Command8_Click(); };
  Command9.Click = [this] { Command9_Click(); };
  Command10.Click = [this] { Command10_Click(); };
  Command11.Click = [this] { Command11_Click(); };
  Command12.Click = [this] { Command12_Click(); };
  Command13.Click = [this] { Command13_Click(); };
  Command14.Click = [this] { Command14_Click(); };
  Command15.Click = [this] { Command15_Click(); };
  cmdHelpPerspective.Click = [this] { cmdHelpPerspective_Click(); };
  cmdHelpMap.Click = [this] { cmdHelpMap_Click(); };
  cmdHelpWin.Click = [this] { cmdHelpWin_Click(); };
  cmdInstructions.Click = [this] { cmdInstructions_Click(); };
  mnuFileHelp.Click = [this] { mnuFileHelp_Click(); };
  mnuWhatahell.Click = [this] { mnuWhatahell_Click(); };
  mnuHelpTutorial.Click = [this] { mnuHelpTutorial_Click(); };
  mnuHelpMap.Click = [this] { mnuHelpMap_Click(); };
  mnuHelpWeb.Click = [this] { mnuHelpWeb_Click(); };
  mnuHelpAbout.Click = [this] { mnuHelpAbout_Click(); };
  mnuHelpVer.Click = [this] { mnuHelpVer_Click(); };
  mnuHelpReadme.Click = [this] { mnuHelpReadme_Click(); };
  mnuFileUninstall.Click = [this] { mnuFileUninstall_Click(); };
  mnuHelpPF.Click = [this] { mnuHelpPF_Click(); };
  mnuHelpFB.Click = [this] { mnuHelpFB_Click(); };
  mnuAdvancedTugDelay.Click = [this] { mnuAdvancedTugDelay_Click(); };
}

void frmMain::designLayout() {
  // ---- Menus
  mnuFile.setCaption("&File");
  // Positions and sizes throughout are in twips, given as left, top, width and height, relative to
  // the container the control is placed in.
  mnuFileOpen.setCaption("&Open VXMG Mission Data File (Samples or Created by You)...");
  mnuFileOpen.setShortcut("Ctrl+O");
  mnuFileSave.setCaption("&Save VXMG Mission Data (For Replay)...");
  mnuFileSave.setShortcut("Ctrl+S");
  // The items named Sep carry the caption "-", which turns them into separator lines in their
  // menus.
  mnuFileSep1.setCaption("-");
  mnuFileHelp.setCaption("WHERE ARE MY OLD VXMG MISSIONS?");
  mnuFileSep2.setCaption("-");
  mnuFileExit.setCaption("E&xit");
  mnuTools.setCaption("&Tools");
  mnuToolsIL2Dir.setCaption("Change/Select FB/PF Location");
  mnuToolsRndSettings.setCaption("Change/Select Rules Settings");
  mnuToolsVXMM.setCaption("Start the &Aldevrone Mission Manager (VXMM)");
  mnuToolsVXMB.setCaption("Start the Aldevrone Mission &Briefer (VXMB)");
  mnuAdvanced.setCaption("&Advanced");
  mnuAdvancedTugDelay.setCaption("Change Tug Delay");
  mnuAdvancedUns.setCaption("Unsupported Advanced Tools");
  // The C++ escapes leave the caption showing a quoted backslash-n, so the user sees Paragraph to
  // "\n" Converter.
  mnuAdvancedUnsP.setCaption("Velkarin's Paragraph to \"\\n\" Converter");
  mnuAdvancedUnsU.setCaption("Velkarin's Char to Unicode Converter");
  mnuWhatahell.setCaption("WHAT HAPPENED TO THE OTHER OPTIONS?");
  mnuHelp.setCaption("&Help");
  mnuHelpTutorial.setCaption("The VXMG Tutorial - Learn VXMG the Easy Way");
  mnuHelpSep1.setCaption("-");
  mnuHelpMap.setCaption("Map Features");
  mnuHelpTooltip.setCaption("Enable/Disable &Tooltip Help");
  mnuHelpTooltip.setShortcut("Ctrl+T");
  mnuHelpSep2.setCaption("-");
  mnuHelpWeb.setCaption(maker::kWebAddress);
  mnuHelpSep3.setCaption("-");
  mnuHelpAbout.setCaption("About");
  mnuHelpVer.setCaption("Display Version Information");
  mnuHelpReadme.setCaption("View latest update README file");
  mnuHelpSep4.setCaption("-");
  mnuFileUninstall.setCaption("How to completely UNINSTALL VXMG");
  mnuHelpSep5.setCaption("-");
  mnuHelpPF.setCaption("PF-Only User Message");
  mnuHelpFB.setCaption("FB/AEP-Only User Message");

  // ---- Flight grids; flx2 and flx3 lie over flxVXMB when shown
  struct GridFrame {
    // Holds a reference to one of the form's member grids together with its sizes, so the loop
    // below sets up all four grids the same way.
    ui::Grid& grid;
    int rows, cols, fixedRows, fixedCols;
  };
  // All four grids share kGridRows, so row r of flx4 lines up with row r of flxVXMB, flx2 and
  // flx3. UpdateFlightCountGrid depends on this when it writes the count for row r. flx4 gets no
  // fixed column: its single column is the count column.
  for (const GridFrame& g :
       {GridFrame{flxVXMB, kGridRows, kGridCols, 1, 1}, GridFrame{flx2, kGridRows, kCloneCols, 1, 1},
        GridFrame{flx3, kGridRows, kAdvCols, 1, 1}, GridFrame{flx4, kGridRows, kCountCols, 1, 0}}) {
    g.grid.setRows(g.rows);
    g.grid.setCols(g.cols);
    g.grid.setFixedRows(g.fixedRows);
    g.grid.setFixedCols(g.fixedCols);
    g.grid.setBackColor(kListBlue);
  }
  // The three flight grids take the same rectangle and are stacked on top of each other. Since
  // flx2 and flx3 start hidden, flxVXMB is the one seen at first.
  flxVXMB.Move(120, 120, 6480, 2415);
  flx2.Move(120, 120, 6480, 2415);
  flx3.Move(120, 120, 6480, 2415);
  // The left edge follows from the flight grids: 120 + 6480 = 6600, plus a gap of 60, gives 6660.
  flx4.Move(6660, 120, 630, 2415);   // its column whole inside its frame
  flx2.setVisible(false);
  flx3.setVisible(false);

  ui::Container& form = *this;
  // The button row starts at top 2640, which is the grid bottom 120 + 2415 plus 105. Across it the
  // four buttons span 120–1335, 1395–3450, 3510–5325 and 5385–6720, with a gap of 60 between each
  // pair.
  PlaceButton(btnClearGrid, form, "&Clear Grid", 120, 2640, 1215, 330);
  PlaceButton(btnSwitchArmy, form, "Play For &Enemy Team", 1395, 2640, 2055, 330);
  cmdCalc.setCaption("Total Number of Planes");
  cmdCalc.setStyle(ui::OptionButton::vbButtonGraphical);
  cmdCalc.Move(3510, 2640, 1815, 330);
  PlaceButton(btnDefault, form, "Clear S&ettings", 5385, 2640, 1335, 330);

  // ---- Player frame
  fraPlayer.Move(7320, 0, 2175, 2340);
  // The frame starts at 7320, which is flx4's right edge 6660 + 630 plus 30. Its width of 2175
  // carries it to 9495, the right edge shared with fraFPS and fraAO.
  PlaceLabel(lblChooseSide, fraPlayer, "Choose Side/Army", 120, 180, 1935);
  optRed.setContainer(fraPlayer);
  optRed.setCaption("Allied/Red");
  optRed.Move(120, 435, 945, 285);
  // The side buttons are coloured in their sides' colours: red for the Allied side, blue for the
  // Axis side, both with white text.
  optRed.setBackColor(ui::kRed);
  optRed.setForeColor(ui::kWhite);
  optBlue.setContainer(fraPlayer);
  optBlue.setCaption("Axis/Blue");
  optBlue.Move(1140, 435, 945, 285);   // clear of "Allied/Red", which takes its whole width
  optBlue.setBackColor(ui::kBlue);
  optBlue.setForeColor(ui::kWhite);
  PlaceLabel(Label1, fraPlayer, "Player Flight (or AI only Mission)", 120, 840, 1935, 405);
  PlaceList(cmbPlayFlight, fraPlayer, 120, 1260, 1935, kListOrange);
  PlaceLabel(Label2, fraPlayer, "Player Position in Flight", 120, 1665, 1935);
  PlaceList(cmbPlayPosition, fraPlayer, 120, 1920, 1935, kListOrange);

  PlaceLabel(lblVersion, form, "", 7320, 2460, 1095);
  PlaceButton(cmdMyMinimize, form, "Minimize", 8460, 2400, 1035, 330);

  // ---- Mission settings frame
  fraMissionSettings.Move(120, 3000, 5055, 3975);
  // The three boxes sit in one row at top 150, at left 120, 420 and 720. The first two have no
  // caption of their own, and chkShowSkin's caption numbers three grid views.
  PlaceCheck(chkToggleNo, fraMissionSettings, "", 120, 150, 255);
  // chkToggleNo is the only box in this frame that starts ticked.
  chkToggleNo.setValue(1);
  PlaceCheck(chkShowClone, fraMissionSettings, "", 420, 150, 255);
  PlaceCheck(chkShowSkin, fraMissionSettings, "(1) Aircraft / (2) Clones / (3) Advanced", 720, 150, 3495);
  PlaceHelpButton(Command12, fraMissionSettings, 4320, 150);
  Command12.setToolTipText("List of map features and limitations.");
  PlaceLabel(lblMissionName, fraMissionSettings, "", 120, 480, 3735, 285);
  // This bordered label shows the mission title. designLists gives it its first caption.
  lblMissionName.setBorderStyle(true);
  PlaceButton(btnMissionName, fraMissionSettings, "Title", 3960, 450, 975, 315);
  PlaceLabel(Label10, fraMissionSettings, "Map", 120, 870, 1215);
  PlaceList(cmbMap, fraMissionSettings, 1335, 840, 3120, kListBlue);
  PlaceHelpButton(cmdHelpMap, fraMissionSettings, 4560, 870);
  cmdHelpMap.setToolTipText("List of map features and limitations.");
  PlaceLabel(Label13, fraMissionSettings, "Mission Type", 120, 1230, 1215);
  PlaceList(cmbMissionType, fraMissionSettings, 1335, 1200, 3120, kListBlue);
  // cmdInstructions is an OptionButton rather than a CommandButton, so it is set up step by step.
  // It still gets the same kHelpSize square as the other help buttons.
  cmdInstructions.setContainer(fraMissionSettings);
  cmdInstructions.setCaption("?");
  cmdInstructions.setStyle(ui::OptionButton::vbButtonGraphical);
  cmdInstructions.Move(4560, 1230, kHelpSize, kHelpSize);
  PlaceLabel(Label12, fraMissionSettings, "Time (HH:MM)", 120, 1590, 1215);
  PlaceList(cmbHour, fraMissionSettings, 1335, 1560, 555, kListBlue);
  // The hour and minute lists sit side by side, at 1335–1890 and 1905–2460.
  PlaceList(cmbMinute, fraMissionSettings, 1905, 1560, 555, kListBlue);
  PlaceLabel(Label11, fraMissionSettings, "Weather", 2580, 1590, 975);
  PlaceList(cmbWeather, fraMissionSettings, 3555, 1560, 1380, kListBlue);
  PlaceLabel(Label4, fraMissionSettings, "Cloud Height(m)", 120, 1950, 1215);
  PlaceList(cmbClouds, fraMissionSettings, 1335, 1920, 1125, kListBlue);
  PlaceLabel(Label5, fraMissionSettings, "Altitude(m)", 2580, 1950, 975);
  PlaceList(cmbHeight, fraMissionSettings, 3555, 1920, 1380, kListBlue);
  PlaceLabel(Label3, fraMissionSettings, "Speed(Km/h)", 120, 2310, 1215);
  PlaceList(cmbSpeed, fraMissionSettings, 1335, 2280, 1125, kListBlue);
  fraTakeoff.setContainer(fraMissionSettings);
  fraTakeoff.setCaption("Take-Off");
  // fraTakeoff is nested in fraMissionSettings. The two checks and Command2 below are therefore
  // placed relative to fraTakeoff, and Command2's top of 0 puts it on the frame's caption line.
  fraTakeoff.Move(2580, 2220, 2355, 540);
  PlaceCheck(chkAirfield, fraTakeoff, "Friend", 120, 225, 975);
  PlaceCheck(chkEnemyField, fraTakeoff, "Enemy", 1200, 225, 975);
  PlaceHelpButton(Command2, fraTakeoff, 2040, 0);
  Command2.setToolTipText("Help: Takeoff and Start Options");
  // The label is 4815 wide, which is fraMissionSettings' 5055 less 120 of margin on each side.
  PlaceLabel(Label6, fraMissionSettings, "Altitude Advantage->Enemy is Above/Below by (m):", 120, 2820, 4815);
  PlaceList(cmbAdvantage, fraMissionSettings, 120, 3075, 2880, kListBlue);
  PlaceList(cmbAltitudeFactor, fraMissionSettings, 3120, 3075, 1815, kListBlue);
  PlaceCheck(chkBrief, fraMissionSettings, "Default Briefing", 120, 3420, 1575);
  PlaceCheck(chkMultiFlyClear, fraMissionSettings, "Keep Settings With Map/Mission Change", 1755, 3420, 3180);
  PlaceCheck(chkFreezeTime, fraMissionSettings, "Freeze Time", 120, 3690, 1575);
  PlaceButton(cmdWin, fraMissionSettings, "Win Conditions/Objectives", 1755, 3660, 1935, 285);
  PlaceButton(cmdBrief, fraMissionSettings, "Custom Briefing", 3750, 3660, 1185, 285);

  // ---- Ground objects and scenery frame
  fraFPS.setCaption("FPS Manager:  Ground Objects && Scenery");
  // A lone & in a caption marks the next letter as the access key, as in "&Clear Grid", so "&&" is
  // what shows one plain "&" in the caption above.
  fraFPS.Move(5280, 3120, 4215, 1935);
  PlaceLabel(Label8, fraFPS, "Ground/Scenery Presets", 120, 255, 2175);
  PlaceHelpButton(Command6, fraFPS, 2325, 240);
  PlaceList(cmbPresets, fraFPS, 120, 510, 2460, kListBlue);
  PlaceLabel(Label9, fraFPS, "Artillery/AA Type", 120, 885, 2175);
  PlaceHelpButton(Command7, fraFPS, 2325, 870);
  PlaceList(cmbAA, fraFPS, 120, 1140, 2460, kListBlue);
  PlaceCheck(chkCameras, fraFPS, "External Cameras (Using Ctrl+F2)", 120, 1560, 2880);
  PlaceHelpButton(Command11, fraFPS, 3060, 1560);
  PlaceButton(cmdCustom, fraFPS, "Select/View Options", 2670, 360, 1425, 585);
  PlaceButton(cmdGrdEditor, fraFPS, "Ground Editors", 2670, 1005, 1425, 420);

  // ---- Additional options frame
  fraAO.setCaption("Additional Options");
  // The frame starts at top 5160, which is fraFPS' bottom 3120 + 1935 plus 105.
  fraAO.Move(5280, 5160, 4215, 1695);
  PlaceCheck(chkNoLoad, fraAO, "No Weapon/Load Change Allowed", 120, 255, 3975);
  PlaceCheck(chkRules, fraAO, "Enable Rules && DB When Editing Objects", 120, 540, 3975);
  PlaceLabel(Label16, fraAO, "Rules:", 120, 855, 555);
  PlaceLabel(lblRndSet, fraAO, "", 690, 855, 3405);
  PlaceButton(cmdDFOptions, fraAO, "DF Arena Options", 120, 1170, 1275, 390);
  PlaceButton(cmdChangeSet, fraAO, "Random Rules && Sets", 1455, 1170, 1515, 390);
  PlaceButton(cmdRndGen, fraAO, "&Randomize Now", 3030, 1170, 1065, 390);

  // ---- Bottom row
  PlaceButton(cmdTutorial, form, "The VXMG Tutorial", 120, 7005, 1935, 255);
  // The bottom row sits at top 7005 with height 255, so its lower edge is at 7005 + 255 = 7260.
  cmdTutorial.setToolTipText("Learn how to use VXMG easily");
  PlaceButton(cmdQMT, form, "&QMT", 2115, 7005, 735, 255);
  PlaceHelpButton(Command1, form, 2895, 7005);
  PlaceButton(cmdVXMM, form, "&VXMM", 3210, 7005, 855, 255);
  PlaceHelpButton(Command8, form, 4110, 7005);
  PlaceButton(cmdVXMB, form, "VXM&B", 4425, 7005, 855, 255);
  PlaceHelpButton(Command9, form, 5325, 7005);
  PlaceButton(cmdExit, form, "E&xit", 5640, 7005, 975, 255);
  PlaceButton(cmdMakeMission, form, "Create &Mission Now", 6675, 7005, 2820, 255);
  // Create Mission Now gets a red background, the same red as the Allied side button.
  cmdMakeMission.setBackColor(ui::kRed);

  PlaceButton(cmdCreatePath, form, "Invisible Create Paths", 7320, 2760, 1035, 225);
  // Both buttons are placed like the others and then hidden straight away. btnTest's Click goes to
  // the empty handler.
  cmdCreatePath.setVisible(false);
  PlaceButton(btnTest, form, "Test", 8400, 2760, 1095, 225);
  btnTest.setVisible(false);

  // ---- Option panels: hidden and parked right of the shown width until opened
  struct Parked {
    // n picks the panel that panel(n) returns. top, width and height give the plate, and every
    // plate is parked at the left edge kPanelParkLeft (9600). By the sizes noted at each panel
    // below, each frame is 240 narrower and 240 lower than its plate: for panel 1, 4575 − 4335 and
    // 2055 − 1815.
    int n;
    const char* caption;
    int top, width, height;   // the plate's
  };
  for (const Parked& parked : {Parked{1, "Multiplayer Dogfight (DF) Arena Options ", 4800, 4575, 2055},
                               Parked{2, "Mission Objectives / Winning Conditions", 4440, 5535, 2535},
                               Parked{3, "Custom FPS and Scenery Options", 2160, 3735, 4695},
                               Parked{4, "Ground Editors", 3360, 4215, 2055}}) {
    // The OptionPanel that panel(n) returns is used only within this pass, to park its plate and
    // to give its frame a caption and the kButtonShadow background.
    OptionPanel p = panel(parked.n);
    p.Park(kPanelParkLeft, parked.top, parked.width, parked.height);
    p.frame().setCaption(parked.caption);
    p.frame().setBackColor(kButtonShadow);
  }

  // fra1: dogfight arena options (4335 x 1815)
  PlaceHelpButton(Command13, fra1, 3960, 0);
  // Each panel's help button sits at top 0, on the frame's caption line, near its right edge. Here
  // that is 3960 in the 4335-wide fra1.
  Command13.setToolTipText("Help: Takeoff and Start Options");
  PlaceCheck(chkNoRule, fra1, "Include only aircraft used in Flight Grid", 120, 240, 4095);
  PlaceCheck(chkNPF, fra1, "No Parachutes for Friend Spawn Areas", 120, 495, 4095);
  PlaceCheck(chkNPE, fra1, "No Parachutes for Enemy Spawn Areas", 120, 750, 4095);
  PlaceCheck(chkNoAi, fra1, "DO NOT allow AI-only planes in DF Arena", 120, 1005, 4095);
  PlaceCheck(chkSpawnAll, fra1, "Enable all bases in map to be Spawn areas", 120, 1260, 4095);
  PlaceButton(cmdHide1, fra1, "Hide DF Options", 120, 1515, 4095, 255);

  // fra2: objectives and winning conditions (5295 x 2295)
  PlaceCheck(chkTargets, fra2, "Default (For any Mission Type)", 120, 255, 4695);
  PlaceHelpButton(Command4, fra2, 4920, 255);
  PlaceCheck(chkTargetLanding, fra2, "Require Landing as Primary Objective (SP Only)", 120, 525, 4695);
  PlaceHelpButton(Command14, fra2, 4920, 525);
  // Frame2 is nested in fra2 and holds the ground-attack objective controls, so their coordinates
  // are relative to Frame2.
  Frame2.setContainer(fra2);
  Frame2.Move(120, 810, 5055, 1080);
  PlaceCheck(chkTargets2, Frame2, "Ground Attack Objectives", 120, 240, 2955);
  PlaceHelpButton(cmdHelpWin, Frame2, 3135, 240);
  PlaceCheck(chkTargets3, Frame2, "Easy Winning Conditions", 120, 510, 2955);
  PlaceHelpButton(Command3, Frame2, 3135, 510);
  PlaceLabel(Label7, Frame2, "Ground-Attack Flight-Perspective Condition", 120, 795, 3435);
  // Like the red side button, the perspective list has a red background with white text.
  PlaceList(cmbGroundWin, Frame2, 3600, 750, 915, ui::kRed);
  cmbGroundWin.setForeColor(ui::kWhite);
  PlaceHelpButton(cmdHelpPerspective, Frame2, 4620, 780);
  PlaceButton(cmdHide2, fra2, "Hide Win Options", 120, 1950, 5055, 255);

  // fra3: custom ground and scenery options (3495 x 4455)
  PlaceHelpButton(Command5, fra3, 3120, 0);
  Command5.setToolTipText("Description of Ground Options");
  Frame1.setContainer(fra3);
  Frame1.setCaption("Artillery/AA Options");
  Frame1.Move(120, 240, 3255, 780);
  PlaceCheck(chkAAA, Frame1, "Friendly && Enemy Static AA/Artillery", 120, 225, 3015);
  PlaceCheck(chkMobilAAA, Frame1, "Friendly && Enemy Moving AA/Artillery", 120, 480, 3015);
  PlaceHelpButton(Command10, Frame1, 2880, 0);
  Command10.setToolTipText("Description of Ground Options");
  // The twelve boxes are stacked 240 apart. The last one, chkDenseMove, lands at 1080 + 11 × 240 =
  // 3720, which leaves room above cmdHide3 at 4020.
  int top = 1080;
  // Each pair holds a pointer to a member check box and its caption. The structured binding copies
  // the pointer, so PlaceCheck still works on the form's own control.
  for (auto [box, caption] : {std::pair{&chkSelect, "Select/Deselect All"}, std::pair{&chkFront, "Front Markers"},
                              std::pair{&chkScene, "Objects/Buildings"},
                              std::pair{&chkGroundTargets, "Ground/Naval Targets"},
                              std::pair{&chkAllGround, "All Ground/Naval Targets"},
                              std::pair{&chkBases, "Airfield Static Objects"},
                              std::pair{&chkAll, "Populate All Bases"},
                              std::pair{&chkBaseVehicles, "Airfield Vehicles"},
                              std::pair{&chkExtra, "Extra Static Objects"},
                              std::pair{&chkExtraVehicles, "Extra Vehicles"},
                              std::pair{&chkDense, "Dense Artillery/Static Objects"},
                              std::pair{&chkDenseMove, "Dense Moving Objects"}}) {
    PlaceCheck(*box, fra3, caption, 120, top, 3255);
    top += 240;
  }
  PlaceButton(cmdHide3, fra3, "Hide FPS/Scene Custom Options", 120, 4020, 3255, 315);

  // fra4: ground editors (3975 x 1815)
  PlaceHelpButton(Command15, fra4, 3600, 0);
  Command15.setToolTipText("Help: Takeoff and Start Options");
  PlaceButton(cmdEditGround, fra4, "Ground Objects Editor (Change Objects)", 120, 225, 3735, 270);
  PlaceButton(cmdArtAI, fra4, "Edit Ship Gunner && Artillery Skill", 120, 510, 3735, 270);
  PlaceButton(cmdRockets, fra4, "Add/Edit Rockets (V-1)", 120, 795, 3735, 270);
  // The two matching boxes follow the three editor buttons in fra4's column, which are placed 285
  // apart from top 225.
  PlaceCheck(chkMatch, fra4, "Try To Match Static Aircraft With Mission Planes", 120, 1080, 3735);
  PlaceCheck(chkMatch2, fra4, "Try To Match Ground Objects w/ Country/Year", 120, 1320, 3735);
  PlaceButton(cmdHide4, fra4, "Hide Ground Editor", 120, 1560, 3735, 225);
}

void frmMain::designLists() {
  // Each list gets its entries in the order shown, and the indices set below count from 0 in that
  // order.
  AddItems(cmbPlayFlight, {"None (AI Only - Enable Camera)", "1 (Default)", "2", "3", "4"});
  AddItems(cmbPlayPosition, {"Position 1 - Leader (Default)", "Position 2 - Wingman", "Position 3 - 2nd Flight Leader",
                         "Position 4 - 2nd Flight Wingman"});
  // AddNumbers counts from its first value to its last by the step. For cmbHour that is 0 to 23,
  // so index 12 is hour 12.
  AddNumbers(cmbHour, 0, 23, 1, true);
  AddItems(cmbMinute, {"00", "15", "30", "45"});
  // The minute list starts with the four quarter hours at indices 0–3, and 1 to 59 follow. This
  // puts 15, 30 and 45 on the list twice, and index 0 is "00".
  AddNumbers(cmbMinute, 1, 59, 1, true);
  AddItems(cmbWeather, {"Clear (Default)", "Good", "Hazy", "Poor", "Blind", "Rain/Snow", "Thunder"});
  // Worked through with the indices below: clouds 500–1500 has 11 entries, so index 5 is 1000.
  // Altitude 100–30000 has 300 entries, so index 4 is 500. Speed 75–875 by 25 has 33 entries, so
  // index 9 is 75 + 9 × 25 = 300.
  AddNumbers(cmbClouds, 500, 1500, 100);
  AddNumbers(cmbHeight, 100, 30000, 100);
  AddNumbers(cmbSpeed, 75, 875, 25);
  AddItems(cmbAdvantage, {"None - Enemy Equal (Default)", "Good - Enemy is Below", "Bad - Enemy is Above"});
  // The altitude factor list holds "0 (Situation:None)" at index 0. Then come 50–900 by 50 at
  // indices 1–18, and 1000–10000 by 250 at indices 19–55.
  cmbAltitudeFactor.AddItem("0 (Situation:None)");
  AddNumbers(cmbAltitudeFactor, 50, 900, 50);
  AddNumbers(cmbAltitudeFactor, 1000, 10000, 250);
  AddItems(cmbPresets, {"Custom - Click Options Button Below", "Bare - Nothing Included", "Low Performance PC",
                    "Modest Performance PC", "Medium Performance PC", "Good Performance PC",
                    "Very Good Performance PC", "Excellent Performance PC", "Top Performance PC"});
  AddItems(cmbAA, {"Custom - Click Options Button Above", "None", "Static Artillery/AA, Tanks, Ships",
               "Moving Artillery/AA, Tanks, Ships", "Static & Moving Artillery/AA, Tanks, Ships"});
  AddItems(cmbGroundWin, {"DF", "F1", "F2", "F3", "F4", "E1", "E2", "E3", "E4"});

  // The built-in values, before any handler is bound.
  cmbPlayFlight.setListIndex(1);
  // Index 1 of the player flight list is "1 (Default)", not the AI-only entry at 0. Each of the
  // other lists starts on its first entry: leader position, "Clear (Default)", equal altitude,
  // Custom presets and AA, and "DF".
  cmbPlayPosition.setListIndex(0);
  cmbHour.setListIndex(12);
  cmbMinute.setListIndex(0);
  cmbWeather.setListIndex(0);
  cmbClouds.setListIndex(5);
  cmbHeight.setListIndex(4);
  cmbSpeed.setListIndex(9);
  cmbAdvantage.setListIndex(0);
  cmbAltitudeFactor.setListIndex(0);
  cmbPresets.setListIndex(0);
  cmbAA.setListIndex(0);
  cmbGroundWin.setListIndex(0);
  // The three boxes ticked here are Default Briefing, Ground/Naval Targets and the rule against
  // AI-only planes in the DF arena. Along with chkToggleNo, these are the boxes that start ticked.
  chkBrief.setValue(1);
  chkGroundTargets.setValue(1);
  chkNoAi.setValue(1);
  lblMissionName.setCaption("Mission Settings Defaults");
}

} // namespace app
