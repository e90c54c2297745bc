// The ground objects editor's choices in a mission's object lines: each object is recognised by
// its class among its category's catalogue, and its slot (kind and side) keeps it, removes it
// or replaces its class by the slot's choice; a static aircraft then takes its side's country.
#include <string>

#include "app/common/missionsections.h"
#include "app/common/text.h"
#include "app/writer/ground/postprocess.h"
#include "app/writer/ground/postprocesskit.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {

using groundkit::contains;

constexpr int kStaticAircraft = 4;

// The walk over one line, with the state that its category passes share.
class ObjectLine {
public:
  ObjectLine(const GroundEditorValues& ground, std::string line, bool removable)
      : ground_(ground), line_(std::move(line)), removable_(removable) {}

  std::string run(const std::string& section) {
    if (section == kChiefsSection) {
      const char* tests[] = {"Vehicles.", "Armor.", "Ships.", "Trains."};
      for (int k = 0; k < 4; ++k)
        if (contains(line_, tests[k])) twoSided(k);
    } else if (section == kStationarySection) {
      const char* tests[] = {"vehicles.planes.Plane$",
                             "vehicles.artillery.Artillery$",
                             "ships.Ship$",
                             "vehicles.stationary.Stationary$",
                             "vehicles.stationary.Siren$",
                             "vehicles.lights.Searchlight$"};
      for (int k = 4; k <= 9; ++k) {
        if (contains(line_, tests[k - 4]) || (k == 7 && contains(line_, "vehicles.aeronautics.Aeronautics$")))
          twoSided(k);
      }
      // Lights, fires and smoke exclude each other in this order: a smoke class that is a
      // light or a fire is never taken for smoke.
      const bool light = ContainsAny(line_, {"vehicles.stationary.Campfire$", "vehicles.stationary.Smoke$Smoke12",
                                       "vehicles.stationary.Smoke$Smoke13", "vehicles.stationary.Smoke$Smoke14",
                                       "vehicles.stationary.Smoke$Smoke15"});
      if (light) singleSlot(10);
      const bool fire = !light && ContainsAny(line_, {"vehicles.stationary.Smoke$Smoke8", "vehicles.stationary.Smoke$Smoke9",
                                                "vehicles.stationary.Smoke$Smoke10",
                                                "vehicles.stationary.Smoke$Smoke11"});
      if (fire) singleSlot(12);
      if (!light && !fire && contains(line_, "vehicles.stationary.Smoke$")) singleSlot(11);
    } else if (section == kBuildingsSection) {
      if (contains(line_, "House$")) singleSlot(13);
    }
    return line_;
  }

private:
  // A red object (its class followed directly by "1") found in the red half ends the search
  // of blue halves for the rest of the line.
  void twoSided(int k) {
    const GroundCategoryValues& c = category(k);
    const int half = static_cast<int>(c.cmbT.size()) / 2;
    for (int s = 0; s < half; ++s) {
      const int substitute = substituteOf(k, s);
      for (int j = 2; j < static_cast<int>(c.cmbCode.size()); ++j) {
        if (!contains(line_, c.cmbCode[j] + "1")) continue;
        found_ = true;
        if (entry(c.cmbType, j) == c.cmbT[s].Tag) apply(k, s, j, substitute, 0);
      }
    }
    if (found_) return;
    for (int s = half; s < 2 * half; ++s) {
      const int substitute = substituteOf(k, s);
      for (int j = 2; j < static_cast<int>(c.cmbCode.size()); ++j) {
        if (contains(line_, c.cmbCode[j] + "2") && entry(c.cmbType, j) == c.cmbT[s].Tag)
          apply(k, s, j, substitute, 1);
      }
    }
  }

  // One slot for red, blue and neutral objects alike.
  void singleSlot(int k) {
    const GroundCategoryValues& c = category(k);
    const int substitute = substituteOf(k, 0);
    for (int j = 2; j < static_cast<int>(c.cmbCode.size()); ++j) {
      if (contains(line_, c.cmbCode[j]) && entry(c.cmbType, j) == c.cmbT.at(0).Tag) apply(k, 0, j, substitute, 0);
    }
  }

  const GroundCategoryValues& category(int k) const { return ground_.categories.at(k); }
  // A catalogue list's entry; none past its end, as the editor's hidden lists give none.
  static std::string entry(const std::vector<std::string>& list, int j) {
    return j >= 0 && j < static_cast<int>(list.size()) ? list[j] : std::string();
  }

  // The first catalogue entry named as slot s chooses, -1 when none is.
  int substituteOf(int k, int s) const {
    const GroundCategoryValues& c = category(k);
    const std::string& chosen = c.cmbT.at(s).Text;
    for (int j = 0; j < static_cast<int>(c.cmbText.size()); ++j)
      if (c.cmbText[j] == chosen) return j;
    return -1;
  }

  void apply(int k, int s, int j, int substitute, int side) {
    const GroundCategoryValues& c = category(k);
    const std::string chosen = c.cmbT.at(s).Text;
    if (chosen == "Default") return;
    if (chosen == "Remove") {
      if (removable_) line_.clear();
      return;
    }
    // A choice the catalogue does not hold cannot be written; the editor itself never makes one.
    if (substitute < 0)
      throw platform::RuntimeError(platform::errInvalidCall,
                                   "the ground objects editor's choice \"" + chosen + "\" is no object of " + c.file);
    line_ = ReplaceAll(line_, entry(c.cmbCode, j), entry(c.cmbCode, substitute));
    if (k == kStaticAircraft) ProcessGCountry(ground_, line_, side, country_);
  }

  const GroundEditorValues& ground_;
  std::string line_;
  bool removable_;
  bool found_ = false;
  CountryState country_;
};

} // namespace

std::string ProcessGObjects(const CreationContext& context, const GroundEditorValues& ground, const std::string& line,
                            const std::string& section, LineFaults* faults, int lineNo, bool removable) {
  try {
    return ObjectLine(ground, line, removable).run(section);
  } catch (const platform::RuntimeError& error) {
    if (faults)
      faults->objects.push_back({lineNo, TrimBlanks(line), error.what()});
    else
      context.faults->add(TextFault(std::string("Error: Module1->ProcessGObjects\r\n\r\n") + error.what() + "."));
    return "";
  }
}

std::string CountryToken(const std::string& entry) {
  if (entry.size() >= 3) return " " + entry.substr(1, 2);
  return " " + entry;
}

void ProcessGCountry(const GroundEditorValues& ground, std::string& line, int side, CountryState& state) {
  const ListItems& countries = ground.cmbCountry.at(side);
  // The first entry, "no country", is never looked for. A " null" the line already holds stays:
  // the static aircraft lines carry "null" in other fields too.
  for (std::size_t i = 1; i < countries.List.size(); ++i) {
    const std::string token = CountryToken(countries.List[i]);
    if (contains(line, token)) {
      state.oldToken = token;
      state.tokenFound = true;
    }
  }
  std::string token = CountryToken(countries.Text);
  if (token == " ru" || token == " de") token = " null";
  // "null" (the aircraft's own country, as the game writes it) and a blank are no country code.
  // A field after the line's own fields is read as a code, so neither is appended, and a code
  // appended there gives way to nothing rather than to "null": a line keeps at most one code.
  const bool code = token != " null" && !TrimBlanks(token).empty();
  if (state.tokenFound) {
    if (!code && line.ends_with(state.oldToken)) line.erase(line.size() - state.oldToken.size());
    line = ReplaceAll(line, state.oldToken, token);
  } else if (code) {
    line += token;
  }
  if (token == " nn") line = ReplaceAll(line, " 2 ", " 0 ");
  // A later replacement in the same line (a class replaced by itself) finds the code written
  // here, so the line never gets a second one.
  state.oldToken = token;
  state.tokenFound = true;
}

} // namespace app
