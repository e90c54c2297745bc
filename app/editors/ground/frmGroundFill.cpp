// The ground objects editor's fill commands: Random and Random All, All = First, the matching
// with the mission's planes, the suggestions by country and year, and the year list.
//
// They change only the live lists (slots, countries); OK commits them and Cancel takes them back.
#include <algorithm>

#include "app/briefing/frmBrief.h"
#include "app/common/flightgrid.h"
#include "app/common/randompick.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/ground/frmGround.h"
#include "app/editors/ground/groundcaptions.h"
#include "app/writer/ground/groundmatch.h"
#include "app/shell/missionrequest.h"

namespace app {

namespace {

// Clears a collector when a Random All ends, however it ends.
struct Collecting {
  std::vector<std::string>*& slot;
  Collecting(std::vector<std::string>*& s, std::vector<std::string>& faults) : slot(s) { slot = &faults; }
  ~Collecting() { slot = nullptr; }
};

bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

} // namespace

void frmGround::showFaults(const std::string& firstLine, const std::vector<std::string>& faults) {
  if (faults.empty()) return;
  ui::MsgBox(program_, GroundFaultsText(firstLine, faults));
}

// ---- Random

std::vector<int> frmGround::FittingRecords(int category, int slot) const {
  const ui::ComboBox& list = SlotList(category, slot);
  const std::string side = GroundSlotSide(category, slot);
  std::vector<int> fitting;
  const int last = std::min(cmbText(category).ListCount(), list.ListCount()) - 1;
  for (int k = 2; k <= last; ++k) {
    // The pylons take any record of their catalogue.
    if (category == 13 ||
        (cmbType(category).List(k) == list.Tag() && (cmbSpeed(category).List(k) == side || cmbSpeed(category).List(k) == "0")))
      fitting.push_back(k);
  }
  return fitting;
}

void frmGround::randomTab(int tab, std::vector<std::string>& faults) {
  if (tab == 4) {
    // Any country but the first entry, which stands for none.
    for (int side = 0; side < 2; ++side) {
      ui::ComboBox& countries = cmbCountry(side);
      if (countries.ListCount() < 2) {
        faults.push_back("The " + GroundSideName(side) + " country list holds no country to draw; it was left as it is.");
        continue;
      }
      countries.setListIndex(RandomIndex(program_, countries, 1, countries.ListCount() - 1));
    }
  }
  std::vector<std::string> unfilled;
  for (int c : GroundTabCategories(tab)) {
    for (int s = 0; s < GroundSlotCount(c); ++s) {
      // Drawn among the fitting records alone, so the draw always ends.
      const std::vector<int> fitting = FittingRecords(c, s);
      ui::ComboBox& list = SlotList(c, s);
      if (fitting.empty()) {
        const GroundCategory& category = GroundCategories()[c];
        const std::string side = GroundSlotSide(c, s);
        std::string name = category.name;
        if (c < 8) name += ": " + GroundCaptionShown(GroundKindLabel(c, s % (category.slotCount / 2)));
        unfilled.push_back(name + " (" + (side == "0" ? "All Teams" : GroundSideName(side == "1" ? 0 : 1)) + ")");
        continue;
      }
      const int pick = RandomIndex(program_, list, 1, static_cast<int>(fitting.size()));
      list.setListIndex(fitting[pick - 1]);
    }
  }
  if (!unfilled.empty()) {
    std::string fault = "No object of the catalogue fits these slots; they were left as they are:";
    for (const std::string& slot : unfilled) fault += "\r\n" + slot;
    faults.push_back(fault);
  }
}

void frmGround::cmdRandom_Click(int index) {
  if (index < 0 || index >= kGroundTabs) return;
  if (randomFaults_) {
    randomTab(index, *randomFaults_);
    return;
  }
  std::vector<std::string> faults;
  randomTab(index, faults);
  showFaults("Error:  frmGround->cmdRandom", faults);
}

void frmGround::cmdRandomAll_Click() {
  std::vector<std::string> faults;
  {
    Collecting collecting(randomFaults_, faults);
    for (int t = 0; t < kGroundTabs; ++t) cmdRandom(t).setValue(true);
  }
  showFaults("Error:  frmGround->cmdRandomAll", faults);
}

// ---- All = First

void frmGround::cmdMatch1_Click(int index) {
  if (index < 0 || index > 7) return;
  const int n = GroundSlotCount(index), half = n / 2;
  for (int first : {0, half})
    for (int s = first + 1; s < first + half; ++s) SlotList(index, s).setListIndex(SlotList(index, first).ListIndex());
}

// ---- Matching with the mission's planes

void frmGround::cmdMatch_Click() {
  const GroundMatch match = MatchWithPlanes(Values(), ReadMainWindow(program_));
  ShowValues(match.editor);
  if (!match.suggestFault.empty()) showFaults(kAircraftSuggestFaultLine, {match.suggestFault});
  if (!match.fault.empty()) showFaults(kMatchFaultLine, {match.fault});
}

void frmGround::cmdAll_Click() {
  cmdMatch_Click();
  cmdSuggAllG_Click();
}

// ---- Suggestions by country and year

void frmGround::cmdGSet_Click(int index) {
  if (index < 0 || index > 8 || index == 4) return;
  const GroundSuggestion suggestion = SuggestForTab(Values(), index);
  ShowValues(suggestion.editor);
  showFaults("Error: frmGround->cmdGSet", suggestion.faults);
}

void frmGround::cmdSet_Click() {
  const GroundSuggestion suggestion = SuggestForTab(Values(), 4);
  ShowValues(suggestion.editor);
  showFaults(kAircraftSuggestFaultLine, suggestion.faults);
}

void frmGround::cmdSuggAllG_Click() {
  const GroundSuggestion suggestion = SuggestAllGround(Values());
  ShowValues(suggestion.editor);
  showFaults(kSuggestAllGroundFaultLine, suggestion.faults);
}

void frmGround::cmdSuggAll_Click() {
  cmdSet_Click();
  cmdSuggAllG_Click();
}

// ---- The year list

void frmGround::cmbYear_Click() {
  if (cmbYear.ListIndex() < 0) return;
  lblYear.setCaption(cmbYear.Text());
  frmBrief& brief = program_.form<frmBrief>();
  ui::Date date = brief.dtpDate.Value();
  date.year = wholeNumber(cmbYear.Text());
  // The day and month stay; 29 February becomes 28 February in a year without it.
  if (date.month == 2 && date.day == 29 && !leapYear(date.year)) date.day = 28;
  brief.dtpDate.setValue(date);
}

} // namespace app
