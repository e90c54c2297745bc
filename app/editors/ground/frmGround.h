#pragma once
// The ground objects editor. For each kind of ground object of the map's stock ground files,
// and separately for each side, it decides whether the object stays, is removed, or is replaced
// by another object of its category. Fourteen categories (0-13) on nine tabs; each category has
// six hidden catalogue lists (entry 0 "Default", 1 "Remove", then the catalogue's records) and a
// control array of slot lists holding the same entries, one slot per object kind and side.
// The controls are the working copy, which "Create Mission Now" reads into the mission request;
// the hidden grid flxr is the committed copy: OK writes the controls into it, Cancel puts them
// back from it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "app/common/groundcategories.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

struct GroundEditorValues;

class frmGround : public ui::Form {
public:
  explicit frmGround(Program& p);

  static constexpr int kModeRow = 16;  // the mode cell is (16, 15); the countries are (1, 15), (2, 15)
  static constexpr int kCountryCol = 15;

  // Slot list (c, s): element s of cmbT0 ... cmbT13.
  ui::ControlArray<ui::ComboBox>& SlotLists(int category) const { return *slotLists_[category]; }
  ui::ComboBox& SlotList(int category, int slot) const { return SlotLists(category)(slot); }

  // ---- The tabs
  ui::TabControl sst1{*this, "sst1"};
  ui::ControlArray<ui::Frame> fraG{*this, "fraG"};
  ui::ControlArray<ui::CommandButton> cmdDefault{*this, "cmdDefault"};
  ui::ControlArray<ui::CommandButton> cmdRandom{*this, "cmdRandom"};
  ui::ControlArray<ui::CommandButton> cmdMatch1{*this, "cmdMatch1"};
  ui::ControlArray<ui::CommandButton> cmdGSet{*this, "cmdGSet"};   // 0-3 and 5-8
  ui::ControlArray<ui::Label> lblh{*this, "lblh"};                 // hints of tabs 0-3, 5-7
  // Row labels of tabs 0-7, tab after tab (tab 0's are lbl0(0) to lbl0(4)); the last tab's
  // category labels are lbl1(0) to lbl1(5); one side label a slot, numbered over all slots in
  // category order (tab 0's are lbl0t(0) to lbl0t(9)).
  ui::ControlArray<ui::Label> lbl0{*this, "lbl0"};
  ui::ControlArray<ui::Label> lbl1{*this, "lbl1"};
  ui::ControlArray<ui::Label> lbl0t{*this, "lbl0t"};
  ui::ControlArray<ui::ComboBox> cmbT0{*this, "cmbT0"};
  ui::ControlArray<ui::ComboBox> cmbT1{*this, "cmbT1"};
  ui::ControlArray<ui::ComboBox> cmbT2{*this, "cmbT2"};
  ui::ControlArray<ui::ComboBox> cmbT3{*this, "cmbT3"};
  ui::ControlArray<ui::ComboBox> cmbT4{*this, "cmbT4"};
  ui::ControlArray<ui::ComboBox> cmbT5{*this, "cmbT5"};
  ui::ControlArray<ui::ComboBox> cmbT6{*this, "cmbT6"};
  ui::ControlArray<ui::ComboBox> cmbT7{*this, "cmbT7"};
  ui::ControlArray<ui::ComboBox> cmbT8{*this, "cmbT8"};
  ui::ControlArray<ui::ComboBox> cmbT9{*this, "cmbT9"};
  ui::ControlArray<ui::ComboBox> cmbT10{*this, "cmbT10"};
  ui::ControlArray<ui::ComboBox> cmbT11{*this, "cmbT11"};
  ui::ControlArray<ui::ComboBox> cmbT12{*this, "cmbT12"};
  ui::ControlArray<ui::ComboBox> cmbT13{*this, "cmbT13"};

  // ---- The static aircraft tab: countries, year and matching
  ui::ControlArray<ui::Label> lblCountry{*this, "lblCountry"};
  ui::ControlArray<ui::ComboBox> cmbCountry{*this, "cmbCountry"};   // 0 red, 1 blue
  ui::Label Label1{*this, "Label1"};                                  // "Year (Briefing)"
  ui::Label lblYear{*this, "lblYear"};
  ui::Label Label2{*this, "Label2"};                                  // "Change Yr."
  ui::ComboBox cmbYear{*this, "cmbYear"};
  ui::CommandButton cmdSet{*this, "cmdSet"};
  ui::CommandButton cmdMatch{*this, "cmdMatch"};
  ui::CheckBox chkMatch{*this, "chkMatch"};

  // ---- Below the tabs
  ui::ControlArray<ui::CommandButton> cmdHelp{*this, "cmdHelp"};   // 0 the window's, t + 1 tab t's
  ui::CommandButton cmdDefaultAll{*this, "cmdDefaultAll"};
  ui::CommandButton cmdRandomAll{*this, "cmdRandomAll"};
  ui::CommandButton cmdAll{*this, "cmdAll"};
  ui::CommandButton cmdSuggAll{*this, "cmdSuggAll"};
  ui::CommandButton cmdSuggAllG{*this, "cmdSuggAllG"};
  ui::OptionButton optCustom{*this, "optCustom"};
  ui::OptionButton optDefault{*this, "optDefault"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};

  // ---- Never shown
  ui::CommandButton cmdLoadGrid{*this, "cmdLoadGrid"};
  ui::Grid flxr{*this, "flxr"};
  // Set lists: country prefixes (0), their countries (1), the static aircraft sets (2); the
  // sets of the ground tabs 0-3 and 5-7.
  ui::ControlArray<ui::ComboBox> cmbCSub{*this, "cmbCSub"};
  ui::ControlArray<ui::ComboBox> cmbGSet{*this, "cmbGSet"};

  // ---- The debug panel: the catalogue lists, index-aligned, per category
  ui::CheckBox chkDbg{*this, "chkDbg"};
  ui::Frame fraData{*this, "fraData"};
  ui::ControlArray<ui::ComboBox> cmbText{*this, "cmbText"};
  ui::ControlArray<ui::ComboBox> cmbCode{*this, "cmbCode"};   // " class "
  ui::ControlArray<ui::ComboBox> cmbType{*this, "cmbType"};
  ui::ControlArray<ui::ComboBox> cmbSpeed{*this, "cmbSpeed"};   // side codes "0", "1", "2"
  ui::ControlArray<ui::ComboBox> cmbPicS{*this, "cmbPicS"};
  ui::ControlArray<ui::ComboBox> cmbPicW{*this, "cmbPicW"};
  ui::CommandButton cmdSync{*this, "cmdSync"};

  // ---- State: loading, committing and restoring
  void LoadGroundData();
  void LoadTabs();
  void LoadPlaneCountries();
  void LoadGSets();
  void SaveGroundGrid();
  void LoadGroundGrid();

  // ---- Commands and modes
  void optCustom_Click();
  void optDefault_Click();
  void cmdDefault_Click(int index);
  void cmdDefaultAll_Click();
  void DefaultAllTabs();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdLoadGrid_Click();
  void cmdHelp_Click(int index);
  void MyHelp(int n);
  void chkDbg_Click();
  void cmdSync_Click();

  // ---- Fill commands: random choice, All = First, matching with the mission's planes, the
  // suggestions by country and year, and the year list
  void cmdRandom_Click(int index);
  void cmdRandomAll_Click();
  void cmdMatch1_Click(int index);
  void cmdMatch_Click();
  void cmdAll_Click();
  void cmdGSet_Click(int index);
  void cmdSet_Click();
  void cmdSuggAll_Click();
  void cmdSuggAllG_Click();
  void cmbYear_Click();
  // The catalogue indexes of category c's records that may fill slot s: the slot's type code
  // and its side or either side; any record for the pylons.
  std::vector<int> FittingRecords(int category, int slot) const;

  // The editor's values as its controls hold them, for the fills and the mission request.
  GroundEditorValues Values() const;
  // The choices and hidden lists' entries of values read from this window, shown in its controls.
  void ShowValues(const GroundEditorValues& values);
  // The editor as a creation with the main window's matching boxes left it: custom mode where it
  // matched, its choices, and default mode again where it matched and suggested.
  void ShowAfterCreation(const GroundEditorValues& values, bool custom, bool backToDefault);

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

protected:
  void Form_Load() override;

private:
  void layOutTab(int tab);
  void layOutStaticAircraft();
  void layOutButtons();
  void layOutHidden();
  // The controls that default mode disables and custom mode enables, in that order.
  std::vector<ui::Control*> defaultModeControls();

  Program& program_;
  CloseBox closeBox_{*this};
  std::array<ui::ControlArray<ui::ComboBox>*, kGroundCategories> slotLists_;

  // Faults of one Random All, shown together in one box at its end; null while a single button
  // reports its own.
  std::vector<std::string>* randomFaults_ = nullptr;
  void randomTab(int tab, std::vector<std::string>& faults);
  // One box: its first line, then each fault on a line of its own.
  void showFaults(const std::string& firstLine, const std::vector<std::string>& faults);
};

} // namespace app
