#include "app/setupfile/setupreader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/briefing/frmBrief.h"
#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/datafiles.h"
#include "app/common/filenames.h"
#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/flight/frmSkin.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmRandom.h"
#include "app/setupfile/setupcodec.h"
#include "app/setupfile/setuplayout.h"
#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "platform/files/ansi.h"
#include "platform/files/paths.h"
#include "platform/files/resolved.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr const char* kOpenErrorText =
    "There was an error Opening the Aldevrone Mission Generator File.  This may have happened due to a newer version "
    "of VXMG.  You may be able to ignore this error.";

// The ten artillery lists of a side, in the file's order.
std::vector<ui::ControlArray<ui::ComboBox>*> artilleryLists(frmArtAI& art) {
  return {&art.cmbHAsleep, &art.cmbMAsleep, &art.cmbER1,  &art.cmbER2,  &art.cmbHSsleep,
          &art.cmbMSsleep, &art.cmbSkill,   &art.cmbROF1, &art.cmbROF2, &art.cmbType};
}

std::string lowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Whether a list has an entry of that text; an entry written with other capitals is found too.
bool HasEntry(const ui::ComboBox& list, const std::string& text) {
  return list.FindExact(text) >= 0 || list.FindNoCase(text) >= 0;
}

// Sets a list by its entry text; a text that names no entry (the check lets it pass only in the
// program's own files) leaves the list as it was.
class Entries {
public:
  void select(ui::ComboBox& list, const std::string& text, int) {
    if (HasEntry(list, text)) list.setText(text);
  }
};

void applyEditorsLine(Program& program, const std::string& line, Entries& entries) {
  if (line.size() < 2) return;
  const EditorsPieces pieces = ReadEditorsLine(line);
  const int n = SetupLineOf(SetupItem::Editors);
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
          entries.select((*lists[k])(side), values.at(side + 2 * k), n);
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
      for (int k = 0; k < kGroundCategories; ++k) {
        const std::vector<std::string> values = SplitAt(groups.at(k), '=');
        std::size_t i = 0;
        for (ui::ComboBox* slot : ground.SlotLists(k).members()) entries.select(*slot, values.at(i++), n);
        if (k == 4)
          for (ui::ComboBox* country : ground.cmbCountry.members()) entries.select(*country, values.at(i++), n);
      }
    }
  }
}

// The editors line with its own error box; the editors stay as far as it got.
void LastOpenLine(Program& program, const std::string& line, Entries& entries) {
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

// The units among `wanted` that the regiments catalogue holds, of either side and also those
// after its end record, which the mission writer's unit lookup reaches: a flight keeps one of
// them (the built-in flights give both sides the player's). All of `wanted` when the catalogue
// cannot be read or names no unit, which its own readers report.
std::set<std::string, std::less<>> knownUnits(Program& program, const std::set<std::string, std::less<>>& wanted) {
  std::set<std::string, std::less<>> found;
  bool any = false;
  const bool read = SkipOnError([&] {
    RegimentReader in(program);
    // Once every unit is found the answer is all of them, whatever the records after hold.
    while (in.more() && found.size() < wanted.size()) {
      in.step();
      for (auto side : {&RegimentRecord::redName, &RegimentRecord::blueName}) {
        const std::string_view name = in.field(side);
        if (name == kEndOfUnits) continue;
        any = true;
        if (const auto unit = wanted.find(name); unit != wanted.end()) found.insert(*unit);
      }
    }
  });
  return read && any ? found : wanted;
}

// A text that the program keeps and writes into missions: no control character (a tab may
// stand in a briefing) and no byte that Windows-1252 leaves undefined.
bool readableText(const std::string& text, bool tabs) {
  std::string rest = text;
  if (tabs) rest.erase(std::remove(rest.begin(), rest.end(), '\t'), rest.end());
  return !HoldsUnreadableBytes(rest);
}

// A set-up file's lines; what follows the last is not read.
struct SetupText {
  std::vector<std::string> raw;     // as the file holds them
  std::vector<std::string> lines;   // each value read back (ReadKeptValue); the grid lines, the
                                    // briefing and the editors line as they are, read by their forms
};

// The mission types that choosing the map of that entry text puts into the mission type list;
// none when the map's files cannot be read, which choosing the map reports.
std::optional<std::vector<std::string>> missionTypesOf(Program& program, const std::string& map) {
  const frmMain& main = program.form<frmMain>();
  const ui::ComboBox& maps = main.cmbMap;
  const int line = main.MapLine(maps.FindExact(map) >= 0 ? maps.FindExact(map) : maps.FindNoCase(map));
  const std::optional<std::string> number = main.mMaps.numberOf(line);
  if (!number) return std::nullopt;
  std::vector<std::string> types;
  const bool read = SkipOnError([&] {
    files::TextInput in(MapFolder(program, wholeNumber(*number)) + kMissionTypeList);
    while (!in.atEnd()) types.push_back(in.readLine());
  });
  if (!read) return std::nullopt;
  return types;
}

// The checks of CheckSetupLines, each naming the line, what it holds and what it must hold.
class Checker {
public:
  // entries: whether a value must name an entry of its list. The program's own files (the last
  // state, the defaults) were written from the lists as they were; a change of the data set may
  // have left an entry behind, which then leaves its list as it was.
  Checker(Program& program, SetupText& text, bool entries)
      : program_(program), lines_(text.lines), raw_(text.raw), entries_(entries) {}

  // The flight cells that took the built-in flights' entries, a sentence each.
  const std::vector<std::string>& replaced() const { return replaced_; }
  // Where the file names a map that is away: what it is read with instead, a sentence.
  const std::string& mapTaken() const { return mapTaken_; }
  // The map that is away and the mission type, as the file names them.
  const std::optional<MapChoice>& awayNamed() const { return awayNamed_; }

  void run() {
    if (lines_.size() < static_cast<std::size_t>(kSetupLines))
      throw DamagedSetupLine(static_cast<int>(lines_.size()) + 1,
                             "line " + std::to_string(lines_.size() + 1) + ": the file ends before it");
    int n = 1;
    for (const SetupEntry& entry : kSetupLayout) {
      check(entry, n);
      n += SetupLineCount(entry);
    }
  }

private:
  static std::string place(int n) { return "line " + std::to_string(n); }
  [[noreturn]] void damaged(int n, const std::string& where, const std::string& value, const std::string& what) const {
    throw DamagedSetupLine(n, where + " holds " + QuotedValue(value) + ": it must hold " + what);
  }
  [[noreturn]] void damaged(int n, const std::string& what) const { damaged(n, place(n), lines_[n - 1], what); }

  // The entry's lines from line n on.
  void check(const SetupEntry& entry, int n) {
    switch (entry.item) {
      case SetupItem::Comment:
      case SetupItem::Version:
      case SetupItem::RuleSet:    // a set of no list is named when applied
        return;
      case SetupItem::Entry:
        if (entry.list == &frmMain::cmbMap) standInForAwayMap(n);
        return listEntry(n, m().*entry.list, entry.listName, lines_[n - 1], "");
      case SetupItem::Option:
        return expect(n, "True or False", [](const std::string& l) { ReadOptionState(l); });
      case SetupItem::NumberEntry: {
        const std::string what = std::string("an entry of the list of ") + entry.listName + " followed by \".0\"";
        std::string value;
        expect(n, what, [&](const std::string& l) { value = ReadNumberEntry(l); });
        if (entries_ && !HasEntry(m().*entry.list, value)) damaged(n, what);
        return;
      }
      case SetupItem::PackedEntry: {
        const std::string what = std::string("an entry of the list of ") + entry.listName +
                                 ", with \"*\" after it when the box is ticked";
        PackedValue value;
        expect(n, what, [&](const std::string& l) { value = ReadPackedLine(l, 2); });
        if (entries_ && !HasEntry(m().*entry.list, value.first)) damaged(n, what);
        return;
      }
      case SetupItem::PackedBoxes:
        return expect(n, "a box state, with \"*\" after it when the second box is ticked",
                      [](const std::string& l) { boxState(ReadPackedLine(l, 1).first); });
      case SetupItem::Box: return expect(n, "a box state: 0, 1 or 2", [](const std::string& l) { boxState(l); });
      case SetupItem::Title:
        // As the file holds it: the characters that escapes give are the player's own.
        if (!readableText(raw_[n - 1], false)) damaged(n, place(n), raw_[n - 1], "a title without control characters");
        return;
      case SetupItem::Reserved: return expect(n, "a whole number", [](const std::string& l) { wholeNumber(l); });
      case SetupItem::FlightCells:
        for (int r = 1; r <= kGridFlights; ++r)
          for (int c = kGridPlanes; c <= kGridGroundAttack; ++c) flightCell(r, c);
        return;
      case SetupItem::CloneCells:
        for (int c : kCloneColumns)
          for (int r = 1; r <= kGridFlights; ++r) flightCell(r, c);
        return;
      case SetupItem::Briefing:
        return expect(n, "a briefing without control characters", [](const std::string& l) {
          if (!readableText(l, true)) throw platform::RuntimeError(platform::errInvalidProperty, "briefing");
        });
      case SetupItem::CloneGrid: {
        frmFlight& editor = program_.form<frmFlight>();
        return grid(n, kGridFlights, 1, kCloneLastCol, [&](int c, const std::string& value) -> std::string {
          if (editor.HoldsStoredValue(true, c, value)) return "";
          if (c == kCloneRandom || c == kCloneWaveAdd) return "a box state, 0 or 1";
          return flightList(c == kCloneWaveSkill, kCloneLists[c], editor.cmbCloneSkill.ListCount());
        });
      }
      case SetupItem::Separation: {
        const std::string& line = lines_[n - 1];
        if (line != "0") listEntry(n, program_.form<frmFlight>().cmbMuxFltSep, "flight separations", line, "\"0\" or ");
        return;
      }
      case SetupItem::GroundWinner: {
        const int groundWins = m().cmbGroundWin.ListCount();
        return expect(n, "an entry number of the winning condition's list", [&](const std::string& l) {
          const int index = wholeNumber(l);
          if (index < -1 || index >= groundWins) throw platform::RuntimeError(platform::errInvalidProperty, "range");
        });
      }
      case SetupItem::RocketGrid: {
        const frmRockets& rockets = program_.form<frmRockets>();
        return grid(n, 2, 1, rockets.flxr.Cols() - 1, [&](int c, const std::string& value) -> std::string {
          return rockets.HoldsGridValue(row_, c, value) ? "" : "a box state, 0 or 1, or an entry number of its list";
        });
      }
      case SetupItem::AdvancedGrid:
        return grid(n, kGridFlights, 1, kAdvSplitCol, [&](int c, const std::string& value) { return advanced(c, value); });
      case SetupItem::Date:
        return expect(n, "\"0\" or a date as year/month/day", [](const std::string& l) {
          if (l == "0") return;
          const DateValue d = ReadDateLine(l);
          if (!ui::IsValidDate({d.year, d.month, d.day}))
            throw platform::RuntimeError(platform::errInvalidProperty, "date");
        });
      case SetupItem::AdvancedPFGrid:
        return grid(n, kGridFlights, kAdvSplitCol + 1, kAdvLastCol,
                    [&](int c, const std::string& value) { return advanced(c, value); });
      case SetupItem::Editors: return editors(n);
    }
  }

  frmMain& m() const { return program_.form<frmMain>(); }

  // A line that names an entry of the list. The mission types are those of the map that the
  // file's own map line chooses.
  void listEntry(int n, const ui::ComboBox& list, const std::string& name, const std::string& value,
                 const std::string& besides) {
    if (!entries_) return;
    const std::string what = besides + "an entry of the list of " + name;
    if (&list == &m().cmbMissionType) {
      const auto types = missionTypesOf(program_, lines_[SetupLineOfList(&frmMain::cmbMap) - 1]);
      if (!types) return;
      for (const std::string& type : *types)
        if (type == value || lowerCase(type) == lowerCase(value)) return;
      damaged(n, what + " of the map on line " + std::to_string(SetupLineOfList(&frmMain::cmbMap)));
    }
    if (!HasEntry(list, value)) damaged(n, what);
  }

  // A map that is away (its folder, or a file of it, is a link that leads nowhere) is read as the
  // first map the list offers; the file's mission type stays where that map offers it, and
  // becomes that map's first where it does not.
  void standInForAwayMap(int n) {
    const ListedMap* away = m().mMaps.awayByName(lines_[n - 1]);
    if (!away || m().cmbMap.ListCount() == 0) return;
    const std::string named = lines_[n - 1];
    awayNamed_ = MapChoice{named, lines_[SetupLineOfList(&frmMain::cmbMissionType) - 1]};
    lines_[n - 1] = m().cmbMap.List(0);
    std::string links;
    for (const PlaceAway& place : away->away) links += (links.empty() ? "" : "; ") + files::described(place.link);
    mapTaken_ = "names the map " + QuotedValue(named) + ", which is away (" + links +
                "): the set-up is read with the map " + QuotedValue(lines_[n - 1]) + " in its place.";
    std::string& type = lines_[SetupLineOfList(&frmMain::cmbMissionType) - 1];
    const auto types = missionTypesOf(program_, lines_[n - 1]);
    if (types && !types->empty() &&
        std::none_of(types->begin(), types->end(),
                     [&](const std::string& t) { return t == type || lowerCase(t) == lowerCase(type); })) {
      mapTaken_ += " Its mission type " + QuotedValue(type) + ", which that map does not offer, became " +
                   QuotedValue(types->front()) + ".";
      type = types->front();
    }
  }

  static void boxState(const std::string& text) {
    const int value = wholeNumber(text);
    if (value < 0 || value > 2) throw platform::RuntimeError(platform::errInvalidProperty, "box");
  }

  // What a cell of a list or box must hold: an entry's text, an entry number, or a box state.
  static std::string flightList(bool index, const std::string& list, int count) {
    if (index) return "an entry number of the flight editor's list of " + list + ", 0 to " + std::to_string(count - 1);
    return "an entry of the flight editor's list of " + list;
  }

  template <class Test>
  void expect(int n, const std::string& what, Test&& test) {
    try {
      test(lines_[n - 1]);
    } catch (const platform::RuntimeError&) {
      damaged(n, what);
    } catch (const std::out_of_range&) {
      damaged(n, what);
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
        const std::string& value = cells[row_ - 1][c - first];
        const std::string why = cell(c, value);
        if (!why.empty())
          damaged(n, place(n) + ", cell " + std::to_string(c - first + 1) + " of row " + std::to_string(row_), value,
                  why);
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

  // A cell of the flight grid as the flight editor stores it; the loadout one of the row's
  // aircraft, the unit one of the regiments catalogue.
  void flightCell(int r, int c) {
    frmFlight& editor = program_.form<frmFlight>();
    if (!units_) {
      std::set<std::string, std::less<>> wanted;
      for (int row = 1; row <= kGridFlights; ++row) wanted.insert(lines_[FlightCellLine(row, kGridUnit) - 1]);
      units_ = knownUnits(program_, wanted);
    }
    const int n = FlightCellLine(r, c);
    const std::string value = lines_[n - 1];
    bool fits = !value.empty() && readableText(value, false);
    std::string what;
    if (c == kGridLoadout) {
      what = "an entry of the flight editor's list of loadouts of the aircraft on line " +
             std::to_string(FlightCellLine(r, kGridAircraft));
      fits = fits && loadoutOf(editor, lines_[FlightCellLine(r, kGridAircraft) - 1], value);
    } else if (c == kGridUnit) {
      what = std::string("a unit of ") + RegimentRecord::kFile;
      fits = fits && units_->count(value) > 0;
    } else if (c == kGridAircraft) {
      what = flightList(false, kFlightLists[c], 0);
      // The flight editor lists the aircraft of their catalogue: where that cannot be read whole,
      // an aircraft it does not list may well be in the data folder (the catalogue's readers
      // report it).
      fits = fits && (editor.HoldsStoredValue(false, c, value) || !aircraftListWhole());
    } else {
      const bool index = c >= kGridAirAttack;
      ui::ComboBox* lists[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               nullptr, &editor.cmbAirAttack, &editor.cmbGroundAttack, &editor.cmbCloneNo,
                               &editor.cmbCloneTakeOff};
      what = flightList(index, kFlightLists[c], index ? lists[c]->ListCount() : 0);
      fits = fits && editor.HoldsStoredValue(false, c, value);
    }
    if (fits) return;
    // The program's own file names an aircraft, loadout or unit that the data folder no longer
    // has (a later data set took it away): the cell takes the built-in flight's, and the rest of
    // the set-up is read. A loadout is then one of the aircraft the row ends with.
    const char* const kinds[] = {"aircraft", "loadout", "unit"};
    if (!entries_ && !value.empty() && readableText(value, false) && c >= kGridAircraft && c <= kGridUnit) {
      const bool red = lines_[SetupLineOf(SetupItem::Option) - 1] == OptionState(true);
      lines_[n - 1] = BuiltInFlightCell(r, c, red, red);
      // The built-in flight's own entry stays as it is: nothing became anything else.
      if (lines_[n - 1] != value)
        replaced_.push_back(place(n) + ": the " + kinds[c - kGridAircraft] + " " + QuotedValue(value) + " became " +
                            QuotedValue(lines_[n - 1]));
      return;
    }
    damaged(n, what);
  }

  // Whether the loadout is one of the aircraft's; a catalogue that cannot be read says yes
  // (its readers report it), and so does an aircraft that the flight editor does not list, which
  // passed only as its catalogue cannot be read whole. Each aircraft's loadouts are read once:
  // the rows of a set-up mostly share their aircraft, and each read goes through the catalogues
  // from their top.
  bool loadoutOf(frmFlight& editor, const std::string& aircraft, const std::string& loadout) {
    auto known = loadouts_.find(aircraft);
    if (known == loadouts_.end()) {
      std::set<std::string> names;
      std::int16_t red = 0, blue = 0;
      const int position = editor.cmbAircraft.FindExact(aircraft);
      const bool read = position >= 0 && SkipOnError([&] {
        editor.ReadAircraftRecord(position, red, blue, [&](const std::string& name) { names.insert(name); });
      });
      known = loadouts_.emplace(aircraft, read ? std::optional(std::move(names)) : std::nullopt).first;
    }
    return !known->second || known->second->count(loadout) > 0;
  }

  // The editors line holds as many values as the editors have lists, each an entry of its list.
  void editors(int n) {
    const std::string& line = lines_[n - 1];
    const std::string what = "the artillery and ground editors' choices";
    if (line.size() < 2) return;
    EditorsPieces pieces;
    expect(n, what, [&](const std::string& l) { pieces = ReadEditorsLine(l); });
    auto entries = [&](std::vector<ui::ComboBox*> lists, const std::vector<std::string>& values,
                       const std::string& editor) {
      if (values.size() < lists.size()) damaged(n, what);
      for (std::size_t i = 0; i < lists.size() && entries_; ++i)
        if (!HasEntry(*lists[i], values[i]))
          damaged(n, place(n), values[i], "entries of the " + editor + " editor's lists");
    };
    if (pieces.version >= 1 && pieces.artillery != "1") {
      frmArtAI& art = program_.form<frmArtAI>();
      const auto kinds = artilleryLists(art);
      std::vector<ui::ComboBox*> lists;
      for (std::size_t k = 0; k < kinds.size(); ++k)
        for (int side = 0; side < frmArtAI::kSides; ++side) lists.push_back(&(*kinds[k])(side));
      entries(lists, SplitPart(pieces.artillery, '='), "artillery");
    }
    if (pieces.version < 2) return;
    if (!pieces.hasGround) damaged(n, what);
    if (pieces.ground == "1") return;
    frmGround& ground = program_.form<frmGround>();
    const std::vector<std::string> groups = SplitPart(pieces.ground, '\\');
    if (groups.size() < static_cast<std::size_t>(kGroundCategories)) damaged(n, what);
    for (int k = 0; k < kGroundCategories; ++k) {
      std::vector<ui::ComboBox*> lists = ground.SlotLists(k).members();
      if (k == 4)
        for (ui::ComboBox* country : ground.cmbCountry.members()) lists.push_back(country);
      entries(lists, SplitAt(groups[k], '='), "ground");
    }
  }

  Program& program_;
  std::vector<std::string>& lines_;
  const std::vector<std::string>& raw_;
  const bool entries_;
  std::vector<std::string> replaced_;
  std::string mapTaken_;
  std::optional<MapChoice> awayNamed_;
  int row_ = 0;   // the row of the grid line being checked
  // Whether the aircraft catalogue reads whole and names an aircraft, so that the flight editor
  // lists every aircraft the data folder has; read once.
  bool aircraftListWhole() {
    if (!aircraftWhole_) {
      bool any = false;
      const bool read = SkipOnError([&] {
        AircraftReader in(program_);
        for (; in.more(); any = true) in.step();
      });
      aircraftWhole_ = read && any;
    }
    return *aircraftWhole_;
  }

  // The units of the set-up's flights that the regiments catalogue holds, read once.
  std::optional<std::set<std::string, std::less<>>> units_;
  std::optional<bool> aircraftWhole_;
  // Each aircraft's loadouts by its name; none when its catalogues could not be read.
  std::map<std::string, std::optional<std::set<std::string>>> loadouts_;
};

// The lines put into the windows, in file order.
class Applier {
public:
  Applier(Program& program, const std::vector<std::string>& lines)
      : p_(program), m_(program.form<frmMain>()), lines_(lines) {}

  void run() {
    resetEditors();
    int n = 1;
    for (const SetupEntry& entry : kSetupLayout) {
      apply(entry, n);
      n += SetupLineCount(entry);
    }
    // The rules of the settings read after the flights write into their cells (the take-off
    // boxes the fuel, the map and mission type the clones and start modes), so the flights
    // hold what the file holds only once the file's cells are put back last; the editors,
    // which read the flights, follow them.
    flightCells(SetupLineOf(SetupItem::FlightCells));
    cloneAndStartCells(SetupLineOf(SetupItem::CloneCells));
    LastOpenLine(p_, line(SetupLineOf(SetupItem::Editors)), entries_);
    p_.form<frmArtAI>().cmdLoadGrid.Press();
    p_.form<frmGround>().cmdLoadGrid.Press();
    p_.form<frmGround>().lblYear.setCaption(std::to_string(p_.form<frmBrief>().dtpDate.Year()));
  }

private:
  const std::string& line(int n) const { return lines_[n - 1]; }

  // The entry's lines from line n on, as the user would set them.
  void apply(const SetupEntry& entry, int n) {
    switch (entry.item) {
      case SetupItem::Comment:
      case SetupItem::Version:   // asked about before the check
      case SetupItem::Editors:   // applied after the flights, above
        return;
      case SetupItem::Option: return (m_.*entry.option).setValue(ReadOptionState(line(n)));
      case SetupItem::Entry: return select(m_.*entry.list, n);
      case SetupItem::NumberEntry: return entries_.select(m_.*entry.list, ReadNumberEntry(line(n)), n);
      case SetupItem::PackedEntry: return packedList(m_.*entry.list, m_.*entry.second, n);
      case SetupItem::PackedBoxes: return packedBoxes(m_.*entry.box, m_.*entry.second, n);
      case SetupItem::Box: return box(m_.*entry.box, n);
      case SetupItem::Title: return m_.lblMissionName.setCaption(FirstCharacters(line(n), 60));
      case SetupItem::Reserved: wholeNumber(line(n)); return;
      case SetupItem::FlightCells: return flightCells(n);
      case SetupItem::CloneCells: return cloneAndStartCells(n);
      case SetupItem::Briefing: return briefing(n);
      case SetupItem::CloneGrid:
        if (IsPlaceholder(line(n)))
          m_.SetFlx2Defaults();
        else
          setCells(m_.flx2, ReadGridLine(line(n), kGridFlights, kCloneLastCol), 1);
        return;
      case SetupItem::RuleSet: return ruleSet(n);
      case SetupItem::Separation: {
        const std::string separation = line(n);
        return entries_.select(p_.form<frmFlight>().cmbMuxFltSep, separation == "0" ? "50" : separation, n);
      }
      case SetupItem::GroundWinner: return m_.cmbGroundWin.setListIndex(wholeNumber(line(n)));
      case SetupItem::RocketGrid: return rockets(n);
      case SetupItem::AdvancedGrid:
        if (IsPlaceholder(line(n)))
          m_.SetFlx3Defaults("");
        else
          setCells(m_.flx3, ReadGridLine(line(n), kGridFlights, kAdvSplitCol), 1);
        return;
      case SetupItem::Date:
        if (line(n) != "0") {
          // The whole date at once, so that no step passes through a day the month lacks.
          const DateValue d = ReadDateLine(line(n));
          p_.form<frmBrief>().dtpDate.setValue({d.year, d.month, d.day});
        }
        return;
      case SetupItem::AdvancedPFGrid:
        if (IsPlaceholder(line(n)))
          m_.SetFlx3Defaults("PF");
        else
          setCells(m_.flx3, ReadGridLine(line(n), kGridFlights, kAdvLastCol - kAdvSplitCol), kAdvSplitCol + 1);
        return;
    }
  }

  // Columns 1-11 of the eight flights, row by row, from line n on.
  void flightCells(int n) {
    for (int r = 1; r <= kGridFlights; ++r)
      for (int c = kGridPlanes; c <= kGridGroundAttack; ++c) m_.flxVXMB.setTextMatrix(r, c, line(n++));
  }
  // The clone flights of the eight flights, then their start modes, from line n on.
  void cloneAndStartCells(int n) {
    for (int c : kCloneColumns)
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

  void briefing(int n) {
    frmBrief& brief = p_.form<frmBrief>();
    const std::string text = ReadBriefingLine(line(n));
    brief.txtBrief.setText(text);
    const bool typedHeader = IsInString("Unit:", text) || IsInString("Position", text);
    brief.chkAutoHeader.setValue(typedHeader ? 0 : 1);
  }

  void ruleSet(int n) {
    const std::string& title = line(n);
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

  void rockets(int n) {
    if (IsPlaceholder(line(n))) return;
    frmRockets& rockets = p_.form<frmRockets>();
    setCells(rockets.flxr, ReadGridLine(line(n), 2, rockets.flxr.Cols() - 1), 1);
    rockets.LoadRocketGrid();
  }

  Program& p_;
  frmMain& m_;
  const std::vector<std::string>& lines_;
  Entries entries_;
};

} // namespace

DamagedSetupLine::DamagedSetupLine(int line, const std::string& text)
    : platform::RuntimeError(platform::errTypeMismatch, text), line_(line) {}

namespace {

// The lines of a set-up file, up to its last: a file that a later release wrote, or that was
// touched by hand, may hold more, which is not read.
SetupText ReadSetupLines(const std::string& path) {
  // A set-up file may have passed through any editor: LF, CR LF and CR all end a line.
  files::TextInput in(path, files::LineEnds::Any);
  SetupText text;
  while (!in.atEnd() && text.raw.size() < static_cast<std::size_t>(kSetupLines)) text.raw.push_back(in.readLine());
  text.lines = text.raw;
  int n = 1;
  for (const SetupEntry& entry : kSetupLayout) {
    switch (entry.item) {
      case SetupItem::Briefing:
      case SetupItem::CloneGrid:
      case SetupItem::RocketGrid:
      case SetupItem::AdvancedGrid:
      case SetupItem::AdvancedPFGrid:
      case SetupItem::Editors: break;
      default:
        for (int k = n; k < n + SetupLineCount(entry) && k <= static_cast<int>(text.lines.size()); ++k)
          text.lines[k - 1] = ReadKeptValue(text.lines[k - 1]);
    }
    n += SetupLineCount(entry);
  }
  return text;
}

// Checks every line (options, boxes, numbers, list entries, packed lines, grids, the date, the
// editors line against the editors' lists) before anything is applied or asked. Without the
// entries checked (the program's own files), a flight's aircraft, loadout or unit that the data
// folder no longer has becomes the built-in flight's; the sentences name each.
struct Checked {
  std::vector<std::string> replaced;
  std::string mapTaken;
  std::optional<MapChoice> awayNamed;
};
Checked CheckSetupLines(Program& program, SetupText& text, bool entries) {
  Checker checker(program, text, entries);
  checker.run();
  return {checker.replaced(), checker.mapTaken(), checker.awayNamed()};
}

} // namespace

SetupRead ReadSetupFile(Program& program, const std::string& path, const std::function<void()>& beforeApplying,
                        std::optional<MapChoice>* awayNamed) {
  if (awayNamed) awayNamed->reset();
  frmMain& main = program.form<frmMain>();
  std::string detail;
  SetupText text;
  // One box names the file, and the line and what is wrong with it, or why it could not be read.
  const auto failed = [&] {
    main.setMousePointer(ui::vbDefault);
    ui::MsgBox(program, kOpenErrorText + detail, ui::Buttons::OK, ui::Icon::Critical, "File Open Error");
    UpdateFlightCountGrid(program);
    return SetupRead::Failed;
  };
  main.setMousePointer(ui::vbHourglass);
  if (!TrappedWith([&] { text = ReadSetupLines(path); },
                   [&](const std::exception& error) { detail = "\r\n\r\n" + FailureCause(error); }))
    return failed();
  Checked checked;
  if (!TrappedWith([&] { checked = CheckSetupLines(program, text, !main.mSilentFileMode); },
                   [&](const std::exception& error) {
                     detail = "\r\n\r\n" + files::shownPath(path) + ", " + error.what() + ".";
                   }))
    return failed();
  const std::size_t version = SetupLineOf(SetupItem::Version);
  if (text.lines[version - 1] != main.lblVersion.Caption()) {
    const ui::Answer answer =
        ui::MsgBox(program,
                   "The Version of the file you are trying to load is different\r\nthan the current version you are "
                   "using.  If you proceed you\r\nmay not load all supported features of the version, and the\r\n"
                   "file may not load correctly.\r\n\r\nDo you wish to proceed loading?",
                   ui::Buttons::OKCancel, ui::Icon::Critical, "Different Version Detected");
    if (answer != ui::Answer::OK) {
      main.setMousePointer(ui::vbDefault);
      return SetupRead::Cancelled;
    }
  }
  const bool applied = TrappedWith(
      [&] {
        if (beforeApplying) beforeApplying();
        Applier(program, text.lines).run();
      },
      [&](const std::exception& error) { detail = FailureText("", error); });
  if (!applied) return failed();
  UpdateFlightCountGrid(program);
  main.setMousePointer(ui::vbDefault);
  // One box tells what the file was read with in place of what it names. Of a map that is away
  // the start tells in its own box what the last state or the defaults read then were read with.
  std::string notice;
  if (!checked.mapTaken.empty() && program.starting == 0) notice = files::shownPath(path) + " " + checked.mapTaken;
  if (!checked.replaced.empty()) {
    notice += (notice.empty() ? "" : "\r\n\r\n") + files::shownPath(path) +
              " names flights' entries that the data folder no longer has. Each cell takes the built-in flight's "
              "entry instead, and the rest of the set-up is read.\r\n";
    for (const std::string& cell : checked.replaced) notice += "\r\n" + cell;
  }
  if (!notice.empty()) ui::MsgBox(program, notice, ui::Buttons::OK, ui::Icon::Information);
  if (awayNamed) *awayNamed = checked.awayNamed;
  return SetupRead::Read;
}

} // namespace app
