// The rule-set wizard of the aircraft database: a new set file, the questions that decide its
// steps, one batch of search results a step, and at the end the title, the description and the
// set's entry in the rule-set catalogue.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/random/frmDB1.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"

namespace app {

namespace {

// The wizard's steps, told one at a time.
constexpr const char* kInstructionsFile = "instructions.ini";

constexpr const char* kIdleCaption = "Create New Rule Set";
constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr int kFirstCustomSet = 10000;
constexpr int kLastSetNumber = 32767;
constexpr int kSteps = 9;
constexpr int kBothTeams = 999;

// Blocks of the step texts' file.
constexpr int kRedQuestion = 100, kBlueQuestion = 200, kRestrictQuestion = 300, kAircraftQuestion = 400,
              kIntroduction = 500, kTitlePrompt = 600, kFineTunePrompt = 700, kDescriptionPrompt = 800;

// A step: the team its results are written for, and the block of the step that follows
// (-1: the set is finished; -2: block 2 when the blue team gets two searches, else block 5).
struct Step {
  int team;
  int next;
};
constexpr int kFinished = -1;
constexpr int kBlueSteps = -2;
constexpr std::array<Step, kSteps> kStepTable = {{
    {1, 1}, {1, kBlueSteps}, {2, 3}, {2, kFinished}, {1, kBlueSteps},
    {2, kFinished}, {kBothTeams, 7}, {kBothTeams, kFinished}, {kBothTeams, kFinished},
}};

std::string marker(int step) { return "[0" + std::to_string(step) + "]"; }

// The step a caption stands for, by its first four characters.
std::optional<int> stepOf(const std::string& caption) {
  for (int step = 0; step < kSteps; ++step)
    if (caption.compare(0, 4, marker(step)) == 0) return step;
  return std::nullopt;
}

// Every step's text of the instructions file; a damaged file stops here, before anything is
// written.
std::array<std::string, kSteps> stepTexts(Program& p, const std::string& instructions) {
  std::array<std::string, kSteps> steps;
  for (int step = 0; step < kSteps; ++step) {
    steps[static_cast<std::size_t>(step)] = GetVXText(p, instructions, step);
    if (steps[static_cast<std::size_t>(step)].compare(0, 4, marker(step)) != 0)
      throw platform::RuntimeError(platform::errInvalidCall, "No text of step " + std::to_string(step));
  }
  return steps;
}

// The set numbers in use: a set file of the number, or the number in the rule-set catalogue.
class SetNumbers {
public:
  explicit SetNumbers(Program& p) : p_(p) {
    if (FileExists(RandomSetsFile(p, kSetNumbersFile))) listed_ = RuleSetNumbers(p);
  }
  bool inUse(int n) const {
    return FileExists(RuleSetFile(p_, n)) || std::find(listed_.begin(), listed_.end(), std::to_string(n)) != listed_.end();
  }
  // The first number from 10000 up that no set uses.
  int firstFree() const {
    int proposed = kFirstCustomSet;
    while (inUse(proposed))
      if (++proposed > kLastSetNumber) throw platform::RuntimeError(platform::errOverflow, "Overflow");
    return proposed;
  }

private:
  Program& p_;
  std::vector<std::string> listed_;
};

// The set file the user names in the save dialog, the free number proposed; nothing when the
// dialog is cancelled.
std::optional<std::string> chooseSetFile(Program& p, int proposed) {
  ui::CommonDialog& dialog = p.form<frmMain>().dlgFile;
  dialog.FileName = RuleSetFile(p, proposed);
  dialog.Filter = "Configuration File (*.ini)|*.ini|All Files (*.*)|*.*";
  dialog.DialogTitle = "Create New Rule Set (DO NOT CHANGE FILE NAME FORMAT)";
  dialog.InitDir = p.gDataFolder + "RandomSets";
  dialog.Flags = cdlOFNOverwritePrompt;
  const bool cancelError = dialog.CancelError;
  dialog.CancelError = true;
  const bool chosen = SkipOnError([&] { dialog.ShowSave(); });
  dialog.CancelError = cancelError;
  if (!chosen || dialog.FileName.empty()) return std::nullopt;
  return dialog.FileName;
}

// Why the chosen file can be no new set ("" when it can), its number into setNo.
std::string setFileRefusal(Program& p, const std::string& path, const SetNumbers& numbers, int& setNo) {
  const std::string name = files::nameOf(path);
  const std::string digits = StripAffixes(name, kRuleSetPrefix, ".ini");
  const WholeRead number = ReadWhole(digits, {.hi = kLastSetNumber});
  // Only the prefix, the number in plain digits and ".ini" name a set that the catalogue finds.
  if (!name.starts_with(kRuleSetPrefix) || name.size() < 11 || name.compare(name.size() - 4, 4, ".ini") != 0 ||
      number.fault == WholeFault::NoNumber || (digits.size() > 1 && digits[0] == '0'))
    return "You cannot deviate from the Rule Set file naming convention. You will need to start the Rule Set "
           "making process over.";
  if (number.fault == WholeFault::OutOfRange) throw platform::RuntimeError(platform::errOverflow, "Overflow");
  setNo = static_cast<int>(number.value);
  if (setNo < kFirstCustomSet)
    return "You cannot overwrite an original VXMG Rule Set, which are those numbered under 10000. You will need "
           "to start the Rule Set making process over.";
  // The catalogue looks for a set's file in the RandomSets folder only.
  if (!files::sameFolder(files::folderOf(path), RandomSetsFolder(p)))
    return "Rule Sets are kept in the data folder's RandomSets folder. You will need to start the Rule Set "
           "making process over.";
  if (numbers.inUse(setNo))
    return "Rule Set number " + digits + " is in use already. You will need to start the Rule Set making "
           "process over.";
  return "";
}

// The box of a set that could not be written: neither its file nor its catalogue entry is there.
std::string notSaved(const std::string& where, const std::string& title, const std::string& setPath) {
  return where + "\r\n\r\nThe Rule Set " + (title.empty() ? "" : "'" + title + "' ") + "was not saved: neither its file '" +
         files::shownPath(setPath) + "' nor its entry in the list of Rule Sets was written.";
}

} // namespace

void frmDB1::stepSize(bool steps) {
  if (steps) cmdNewRule.Move(cmdNewRule.Left(), kStepTop, kStepWidth, kStepHeight);
  else cmdNewRule.Move(cmdNewRule.Left(), kIdleTop, kIdleWidth, kIdleHeight);
}

void frmDB1::cmdNewRule_Click() {
  Program& p = program_;
  const std::string instructions = RandomSetsFile(p, kInstructionsFile);
  if (!FileExists(instructions)) return;
  const std::string caption = cmdNewRule.Caption();
  Trapped(p, "Error: DB1->cmdNewRule_Click", [&] {
    if (caption.compare(0, 4, "Crea") == 0) {
      if (!startNewSet()) return;
    } else if (const std::optional<int> step = stepOf(caption)) {
      // The next caption is read first, so that a missing text leaves the step where it is.
      const Step& s = kStepTable[static_cast<std::size_t>(*step)];
      int next = s.next == kBlueSteps ? (mBlueAnswer == Reply::Yes ? 2 : 5) : s.next;
      std::string text = kIdleCaption;
      if (next != kFinished) {
        text = GetVXText(p, instructions, next);
        if (text.compare(0, 4, marker(next)) != 0)
          throw platform::RuntimeError(platform::errInvalidCall, "No text of step " + std::to_string(next));
      }
      WriteSet(s.team);
      cmdNewRule.setCaption(text);
    }
    if (cmdNewRule.Caption() == kIdleCaption && SetFileOpen()) finishSet();
  });
}

bool frmDB1::startNewSet() {
  Program& p = program_;
  const std::string instructions = RandomSetsFile(p, kInstructionsFile);
  const std::array<std::string, kSteps> steps = stepTexts(p, instructions);
  ShowTipText(p, GetVXText(p, instructions, kIntroduction), "");

  const SetNumbers numbers(p);
  const std::optional<std::string> path = chooseSetFile(p, numbers.firstFree());
  auto stayIdle = [&] {
    cmdCancel.setEnabled(true);
    cmdOK.setEnabled(true);
    return false;
  };
  if (!path) return stayIdle();
  int setNo = 0;
  if (const std::string refusal = setFileRefusal(p, *path, numbers, setNo); !refusal.empty()) {
    ui::MsgBox(p, refusal, ui::Buttons::OK, ui::Icon::Critical, "VXMG Error");
    return stayIdle();
  }

  // The set file reaches the disk with its entries in the catalogue, at the finish: a run that
  // never finishes leaves no file.
  setChange_ = std::make_unique<files::FileSet>();
  setFile_ = &setChange_->write(RuleSetFile(p, setNo));
  mSetPath = RuleSetFile(p, setNo);
  mSetNo = static_cast<std::int16_t>(setNo);
  cmdCancel.setEnabled(false);
  cmdOK.setEnabled(false);
  cmdNewRule.setCaption(steps[static_cast<std::size_t>(askFirstStep(instructions))]);
  stepSize(true);
  return true;
}

// The questions that decide the set's steps: a team restriction, and then one or two criteria
// for each team or for the aircraft. Gives the first step.
int frmDB1::askFirstStep(const std::string& instructions) {
  auto ask = [&](int prompt, const char* title) {
    return ui::MsgBox(program_, GetVXText(program_, instructions, prompt), ui::Buttons::YesNo, ui::Icon::Question,
                      title) == ui::Answer::Yes
               ? Reply::Yes
               : Reply::No;
  };
  mRestrictAnswer = ask(kRestrictQuestion, "Select Team Restriction or No Restriction");
  if (mRestrictAnswer == Reply::Yes) {
    mAircraftAnswer = Reply::None;
    mRedAnswer = ask(kRedQuestion, "Select One or Two Red/Allied Criteria");
    const int first = mRedAnswer == Reply::Yes ? 0 : 4;
    mBlueAnswer = ask(kBlueQuestion, "Select One or Two Blue/Axis Criteria");
    return first;
  }
  mAircraftAnswer = ask(kAircraftQuestion, "Select One or Two Aircraft Criteria");
  mRedAnswer = mBlueAnswer = Reply::None;
  return mAircraftAnswer == Reply::Yes ? 6 : 8;
}

void frmDB1::finishSet() {
  Program& p = program_;
  const std::string instructions = RandomSetsFile(p, kInstructionsFile);
  stepSize(false);
  std::unique_ptr<files::FileSet> change = std::move(setChange_);
  setFile_ = nullptr;
  cmdCancel.setEnabled(true);
  cmdOK.setEnabled(true);

  const std::string number = std::to_string(mSetNo - kFirstCustomSet);
  std::string title = ui::InputBox(p, GetVXText(p, instructions, kTitlePrompt), "Enter Rule Set Title", "Rule Set Title");
  if (title.empty() || title == "Rule Set Title") title = "Custom Set No. " + number;
  std::string description;
  do {
    description = ui::InputBox(p, GetVXText(p, instructions, kDescriptionPrompt),
                               "Enter a short description for the Rule Set", "Enter description here");
    if (description.empty() || description == "Enter description here") description = "Custom Set No." + number;
  } while (description.compare(0, 4, "VXMG") == 0);

  // The set's file and its entries in the catalogue are written together, or neither is, before
  // the question that says the file is written.
  if (!TrappedWith([&] { AddRandomSet(p, title, description, mSetNo, true, change.get()); },
                   [&](const std::exception& error) {
                     FailureBox(p, notSaved("Error: DB1->cmdNewRule_Click", title, mSetPath), error);
                   }))
    return;
  if (ui::MsgBox(p, GetVXText(p, instructions, kFineTunePrompt), ui::Buttons::YesNo, ui::Icon::None,
                 "Fine Tune Your Custom Rule Set?") == ui::Answer::Yes)
    // An editor that does not start leaves the set as it is in the catalogue.
    Trapped(p, "Error: DB1->cmdNewRule_Click", [&] { p.launcher().open(mSetPath); });
}

void frmDB1::WriteSet(int team) {
  Program& p = program_;
  // The placeholder of an empty search is no aircraft.
  std::vector<std::string> aircraft;
  if (lblResults.Caption() != "0")
    for (const std::string& entry : cmbResults.Items())
      if (entry != kNoObject) aircraft.push_back(entry);
  Trapped(p, "Error: DB1->WriteSet", [&] {
    if (!setFile_) throw platform::RuntimeError(platform::errInvalidCall, "No set file open");
    app::WriteSet(p, team, cmbAir(2).ListIndex(), aircraft, *setFile_);
  });
}

} // namespace app
