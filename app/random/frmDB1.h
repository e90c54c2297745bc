#pragma once
// The aircraft database: ten search criteria, the aircraft that meet all of them, the data
// sheet and picture of any of them, and OK into the flight editor. With the rules on, the
// flight grid's click fills its results with the current rule set's aircraft of a side instead,
// and random clone flights draw theirs from the same list. The same window hosts the rule-set
// wizard, which writes the results into a new rule set step by step. Loaded hidden at start-up,
// shown modally by the flight editor's database button, hidden (never unloaded) by OK and Cancel.
#include <cstdint>
#include <memory>
#include <string>

#include "app/common/closebox.h"
#include "app/common/program.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace app {

class frmDB1 : public ui::Form {
public:
  explicit frmDB1(Program& p);

  static constexpr int kCriteria = 10;
  // The opener's name that OK and Cancel act for.
  static constexpr const char* kFlightEditor = "FlightEditor";
  // The single result of a search that found nothing.
  static constexpr const char* kNoObject = "No Object Available";

  ui::TabControl tabDB1{*this, "tabDB1"};
  ui::Frame Frame1{*this, "Frame1"};
  ui::ControlArray<ui::Label> Label{*this, "Label"};
  ui::ControlArray<ui::ComboBox> cmbAir{*this, "cmbAir"};
  ui::Frame Frame2{*this, "Frame2"};
  ui::OptionButton cmbSearch{*this, "cmbSearch"};   // drawn as a push button
  ui::OptionButton cmdDefault{*this, "cmdDefault"}; // drawn as a push button
  ui::Frame Frame3{*this, "Frame3"};
  ui::Label Label11{*this, "Label11"};
  ui::Label lblResults{*this, "lblResults"};
  ui::ComboBox cmbResults{*this, "cmbResults"};
  ui::TextBox txtResults{*this, "txtResults"};
  ui::CommandButton cmdNewRule{*this, "cmdNewRule"};
  ui::Image imgResults{*this, "imgResults"};
  ui::Frame Frame4{*this, "Frame4"};
  ui::CommandButton cmdDisable{*this, "cmdDisable"};
  ui::CommandButton cmdOK{*this, "cmdOK"};
  ui::CommandButton cmdCancel{*this, "cmdCancel"};
  ui::Label lblDBInvisible{*this, "lblDBInvisible"};

  // ---- Procedures
  void SearchAircraftDB();
  void ShowSearchOutcome();
  void ShowObjectDetails();
  // Appends the results to the open set file for a step of the wizard: team 1 red, 2 blue,
  // 999 both teams.
  void WriteSet(int team);

  void ToggleCloseBox() { closeBox_.ToggleCloseBox(); }
  bool SwapCloseItemId(int mode) { return closeBox_.SwapCloseItemId(mode); }

  // ---- Handlers
  void cmdDefault_Click();
  void cmbSearch_Click();
  void cmbResults_Click();
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdDisable_Click();
  void cmdNewRule_Click();
  void imgResults_MouseUp(int button, int shift, int x, int y);

  // ---- The wizard's state, kept between presses and visits
  enum class Reply { None, Yes, No };
  std::string mSetPath;
  std::int16_t mSetNo = 0;
  Reply mRestrictAnswer = Reply::None;
  Reply mRedAnswer = Reply::None;
  Reply mBlueAnswer = Reply::None;
  Reply mAircraftAnswer = Reply::None;
  bool SetFileOpen() const { return setFile_ != nullptr; }

  // The wizard button's places: idle, and covering the data sheet during the steps.
  static constexpr int kIdleTop = 3120, kIdleWidth = 2415, kIdleHeight = 255;
  static constexpr int kStepTop = 840, kStepWidth = 4575, kStepHeight = 2535;

protected:
  void Form_Load() override;
  // A right click on the window's background is a Cancel.
  void Form_MouseUp(int button, int shift, int x, int y) override;

private:
  void layOut();
  // The season's blank picture.
  std::string blankPicture() const;
  bool winterMap() const;
  std::string databaseFile(const std::string& name) const;
  // The idle wizard's first press: a new set file and the questions. Whether a run started.
  bool startNewSet();
  // The questions that decide the set's steps; the first step.
  int askFirstStep(const std::string& instructions);
  void finishSet();
  void stepSize(bool steps);
  void rightClickCancel(int button);

  Program& program_;
  CloseBox closeBox_{*this};
  // The set file being written, in the change that enters it into the catalogue with it.
  std::unique_ptr<files::FileSet> setChange_;
  files::TextOutput* setFile_ = nullptr;
};

} // namespace app
