#include "app/setupfile/setupreader.h"

#include <algorithm>
#include <set>

#include "app/briefing/frmBrief.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/flight/frmSkin.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmRandom.h"
#include "app/setupfile/setupcodec.h"
#include "app/shell/datafiles.h"
#include "app/shell/flightgrid.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "app/shell/module1.h"
#include "app/shell/wholenumber.h"
#include "platform/files/ansi.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr const char* kOpenErrorText =
    "There was an error Opening the Aldevrone Mission Generator File.  This may have happened due to a newer version "
    "of VXMG.  You may be able to ignore this error.";

// Lines of the file by number.
enum : int {
  kVersionLine = 3,
  kRedLine = 4,
  kBlueLine = 5,
  kFirstCellLine = 6,
  kPlayFlightLine = 94,
  kHourLine = 101,
  kTitleLine = 115,
  kFirstCloneLine = 124,
  kBriefingLine = 143,
  kCloneGridLine = 146,
  kRuleSetLine = 147,
  kSeparationLine = 148,
  kGroundWinLine = 149,
  kRocketLine = 150,
  kAdvancedLine = 151,
  kDateLine = 152,
  kAdvancedPFLine = 153,
  kEditorsLine = 154,
};

// The ten artillery lists of a side, in the file's order.
std::vector<ui::ControlArray<ui::ComboBox>*> artilleryLists(frmArtAI& art) {
  return {&art.cmbHAsleep, &art.cmbMAsleep, &art.cmbER1,  &art.cmbER2,  &art.cmbHSsleep,
          &art.cmbMSsleep, &art.cmbSkill,   &art.cmbROF1, &art.cmbROF2, &art.cmbType};
}

// The number of values a custom ground group k must hold.
int groundValues(frmGround& ground, int k) { return ground.SlotLists(k).Count() + (k == 4 ? ground.cmbCountry.Count() : 0); }

std::string firstCharacters(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; n < count && i < text.size(); ++n) {
    char32_t c = 0;
    i += files::nextChar(text, i, c);
  }
  return text.substr(0, i);
}

// Sets a list by its entry text; a text that names no entry leaves the list as it was and is
// noted, so that one box can name them all.
class Entries {
public:
  explicit Entries(std::vector<std::string>& skipped) : skipped_(skipped) {}
  void select(ui::ComboBox& list, const std::string& text, int line) {
    if (list.FindExact(text) < 0 && list.FindNoCase(text) < 0) {
      skipped_.push_back("line " + std::to_string(line) + ": \"" + text + "\"");
      return;
    }
    list.setText(text);
  }

private:
  std::vector<std::string>& skipped_;
};

void applyEditorsLine(Program& program, const std::string& line, Entries& entries) {
  if (line.size() < 2) return;
  const EditorsPieces pieces = ReadEditorsLine(line);
  if (pieces.version >= 1) {
    frmArtAI& art = program.form<frmArtAI>();
    if (pieces.artillery == "1") {
      art.optDefault.setValue(true);
    } else {
      art.optCustom.setValue(true);
      const std::vector<std::string> values = SplitPart(pieces.artillery, '=');
      const auto lists = artilleryLists(art);
      for (int side = 0; side < frmArtAI::kSides; ++side)
        for (std::size_t k = 0; k < lists.size(); ++k)
          entries.select((*lists[k])(side), values.at(side + 2 * k), kEditorsLine);
    }
  }
  if (pieces.version >= 2) {
    frmGround& ground = program.form<frmGround>();
    if (!pieces.hasGround) throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
    if (pieces.ground == "1") {
      ground.optDefault.setValue(true);
    } else {
      ground.optCustom.setValue(true);
      const std::vector<std::string> groups = SplitPart(pieces.ground, '\\');
      for (int k = 0; k < frmGround::kCategories; ++k) {
        const std::vector<std::string> values = SplitAt(groups.at(k), '=');
        std::size_t i = 0;
        for (ui::ComboBox* slot : ground.SlotLists(k).members()) entries.select(*slot, values.at(i++), kEditorsLine);
        if (k == 4)
          for (ui::ComboBox* country : ground.cmbCountry.members()) entries.select(*country, values.at(i++), kEditorsLine);
      }
    }
  }
}

// The editors line with its own error box; the editors stay as far as it got.
void openEditorsLine(Program& program, const std::string& line, Entries& entries) {
  Trapped(program, "Error: Module1->LastOpenLine", [&] {
    try {
      applyEditorsLine(program, line, entries);
    } catch (const std::out_of_range&) {
      throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
    }
  });
}

// What a flight grid column holds, for the box: the flight editor's list it comes from.
const char* const kFlightLists[] = {"",         "aircraft numbers", "skills",   "aircraft",
                                    "loadouts", "units",            "squadrons", "flights",
                                    "fuel values", "start delays",  "air attack methods",
                                    "ground attack methods", "clone flights", "start modes"};
const char* const kCloneLists[] = {"",        "",  "X spacings", "Y spacings", "height steps H1", "height steps H2",
                                   "heights over the base", "flights per wave", "minutes per wave", "", "wave skills"};

// The units of the regiments catalogue, of either side and also those after its end record,
// which the mission writer's unit lookup reaches: a flight keeps one of them (the built-in
// flights give both sides the player's). Empty when the catalogue cannot be read, which its own
// readers report.
std::set<std::string> unitNames(Program& program) {
  std::set<std::string> names;
  TrappedWith(
      [&] {
        RecordReader in(program.gDataFolder + "fd_Regiments.ini");
        while (in.more()) {
          const Record record = in.next(6);
          for (const std::string& name : {record[0], record[2]})
            if (name != "0") names.insert(name);
        }
      },
      [&](const std::exception&) { names.clear(); });
  return names;
}

// A text that the program keeps and writes into missions: no control character (a tab may
// stand in a briefing) and no byte that Windows-1252 leaves undefined.
bool readableText(const std::string& text, bool tabs) {
  std::string rest = text;
  if (tabs) rest.erase(std::remove(rest.begin(), rest.end(), '\t'), rest.end());
  return !HoldsUnreadableBytes(rest);
}

// The checks of CheckSetupLines, each naming what its line must hold.
class Checker {
public:
  Checker(Program& program, const std::vector<std::string>& lines) : program_(program), lines_(lines) {}

  void run() {
    if (lines_.size() < static_cast<std::size_t>(kSetupLines))
      throw DamagedSetupLine(static_cast<int>(lines_.size()) + 1, "the file ends before it");
    for (int n : {int(kRedLine), int(kBlueLine)}) expect(n, "True or False", [](const std::string& l) { ReadOptionState(l); });
    flights();
    for (int n : {96, 107, 109})
      expect(n, "a list entry followed by \".0\"", [](const std::string& l) { ReadNumberEntry(l); });
    for (int n : {int(kHourLine), kHourLine + 1})
      expect(n, "two characters, with \"*\" after them when the box is ticked",
             [](const std::string& l) { ReadPackedLine(l, 2); });
    for (int n : {103, 104, 105, 106, 110, 111})
      expect(n, "a box state, with \"*\" after it when the second box is ticked",
             [](const std::string& l) { boxState(ReadPackedLine(l, 1).first); });
    for (int n : {112, 113, 114, 116, 117, 118, 119, 120, 123, 140, 141, 142, 144, 145})
      expect(n, "a box state: 0, 1 or 2", [](const std::string& l) { boxState(l); });
    expect(kTitleLine, "a title without control characters", [](const std::string& l) {
      if (!readableText(l, false)) throw platform::RuntimeError(platform::errInvalidProperty, "title");
    });
    for (int n : {121, 122}) expect(n, "a whole number", [](const std::string& l) { wholeNumber(l); });
    expect(kBriefingLine, "a briefing without control characters", [](const std::string& l) {
      if (!readableText(l, true)) throw platform::RuntimeError(platform::errInvalidProperty, "briefing");
    });
    frmFlight& editor = program_.form<frmFlight>();
    grid(kCloneGridLine, kGridFlights, 1, kCloneLastCol, [&](int c, const std::string& value) -> std::string {
      if (editor.HoldsStoredValue(true, c, value)) return "";
      if (c == kCloneRandom || c == kCloneWaveAdd) return "a box state, 0 or 1";
      return listEntry(c == kCloneWaveSkill, kCloneLists[c], editor.cmbCloneSkill.ListCount());
    });
    const int groundWins = program_.form<frmMain>().cmbGroundWin.ListCount();
    expect(kGroundWinLine, "an entry number of the winning condition's list", [&](const std::string& l) {
      const int index = wholeNumber(l);
      if (index < -1 || index >= groundWins) throw platform::RuntimeError(platform::errInvalidProperty, "range");
    });
    const frmRockets& rockets = program_.form<frmRockets>();
    grid(kRocketLine, 2, 1, rockets.flxr.Cols() - 1, [&](int c, const std::string& value) -> std::string {
      return rockets.HoldsGridValue(row_, c, value) ? "" : "a box state, 0 or 1, or an entry number of its list";
    });
    grid(kAdvancedLine, kGridFlights, 1, 20, [&](int c, const std::string& value) { return advanced(c, value); });
    expect(kDateLine, "\"0\" or a date as year/month/day", [](const std::string& l) {
      if (l == "0") return;
      const DateValue d = ReadDateLine(l);
      if (!ui::IsValidDate({d.year, d.month, d.day}))
        throw platform::RuntimeError(platform::errInvalidProperty, "date");
    });
    grid(kAdvancedPFLine, kGridFlights, 21, kAdvLastCol, [&](int c, const std::string& value) { return advanced(c, value); });
    expect(kEditorsLine, "the artillery and ground editors' choices", [&](const std::string& l) { editors(l); });
  }

private:
  static void boxState(const std::string& text) {
    const int value = wholeNumber(text);
    if (value < 0 || value > 2) throw platform::RuntimeError(platform::errInvalidProperty, "box");
  }

  // What a cell of a list or box must hold: an entry's text, an entry number, or a box state.
  static std::string listEntry(bool index, const std::string& list, int count) {
    if (index) return "an entry number of the flight editor's list of " + list + ", 0 to " + std::to_string(count - 1);
    return "an entry of the flight editor's list of " + list;
  }

  template <class Test>
  void expect(int n, const std::string& what, Test&& test) {
    try {
      test(lines_[n - 1]);
    } catch (const platform::RuntimeError&) {
      throw DamagedSetupLine(n, "it must hold " + what);
    } catch (const std::out_of_range&) {
      throw DamagedSetupLine(n, "it must hold " + what);
    }
  }

  // A grid line: one character, or rows x (first..last) cells, each of which cell(c, value)
  // finds fit ("") or says what it must hold.
  template <class Cell>
  void grid(int n, int rows, int first, int last, Cell&& cell) {
    const std::string& line = lines_[n - 1];
    if (IsPlaceholder(line)) return;
    const int cols = last - first + 1;
    GridCells cells;
    expect(n, "one character, or " + std::to_string(rows) + " rows of " + std::to_string(cols) + " cells",
           [&](const std::string& l) { cells = ReadGridLine(l, rows, cols); });
    for (row_ = 1; row_ <= rows; ++row_)
      for (int c = first; c <= last; ++c) {
        const std::string why = cell(c, cells[row_ - 1][c - first]);
        if (!why.empty())
          throw DamagedSetupLine(n, "cell " + std::to_string(c - first + 1) + " of row " + std::to_string(row_) +
                                        " must hold " + why);
      }
  }

  // A cell of the advanced grid: boxes, skills, and picture names (a skin, pilot or nose art
  // file of the game's folders, or "Default").
  std::string advanced(int c, const std::string& value) {
    const bool perAircraft = c >= advSkill(0) && c <= advMarkings(3);
    const bool box = c == kAdvAIOnly || (perAircraft && (c - advMarkings(0)) % 4 == 0) ||
                     (c >= kAdvRandomSkill && c <= kAdvNoParachutes);
    if (box) return value == "0" || value == "1" ? "" : "a box state, 0 or 1";
    if (perAircraft && (c - advSkill(0)) % 4 == 0)
      return program_.form<frmSkin>().cmbSkill(0).FindExact(value) >= 0 ? "" : "a skill: Rookie, Average, Veteran or Ace";
    return files::isPlainName(value) && readableText(value, false) ? "" : "the file name of a picture, or Default";
  }

  // Lines 6-93 and 124-139: every cell as the flight editor stores it; the loadout one of the
  // row's aircraft, the unit one of the regiments catalogue.
  void flights() {
    frmFlight& editor = program_.form<frmFlight>();
    const std::set<std::string> units = unitNames(program_);
    auto lineOf = [](int r, int c) {
      return c >= kGridClones ? kFirstCloneLine + (c - kGridClones) * kGridFlights + r - 1
                              : kFirstCellLine + (r - 1) * (kGridGroundAttack - kGridPlanes + 1) + c - kGridPlanes;
    };
    for (int r = 1; r <= kGridFlights; ++r) {
      for (int c = kGridPlanes; c <= kGridLastCol; ++c) {
        const int n = lineOf(r, c);
        const std::string& value = lines_[n - 1];
        bool fits = !value.empty() && readableText(value, false);
        std::string what;
        if (c == kGridLoadout) {
          what = "an entry of the flight editor's list of loadouts of the aircraft on line " +
                 std::to_string(lineOf(r, kGridAircraft));
          fits = fits && loadoutOf(editor, lines_[lineOf(r, kGridAircraft) - 1], value);
        } else if (c == kGridUnit) {
          what = "a unit of fd_Regiments.ini";
          fits = fits && (units.empty() || units.count(value) > 0);
        } else {
          const bool index = c >= kGridAirAttack;
          ui::ComboBox* lists[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, &editor.cmbAirAttack, &editor.cmbGroundAttack, &editor.cmbCloneNo,
                                   &editor.cmbCloneTakeOff};
          what = listEntry(index, kFlightLists[c], index ? lists[c]->ListCount() : 0);
          fits = fits && editor.HoldsStoredValue(false, c, value);
        }
        if (!fits) throw DamagedSetupLine(n, "it must hold " + what);
      }
    }
  }

  // Whether the loadout is one of the aircraft's; a catalogue that cannot be read says yes
  // (its readers report it).
  static bool loadoutOf(frmFlight& editor, const std::string& aircraft, const std::string& loadout) {
    bool found = false;
    std::int16_t red = 0, blue = 0;
    const bool read = TrappedWith(
        [&] {
          editor.ReadAircraftRecord(editor.cmbAircraft.FindExact(aircraft), red, blue,
                                    [&](const std::string& name) { found = found || name == loadout; });
        },
        [](const std::exception&) {});
    return found || !read;
  }

  // The editors line holds as many values as the editors have lists.
  void editors(const std::string& line) {
    if (line.size() < 2) return;
    const EditorsPieces pieces = ReadEditorsLine(line);
    auto tooFew = [] { throw platform::RuntimeError(platform::errSubscript, "Subscript out of range"); };
    if (pieces.version >= 1 && pieces.artillery != "1" &&
        SplitPart(pieces.artillery, '=').size() < artilleryLists(program_.form<frmArtAI>()).size() * frmArtAI::kSides)
      tooFew();
    if (pieces.version < 2) return;
    if (!pieces.hasGround) tooFew();
    if (pieces.ground == "1") return;
    frmGround& ground = program_.form<frmGround>();
    const std::vector<std::string> groups = SplitPart(pieces.ground, '\\');
    if (groups.size() < static_cast<std::size_t>(frmGround::kCategories)) tooFew();
    for (int k = 0; k < frmGround::kCategories; ++k)
      if (SplitAt(groups[k], '=').size() < static_cast<std::size_t>(groundValues(ground, k))) tooFew();
  }

  Program& program_;
  const std::vector<std::string>& lines_;
  int row_ = 0;   // the row of the grid line being checked
};

// The lines put into the windows, in file order.
class Applier {
public:
  Applier(Program& program, const std::vector<std::string>& lines, std::vector<std::string>& skipped)
      : p_(program), m_(program.form<frmMain>()), lines_(lines), entries_(skipped) {}

  void run() {
    resetEditors();
    m_.optRed.setValue(ReadOptionState(line(kRedLine)));
    m_.optBlue.setValue(ReadOptionState(line(kBlueLine)));
    flightCells();
    int n = kPlayFlightLine;
    select(m_.cmbPlayFlight, n);
    select(m_.cmbPlayPosition, n + 1);
    entries_.select(m_.cmbHeight, ReadNumberEntry(line(n + 2)), n + 2);
    select(m_.cmbAdvantage, n + 3);
    select(m_.cmbMap, n + 4);
    select(m_.cmbMissionType, n + 5);
    select(m_.cmbWeather, n + 6);
    packedList(m_.cmbHour, m_.chkNoLoad, kHourLine);
    packedList(m_.cmbMinute, m_.chkFreezeTime, kHourLine + 1);
    packedBoxes(m_.chkAirfield, m_.chkNPF, 103);
    packedBoxes(m_.chkTargets, m_.chkNPE, 104);
    packedBoxes(m_.chkAAA, m_.chkNoRule, 105);
    packedBoxes(m_.chkBases, m_.chkTargetLanding, 106);
    entries_.select(m_.cmbClouds, ReadNumberEntry(line(107)), 107);
    select(m_.cmbAltitudeFactor, 108);
    entries_.select(m_.cmbSpeed, ReadNumberEntry(line(109)), 109);
    packedBoxes(m_.chkCameras, m_.chkMatch, 110);
    packedBoxes(m_.chkBaseVehicles, m_.chkMatch2, 111);
    box(m_.chkMobilAAA, 112);
    box(m_.chkAllGround, 113);
    box(m_.chkEnemyField, 114);
    m_.lblMissionName.setCaption(firstCharacters(line(kTitleLine), 60));
    n = kTitleLine + 1;
    for (ui::CheckBox* b : {&m_.chkScene, &m_.chkExtra, &m_.chkExtraVehicles, &m_.chkGroundTargets, &m_.chkFront})
      box(*b, n++);
    wholeNumber(line(121));   // reserved
    wholeNumber(line(122));
    box(m_.chkAll, 123);
    cloneAndStartCells();
    box(m_.chkDense, 140);
    box(m_.chkDenseMove, 141);
    box(m_.chkBrief, 142);
    briefing();
    box(m_.chkTargets2, 144);
    box(m_.chkTargets3, 145);
    if (IsPlaceholder(line(kCloneGridLine)))
      m_.SetFlx2Defaults();
    else
      setCells(m_.flx2, ReadGridLine(line(kCloneGridLine), kGridFlights, kCloneLastCol), 1);
    ruleSet();
    const std::string separation = line(kSeparationLine);
    entries_.select(p_.form<frmFlight>().cmbMuxFltSep, separation == "0" ? "50" : separation, kSeparationLine);
    m_.cmbGroundWin.setListIndex(wholeNumber(line(kGroundWinLine)));
    rockets();
    if (IsPlaceholder(line(kAdvancedLine)))
      m_.SetFlx3Defaults("");
    else
      setCells(m_.flx3, ReadGridLine(line(kAdvancedLine), kGridFlights, 20), 1);
    if (line(kDateLine) != "0") {
      // The whole date at once, so that no step passes through a day the month lacks.
      const DateValue d = ReadDateLine(line(kDateLine));
      p_.form<frmBrief>().dtpDate.setValue({d.year, d.month, d.day});
    }
    if (IsPlaceholder(line(kAdvancedPFLine)))
      m_.SetFlx3Defaults("PF");
    else
      setCells(m_.flx3, ReadGridLine(line(kAdvancedPFLine), kGridFlights, kAdvLastCol - 20), 21);
    // The rules of the settings read after the flights write into their cells (the take-off
    // boxes the fuel, the map and mission type the clones and start modes), so the flights
    // hold what the file holds only once the file's cells are put back last.
    flightCells();
    cloneAndStartCells();
    openEditorsLine(p_, line(kEditorsLine), entries_);
    p_.form<frmArtAI>().cmdLoadGrid.Press();
    p_.form<frmGround>().cmdLoadGrid.Press();
    p_.form<frmGround>().lblYear.setCaption(std::to_string(p_.form<frmBrief>().dtpDate.Year()));
  }

private:
  const std::string& line(int n) const { return lines_[n - 1]; }
  // Lines 6-93: columns 1-11 of the eight flights, row by row.
  void flightCells() {
    int n = kFirstCellLine;
    for (int r = 1; r <= kGridFlights; ++r)
      for (int c = kGridPlanes; c <= kGridGroundAttack; ++c) m_.flxVXMB.setTextMatrix(r, c, line(n++));
  }
  // Lines 124-139: the clone flights of the eight flights, then their start modes.
  void cloneAndStartCells() {
    int n = kFirstCloneLine;
    for (int c : {kGridClones, kGridStart})
      for (int r = 1; r <= kGridFlights; ++r) m_.flxVXMB.setTextMatrix(r, c, line(n++));
  }
  void select(ui::ComboBox& list, int n) { entries_.select(list, line(n), n); }
  void box(ui::CheckBox& b, int n) { b.setValue(ReadBoxState(line(n))); }
  void packedList(ui::ComboBox& list, ui::CheckBox& second, int n) {
    const PackedValue value = ReadPackedLine(line(n), 2);
    entries_.select(list, value.first, n);
    second.setValue(value.second ? 1 : 0);
  }
  void packedBoxes(ui::CheckBox& first, ui::CheckBox& second, int n) {
    const PackedValue value = ReadPackedLine(line(n), 1);
    first.setValue(ReadBoxState(value.first));
    second.setValue(value.second ? 1 : 0);
  }
  static void setCells(ui::Grid& grid, const GridCells& cells, int firstCol) {
    for (std::size_t r = 0; r < cells.size(); ++r)
      for (std::size_t c = 0; c < cells[r].size(); ++c)
        grid.setTextMatrix(static_cast<int>(r) + 1, firstCol + static_cast<int>(c), cells[r][c]);
  }

  void resetEditors() {
    frmRockets& rockets = p_.form<frmRockets>();
    rockets.cmdDefault.Press();
    // The set-up file keeps the rocket grid, so it follows the defaults too.
    rockets.SaveRocketGrid();
    p_.form<frmArtAI>().optDefault.setValue(true);
    p_.form<frmGround>().optDefault.setValue(true);
    m_.cmbPresets.setListIndex(0);
    m_.cmbAA.setListIndex(0);
  }

  void briefing() {
    frmBrief& brief = p_.form<frmBrief>();
    const std::string text = ReadBriefingLine(line(kBriefingLine));
    brief.txtBrief.setText(text);
    const bool typedHeader = IsInString("Unit:", text) || IsInString("Position", text);
    brief.chkAutoHeader.setValue(typedHeader ? 0 : 1);
  }

  void ruleSet() {
    const std::string& title = line(kRuleSetLine);
    if (IsPlaceholder(title)) return;
    frmRandom& random = p_.form<frmRandom>();
    if (random.cmbPickSet.FindExact(title) < 0) {
      ui::MsgBox(p_,
                 "This mission was created with another VXMG user's Custom Rule Set. The mission will load in VXMG, "
                 "however be aware that if the mission uses any Random feature, or if you are planning to change this "
                 "mission based on the Custom Rule Set, you will not get the same results as in the computer of the "
                 "creator of this mission.",
                 ui::Buttons::OK, ui::Icon::Information, "Custom Rule Set Found");
      return;
    }
    random.cmbPickSet.setListIndex(random.cmbPickSet.FindExact(title));
    random.btnOK.Press();
  }

  void rockets() {
    if (IsPlaceholder(line(kRocketLine))) return;
    frmRockets& rockets = p_.form<frmRockets>();
    setCells(rockets.flxr, ReadGridLine(line(kRocketLine), 2, rockets.flxr.Cols() - 1), 1);
    rockets.LoadRocketGrid();
  }

  Program& p_;
  frmMain& m_;
  const std::vector<std::string>& lines_;
  Entries entries_;
};

} // namespace

DamagedSetupLine::DamagedSetupLine(int line, const std::string& reason)
    : platform::RuntimeError(platform::errTypeMismatch, "line " + std::to_string(line) + ": " + reason), line_(line) {}

std::vector<std::string> ReadSetupLines(const std::string& path) {
  // A set-up file may have passed through any editor: LF, CR LF and CR all end a line.
  files::TextInput in(path, files::LineEnds::Any);
  std::vector<std::string> lines;
  while (!in.atEnd() && lines.size() < static_cast<std::size_t>(kSetupLines)) lines.push_back(in.readLine());
  return lines;
}

void CheckSetupLines(Program& program, const std::vector<std::string>& lines) { Checker(program, lines).run(); }

void LastOpenLine(Program& program, const std::string& line) {
  std::vector<std::string> skipped;
  Entries entries(skipped);
  openEditorsLine(program, line, entries);
}

bool ReadSetupFile(Program& program, const std::string& path) {
  frmMain& main = program.form<frmMain>();
  std::string detail;
  std::vector<std::string> lines;
  std::vector<std::string> skipped;
  const auto failed = [&] {
    main.setMousePointer(ui::vbDefault);
    ui::MsgBox(program, kOpenErrorText + detail, ui::Buttons::OK, ui::Icon::Critical, "File Open Error");
    UpdateFlightCountGrid(program);
    return false;
  };
  main.setMousePointer(ui::vbHourglass);
  if (!TrappedWith([&] { lines = ReadSetupLines(path); },
                   [&](const std::exception&) { detail = "\r\n\r\n" + path + " could not be read."; }))
    return failed();
  if (lines.size() >= static_cast<std::size_t>(kVersionLine) && lines[kVersionLine - 1] != main.lblVersion.Caption()) {
    const ui::Answer answer =
        ui::MsgBox(program,
                   "The Version of the file you are trying to load is different\r\nthan the current version you are "
                   "using.  If you proceed you\r\nmay not load all supported features of the version, and the\r\n"
                   "file may not load correctly.\r\n\r\nDo you wish to proceed loading?",
                   ui::Buttons::OKCancel, ui::Icon::Critical, "Different Version Detected");
    if (answer != ui::Answer::OK) {
      main.setMousePointer(ui::vbDefault);
      return false;
    }
  }
  if (!TrappedWith([&] { CheckSetupLines(program, lines); },
                   [&](const std::exception& error) { detail = "\r\n\r\n" + path + ", " + error.what() + "."; }))
    return failed();
  if (!TrappedWith([&] { Applier(program, lines, skipped).run(); }, [&](const std::exception&) {}))
    return failed();
  UpdateFlightCountGrid(program);
  main.setMousePointer(ui::vbDefault);
  // Only a file the user chose gets this box; the start-up and the defaults commands read the
  // program's own files, whose lists a change of the data set may have left behind.
  if (!skipped.empty() && !main.mSilentFileMode) {
    std::string list;
    for (const std::string& s : skipped) list += "\r\n" + s;
    ui::MsgBox(program,
               "Some values of " + path + " name no entry of their lists; those lists were left as they were:" + list,
               ui::Buttons::OK, ui::Icon::Information);
  }
  return true;
}

} // namespace app
