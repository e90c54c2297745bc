/*
 * Builds and runs the window that sets, per side, how AI ship gunners and artillery behave:
 * hold-fire time, gunner skill, rate of fire, ship types and effective range. The constructor lays
 * out two frames of per-side combo lists and preset buttons, and wires each Click to its handler.
 * Presets and the Cancel restore change lists through select, which notes in refused_ any index a
 * list lacks; those handlers then call report, which shows the notes in one box and clears them.
 * The hidden grid flxr is the committed copy: Form_Load fills it after default mode has pressed
 * the presets, OK writes it, and Cancel in custom mode reads it back.
 */
#include "app/editors/ground/frmArtAI.h"

#include <initializer_list>

#include "app/common/helptopics.h"
#include "app/common/randompick.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/shell/tips.h"
#include "platform/error.h"

namespace app {

namespace {

// Layout, in twips. Inside each frame the row captions stand on the left, then the red and the
// blue column of lists, then the preset buttons in two columns.
constexpr int kCaptionWidth = 2280;
// Indexed by side: 0 red, 1 blue.
constexpr int kSideLeft[] = {2520, 4380};   // the red and the blue column
constexpr int kSideWidth = 1620;
constexpr int kNumberWidth = 780;            // one of a pair of number lists
// The second list of a pair starts 840 twips in (1620 - 780), so its right edge meets the
// full-width lists' right edge at 1620.
constexpr int kSecondLeft = kSideWidth - kNumberWidth;
constexpr int kHeadTop = 270;
constexpr int kFirstRow = 600;
// Rows of lists start at 600 twips and are 420 apart: row 3 stands at 600 + 3 * 420 = 1860.
constexpr int kRowStep = 420;
// Column 0 holds the red side's preset buttons and column 1 the blue side's; in row 2 Random takes
// column 0 and Default column 1.
constexpr int kButtonLeft[] = {6360, 7695};
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 345;
constexpr int kButtonStep = 420;
constexpr int kPanelWidth = 9030;       // the ships and the artillery frame
constexpr int kInnerWidth = 9510;

// Indexed by side; select and LoadSkillGrid begin each refused-value line with it.
const char* const kSideName[] = {"Red/Allies", "Blue/Axis"};

} // namespace

frmArtAI::frmArtAI(Program& p) : ui::Form(p, "frmArtAI"), program_(p) {
  setCaption("Naval & Ground Artillery Skill Editor");

  optDefault.setCaption("Use Default Mission Settings");
  optCustom.setCaption("Define Custom Parameters Below");
  optDefault.Move(240, 120, 3975, 285);
  optCustom.Move(4560, 120, 3975, 285);
  // Default mode when the window is made; Load runs its handler.
  optDefault.setValue(true);

  fra1.setCaption("Custom Naval && Ground Artillery Skill");
  fraS.setCaption("Ships (Moving && Static Types)");
  fraA.setCaption("Artillery, AAA, and Stationary Tanks");
  fraS.setContainer(fra1);
  fraA.setContainer(fra1);
  // The ships frame holds four rows of lists; the artillery frame two, under three rows of buttons.
  const int shipHeight = kFirstRow + 4 * kRowStep + 90;
  // The artillery frame is 270 + 3 * 420 + 120 = 1650 twips, sized by its three button rows; the
  // ships frame above is 600 + 4 * 420 + 90 = 2370.
  const int artilleryHeight = kHeadTop + 3 * kButtonStep + 120;
  fraS.Move(120, 270, kPanelWidth, shipHeight);
  fraA.Move(120, 270 + shipHeight + 120, kPanelWidth, artilleryHeight);
  // fraA stands 120 twips under fraS inside fra1, and fra1 ends 120 below fraA: 2760 + 1650 + 120
  // = 4530 twips.
  const int fra1Height = fraA.Top() + fraA.Height() + 120;
  fra1.Move(120, 525, kPanelWidth + 240, fra1Height);

  // Row captions and column heads.
  auto rowTop = [](int row) { return kFirstRow + row * kRowStep; };
  // Ship rows: types, rate, skill, hold fire; artillery rows: hold fire, range.
  const struct {
    int label;
    const char* caption;
    ui::Frame* frame;
    int row;
  } captions[] = {{0, "Hold Fire (Hours/Minutes)", &fraA, 0}, {1, "Hold Fire (Hours/Minutes)", &fraS, 3},
                  {2, "Gunner AI Skill", &fraS, 2},            {3, "Rate of Fire (Whole/Part)", &fraS, 1},
                  {4, "Applies to which type(s)?", &fraS, 0}, {5, "Effective Range (Km/m)", &fraA, 1}};
  // Each caption goes to the lbl1 element of its label number, in the frame and row given, 45
  // twips under the row's top to line up with the lists' text.
  for (const auto& c : captions)
    PlaceLabel(lbl1.add(c.label), *c.frame, c.caption, 120, rowTop(c.row) + 45, kCaptionWidth);
  for (int k = 0; k < 4; ++k) {
    ui::Label& head = lbl2.add(k);
    // Heads 0 and 1 go over the artillery lists and 2 and 3 over the ship lists; even heads are
    // red, odd ones blue.
    const int side = k % 2;
    PlaceLabel(head, k < 2 ? fraA : fraS, side == 0 ? " Red/Allies" : " Blue/Axis", kSideLeft[side], kHeadTop,
               kSideWidth);
    head.setAlignment(2);
    head.setFontBold(true);
    head.setForeColor(ui::kWhite);
    head.setBackColor(side == 0 ? ui::kRed : ui::kBlue);
  }

  for (int s = 0; s < kSides; ++s) {
    const int left = kSideLeft[s];
    // Every list of this side is placed from the side's column edge; offset 0 or kSecondLeft picks
    // the left or right list of a pair.
    auto place = [&](ui::ComboBox& list, ui::Frame& frame, int row, int offset, int width) {
      PlaceList(list, frame, left + offset, rowTop(row), width);
    };
    ui::ComboBox& type = cmbType.add(s);
    AddItems(type, {"Both Types", "Moving", "Static"});
    place(type, fraS, 0, 0, kSideWidth);
    ui::ComboBox& rof1 = cmbROF1.add(s);
    ui::ComboBox& rof2 = cmbROF2.add(s);
    // Rate of fire is whole units 0 to 100 in cmbROF1 and tenths 0 to 9 in cmbROF2.
    AddNumbers(rof1, 0, 100, 1);
    AddNumbers(rof2, 0, 9, 1);
    place(rof1, fraS, 1, 0, kNumberWidth);
    place(rof2, fraS, 1, kSecondLeft, kNumberWidth);
    ui::ComboBox& skill = cmbSkill.add(s);
    AddItems(skill, {"Rookie", "Average", "Veteran", "Ace"});
    place(skill, fraS, 2, 0, kSideWidth);
    ui::ComboBox& hs = cmbHSsleep.add(s);
    ui::ComboBox& ms = cmbMSsleep.add(s);
    AddNumbers(hs, 0, 12, 1, true);
    AddNumbers(ms, 0, 59, 1, true);
    place(hs, fraS, 3, 0, kNumberWidth);
    place(ms, fraS, 3, kSecondLeft, kNumberWidth);

    ui::ComboBox& ha = cmbHAsleep.add(s);
    ui::ComboBox& ma = cmbMAsleep.add(s);
    AddNumbers(ha, 0, 12, 1, true);
    AddNumbers(ma, 0, 59, 1, true);
    place(ha, fraA, 0, 0, kNumberWidth);
    place(ma, fraA, 0, kSecondLeft, kNumberWidth);
    ui::ComboBox& er1 = cmbER1.add(s);
    ui::ComboBox& er2 = cmbER2.add(s);
    AddNumbers(er1, 0, 100, 1);
    AddNumbers(er2, 0, 5, 1);
    // cmbER2 is filled by two calls: 0 to 5 by one, then 10 to 990 by tens.
    AddNumbers(er2, 10, 990, 10);
    place(er1, fraA, 1, 0, kNumberWidth);
    place(er2, fraA, 1, kSecondLeft, kNumberWidth);
  }

  // Preset buttons: the red side's in the left column, the blue side's in the right, Random and
  // Default under them.
  auto button = [](ui::CommandButton& b, ui::Frame& frame, const char* caption, int column, int row) {
    PlaceButton(b, frame, caption, kButtonLeft[column], kHeadTop + row * kButtonStep, kButtonWidth, kButtonHeight);
  };
  for (int s = 0; s < kSides; ++s) {
    // Row 0 holds the Strong preset and row 1 the Weak one in both frames; the button's index is
    // the side its handler sets.
    button(cmdStrong2.add(s), fraS, s == 0 ? "Strong Red" : "Strong Blue", s, 0);
    button(cmdWeak2.add(s), fraS, s == 0 ? "Weak Red" : "Weak Blue", s, 1);
    button(cmdStrong.add(s), fraA, s == 0 ? "Strong Red" : "Strong Blue", s, 0);
    button(cmdWeak.add(s), fraA, s == 0 ? "Weak Red" : "Weak Blue", s, 1);
  }
  // The ships frame's Random is element 1 and the artillery frame's element 0, the index
  // cmdRandom_Click uses to pick its lists.
  button(cmdRandom.add(1), fraS, "&Random", 0, 2);
  button(cmdDefault1, fraS, "&Default", 1, 2);
  button(cmdRandom.add(0), fraA, "&Random", 0, 2);
  button(cmdDefault, fraA, "&Default", 1, 2);
  // Hidden, in row 3 under the ship buttons.
  button(cmdLoadGrid, fraS, "Load Grid", 0, 3);
  cmdLoadGrid.setVisible(false);

  const int bottom = fra1.Top() + fra1.Height() + 120;
  flxr.setVisible(false);
  // One heading row and one row per side; column 0 stays empty, so the ten lists take columns 1 to
  // 10.
  flxr.setRows(3);
  flxr.setCols(kGridColumns + 1);
  flxr.Move(1440, bottom, 4815, 975);
  static const char* const kTitles[] = {"ah", "am", "sh", "sm", "s", "r1", "r2", "t", "r1", "r2"};
  // The headings follow GridLists' order, one per column.
  for (int c = 1; c <= kGridColumns; ++c) flxr.setTextMatrix(0, c, kTitles[c - 1]);

  CancelButton.setCaption("&Cancel");
  OKButton.setCaption("&OK");
  PlaceHelpButton(Command1, *this, 120, bottom + 60);
  // OK sits 120 twips in from the right edge and Cancel 120 to its left: 9510 - 120 - 1215 = 8175,
  // then 8175 - 120 - 1215 = 6840.
  OKButton.Move(kInnerWidth - 120 - kButtonWidth, bottom, kButtonWidth, 375);
  CancelButton.Move(OKButton.Left() - 120 - kButtonWidth, bottom, kButtonWidth, 375);
  OKButton.setDefault(true);
  CancelButton.setCancel(true);
  SetDesignSize(*this, kInnerWidth, bottom + 375 + 120);

  OKButton.Click = [this] { OKButton_Click(); };
  CancelButton.Click = [this] { CancelButton_Click(); };
  cmdLoadGrid.Click = [this] { cmdLoadGrid_Click(); };
  cmdDefault.Click = [this] { cmdDefault_Click(); };
  cmdDefault1.Click = [this] { cmdDefault1_Click(); };
  cmdStrong.Click = [this](int i) { cmdStrong_Click(i); };
  cmdWeak.Click = [this](int i) { cmdWeak_Click(i); };
  cmdStrong2.Click = [this](int i) { cmdStrong2_Click(i); };
  cmdWeak2.Click = [this](int i) { cmdWeak2_Click(i); };
  cmdRandom.Click = [this](int i) { cmdRandom_Click(i); };
  cmbROF1.Click = [this](int i) { cmbROF1_Click(i); };
  cmbROF2.Click = [this](int i) { cmbROF2_Click(i); };
  optCustom.Click = [this] { optCustom_Click(); };
  optDefault.Click = [this] { optDefault_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

// SaveSkillGrid writes list c - 1 to column c and LoadSkillGrid reads it back from there, so
// reordering these lists changes what each grid column holds.
std::vector<ui::ComboBox*> frmArtAI::GridLists(int side) const {
  return {&cmbHAsleep(side), &cmbMAsleep(side), &cmbHSsleep(side), &cmbMSsleep(side), &cmbSkill(side),
          &cmbROF1(side),    &cmbROF2(side),    &cmbType(side),    &cmbER1(side),    &cmbER2(side)};
}

// optDefault_Click fills the lists with the defaults and SaveSkillGrid then commits them, so the
// grid holds values before any OK.
void frmArtAI::Form_Load() {
  closeBox_.PrepareAndGrey();
  optDefault_Click();
  SaveSkillGrid();
}

// ---- Committed copy

void frmArtAI::SaveSkillGrid() {
  for (int s = 0; s < kSides; ++s) {
    const std::vector<ui::ComboBox*> lists = GridLists(s);
    // The grid stores each list's selected index, not its text, so a committed row depends only on
    // the order of the items.
    for (int c = 1; c <= kGridColumns; ++c) flxr.setTextMatrix(s + 1, c, std::to_string(lists[c - 1]->ListIndex()));
  }
}

void frmArtAI::LoadSkillGrid() {
  for (int s = 0; s < kSides; ++s) {
    const std::vector<ui::ComboBox*> lists = GridLists(s);
    for (int c = 1; c <= kGridColumns; ++c) {
      const std::string cell = flxr.TextMatrix(s + 1, c);
      ui::ComboBox& list = *lists[c - 1];
      try {
        // wholeNumber throws on text that is not a whole number and select refuses a number the
        // list has no item for; either way the list keeps its selection, the cell is noted in
        // refused_ and the loop goes on with the next cell.
        select(list, s, wholeNumber(cell));
      } catch (const platform::RuntimeError&) {
        refused_.push_back(std::string(kSideName[s]) + " " + list.Name() + ": \"" + cell + "\"");
      }
    }
  }
}

// Commits in both modes; in default mode that is the defaults the lists show.
void frmArtAI::OKButton_Click() {
  SaveSkillGrid();
  Hide();
}

void frmArtAI::CancelButton_Click() {
  // Only custom mode restores, since in default mode the lists are greyed and hold the defaults;
  // refusals from the restore are shown before the window hides.
  if (optCustom.Value()) {
    LoadSkillGrid();
    report("CancelButton_Click");
  }
  Hide();
}

// The same commit as OK, without hiding the window.
void frmArtAI::cmdLoadGrid_Click() { SaveSkillGrid(); }

// ---- Presets

void frmArtAI::select(ui::ComboBox& list, int side, int index) {
  // A list never shows "no choice" here: -1 is refused like any index past the end.
  if (index < 0 || index >= list.ListCount()) {
    // The note names the side and the list, then the refused index.
    refused_.push_back(std::string(kSideName[side]) + " " + list.Name() + ": \"" + std::to_string(index) + "\"");
    return;
  }
  list.setListIndex(index);
}

// On an empty list the index is -1, which select refuses.
void frmArtAI::selectLast(ui::ComboBox& list, int side) { select(list, side, list.ListCount() - 1); }

void frmArtAI::report(const std::string& where) {
  if (refused_.empty()) return;
  std::string text = "Error: frmArtAI->" + where +
                     "\r\n\r\nThese values are not items of their lists; the lists keep what they showed:";
  for (const std::string& line : refused_) text += "\r\n" + line;
  // Cleared before the box is shown, so each handler's report holds only its own refusals.
  refused_.clear();
  ui::MsgBox(program_, text, ui::Buttons::OK, ui::Icon::Critical, "VXMG Error");
}

void frmArtAI::SetArtilleryStrong(int side) {
  // Strong artillery takes index 0 of all four artillery lists: both hold-fire lists and both
  // range lists.
  select(cmbHAsleep(side), side, 0);
  select(cmbMAsleep(side), side, 0);
  select(cmbER1(side), side, 0);
  select(cmbER2(side), side, 0);
}

void frmArtAI::SetArtilleryWeak(int side) {
  // Weak artillery holds fire for the longest time the lists offer, with range indices 0 and 1.
  selectLast(cmbHAsleep(side), side);
  selectLast(cmbMAsleep(side), side);
  select(cmbER1(side), side, 0);
  select(cmbER2(side), side, 1);
}

void frmArtAI::SetShipsStrong(int side) {
  select(cmbHSsleep(side), side, 0);
  select(cmbMSsleep(side), side, 0);
  selectLast(cmbSkill(side), side);
  select(cmbROF2(side), side, 0);
  select(cmbROF1(side), side, 0);
  select(cmbType(side), side, 0);
}

void frmArtAI::SetShipsWeak(int side) {
  // Weak ships: the longest hold fire, the lowest skill (index 0, "Rookie") and the last item of
  // both rate lists.
  selectLast(cmbHSsleep(side), side);
  selectLast(cmbMSsleep(side), side);
  select(cmbSkill(side), side, 0);
  selectLast(cmbROF1(side), side);
  selectLast(cmbROF2(side), side);
  select(cmbType(side), side, 0);
}

void frmArtAI::cmdDefault_Click() {
  // Default artillery is the Strong artillery preset for both sides.
  SetArtilleryStrong(0);
  SetArtilleryStrong(1);
  report("cmdDefault_Click");
}

void frmArtAI::cmdDefault1_Click() {
  for (int s = 0; s < kSides; ++s) {
    // Default ships: no hold fire, skill index 2 ("Veteran"), rate indices 1 and 0, which read
    // 1.0, and ship type "Both Types".
    select(cmbHSsleep(s), s, 0);
    select(cmbMSsleep(s), s, 0);
    select(cmbSkill(s), s, 2);
    select(cmbROF1(s), s, 1);
    select(cmbROF2(s), s, 0);
    select(cmbType(s), s, 0);
  }
  report("cmdDefault1_Click");
}

void frmArtAI::cmdStrong_Click(int index) {
  SetArtilleryStrong(index);
  report("cmdStrong_Click");
}

void frmArtAI::cmdWeak_Click(int index) {
  SetArtilleryWeak(index);
  report("cmdWeak_Click");
}

void frmArtAI::cmdStrong2_Click(int index) {
  SetShipsStrong(index);
  report("cmdStrong2_Click");
}

void frmArtAI::cmdWeak2_Click(int index) {
  SetShipsWeak(index);
  report("cmdWeak2_Click");
}

void frmArtAI::cmdRandom_Click(int index) {
  for (int s = 0; s < kSides; ++s) {
    // Index 0 randomises the artillery lists and index 1 the ship lists, of both sides whichever
    // button was clicked.
    const std::vector<ui::ComboBox*> lists =
        index == 0 ? std::vector<ui::ComboBox*>{&cmbHAsleep(s), &cmbMAsleep(s), &cmbER1(s), &cmbER2(s)}
                   : std::vector<ui::ComboBox*>{&cmbHSsleep(s), &cmbMSsleep(s), &cmbSkill(s),
                                                &cmbROF1(s),    &cmbROF2(s),    &cmbType(s)};
    // A random index the list has no item for is refused by select like any other.
    for (ui::ComboBox* list : lists) select(*list, s, RandomIndex(program_, *list, 0, 0));
  }
  report("cmdRandom_Click");
}

// ---- Rate of fire: kept between 0.5 and 100.0

void frmArtAI::cmbROF1_Click(int index) {
  // Worked: whole 0 with tenths 3 becomes 0.5; whole 100, the last item, with tenths 4 becomes
  // 100.0. The index is the side whose pair changed.
  if (cmbROF1(index).ListIndex() == 0 && cmbROF2(index).ListIndex() < 5) cmbROF2(index).setListIndex(5);
  if (cmbROF1(index).ListIndex() == cmbROF1(index).ListCount() - 1 && cmbROF2(index).ListIndex() >= 1)
    cmbROF2(index).setListIndex(0);
}

// The tenths list runs the same clamp.
void frmArtAI::cmbROF2_Click(int index) { cmbROF1_Click(index); }

// ---- Mode

void frmArtAI::enableEditing(bool enabled) {
  // The mode buttons, OK, Cancel and help are not touched here, so they stay usable in default
  // mode.
  for (ui::Control* control : std::initializer_list<ui::Control*>{&fra1, &fraA, &fraS, &cmdDefault, &cmdDefault1})
    control->setEnabled(enabled);
  // Every row caption and every column head, by their indices 0 to 5 and 0 to 3.
  for (int k = 0; k <= 5; ++k) lbl1(k).setEnabled(enabled);
  for (int k = 0; k <= 3; ++k) lbl2(k).setEnabled(enabled);
  for (int s = 0; s < kSides; ++s) {
    for (ui::ComboBox* list : GridLists(s)) list->setEnabled(enabled);
    for (auto* buttons : {&cmdRandom, &cmdStrong, &cmdWeak, &cmdStrong2, &cmdWeak2}) (*buttons)(s).setEnabled(enabled);
  }
}

void frmArtAI::optDefault_Click() {
  // Both frames' Default presets are pressed first, then everything is greyed, so default mode
  // shows the default values.
  cmdDefault.Press();
  cmdDefault1.Press();
  enableEditing(false);
}

// Custom mode keeps what the lists show; only the greying is lifted.
void frmArtAI::optCustom_Click() { enableEditing(true); }

void frmArtAI::Command1_Click() { tips(program_, kHelpArtilleryAI, ""); }

} // namespace app
