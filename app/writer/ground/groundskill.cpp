// The artillery editor's gunner settings in a mission's object lines: hold fire, skill and rate
// of fire of the moving ship groups and static ships, hold fire and effective range of the
// static artillery, each by the side its army field names.
#include <string>

#include "app/common/missionsections.h"
#include "app/common/text.h"
#include "app/common/wholenumber.h"
#include "app/writer/ground/postprocess.h"
#include "app/writer/ground/postprocesskit.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {

using groundkit::contains;

const char* sideWord(int side) { return side == 0 ? "red" : "blue"; }

// A list holding a number as its text: digits only and within 16 bits, as the lists' values are.
int listNumber(const ListChoice& list, const std::string& what, int side) {
  const std::string& text = list.Text;
  const WholeRead read = ReadWhole(text, {.maxDigits = 5, .hi = 32767});
  if (read.fault != WholeFault::None)
    throw platform::RuntimeError(platform::errTypeMismatch,
                                 std::string("the ") + sideWord(side) + " " + what + " \"" + text + "\" is not a number");
  return static_cast<int>(read.value);
}

// Hours and minutes as minutes; a 16-bit value, as the game reads it.
int sleepMinutes(const ListChoice& hours, const ListChoice& minutes, const std::string& what, int side) {
  const long value = 60L * listNumber(hours, what + " hours", side) + listNumber(minutes, what + " minutes", side);
  if (value > 32767)
    throw platform::RuntimeError(platform::errOverflow,
                                 std::string("the ") + sideWord(side) + " " + what + " passes 32767 minutes");
  return static_cast<int>(value);
}

// Hold fire, skill and rate of a side's ships, as the three fields of a ship line.
std::string shipFields(const ArtilleryEditorValues& art, int side) {
  const ArtillerySideValues& v = art.sides[side];
  const int sleep = sleepMinutes(v.cmbHSsleep, v.cmbMSsleep, "ship hold fire", side);
  const int skill = v.cmbSkill.ListIndex;
  if (skill < 0)
    throw platform::RuntimeError(platform::errTypeMismatch, std::string("no ") + sideWord(side) + " gunner skill is chosen");
  const int whole = listNumber(v.cmbROF1, "rate of fire", side);
  const int tenths = listNumber(v.cmbROF2, "rate of fire tenths", side);
  return std::to_string(sleep) + " " + std::to_string(skill) + " " + std::to_string(whole) + "." +
         std::to_string(tenths);
}

// Hold fire (with ".0") and range in metres of a side's artillery.
std::string artilleryFields(const ArtilleryEditorValues& art, int side) {
  const ArtillerySideValues& v = art.sides[side];
  const int sleep = sleepMinutes(v.cmbHAsleep, v.cmbMAsleep, "artillery hold fire", side);
  const long range = 1000L * listNumber(v.cmbER1, "effective range (km)", side) +
                     listNumber(v.cmbER2, "effective range (m)", side);
  return std::to_string(sleep) + ".0 " + std::to_string(range);
}

struct Match {
  int side = -1;         // 0 army 1, 1 army 2, -1 none
  int form = 0;
  std::string pattern;
};

// A moving ship group's army and the form of its tail.
Match chiefShip(const std::string& line) {
  if (contains(line, " 1 0 2 1.0")) return {0, 2, " 1 0 2 1.0"};
  if (contains(line, " 1 0 2")) return {0, 1, " 1 0 2"};
  if (contains(line, " 1") && !contains(line, " 1.0")) return {0, 0, " 1"};
  if (contains(line, " 2 0 2 1.0")) return {1, 2, " 2 0 2 1.0"};
  if (contains(line, " 2 0 2")) return {1, 1, " 2 0 2"};
  if (contains(line, " 2")) return {1, 0, " 2"};
  return {};
}

// A static ship's or gun's tail: the first pattern the line holds; army 1 when the field after
// the class is "1", otherwise army 2. (A " 1 " anywhere in the line is no sign of the army: a
// gun's line ends "0 1 1" on either side.)
Match staticTail(const std::string& line, std::initializer_list<const char*> patterns) {
  const std::string army = WordAt(line, 2);
  int form = static_cast<int>(patterns.size()) - 1;
  for (const char* pattern : patterns) {
    if (contains(line, pattern)) return {army == "1" ? 0 : 1, form, pattern};
    --form;
  }
  return {};
}

std::string skillLine(const ArtilleryEditorValues& art, std::string line, const std::string& section) {
  auto shipType = [&](int side) { return art.sides[side].cmbType.ListIndex; };
  if (section == kChiefsSection && contains(line, "Ships.")) {
    line = TrimBlanks(line);
    const Match m = chiefShip(line);
    if (m.side >= 0 && (shipType(m.side) == 0 || shipType(m.side) == 1)) {
      const std::string fields = shipFields(art, m.side);
      if (m.form == 0)
        line = "  " + line + " " + fields;
      else
        line = "  " + ReplaceAll(line, m.pattern, " " + std::to_string(m.side + 1) + " " + fields);
    }
  }
  if (section == kStationarySection && contains(line, "ships.Ship$")) {
    line = TrimBlanks(line);
    const Match m = staticTail(line, {" 0.0 0 2 1.0", " 0.0 0 2", " 0.0"});
    if (m.side >= 0 && (shipType(m.side) == 0 || shipType(m.side) == 2)) {
      const std::string fields = shipFields(art, m.side);
      if (m.form == 0)
        line = "  " + line + " " + fields;
      else
        line = "  " + ReplaceAll(line, m.pattern, " 0.0 " + fields);
    }
  }
  if (section == kStationarySection && contains(line, "vehicles.artillery.Artillery$")) {
    line = TrimBlanks(line);
    const Match m = staticTail(line, {" 0.0 0", " 0.0"});
    if (m.side >= 0) line = "  " + ReplaceAll(line, m.pattern, " " + artilleryFields(art, m.side));
  }
  return line.rfind("  ", 0) == 0 ? line : "  " + line;
}

} // namespace

std::string ProcessGSkill(const CreationContext& context, const ArtilleryEditorValues& art, const std::string& line,
                          const std::string& section, LineFaults* faults, int lineNo) {
  try {
    return skillLine(art, line, section);
  } catch (const platform::RuntimeError& error) {
    if (faults)
      faults->skill.push_back({lineNo, TrimBlanks(line), error.what()});
    else
      context.faults->add(TextFault(std::string("Error: Module1->ProcessGSkill\r\n\r\n") + error.what() + "."));
    return "";
  }
}

} // namespace app
