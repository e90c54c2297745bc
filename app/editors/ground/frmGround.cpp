// The ground objects editor's window: its tabs and controls, the two modes, the Default
// buttons, OK, Cancel, the hidden Load Grid button, the help buttons and the debug panel.
#include "app/editors/ground/frmGround.h"

#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/common/windowkit.h"
#include "app/editors/ground/groundcaptions.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"
#include "app/writer/request.h"

namespace app {

namespace {

constexpr ui::Color kAllTeams = 12632256;   // light grey behind " All Teams"

// Places on a tab, relative to the tab control's corner, and inside a tab's frame.
// The window is wider than its first design by kWider, for lists that show the objects' names whole,
// and taller by kTaller, for the second line of the tab strip's captions, which it shows whole.
constexpr int kWider = 1740;
// kDesignHeight is 6870 + 240 = 7110 twips; layOutHidden puts its hidden controls at that height,
// under the designed area.
constexpr int kTaller = 240;
constexpr int kDesignHeight = 6870 + kTaller;
// The tab frame starts 720 twips down the tab control, under the two-line tab strip, and is 10020
// + 1740 = 11760 twips wide.
constexpr int kPageFrameLeft = 120, kPageFrameTop = 480 + kTaller, kPageFrameWidth = 10020 + kWider, kPageFrameHeight = 3720;
// Kind blocks stand 720 twips apart down a column, and the second column starts 5820 twips right
// of the first.
constexpr int kBlockTop = 300, kBlockPitch = 720, kColumnPitch = 5820;
// Inside a block, from its left edge: the row label, at 1620 the side labels, at 2700 the slot
// lists.
constexpr int kRowLabelWidth = 1560, kSideLeft = 1620, kSideWidth = 1020, kListLeft = 2700, kListWidth = 2970;
constexpr int kButtonTop = 3240;

// Sets the container, and the tab page when one is given, before the position, which is then taken
// in that container's coordinates.
void place(ui::Control& control, ui::Container& container, int left, int top, int width, int height, int tab = -1) {
  control.setContainer(container, tab);
  control.Move(left, top, width, height);
}

} // namespace

// slotLists_ holds the slot arrays cmbT0 to cmbT13 in that order.
frmGround::frmGround(Program& p)
    : ui::Form(p, "frmGround"),
      program_(p),
      slotLists_{&cmbT0, &cmbT1, &cmbT2, &cmbT3, &cmbT4, &cmbT5, &cmbT6, &cmbT7,
                 &cmbT8, &cmbT9, &cmbT10, &cmbT11, &cmbT12, &cmbT13} {
  setCaption("VUR - Ground Objects Editor");
  SetDesignSize(*this, 10500 + kWider, kDesignHeight);

  sst1.Move(120, 120, 10260 + kWider, 5640 + kTaller);
  sst1.setTabs(kGroundTabs);
  for (int t = 0; t < 8; ++t) sst1.setTabCaption(t, GroundCategoryCaption(t));
  sst1.setTabCaption(8, "Other Objects (Sirens, Lights, Fires, Smokes, Buildings)");
  // The tabs must be laid out first: layOutStaticAircraft places cmdSet in fraG(4), which
  // layOutTab creates.
  for (int t = 0; t < kGroundTabs; ++t) layOutTab(t);
  layOutStaticAircraft();
  layOutButtons();
  layOutHidden();

  // The window is designed in default mode; its Load handler applies it.
  optDefault.setValue(true);

  optCustom.Click = [this] { optCustom_Click(); };
  optDefault.Click = [this] { optDefault_Click(); };
  cmdDefault.Click = [this](int index) { cmdDefault_Click(index); };
  cmdDefaultAll.Click = [this] { cmdDefaultAll_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdLoadGrid.Click = [this] { cmdLoadGrid_Click(); };
  cmdHelp.Click = [this](int index) { cmdHelp_Click(index); };
  chkDbg.Click = [this] { chkDbg_Click(); };
  cmdSync.Click = [this] { cmdSync_Click(); };
  cmdRandom.Click = [this](int index) { cmdRandom_Click(index); };
  cmdRandomAll.Click = [this] { cmdRandomAll_Click(); };
  cmdMatch1.Click = [this](int index) { cmdMatch1_Click(index); };
  cmdMatch.Click = [this] { cmdMatch_Click(); };
  cmdAll.Click = [this] { cmdAll_Click(); };
  cmdGSet.Click = [this](int index) { cmdGSet_Click(index); };
  cmdSet.Click = [this] { cmdSet_Click(); };
  cmdSuggAll.Click = [this] { cmdSuggAll_Click(); };
  cmdSuggAllG.Click = [this] { cmdSuggAllG_Click(); };
  cmbYear.Click = [this] { cmbYear_Click(); };
}

void frmGround::layOutTab(int tab) {
  ui::Frame& frame = fraG.add(tab);
  place(frame, sst1, kPageFrameLeft, kPageFrameTop, kPageFrameWidth, kPageFrameHeight, tab);
  frame.setCaption("Substitute or Remove Objects Below by Type ");

  // Slot blocks: a row label, then each slot of its kind with its side label, red above blue.
  // Blocks fill two columns, top to bottom.
  auto block = [&](int column, int row, ui::Label& rowLabel, int category, const std::vector<int>& slots) {
    // row arrives as a twip offset, a multiple of kBlockPitch or of 390.
    const int left = 120 + column * kColumnPitch;
    const int top = kBlockTop + row;
    place(rowLabel, frame, left, top + 30, kRowLabelWidth, 615);
    for (std::size_t k = 0; k < slots.size(); ++k) {
      const int s = slots[k];
      // Side labels are numbered across all categories: a slot's label index is its slot number
      // plus the slot counts of the categories before it. With four slots in category 0, slot 1 of
      // category 1 gets lbl0t(5).
      int global = s;
      for (int c = 0; c < category; ++c) global += GroundSlotCount(c);
      ui::Label& side = lbl0t.add(global);
      const std::string which = GroundSlotSide(category, s);
      // "1" reads red and "2" blue; any other value reads all teams, and only "0" gets black text.
      side.setCaption(which == "1" ? " Red/Allies " : which == "2" ? " Blue/Axis " : " All Teams");
      side.setForeColor(which == "0" ? ui::kBlack : ui::kWhite);
      side.setBackColor(which == "1" ? ui::kRed : which == "2" ? ui::kBlue : kAllTeams);
      // Each further slot of a block goes 330 twips lower, and the side label stands 30 twips
      // below its list's top to line up with the list's text.
      place(side, frame, left + kSideLeft, top + 30 + 330 * static_cast<int>(k), kSideWidth, 255);
      ui::ComboBox& list = SlotList(category, s);
      // The slot's code goes into the list's Tag, which Values reports with each slot.
      list.setTag(GroundSlotCode(category, s));
      place(list, frame, left + kListLeft, top + 330 * static_cast<int>(k), kListWidth, 315);
    }
  };

  if (tab < 8) {
    const GroundCategory& c = GroundCategories()[tab];
    // Tabs 0 to 7 are one category each, and their slot lists are created here, before the blocks
    // place them.
    for (int s = 0; s < c.slotCount; ++s) SlotLists(tab).add(s);
    const int kinds = static_cast<int>(c.codes.size());
    // Kinds fill the left column first: 5 kinds give 3 rows, kinds 0 to 2 on the left and 3 and 4
    // on the right.
    const int rows = (kinds + 1) / 2;
    int first = 0;
    // lbl0 is numbered across tabs, so this tab's labels start after all earlier tabs' kinds.
    for (int t = 0; t < tab; ++t) first += static_cast<int>(GroundCategories()[t].codes.size());
    for (int k = 0; k < kinds; ++k) {
      ui::Label& label = lbl0.add(first + k);
      label.setCaption(GroundKindLabel(tab, k));
      // A kind's block shows slot k and slot k + slotCount / 2, one above the other: with 10
      // slots, kind 2 shows slots 2 and 7.
      block(k / rows, (k % rows) * kBlockPitch, label, tab, {k, k + c.slotCount / 2});
    }
  } else {
    // The last tab: two two-sided categories on the left, four single slots on the right.
    for (int c = 8; c < kGroundCategories; ++c) {
      for (int s = 0; s < GroundSlotCount(c); ++s) SlotLists(c).add(s);
      ui::Label& label = lbl1.add(c - 8);
      label.setCaption(GroundCategoryCaption(c));
      // Categories 8 and 9 get a two-slot block each in the left column; later categories get one
      // slot each in the right column, 390 twips apart.
      if (c < 10)
        block(0, (c - 8) * kBlockPitch, label, c, {0, 1});
      else
        block(1, (c - 10) * 390, label, c, {0});
    }
  }

  // The tab's buttons along the foot of its frame.
  ui::CommandButton& byDefault = cmdDefault.add(tab);
  byDefault.setCaption("&Default");
  place(byDefault, frame, 120, kButtonTop, 1095, 375);
  ui::CommandButton& random = cmdRandom.add(tab);
  random.setCaption("&Random");
  place(random, frame, 1275, kButtonTop, 1095, 375);
  if (tab < 8) {
    // Only tabs 0 to 7 get All = First, so cmdMatch1 has just those elements.
    ui::CommandButton& first = cmdMatch1.add(tab);
    first.setCaption("All = &First");
    first.setToolTipText("Make all Equal First Subcategory");
    place(first, frame, 2430, kButtonTop, 1215, 375);
  }
  // Tab 8 gets the standard-configuration Suggest button and tab 4 none here, since
  // layOutStaticAircraft gives it cmdSet; every other tab gets the country-and-year one with its
  // hint.
  if (tab == 8) {
    ui::CommandButton& suggest = cmdGSet.add(tab);
    suggest.setCaption("&Suggest Objects Based on Standard Configuration");
    place(suggest, frame, 2430, kButtonTop, 4500, 375);
  } else if (tab != 4) {
    ui::CommandButton& suggest = cmdGSet.add(tab);
    suggest.setCaption("&Suggest Objects For Country && Year");
    place(suggest, frame, 3705, kButtonTop, 3195, 375);
    // Tab 4 has no hint, so tabs 5 to 7 take hint indices 4 to 6 and the indices stay packed.
    ui::Label& hint = lblh.add(tab < 4 ? tab : tab - 1);
    hint.setCaption("Hint:Set Country/Year in Static Planes");
    place(hint, frame, 7020, kButtonTop - 30, 2400, 435);
  }
  // Element 0 of cmdHelp is the window-wide button from layOutButtons, so tab t's is element t +
  // 1, the index MyHelp receives.
  ui::CommandButton& help = cmdHelp.add(tab + 1);
  help.setCaption("?");
  place(help, frame, 9525 + kWider, kButtonTop, 375, 375);
}

void frmGround::layOutStaticAircraft() {
  ui::Frame& frame = fraG(4);
  cmdSet.setCaption("&Suggest Aircraft for Country && Year");
  place(cmdSet, frame, 3705, kButtonTop, 3195, 375);

  // Under the frame, on the tab's page: the countries, the year and the matching.
  constexpr int row1 = kPageFrameTop + kPageFrameHeight + 90, row2 = row1 + 435, row3 = row2 + 435;
  // Row 1 is 720 + 3720 + 90 = 4530 twips down the tab control, under tab 4's frame, and each
  // further row is 435 lower; the blue side's label and list stand 4950 twips right of the red
  // side's.
  for (int side = 0; side < 2; ++side) {
    ui::Label& label = lblCountry.add(side);
    label.setCaption(side == 0 ? "Red/Allies Country:" : "Blue/Axis Country:");
    place(label, sst1, 120 + side * 4950, row1 + 45, 1800, 255, 4);
    ui::ComboBox& country = cmbCountry.add(side);
    country.setForeColor(ui::kWhite);
    country.setBackColor(side == 0 ? ui::kRed : ui::kBlue);
    place(country, sst1, 1980 + side * 4950, row1, 2880, 315, 4);
  }
  Label1.setCaption("Year (Briefing)");
  place(Label1, sst1, 120, row2 + 45, 1440, 255, 4);
  // The year of the briefing window's designed date, until a briefing, a set-up or the year
  // list sets it.
  lblYear.setCaption("1939");
  lblYear.setBorderStyle(true);
  lblYear.setAlignment(2);
  place(lblYear, sst1, 1620, row2 + 15, 600, 285, 4);
  Label2.setCaption("Change Yr.");
  place(Label2, sst1, 2340, row2 + 45, 1080, 255, 4);
  // The year list runs from 1936 to 1947.
  AddNumbers(cmbYear, 1936, 1947, 1);
  place(cmbYear, sst1, 3480, row2, 900, 315, 4);
  cmdMatch.setCaption("Try &Match w/Planes in Mission");
  place(cmdMatch, sst1, 4500, row2 - 30, 3000, 375, 4);
  chkMatch.setCaption("Use selected countries for Matching");
  place(chkMatch, sst1, 4500, row3 + 15, 3600, 285, 4);
}

void frmGround::layOutButtons() {
  // The window-wide rows, 6120 and 6615 twips down, under the tab control.
  constexpr int rowA = 5880 + kTaller, rowB = 6375 + kTaller;
  cmdDefaultAll.setCaption("Default All");
  cmdDefaultAll.Move(120, rowA, 1335, 375);
  cmdRandomAll.setCaption("Random All");
  cmdRandomAll.Move(1575, rowA, 1335, 375);
  cmdAll.setCaption("Match Planes && Suggest Ground");
  cmdAll.Move(3030, rowA, 3150, 375);
  cmdSuggAll.setCaption("Suggest All");
  cmdSuggAll.Move(6300, rowA, 1335, 375);
  cmdSuggAllG.setCaption("Suggest All Ground");
  cmdSuggAllG.Move(7755, rowA, 2100, 375);
  ui::CommandButton& help = cmdHelp.add(0);
  help.setCaption("?");
  help.Move(10005 + kWider, rowA, 375, 375);

  optCustom.setCaption("Define Custom Parameters Above");
  optCustom.Move(120, rowB + 45, 3360, 285);
  optDefault.setCaption("Use Default Mission Settings");
  optDefault.Move(3600, rowB + 45, 3120, 285);
  cmdOK.setCaption("&OK");
  cmdOK.Move(7755 + kWider, rowB, 1215, 375);
  cmdCancel.setCaption("&Cancel");
  // Enter commits and Escape goes back, as in the program's other editors.
  cmdOK.setDefault(true);
  cmdCancel.setCancel(true);
  cmdCancel.Move(9165 + kWider, rowB, 1215, 375);
}

void frmGround::layOutHidden() {
  cmdLoadGrid.setCaption("Load Grid");
  cmdLoadGrid.setVisible(false);
  // Hidden controls sit at kDesignHeight, under the designed area.
  cmdLoadGrid.Move(120, kDesignHeight, 1215, 375);

  flxr.setVisible(false);
  flxr.setRows(17);
  flxr.setCols(16);
  flxr.Move(1440, kDesignHeight, 4815, 2535);

  // Three hidden lists whose items and selection Values reports as unit prefixes, prefix countries
  // and tab 4's set.
  for (int i = 0; i < 3; ++i) {
    ui::ComboBox& list = cmbCSub.add(i);
    list.setVisible(false);
    list.Move(6360 + 1200 * i, kDesignHeight, 1095, 315);
  }
  // One hidden set list for each tab with a country-and-year Suggest button, tab 4 left out; they
  // stand 400 twips apart by tab number.
  for (int t : {0, 1, 2, 3, 5, 6, 7}) {
    ui::ComboBox& list = cmbGSet.add(t);
    list.setVisible(false);
    list.Move(6360 + 400 * t, kDesignHeight, 1095, 315);
  }

  chkDbg.setCaption("Debug");
  chkDbg.setVisible(false);
  chkDbg.Move(120, kDesignHeight + 90, 1215, 285);

  // The debug panel lies over the tabs when it is shown: one row a category, the six
  // catalogue lists side by side, Sync below.
  fraData.setCaption("Data Load");
  fraData.setVisible(false);
  fraData.Move(120, 120, 10260 + kWider, 5640 + kTaller);
  // One row per category, 330 twips apart, the six lists sharing the category's index; they start
  // at 120, 2580, 5520, 6300, 7080 and 8460, each 60 twips after the one before ends.
  for (int c = 0; c < kGroundCategories; ++c) {
    ui::ControlArray<ui::ComboBox>* lists[] = {&cmbText, &cmbCode, &cmbType, &cmbSpeed, &cmbPicS, &cmbPicW};
    constexpr int widths[] = {2400, 2880, 720, 720, 1320, 1320};
    int left = 120;
    for (int k = 0; k < 6; ++k) {
      place(lists[k]->add(c), fraData, left, 240 + 330 * c, widths[k], 315);
      left += widths[k] + 60;
    }
  }
  cmdSync.setCaption("Sync");
  // Sync stands under the last category row.
  place(cmdSync, fraData, 120, 240 + 330 * kGroundCategories, 1215, 375);
}

// ---- Load

void frmGround::Form_Load() {
  // The load steps run before default mode is applied, and SaveGroundGrid then commits what
  // default mode selected.
  closeBox_.PrepareAndGrey();
  LoadGroundData();
  LoadPlaneCountries();
  LoadTabs();
  LoadGSets();
  optDefault_Click();
  SaveGroundGrid();
}

// ---- Modes

std::vector<ui::Control*> frmGround::defaultModeControls() {
  // Default mode greys the tab control itself and only tab 0's controls: its frame, buttons and
  // hint, kind labels 0 to 4, side labels 0 to 9 and every slot list of category 0.
  std::vector<ui::Control*> controls = {&cmdDefaultAll, &cmdRandomAll, &sst1,   &fraG(0),     &cmdRandom(0),
                                        &cmdDefault(0), &cmdMatch1(0), &cmdGSet(0), &lblh(0), &cmdAll,
                                        &cmdSuggAll,    &cmdSuggAllG,  &cmdHelp(1)};
  for (int i = 0; i <= 4; ++i) controls.push_back(&lbl0(i));
  for (int i = 0; i <= 9; ++i) controls.push_back(&lbl0t(i));
  for (ui::ComboBox* list : cmbT0.members()) controls.push_back(list);
  return controls;
}

void frmGround::optDefault_Click() {
  // Runs before the mode check, and tab 0 is the tab whose controls default mode greys.
  sst1.setTab(0);
  if (!optDefault.Value()) return;
  // Default All runs before the greying, so the greyed lists show the defaults.
  cmdDefaultAll.Press();
  for (ui::Control* control : defaultModeControls()) control->setEnabled(false);
}

void frmGround::optCustom_Click() {
  // Only lifts the greying; the lists keep what default mode selected.
  if (!optCustom.Value()) return;
  for (ui::Control* control : defaultModeControls()) control->setEnabled(true);
}

// ---- Default buttons

// The same rule as DefaultGroundChoices, on the controls: Default All at load copies no lists.
void frmGround::cmdDefault_Click(int index) {
  // Each slot list of the tab's categories gets its first item; an empty list is left alone.
  for (int c : GroundTabCategories(index))
    for (ui::ComboBox* list : SlotLists(c).members())
      if (list->ListCount() > 0) list->setListIndex(0);
  // Only tab 4 also has the country lists and the matching check box.
  if (index != 4) return;
  // A country list whose file could not be read has nothing to select.
  for (int side = 0; side < 2; ++side)
    if (cmbCountry(side).ListCount() > 0) cmbCountry(side).setListIndex(0);
  chkMatch.setValue(0);
}

void frmGround::cmdDefaultAll_Click() { DefaultAllTabs(); }

void frmGround::DefaultAllTabs() {
  // Every tab, 0 to kGroundTabs - 1, through its own Default button.
  for (int t = 0; t < kGroundTabs; ++t) cmdDefault(t).setValue(true);
}

// ---- OK, Cancel, Load Grid

void frmGround::cmdOK_Click() {
  const bool custom = optCustom.Value();
  // Custom mode goes back to tab 0 before the commit.
  if (custom) sst1.setTab(0);
  SaveGroundGrid();
  if (custom) {
    // The player's own choices: the mission writer must not match over them.
    frmMain& main = program_.form<frmMain>();
    main.chkMatch.setValue(0);
    main.chkMatch2.setValue(0);
  }
  Hide();
}

void frmGround::cmdCancel_Click() {
  // A "-1" in the committed grid's mode cell selects default mode before the custom check below.
  if (flxr.TextMatrix(kModeRow, kCountryCol) == "-1") optDefault.setValue(true);
  // Only custom mode reads the committed grid back.
  if (optCustom.Value()) LoadGroundGrid();
  Hide();
}

void frmGround::cmdLoadGrid_Click() { SaveGroundGrid(); }

// ---- Values

namespace {
// A list's items, selected index and shown text, in the order of ListItems.
ListItems itemsOf(const ui::ComboBox& list) { return {list.Items(), list.ListIndex(), list.Text()}; }
} // namespace

GroundEditorValues frmGround::Values() const {
  GroundEditorValues v;
  v.optCustom = optCustom.Value();
  for (int side = 0; side < 2; ++side) v.cmbCountry[side] = itemsOf(cmbCountry(side));
  for (int k = 0; k < kGroundCategories; ++k) {
    GroundCategoryValues& c = v.categories.emplace_back();
    c.file = GroundCategories()[k].file;
    c.cmbCode = cmbCode(k).Items();
    c.cmbType = cmbType(k).Items();
    c.cmbText = cmbText(k).Items();
    for (int s = 0; s < GroundSlotCount(k); ++s) {
      const ui::ComboBox& slot = SlotList(k, s);
      // Each slot is reported with its text, its code from Tag and its index.
      c.cmbT.push_back({slot.Text(), slot.Tag(), slot.ListIndex()});
    }
  }
  v.chkMatch = chkMatch.Value();
  v.lblYear = lblYear.Caption();
  v.unitPrefixes = itemsOf(cmbCSub(0));
  v.prefixCountries = itemsOf(cmbCSub(1));
  // Tab 4 has no cmbGSet, so its set comes from the third hidden list.
  v.sets[4] = itemsOf(cmbCSub(2));
  for (int t : {0, 1, 2, 3, 5, 6, 7}) v.sets[t] = itemsOf(cmbGSet(t));
  // The selected index of category 4's debug text list.
  v.aircraftLookedUp = cmbText(4).ListIndex();
  return v;
}

void frmGround::ShowValues(const GroundEditorValues& values) {
  // Only selections are restored, not items; at() throws if values hold fewer categories or slots
  // than the window has.
  for (int side = 0; side < 2; ++side) cmbCountry(side).setListIndex(values.cmbCountry[side].ListIndex);
  for (int k = 0; k < kGroundCategories; ++k)
    for (int s = 0; s < GroundSlotCount(k); ++s) SlotList(k, s).setListIndex(values.categories.at(k).cmbT.at(s).ListIndex);
  chkMatch.setValue(values.chkMatch);
  cmbCSub(0).setListIndex(values.unitPrefixes.ListIndex);
  cmbCSub(1).setListIndex(values.prefixCountries.ListIndex);
  cmbCSub(2).setListIndex(values.sets[4].ListIndex);
  for (int t : {0, 1, 2, 3, 5, 6, 7}) cmbGSet(t).setListIndex(values.sets[t].ListIndex);
  cmbText(4).setListIndex(values.aircraftLookedUp);
}

void frmGround::ShowAfterCreation(const GroundEditorValues& values, bool custom, bool backToDefault) {
  // Custom is selected before the values are shown, and default after them only when backToDefault
  // asks for it.
  if (custom) optCustom.setValue(true);
  ShowValues(values);
  if (backToDefault) optDefault.setValue(true);
}

// ---- Help and the debug panel

void frmGround::cmdHelp_Click(int index) { MyHelp(index); }

void frmGround::MyHelp(int n) {
  // Errors inside go through Trapped with this caption.
  Trapped(program_, "Error: frmGround->MyHelp", [&] {
    const std::string file = program_.gDataFolder + "missionDefaults\\GEHelp.ini";
    // Without the help file nothing is shown.
    if (FileExists(file)) tips(program_, n, file);
  });
}

// The debug panel shows only while the box's Value is 1.
void frmGround::chkDbg_Click() { fraData.setVisible(chkDbg.Value() == 1); }

void frmGround::cmdSync_Click() {
  for (int c = 0; c < kGroundCategories; ++c) {
    // The text list's index selects the same position in the category's five other catalogue
    // lists.
    const int index = cmbText(c).ListIndex();
    for (ui::ControlArray<ui::ComboBox>* lists : {&cmbCode, &cmbType, &cmbSpeed, &cmbPicS, &cmbPicW}) {
      ui::ComboBox& list = (*lists)(c);
      // An index past a list's end leaves that list as it was.
      if (index < list.ListCount()) list.setListIndex(index);
    }
  }
}

} // namespace app
