/*
 * Runs the rule-set window: the constructor lays out and captions the controls, and Form_Load
 * fills them from the rule-set files. Tables of pointers to checkbox members name the option boxes
 * without an instance. kSingleBoxes gives the options-file order and the captions, while
 * kFirstColumn and kSecondColumn give the screen order. OptionBoxes joins the single boxes and
 * chkDup in file order, which both loading and storing the options rely on. OK stores the current
 * set and the options together through storeChoice, and Cancel reloads both files, so edits made
 * in the window are kept only by OK.
 */
#include "app/random/frmRandom.h"

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// Pairs a checkbox member pointer with its caption; the loops apply it to this window through
// this->*box.
struct BoxDesign {
  ui::CheckBox frmRandom::*box;
  const char* caption;
};

// The single option boxes in the order of the options file, with their captions.
constexpr BoxDesign kSingleBoxes[] = {
    {&frmRandom::chkWeapon, "Weapons/Load"},
    {&frmRandom::chkMap, "Map"},
    {&frmRandom::chkMissionType, "Mission Type"},
    {&frmRandom::chkNumber, "Number of Aircraft"},
    {&frmRandom::chkSkill, "AI Skill"},
    {&frmRandom::chkFuel, "Fuel"},
    {&frmRandom::chkDelay, "Time Start Delay"},
    {&frmRandom::chkTeam, "Player Team"},
    {&frmRandom::chkHeight, "Mission Height"},
    {&frmRandom::chkWeather, "Weather"},
    {&frmRandom::chkClouds, "Cloud Height"},
    {&frmRandom::chkTime, "Time of Day"},
    {&frmRandom::chkSpeed, "Aircraft Speed"},
    {&frmRandom::chkSituation, "Situation"},
    {&frmRandom::chkEnemy, "Enemy Altitude"},
    {&frmRandom::chkFriendTO, "Friend Start (Air/Ground)"},
    {&frmRandom::chkEnemyTO, "Enemy Start (Air/Ground)"},
    {&frmRandom::chkAirAttack, "Air Attack (A)"},
    {&frmRandom::chkGroundAttack, "Ground Attack (G)"},
    {&frmRandom::chkClone, "Clone Flights (+)"},
    {&frmRandom::chkTakeoff, "Take-off (t)"},
};

// Captions of chkDup by index; the array bound is kDupBoxes, so more captions than boxes would not
// compile.
constexpr const char* kDupCaptions[frmRandom::kDupBoxes] = {
    "Randomize Clone", "Clone Spacing",    "Over Base Height",  "Flights/Wave",          "Minutes/Wave",  "Additional Delay",
    "Clone AI Skill",  "Rule Set",         "Flight Separation", "Artillery/Ship Guns AI", "Ground Objects"};

// The boxes as the frame shows them: the settings of the mission in the first column, those
// of each flight and its clones in the second.
constexpr ui::CheckBox frmRandom::*kFirstColumn[] = {
    &frmRandom::chkMap,     &frmRandom::chkMissionType, &frmRandom::chkWeapon,  &frmRandom::chkNumber,
    &frmRandom::chkSkill,   &frmRandom::chkFuel,        &frmRandom::chkDelay,   &frmRandom::chkTeam,
    &frmRandom::chkHeight,  &frmRandom::chkWeather,     &frmRandom::chkClouds,  &frmRandom::chkTime,
    &frmRandom::chkSpeed,   &frmRandom::chkSituation,   &frmRandom::chkEnemy,   &frmRandom::chkFriendTO,
    &frmRandom::chkEnemyTO};
// The eleven chkDup boxes follow these four boxes in the same column, and chkDupAll sits below
// them.
constexpr ui::CheckBox frmRandom::*kSecondColumn[] = {&frmRandom::chkAirAttack, &frmRandom::chkGroundAttack,
                                                       &frmRandom::chkClone, &frmRandom::chkTakeoff};

// Caption shared by the trap around LoadCurrentSet and by the box shown when its file stands but
// cannot be read.
const char* const kLoadCurrentSetBox = "Error:  Random->LoadCurrentSet";

// A box in row r has its top at 300 + 285 * r, so row 3 starts at 1155; a height of 255 leaves a
// gap of 30 between rows.
constexpr int kRowStep = 285;
constexpr int kBoxHeight = 255;

const char* const kNewRuleText =
    "To create a new Rule Set, you will be taken to the VXMG Object Database.  In the Database, click the ''Create "
    "New Rule Set'' button to start the process.\r\n\r\nYou do not need to come to the Rule Set interface to create "
    "a new Rule Set.  You can create them any time you are in the Object Database.";

} // namespace

frmRandom::frmRandom(Program& p) : ui::Form(p, "frmRandom"), program_(p) {
  setCaption("Historical Rules/Random Set Selector/MP Dogfight Arena Aircraft");
  SetDesignSize(*this, 10920, 7080);

  // The set, its aircraft and its description on the left.
  Label3.setCaption("Pick a Set");
  Label3.Move(120, 120, 4695, 255);
  cmbPickSet.setStyle(ui::ComboBox::DropDownList);
  cmbPickSet.Move(120, 390, 4695, 315);
  Label4.setCaption("View Aircraft Available in this Set");
  Label4.Move(120, 810, 4695, 255);
  cmbAircraft.setStyle(ui::ComboBox::DropDownList);
  cmbAircraft.Move(120, 1080, 4695, 315);
  Label2.setCaption("Set Description");
  Label2.Move(120, 1500, 4695, 255);
  txtSetDescribe.setMultiLine(true);
  txtSetDescribe.setLocked(true);
  txtSetDescribe.Move(120, 1770, 4695, 2700);
  Label7.setCaption("Symbol Description --->");
  Label7.Move(120, 4590, 4695, 255);
  Text1.setMultiLine(true);
  Text1.setLocked(true);
  Text1.setText("(A) = AI & FLYABLE aircraft\r\n(F) = FLYABLE aircraft only\r\n(U) = Unrestricted by Team\r\n"
                "(R) = Restricted by Team");
  Text1.Move(120, 4860, 4695, 1035);
  cmdNewRule.setCaption("Create New Rule Set");
  cmdNewRule.Move(120, 6105, 2280, 375);
  cmdDelRule.setCaption("Delete Custom Set");
  cmdDelRule.Move(2535, 6105, 2280, 375);
  cmdHelpMap.setCaption("General Description");
  cmdHelpMap.Move(120, 6585, 2280, 375);
  // A developer's check of the description lookup; it shows nothing and is not offered.
  Command1.setCaption("Test Function");
  Command1.Move(2535, 6585, 2280, 375);
  Command1.setVisible(false);

  // What Randomize Now may change, on the right.
  Label5.setCaption(
      "This basic Randomizer will create at least two flyable groups for each team, each with 2 planes.  You can "
      "always change settings before you play.  Additionally you can choose below what parameters you want "
      "randomized:");
  Label5.setWordWrap(true);
  Label5.Move(5040, 120, 5760, 855);
  fraRnd.setCaption("Random Options (These Settings are Saved for your convenience)");
  fraRnd.Move(5040, 1080, 5760, 5400);
  const int columnLeft[2] = {150, 2955};
  const int columnWidth = 2700;
  int row = 0;
  for (auto box : kFirstColumn) {
    (this->*box).setContainer(fraRnd);
    (this->*box).Move(columnLeft[0], 300 + kRowStep * row++, columnWidth, kBoxHeight);
  }
  // Starts the second column at its top again; after its four boxes row is 4, so chkDup takes rows
  // 4 to 14, with tops 1440 to 4290.
  row = 0;
  for (auto box : kSecondColumn) {
    (this->*box).setContainer(fraRnd);
    (this->*box).Move(columnLeft[1], 300 + kRowStep * row++, columnWidth, kBoxHeight);
  }
  for (int i = 0; i < kDupBoxes; ++i) {
    ui::CheckBox& box = chkDup.add(i);
    box.setCaption(kDupCaptions[i]);
    box.setContainer(fraRnd);
    box.Move(columnLeft[1], 300 + kRowStep * row++, columnWidth, kBoxHeight);
  }
  chkDupAll.setCaption("Duplicate/Clear &All");
  chkDupAll.setContainer(fraRnd);
  // Fixed at row 16 (top 4860), one empty row below the last chkDup box.
  chkDupAll.Move(columnLeft[1], 300 + kRowStep * 16, columnWidth, kBoxHeight);
  // Only the 21 single boxes start ticked; LoadRandomOptions later overwrites every box that the
  // options file reaches.
  for (const BoxDesign& design : kSingleBoxes) {
    (this->*design.box).setCaption(design.caption);
    (this->*design.box).setValue(1);
  }

  btnOK.setCaption("&OK");
  btnOK.setDefault(true);
  btnOK.Move(7920, 6585, 1335, 375);
  btnCancel.setCaption("&Cancel");
  btnCancel.setCancel(true);
  btnCancel.Move(9465, 6585, 1335, 375);

  cmbPickSet.Click = [this] { cmbPickSet_Click(); };
  btnOK.Click = [this] { btnOK_Click(); };
  btnCancel.Click = [this] { btnCancel_Click(); };
  chkDupAll.Click = [this] { chkDupAll_Click(); };
  // The array handler receives the index of the clicked box; chkDup_Click does nothing with it.
  chkDup.Click = [this](int index) { chkDup_Click(index); };
  cmdDelRule.Click = [this] { cmdDelRule_Click(); };
  cmdNewRule.Click = [this] { cmdNewRule_Click(); };
  cmdHelpMap.Click = [this] { cmdHelpMap_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

std::vector<ui::CheckBox*> frmRandom::singleBoxes() const {
  std::vector<ui::CheckBox*> boxes;
  // The const_cast lets this const method hand out boxes that callers then set; it changes no
  // layout.
  for (const BoxDesign& design : kSingleBoxes) boxes.push_back(const_cast<ui::CheckBox*>(&(this->*design.box)));
  return boxes;
}

// Line n of the options file belongs to element n here, so reordering kSingleBoxes or chkDup
// shifts the meaning of every stored file.
std::vector<ui::CheckBox*> frmRandom::OptionBoxes() const {
  std::vector<ui::CheckBox*> boxes = singleBoxes();
  for (ui::CheckBox* box : chkDup.members()) boxes.push_back(box);
  return boxes;
}

// The set titles are loaded first so that LoadCurrentSet has a list to select in; the options come
// last and touch only this window's boxes.
void frmRandom::Form_Load() {
  LoadRandomSetTitles(program_);
  LoadCurrentSet();
  LoadRandomOptions();
}

// ---- Procedures of the rule-set files

void frmRandom::LoadCurrentSet() {
  Program& p = program_;
  frmMain& main = p.form<frmMain>();
  // The same four main-window boxes, in the same order, as currentSetLines writes after the set
  // number.
  ui::CheckBox* boxes[] = {&main.chkRules, &main.chkSpawnAll, &main.chkMultiFlyClear, &main.chkNoAi};
  const std::string file = RandomSetsFile(p, kCurrentSetFile);
  const std::string numbers = RandomSetsFile(p, kSetNumbersFile);
  Trapped(p, kLoadCurrentSetBox, [&] {
    // Read whole and checked before any box is set: a box's handler may store the file anew.
    std::vector<int> values;
    bool missing = false;
    // TrappedWith reports whether the read finished without throwing; the handler only sorts the
    // failure into missing or faulty.
    const bool read = TrappedWith(
        [&] { values = ReadCurrentSet(p); },
        [&](const std::exception& error) {
          // Only a file that is not there is made anew. One that stands but cannot be read (a
          // folder, a link that leads nowhere or to itself) or is damaged is named with what is
          // wrong and left as it is, and nothing of it is taken.
          missing = files::FileNotThere(error);
          if (!missing) FailureBox(p, kLoadCurrentSetBox, DataFileFault(file, error));
        });
    // A missing file is made again with set 0 and the main boxes' present values, and set 0 is
    // selected.
    if (missing) {
      p.gRuleSetNo = 0;
      files::rewriteWhole(file, [&](files::TextOutput& out) { currentSetLines(out, 0); });
      cmbPickSet.setListIndex(InverseLoadTranslation(p, numbers, "0"));
      return;
    }
    if (!read) {
      // The set the program had stays chosen (set 0 at the start), and the boxes as they are.
      cmbPickSet.setListIndex(InverseLoadTranslation(p, numbers, std::to_string(p.gRuleSetNo)));
      return;
    }
    // values holds the set number and then the four box values; the number and the selection are
    // set before any box is touched.
    p.gRuleSetNo = values[0];
    cmbPickSet.setListIndex(InverseLoadTranslation(p, numbers, std::to_string(p.gRuleSetNo)));
    for (std::size_t i = 0; i < 4; ++i) boxes[i]->setValue(values[i + 1]);
  });
}

// The set number is recorded only once the file has been written; a failed write leaves gRuleSetNo
// unchanged and returns false.
bool frmRandom::WriteCurrentSet(int setNo) {
  Program& p = program_;
  return Trapped(p, "Error:  Random->WriteCurrentSet", [&] {
    files::rewriteWhole(RandomSetsFile(p, kCurrentSetFile),
                        [&](files::TextOutput& out) { currentSetLines(out, setNo); });
    p.gRuleSetNo = setNo;
  });
}

void frmRandom::WriteOptions() {
  Trapped(program_, "Error:  Random->WriteOptions", [&] {
    // Writes the options file on its own, unlike storeChoice, which pairs it with the current-set
    // file.
    files::rewriteWhole(RandomSetsFile(program_, kRandomOptionsFile), [&](files::TextOutput& out) { optionLines(out); });
  });
}

// Five lines: the set number, then one value line for each of the four main-window boxes.
void frmRandom::currentSetLines(files::TextOutput& out, int setNo) const {
  const frmMain& main = program_.form<frmMain>();
  WriteLine(out, std::to_string(setNo));
  for (const ui::CheckBox* box : {&main.chkRules, &main.chkSpawnAll, &main.chkMultiFlyClear, &main.chkNoAi})
    WriteLine(out, std::to_string(box->Value()));
}

void frmRandom::optionLines(files::TextOutput& out) const {
  for (ui::CheckBox* box : OptionBoxes()) WriteLine(out, std::to_string(box->Value()));
}

// Both files are staged in one FileSet and committed together, and gRuleSetNo changes only after
// the commit.
bool frmRandom::storeChoice(int setNo) {
  Program& p = program_;
  return TrappedWith(
      [&] {
        files::FileSet set;
        currentSetLines(set.write(RandomSetsFile(p, kCurrentSetFile)), setNo);
        optionLines(set.write(RandomSetsFile(p, kRandomOptionsFile)));
        set.commit();
        p.gRuleSetNo = setNo;
      },
      [&](const std::exception& error) {
        // The box of the procedure whose file failed.
        const auto* file = dynamic_cast<const platform::FileError*>(&error);
        // Only a FileError naming the options file gets the WriteOptions caption; any other
        // failure is reported as WriteCurrentSet.
        const bool options = file && file->File().filename() == kRandomOptionsFile;
        FailureBox(p, options ? "Error:  Random->WriteOptions" : "Error:  Random->WriteCurrentSet", error);
      });
}

void frmRandom::LoadRandomOptions() {
  // Silent: a missing or short file leaves the boxes it does not reach as they are.
  SkipOnError([&] {
    files::TextInput in(RandomSetsFile(program_, kRandomOptionsFile));
    // Each line is read and converted in box order; when a read fails, the boxes already set keep
    // their new values and the rest keep their old ones.
    for (ui::CheckBox* box : OptionBoxes()) box->setValue(wholeNumber(in.readLine()));
  });
}

// Returns the description of the set selected in cmbPickSet, or an empty string after showing a
// read error.
std::string frmRandom::LoadSetDescription() {
  std::string text;
  TrappedWith(
      [&] {
        const int setNo = RuleSetNumberAt(program_, cmbPickSet.ListIndex());
        text = GetVXText(program_, RandomSetsFile(program_, kSetDescriptionsFile), setNo);
      },
      [&](const std::exception& error) {
        FileErrorBox(program_, kFileRead, "Random->LoadSetDescription", error);
        text.clear();
      });
  return text;
}

// ---- Handlers

void frmRandom::cmbPickSet_Click() {
  Program& p = program_;
  cmbAircraft.Clear();
  // reading names the file in use at each step, so the error box can show it; it starts as the
  // set-numbers file that RuleSetNumberAt consults.
  std::string reading = RandomSetsFile(p, kSetNumbersFile);
  TrappedWith(
      [&] {
        const int setNo = RuleSetNumberAt(p, cmbPickSet.ListIndex());
        reading = RuleSetFile(p, setNo);
        ReadRuleSet(p, setNo, [&](const RuleSetRecord& record) { cmbAircraft.AddItem(record.aircraft); });
        // Shows the first aircraft; a set with no records leaves the list empty.
        if (cmbAircraft.ListCount() > 0) cmbAircraft.setListIndex(0);
        // LoadSetDescription traps and reports its own failure, returning empty text, so the
        // generic note is still added.
        std::string description = LoadSetDescription();
        reading = RandomSetsFile(p, "rnd_genericnote.ini");
        files::TextInput note(reading);
        while (!note.atEnd()) description += "\r\n" + note.readLine();
        txtSetDescribe.setText(description);
        reading.clear();
      },
      [&](const std::exception&) {
        // The window and the program stay: another set can be chosen.
        txtSetDescribe.setText("");
        // reading still holds the file that failed; it is empty only if the failure came after the
        // last read.
        ui::MsgBox(p, "The File '" + files::shownPath(reading) + "' was not found, or file data is corrupt.", ui::Buttons::OK,
                   ui::Icon::Critical, "File Not Found Error");
      });
}

// The main window's label is changed and the window hidden only after storeChoice succeeds;
// otherwise the window stays open with its choices.
void frmRandom::btnOK_Click() {
  Program& p = program_;
  SkipOnError([&] {
    const int setNo = RuleSetNumberAt(p, cmbPickSet.ListIndex());
    // A set that could not be stored is not named as the current one, and its options
    // are not kept without it.
    if (!storeChoice(setNo)) return;
    p.form<frmMain>().lblRndSet.setCaption(cmbPickSet.Text());
    backToMain();
  });
}

// Reloading both files drops every change made here, including the four main-window boxes that
// LoadCurrentSet sets.
void frmRandom::btnCancel_Click() {
  LoadCurrentSet();
  LoadRandomOptions();
  backToMain();
}

void frmRandom::backToMain() {
  Hide();
  frmMain& main = program_.form<frmMain>();
  // Focus goes back to the main window only when it is showing.
  if (main.Visible()) program_.setActiveForm(&main);
}

void frmRandom::chkDupAll_Click() {
  // Any value other than 1, such as a greyed box, clears; every option box follows, the single
  // boxes as well as chkDup.
  const int value = chkDupAll.Value() == 1 ? 1 : 0;
  for (ui::CheckBox* box : OptionBoxes()) box->setValue(value);
}

void frmRandom::cmdDelRule_Click() {
  Program& p = program_;
  const std::string chosen = cmbPickSet.Text();
  // substr on a caption shorter than eight characters returns the whole caption, so the comparison
  // fails without throwing.
  if (chosen.substr(0, 8) != "[Custom]") {
    ui::MsgBox(p, "Pick a set that is labeled as ''[Custom]'' from the ''Pick a Set'' list, then click this button again.",
               ui::Buttons::OK, ui::Icon::None, "VXMG Message");
    return;
  }
  if (ui::MsgBox(p, "Are you sure you want to PERMANENTLY DELETE the following Rule Set?\r\n\r\n\t* " + chosen,
                 ui::Buttons::YesNo, ui::Icon::None, "Delete Custom Rule Set?") == ui::Answer::No)
    return;

  frmMain& main = p.form<frmMain>();
  const bool done = TrappedWith(
      [&] {
        const int position = cmbPickSet.ListIndex();
        const int setNo = RuleSetNumberAt(p, position);
        // The set's lines of the user halves by their place in the list, so that a title or
        // number that occurs twice cannot take another set's lines with it.
        int shipped = 0;
        {
          files::TextInput in(RandomSetsFile(p, kSetTitlesShipped));
          // Counts the shipped titles, which come before the user's own titles in the list.
          for (; !in.atEnd(); ++shipped) in.readLine();
        }
        // Index within the user halves; with 12 shipped titles, list position 14 gives own = 2.
        const int own = position - shipped;
        const std::string titles = RandomSetsFile(p, kSetTitlesUser);
        const std::string numbers = RandomSetsFile(p, kSetNumbersUser);
        // The title and number at that index must match the chosen entry, or nothing is removed
        // and the error box names the mismatch.
        if (own < 0 || LoadTranslation(p, titles, own) != chosen ||
            wholeNumber(LoadTranslation(p, numbers, own)) != setNo)
          throw platform::RuntimeError(platform::errInvalidCall, "The catalogue's halves disagree");

        const std::string setFile = RuleSetFile(p, setNo);
        // A set file that is already gone only brings a warning; its entries are removed all the
        // same.
        if (!FileExists(setFile))
          ui::MsgBox(p, "The Rule Set file '" + files::shownPath(setFile) + "' was not found.  Its entry is removed from the list.",
                     ui::Buttons::OK, ui::Icon::Exclamation, "VXMG Message");
        // The two halves, the description and the set file change together or not at all.
        RemoveCustomSet(p, own, setNo);
      },
      [&](const std::exception& error) { FileErrorBox(p, kFileHandling, "Random->cmdDelRule", error); });
  // A failed removal leaves the main window's label and the stored choice untouched.
  if (!done) return;

  bool changed = false;
  // If the main window showed a custom set, its label falls back to the unlimited set's name.
  if (main.lblRndSet.Caption().substr(0, 8) == "[Custom]") {
    main.lblRndSet.setCaption("(A)(U) Unlimited");
    changed = true;
  }
  if (!TrappedWith([&] { AddRandomSet(p, "0", "0", 0, false); },
                   [&](const std::exception& error) { FileErrorBox(p, kFileHandling, "Random->AddRandomSet", error); }))
    return;
  // Pressing OK stores the list's selection and hides the window, the same path a user's OK takes.
  if (changed) btnOK.Press();
}

void frmRandom::cmdNewRule_Click() {
  Program& p = program_;
  ShowTipText(p, kNewRuleText, "");
  // Cancel comes first because its reload sets chkRules from the file; setting the box afterwards
  // keeps it ticked.
  btnCancel.Press();
  frmMain& main = p.form<frmMain>();
  main.chkRules.setValue(1);
  // The database grid gets focus on row 1 before the main window is activated and sent Enter.
  main.flxVXMB.SetFocus();
  main.flxVXMB.setRow(1);
  p.setActiveForm(&main);
  p.SendEnter();
}

void frmRandom::cmdHelpMap_Click() { tips(program_, kHelpRuleSetMap, ""); }

// The text is discarded; only an error box can show.
void frmRandom::Command1_Click() { (void)LoadSetDescription(); }

} // namespace app
