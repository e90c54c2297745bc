#pragma once
// The mission briefer: edits the briefing file of any mission of the game, in several
// languages, with Unicode text and with separate texts for the teams of a multiplayer mission.
// The main window's briefer button loads it and takes the main window away; Exit saves on
// request, keeps the author and the font, unloads the window and gives the main window back.
// Every opening starts from the Load handler.
#include <array>
#include <string>

#include "app/briefing/briefingfile.h"
#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmVXMB : public ui::Form {
public:
  explicit frmVXMB(Program& p);

  static constexpr const char* kCaption = "Aldevrone Mission Briefer for IL-2 FB+AEP+PF";
  static constexpr const char* kDefaultAuthor = "VXMG/VXMB/VXMM User";
  static constexpr const char* kDefaultFont = "Arial Unicode MS";
  static constexpr const char* kEnglish = "[en] English";
  // The arena server tool's web site; a setting of the installation.
  static constexpr const char* kFBDaemonWebAddress = "http://www.fbdaemon.example/";

  // The edit fields that the tools act on, as the active field numbers them.
  enum Field { kNoField = 0, kBrief0 = 1, kBrief4 = 5, kShort = 6, kAuthor = 7, kTitle = 8, kName = 9 };

  // The information that a mission file gives its briefing, in the chosen language.
  struct MissionInfo {
    std::string map, time, weather, cloudHeight, unit, side, position, planes, aircraft, loadout, squadron, flight;
  };

  ui::Label Label1{*this, "Label1"};
  ui::TextBox txtFile{*this, "txtFile"};
  ui::Label Label2{*this, "Label2"};
  ui::TextBox txtName{*this, "txtName"};
  ui::Label Label3{*this, "Label3"};
  ui::TextBox txtShort{*this, "txtShort"};
  ui::Label Label4{*this, "Label4"};
  ui::ControlArray<ui::TextBox> txtBrief{*this, "txtBrief"};
  ui::CheckBox chkMP{*this, "chkMP"};
  ui::Frame fraMP{*this, "fraMP"};
  ui::ControlArray<ui::Label> lblMP{*this, "lblMP"};
  ui::Frame fraFBD{*this, "fraFBD"};
  ui::CommandButton cmdFBD{*this, "cmdFBD"};
  ui::CommandButton cmdWeb{*this, "cmdWeb"};
  ui::CommandButton cmdExpand{*this, "cmdExpand"};
  ui::CommandButton cmdShrink{*this, "cmdShrink"};

  ui::CommandButton cmdOpen{*this, "cmdOpen"};
  ui::CommandButton cmdSave{*this, "cmdSave"};
  ui::CommandButton cmhHelp{*this, "cmhHelp"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::Label Label5{*this, "Label5"};
  ui::ComboBox cmbLanguage{*this, "cmbLanguage"};
  ui::Label Label6{*this, "Label6"};
  ui::TextBox txtTitle{*this, "txtTitle"};
  ui::Label Label7{*this, "Label7"};
  ui::ComboBox cmbType{*this, "cmbType"};
  ui::DatePicker dtpDate{*this, "dtpDate"};
  ui::Label Label8{*this, "Label8"};
  ui::TextBox txtAuthor{*this, "txtAuthor"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::CommandButton cmdFonts{*this, "cmdFonts"};
  ui::CommandButton cmdClear{*this, "cmdClear"};
  ui::CommandButton cmdHead{*this, "cmdHead"};
  ui::CommandButton cmdSummary{*this, "cmdSummary"};
  ui::CommandButton cmdLine1{*this, "cmdLine1"};
  ui::CommandButton cmdLine2{*this, "cmdLine2"};
  ui::CommandButton cmdClearAll{*this, "cmdClearAll"};
  ui::ControlArray<ui::CommandButton> cmdH{*this, "cmdH"};

  // ---- Window and tools
  void MyFontChange(const std::string& fontName);
  void LoadAuthor();
  void SaveBrieferSettings();
  void MyHelp(int n);

  void chkMP_Click();
  void cmdExpand_Click();
  void cmdShrink_Click();
  void cmdClear_Click();
  void cmdClearAll_Click();
  void cmdLine1_Click();
  void cmdLine2_Click();
  void cmdFonts_Click();
  void cmdFBD_Click();
  void cmdWeb_Click();
  void cmhHelp_Click();
  void cmdH_Click(int index);
  void cmdExit_Click();

  // ---- Briefing file
  void cmdOpen_Click();
  void cmdSave_Click();

  // ---- Languages
  void DefLanguage();
  std::string MyTranslation1(std::string text, int first, int last);
  void cmbLanguage_Click();

  // ---- Mission information
  void GetMissionInfo(const std::string& misFile);
  void cmdHead_Click();
  void cmdSummary_Click();

  int ActiveField() const { return activeField_; }
  const MissionInfo& Info() const { return info_; }
  const std::string& FontName() const { return fontName_; }
  // The words of the chosen language by table index ("" past what its file holds).
  const std::string& Word(int index) const { return languageTable_.at(index); }

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

protected:
  void Form_Load() override;

private:
  static constexpr int kTableSize = 101;
  using Table = std::array<std::string, kTableSize>;

  void design();
  void bind();
  // The script box at that size, its frame and buttons around it.
  void placeScript(int width, int height);
  // The edit field of an active field number; null for none.
  ui::TextBox* field(int number);
  // Inserts text at the caret of a briefing box 0 to 3 when one is active.
  bool insertInBriefing(const std::string& text);
  static void insertAtCaret(ui::TextBox& box, const std::string& text);
  void readTable(const std::string& file, Table& table, bool unescape);
  std::string longDate(bool weekday);
  std::string author() const;
  std::string dataFile(const std::string& name) const { return program_.gDataFolder + name; }
  std::string languageFile(const std::string& stem, const std::string& suffix) const;
  std::string settingsFile(const std::string& name) const {
    return program_.gDataFolder + "missionDefaults\\" + name;
  }
  void changeLanguage();

  Program& program_;
  CloseBox closeBox_{*this};
  int activeField_ = kNoField;
  bool exitSave_ = false;
  // Whether the last save failed: Exit then keeps the window and its texts.
  bool saveFailed_ = false;
  bool loading_ = false;
  std::string fontName_;
  std::string lastFolder_;
  std::string previousLanguage_;
  Table baseTable_;
  Table languageTable_;
  MissionInfo info_;
  // The briefing file as it was read: saving keeps its layout and line ends.
  BriefingText opened_;
};

} // namespace app
