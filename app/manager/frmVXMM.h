#pragma once
// The mission manager: takes any mission of the game's mission folders and plays it as a
// single-play mission, a cooperative mission and a dogfight arena at once, optionally as another
// flight and position than the mission's own player. It stages converted copies under the names
// "Create Mission Now" writes and hands them to the same delivery into the game's Play menus.
// Loaded hidden at start-up, shown modally in place of the main window; only Exit closes it.
#include <string>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

// Whether a delivery takes the dogfight form too (app/writer/ground/delivery.h).
enum class Arena;

class frmVXMM : public ui::Form {
public:
  explicit frmVXMM(Program& p);

  // The play modes of MyMC2S, one for each play button.
  enum PlayMode : int {
    kCoopAsSingle = 1,         // cmdM2S
    kCampaignAsSingle = 2,     // cmdC2S
    kSingleAnyFlight = 3,      // cmdFlight
    kCampaignAnyFlight = 4,    // cmdFlight2
  };

  ui::Label Label6{*this, "Label6"};   // the note that the user's missions stay as they are
  ui::CommandButton Command5{*this, "Command5"};
  // The legend: the colours of the single-play, multiplayer and help buttons.
  ui::TextBox Text1{*this, "Text1"};
  ui::Label Label3{*this, "Label3"};
  ui::TextBox Text2{*this, "Text2"};
  ui::Label Label4{*this, "Label4"};
  ui::TextBox txtHelp{*this, "txtHelp"};
  ui::Label Label5{*this, "Label5"};

  ui::Frame Frame1{*this, "Frame1"};   // "Step 1 - Select Options Below as Appropriate "
  ui::CheckBox chkFreezeTime{*this, "chkFreezeTime"};
  ui::CheckBox chkNoLoad{*this, "chkNoLoad"};
  ui::CheckBox chkAI{*this, "chkAI"};
  ui::CheckBox chkNoAi{*this, "chkNoAi"};
  ui::CommandButton Command6{*this, "Command6"};
  ui::CommandButton Command7{*this, "Command7"};
  ui::Label Label1{*this, "Label1"};
  ui::ComboBox cmbCountry{*this, "cmbCountry"};
  ui::Label Label2{*this, "Label2"};
  ui::ComboBox cmbCampaign{*this, "cmbCampaign"};
  ui::CommandButton Command8{*this, "Command8"};

  ui::Frame Frame2{*this, "Frame2"};   // "Step 2 - Click Desired Action "
  ui::CommandButton cmdM2S{*this, "cmdM2S"};
  ui::CommandButton Command1{*this, "Command1"};
  ui::CommandButton cmdC2S{*this, "cmdC2S"};
  ui::CommandButton Command2{*this, "Command2"};
  ui::CommandButton cmdFlight{*this, "cmdFlight"};
  ui::CommandButton Command3{*this, "Command3"};
  ui::CommandButton cmdFlight2{*this, "cmdFlight2"};
  ui::CommandButton Command4{*this, "Command4"};
  ui::CommandButton cmdS2M{*this, "cmdS2M"};
  ui::CommandButton cmdC2M{*this, "cmdC2M"};

  ui::Frame Frame3{*this, "Frame3"};   // "Special Feature "
  ui::CommandButton cmdTransfer{*this, "cmdTransfer"};
  ui::Label Label7{*this, "Label7"};   // the registry note
  ui::CommandButton Command9{*this, "Command9"};

  ui::CommandButton cmdExit{*this, "cmdExit"};

  void Form_Load() override;
  void cmdExit_Click();
  void cmdTransfer_Click();

  // The older game's folder that the last stock-mission transfer found, "VXNOTHING" when none.
  std::string mOldGameFolder;

  // The whole run for one mission in one of the four play modes.
  void MyMC2S(int mode);
  // Reads the staged single mission's flights into the flight selector, lets the player pick one
  // when choose is set, writes the mission's dogfight lists and converts the staged single
  // mission for the chosen flight. False after its box when a step failed.
  bool AssignPlayer(const std::string& misFile, bool choose);
  // Copies the mission's language briefings (base: the mission's path without ".mis") into the
  // play folders of the forms delivered, under cacheName, the name the mission was just
  // delivered under. False after its box.
  bool InternationalBrief(const std::string& base, const std::string& cacheName, Arena arena);
  // Block n of the manager's help file; nothing when the file is missing.
  void MyHelp(int n);

  // All lines of mm_carriers.ini joined with "=", read at load for the dogfight conversion.
  const std::string& CarrierText() const { return carrierText_; }

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

private:
  void layOut();
  // The mission's run from the staging on; false when a step failed (its box has been shown).
  bool stageAndDeliver(int mode, const std::string& mission);

  Program& program_;
  CloseBox closeBox_{*this};
  std::string carrierText_;
  // The user's mission of the run under way, which the boxes name.
  std::string mission_;
  // The side the staged single form flies for, which the other forms get where the mission's
  // head has no army line.
  std::string singleArmy_;
};

} // namespace app
