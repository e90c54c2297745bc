#include "app/editors/flight/frmRockets.h"

#include <cstdint>
#include <optional>
#include <string>

#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/shell/tips.h"
#include "platform/error.h"
#include "platform/files/textfile.h"

namespace app {

namespace {


constexpr int kPanelTop[] = {120, 3855};
constexpr int kPanelWidth = 6495;
constexpr int kPanelHeight = 3615;
constexpr int kFieldLeft = 3000;   // lists and boxes to the right of their labels
constexpr int kLabelWidth = 2820;
constexpr int kWideList = 3375;    // room for the longest rocket type and target

} // namespace

frmRockets::frmRockets(Program& p) : ui::Form(p, "frmRockets"), program_(p) {
  setCaption("Rocket Editor");
  // The outer size: the inner 6735 by 8085 with the frame and caption of a fixed dialog.
  SetDesignSize(*this, 6735, 8085);
  ui::Container& form = *this;

  static const char* const kLabels[] = {"Enable Launch Positions:", "Rocket Type", "Rockets per launch Site (Waves)",
                                        "Start Time/Wave Interval (min)", "Clones, X&&Y Separation", "Target"};
  // Tops of the panel's rows, inside the panel; the last row's box ends above the panel's lower
  // line.
  constexpr int kRow[] = {240, 615, 990, 1365, 1740, 2115, 2490, 2865, 3240};

  for (int g = 0; g < kGroups; ++g) {
    ui::Frame& panel = Frame1.add(g);
    panel.Move(120, kPanelTop[g], kPanelWidth, kPanelHeight);

    ui::CheckBox& enable = chkEnable.add(g);
    PlaceCheck(enable, panel, g == 0 ? "Enable Red/Allied Rockets" : "Enable Blue/Axis Rockets", 120, kRow[0],
               kPanelWidth - 240, 315);
    enable.setForeColor(ui::kWhite);
    enable.setBackColor(g == 0 ? ui::kRed : ui::kBlue);
    enable.setFontBold(true);

    const int labelRow[] = {kRow[1], kRow[2], kRow[4], kRow[5], kRow[6], kRow[7]};
    for (int k = 0; k < 6; ++k)
      PlaceLabel(lblRocket.add(6 * g + k), panel, kLabels[k], 120, labelRow[k] + 45, kLabelWidth);

    for (int k = 0; k < 4; ++k) {
      ui::CheckBox& pos = chkpos.add(4 * g + k);
      PlaceCheck(pos, panel, std::to_string(k + 1).c_str(), kFieldLeft + 720 * k, kRow[1], 615, 285);
      pos.setBackColor(g == 0 ? kLightRed : kListBlue);   // the red and the blue group
    }

    PlaceList(cmbType.add(g), panel, kFieldLeft, kRow[2], kWideList);
    PlaceCheck(chkRandRocket.add(g), panel, "Randomize Rocket Type per launch position", 120, kRow[3],
               kPanelWidth - 240, 285);
    PlaceList(cmbNumber.add(g), panel, kFieldLeft, kRow[4], 1095);

    ui::ComboBox& delay = cmbDelay.add(g);
    ui::ComboBox& interval = cmbInterval.add(g);
    PlaceList(delay, panel, kFieldLeft, kRow[5], 1095);
    PlaceList(interval, panel, kFieldLeft + 1215, kRow[5], 1095);
    // The design items; Load appends 1 to 240 after them.
    AddNumbers(delay, 0, 60, 1);
    AddNumbers(interval, 0, 60, 1);

    ui::ComboBox& clones = cmbCloneNo.add(g);
    ui::ComboBox& x = cmbX.add(g);
    ui::ComboBox& y = cmbY.add(g);
    PlaceList(clones, panel, kFieldLeft, kRow[6], 855);
    PlaceList(x, panel, kFieldLeft + 975, kRow[6], 1155);
    PlaceList(y, panel, kFieldLeft + 2220, kRow[6], 1155);

    ui::ComboBox& target = cmbTarget.add(g);
    PlaceList(target, panel, kFieldLeft, kRow[7], kWideList);
    AddItems(target, {"Battle Zone Area and/or Targets", "Takeoff Enemy Airbase", "Landing Enemy Airbase",
                      "Takeoff Enemy Seaplane Base", "Landing Enemy Seaplane Base"});

    PlaceCheck(chkRandTarget.add(g), panel, "Randomize Target Location", 120, kRow[8], kPanelWidth - 240, 285);
  }

  PlaceList(cmbCode, form, 120, 8040, 1215);
  cmbCode.setVisible(false);

  flxr.setVisible(false);
  flxr.setRows(3);
  flxr.setCols(16);
  flxr.Move(1440, 8040, 4815, 975);
  static const char* const kTitles[] = {"E", "1", "2", "3", "4", "T", "R", "N", "S", "I", "C", "X", "Y", "T", "R"};
  for (int c = 1; c <= kColumns; ++c) flxr.setTextMatrix(0, c, kTitles[c - 1]);
  flxr.setTextMatrix(1, 0, "1");
  flxr.setTextMatrix(2, 0, "2");

  PlaceButton(cmdDefault, form, "&Default", 120, 7590, 1215, 375);
  PlaceButton(Command1, form, "&Help", 1455, 7590, 1215, 375);
  PlaceButton(CancelButton, form, "&Cancel", 4080, 7590, 1215, 375);
  PlaceButton(OKButton, form, "&OK", 5400, 7590, 1215, 375);
  OKButton.setDefault(true);
  CancelButton.setCancel(true);
  // Tab goes through the two rocket groups first; the window opens on the red group's switch,
  // so that Enter presses OK.
  setTabOrderLast({&OKButton, &CancelButton, &cmdDefault, &Command1});

  OKButton.Click = [this] { OKButton_Click(); };
  CancelButton.Click = [this] { CancelButton_Click(); };
  cmdDefault.Click = [this] { cmdDefault_Click(); };
  Command1.Click = [this] { Command1_Click(); };
}

frmRockets::Column frmRockets::column(int group, int col) const {
  switch (col) {
    case 1: return {&chkEnable(group), nullptr};
    case 2: case 3: case 4: case 5: return {&chkpos(4 * group + col - 2), nullptr};
    case 6: return {nullptr, &cmbType(group)};
    case 7: return {&chkRandRocket(group), nullptr};
    case 8: return {nullptr, &cmbNumber(group)};
    case 9: return {nullptr, &cmbDelay(group)};
    case 10: return {nullptr, &cmbInterval(group)};
    case 11: return {nullptr, &cmbCloneNo(group)};
    case 12: return {nullptr, &cmbX(group)};
    case 13: return {nullptr, &cmbY(group)};
    case 14: return {nullptr, &cmbTarget(group)};
    default: return {&chkRandTarget(group), nullptr};
  }
}

void frmRockets::Form_Load() {
  // A catalogue that cannot be read leaves the rocket types as far as they were read; the
  // other lists do not come from it, so they are filled and committed all the same.
  Trapped(program_, "Error->frmRockets.Load", [&] {
    const std::string catalogue = program_.gDataFolder + "fd_Rockets.ini";
    if (!FileExists(catalogue)) return;
    files::TextInput in(catalogue);
    while (in.moreRecords()) {
      std::string field[9];
      for (auto& f : field) f = in.readText();
      cmbType(0).AddItem(field[3]);
      cmbType(1).AddItem(field[3]);
      cmbCode.AddItem(field[5]);
    }
    // A catalogue without a rocket type is as broken as one that cannot be read.
    if (cmbType(0).ListCount() == 0)
      throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
  });

  for (int g = 0; g < kGroups; ++g) {
    AddNumbers(cmbNumber(g), 1, 1000, 1);
    AddNumbers(cmbDelay(g), 1, 240, 1);
    AddNumbers(cmbInterval(g), 1, 240, 1);
    AddNumbers(cmbCloneNo(g), 0, 100, 1);
    AddNumbers(cmbX(g), -6000, 6000, 5);
    AddNumbers(cmbY(g), -6000, 6000, 5);
  }
  // The start values are those of the Default button.
  cmdDefault_Click();
  SaveRocketGrid();

  closeBox_.Prepare();
  ToggleCloseBox();
}

void frmRockets::Form_MouseUp(int button, int, int, int) {
  if (button == 2) CancelButton_Click();
}

void frmRockets::OKButton_Click() {
  SaveRocketGrid();
  Hide();
}

void frmRockets::CancelButton_Click() {
  LoadRocketGrid();
  Hide();
}

void frmRockets::cmdDefault_Click() {
  for (int g = 0; g < kGroups; ++g) {
    for (int c = 1; c <= kColumns; ++c) {
      Column control = column(g, c);
      if (control.box) {
        control.box->setValue(kDefaults[c - 1]);
      } else {
        // Without a rocket catalogue the type list is empty: it stays without a choice.
        int index = kDefaults[c - 1];
        control.list->setListIndex(index < control.list->ListCount() ? index : -1);
      }
    }
  }
}

void frmRockets::Command1_Click() { tips(program_, kHelpRockets, ""); }

void frmRockets::SaveRocketGrid() {
  for (int g = 0; g < kGroups; ++g) {
    for (int c = 1; c <= kColumns; ++c) {
      Column control = column(g, c);
      int value = control.box ? control.box->Value() : control.list->ListIndex();
      flxr.setTextMatrix(g + 1, c, std::to_string(value));
    }
  }
}

bool frmRockets::HoldsGridValue(int row, int col, const std::string& value) const {
  const std::optional<int> number = Whole16(value);
  if (row < 1 || row > kGroups || col < 1 || col > kColumns || !number || std::to_string(*number) != value)
    return false;
  const Column control = column(row - 1, col);
  if (control.box) return *number == 0 || *number == 1;
  return *number >= -1 && *number < control.list->ListCount();
}

void frmRockets::LoadRocketGrid() {
  // A cell that the control cannot take (only a damaged set-up file writes one) is passed
  // over: the control keeps its value.
  for (int g = 0; g < kGroups; ++g) {
    for (int c = 1; c <= kColumns; ++c) {
      Column control = column(g, c);
      std::optional<int> value = Whole16(flxr.TextMatrix(g + 1, c));
      if (!value) continue;
      if (control.box) {
        if (*value == 0 || *value == 1) control.box->setValue(*value);
      } else if (*value >= -1 && *value < control.list->ListCount()) {
        control.list->setListIndex(*value);
      }
    }
  }
}

} // namespace app
