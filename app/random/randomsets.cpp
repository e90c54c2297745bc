/*
 * Builds paths in the data folder's RandomSets folder and reads and rewrites the files there: the
 * five-line current-set file, set files of four-field records, and a catalogue of titles, numbers
 * and descriptions. Each catalogue file is kept as a shipped half, a user half and a merged file.
 * Adding or removing a custom set reads all three user halves first and edits them in memory. It
 * then stages the changed user halves, the rebuilt merged files and any set-file removal in one
 * files::FileSet, which it commits at the end. The wizard's writer looks up a country in
 * countries.ini and appends one record for each aircraft.
 */
#include "app/random/randomsets.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/random/frmRandom.h"
#include "app/shell/frmMain.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// The wizard's countries, with each one's team.
constexpr const char* kCountriesFile = "countries.ini";

// Reads until atEnd, so an empty file gives an empty vector.
std::vector<std::string> readLines(const std::string& path) {
  files::TextInput in(path);
  std::vector<std::string> lines;
  while (!in.atEnd()) lines.push_back(in.readLine());
  return lines;
}

// Characters of a UTF-8 text, each a whole sequence.
std::vector<std::string> characters(const std::string& text) {
  std::vector<std::string> out;
  // The lead byte gives the sequence length; for example "é" (0xC3 0xA9) starts with 0xC3 ≥ 0xC0,
  // so it is taken as one 2-byte piece. A lone byte below 0xC0 counts as one character, and substr
  // clamps a sequence cut short at the end.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The three catalogue files: the merged file and its shipped and user halves.
struct CataloguePair {
  const char* merged;
  const char* shipped;
  const char* custom;
};
// The row order is the index used by CatalogueFile and UserHalves: 0 titles, 1 numbers, 2
// descriptions.
constexpr CataloguePair kCatalogue[] = {
    {kSetTitlesFile, kSetTitlesShipped, kSetTitlesUser},
    {kSetNumbersFile, kSetNumbersShipped, kSetNumbersUser},
    {kSetDescriptionsFile, kSetDescriptionsShipped, kSetDescriptionsUser},
};
enum CatalogueFile { kTitles = 0, kNumbers = 1, kDescriptions = 2 };

// The lines of the three user halves, in the order of kCatalogue; none for a half not there.
using UserHalves = std::array<std::optional<std::vector<std::string>>, 3>;

// A user half whose file is absent stays an empty optional, so callers can tell "no file" from
// "empty file".
UserHalves readUserHalves(const DataReaders& readers) {
  UserHalves halves;
  for (std::size_t i = 0; i < halves.size(); ++i) {
    const std::string custom = RandomSetsFile(readers, kCatalogue[i].custom);
    if (FileExists(custom)) halves[i] = readLines(custom);
  }
  return halves;
}

// Adds to the set the merged files, each rebuilt from its shipped half and the user half as
// given. Every half is read before anything is written.
void rebuildMerged(const DataReaders& readers, const UserHalves& halves, files::FileSet& set) {
  // Each merged file is its shipped lines followed by its user lines. The shipped half must be
  // readable.
  std::array<std::vector<std::string>, 3> merged;
  for (std::size_t i = 0; i < merged.size(); ++i) {
    merged[i] = readLines(RandomSetsFile(readers, kCatalogue[i].shipped));
    if (halves[i]) merged[i].insert(merged[i].end(), halves[i]->begin(), halves[i]->end());
  }
  // Writes only stage into the set, so no merged file changes before the caller commits.
  for (std::size_t i = 0; i < merged.size(); ++i) {
    files::TextOutput& out = set.write(RandomSetsFile(readers, kCatalogue[i].merged));
    for (const std::string& line : merged[i]) WriteLine(out, line);
  }
}

// The lines of a block file without the block "VXMG" + setNo: from its marker line up to the
// next line that begins with "VXMG", or to the end.
std::vector<std::string> withoutBlock(const std::vector<std::string>& lines, const std::string& setNo) {
  // Example: with setNo "5", the lines "VXMG5", "Title…", "----", "VXMG6" keep only "VXMG6". That
  // line starts with "VXMG", so it ends the drop before it is tested. The marker must match the
  // whole line, so "VXMG50" never starts a drop for "5".
  const std::string marker = "VXMG" + setNo;
  std::vector<std::string> kept;
  bool dropping = false;
  for (const std::string& line : lines) {
    if (line == marker) dropping = true;
    else if (line.rfind("VXMG", 0) == 0) dropping = false;
    if (!dropping) kept.push_back(line);
  }
  return kept;
}

} // namespace

// The trailing backslash lets file names be appended directly.
std::string RandomSetsFolder(const DataReaders& readers) { return readers.gDataFolder + "RandomSets\\"; }

std::string RandomSetsFile(const DataReaders& readers, const std::string& name) { return RandomSetsFolder(readers) + name; }

// For example, set 12 gives "rnd_set12.ini" in the folder.
std::string RuleSetFile(const DataReaders& readers, int setNo) {
  return RandomSetsFile(readers, kRuleSetPrefix + std::to_string(setNo) + ".ini");
}

std::vector<int> ReadCurrentSet(const DataReaders& readers) {
  const std::string file = RandomSetsFile(readers, kCurrentSetFile);
  // A catalogue that cannot be read is told where the catalogue is read, not as this file's fault.
  std::optional<std::vector<std::string>> catalogue;
  // If the catalogue cannot be read, it stays empty and the line-1 catalogue check is skipped.
  SkipOnError([&] { catalogue = RuleSetNumbers(readers); });
  files::TextInput in(file);
  std::vector<int> values;
  // Exactly five lines are read; lines after the fifth are ignored.
  for (int line = 1; line <= 5; ++line) {
    const std::string where = "line " + std::to_string(line);
    auto damaged = [&](const std::string& why) { return DamagedData(file, 0, "", where + why); };
    if (in.atEnd())
      throw damaged(" is missing: " + (line == 1 ? std::string("the file is empty.")
                                                 : "the file ends after line " + std::to_string(line - 1) + "."));
    const std::string text = in.readLine();
    if (HoldsUnreadableBytes(text)) throw damaged(" holds a control character or an undefined byte.");
    int value = 0;
    try {
      value = wholeNumber(text);
    } catch (const platform::RuntimeError& error) {
      throw damaged(" ('" + text + "') " +
                    (error.Number() == platform::errOverflow ? "is outside the range of -32768 to 32767."
                                                             : "is not a whole number."));
    }
    // The check compares the value's decimal text with the catalogue lines as text, so 7 matches
    // only a line "7".
    if (line == 1 && catalogue &&
        std::find(catalogue->begin(), catalogue->end(), std::to_string(value)) == catalogue->end())
      throw damaged(" ('" + text + "') names a set that is not in the catalogue.");
    if (line > 1 && (value < 0 || value > 2)) throw damaged(" ('" + text + "') is no value of a check box (0, 1 or 2).");
    values.push_back(value);
  }
  return values;
}

// ReadCurrentSet throws on any damaged line, so a number is returned only from a sound file.
int CurrentRuleSetNumber(const DataReaders& readers) { return ReadCurrentSet(readers)[0]; }

// A record of team "a" serves both teams.
bool ServesTeam(const RuleSetRecord& record, const std::string& team) {
  return record.team == "a" || record.team == team;
}

// Each pass reads four text fields and hands the record on at once, so a failure comes after the
// earlier records were taken.
void ReadRuleSet(const DataReaders& readers, int setNo, const std::function<void(const RuleSetRecord&)>& take) {
  files::TextInput in(RuleSetFile(readers, setNo));
  while (!in.atEnd()) {
    RuleSetRecord record;
    record.aircraft = in.readText();
    record.notused = in.readText();
    record.unit = in.readText();
    record.team = in.readText();
    take(record);
  }
}

std::vector<std::string> RuleSetNumbers(const DataReaders& readers) {
  std::vector<std::string> numbers;
  files::TextInput in(RandomSetsFile(readers, kSetNumbersFile));
  while (in.moreRecords()) numbers.push_back(in.readLine());
  return numbers;
}

int RuleSetNumberAt(Program& program, int position) {
  return wholeNumber(LoadTranslation(program, RandomSetsFile(program, kSetNumbersFile), position));
}

int RuleSetNumberAt(const DataReaders& readers, int position) {
  return wholeNumber(TableLine(RandomSetsFile(readers, kSetNumbersFile), position));
}

// ---- Catalogue

void AddRandomSet(Program& program, const std::string& title, const std::string& description, int setNo, bool add,
                  files::FileSet* with) {
  // All user halves are read before anything is staged, because the staged files change only at
  // commit.
  UserHalves halves = readUserHalves(program);
  // The user halves and the merged files change together, once all are written.
  files::FileSet own;
  // A caller's set lets its own staged files, such as the new set file, commit together with the
  // catalogue.
  files::FileSet& set = with ? *with : own;
  if (add) {
    // The description as typed may run over several lines; each becomes a line of the block.
    std::vector<std::string> block{"VXMG" + std::to_string(setNo), "Title:  '" + title + "'", std::string(96, '-')};
    std::string rest = description;
    // Only CR LF splits the description: "a\r\nb" adds lines "a" and "b", and the text after the
    // last break is added by the next line.
    for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos; rest.erase(0, at + 2))
      block.push_back(rest.substr(0, at));
    block.push_back(rest);
    // Entries follow kCatalogue order: the title prefixed "[Custom] ", the number, then the
    // description block.
    const std::array<std::vector<std::string>, 3> added{
        std::vector<std::string>{"[Custom] " + title}, std::vector<std::string>{std::to_string(setNo)}, block};
    for (std::size_t i = 0; i < added.size(); ++i) {
      files::TextOutput& out = set.write(RandomSetsFile(program, kCatalogue[i].custom), files::TextOutput::Mode::Append);
      for (const std::string& line : added[i]) WriteLine(out, line);
      if (!halves[i]) halves[i].emplace();
      // The in-memory half gets the same lines, so rebuildMerged sees them without rereading files
      // that are not yet committed.
      halves[i]->insert(halves[i]->end(), added[i].begin(), added[i].end());
    }
  }
  // The merged files are rebuilt even when add is false.
  rebuildMerged(program, halves, set);
  set.commit();
  // The list is reloaded after commit, so it reads the new merged titles.
  LoadRandomSetTitles(program);
  frmRandom& window = program.form<frmRandom>();
  // FindExact gives a negative index when no title matches the label; the list is then left as the
  // reload left it.
  const int at = window.cmbPickSet.FindExact(program.form<frmMain>().lblRndSet.Caption());
  if (at >= 0) window.cmbPickSet.setListIndex(at);
}

void RemoveCustomSet(Program& program, int position, int setNo) {
  UserHalves halves = readUserHalves(program);
  // Both halves are checked before anything is staged, so a bad position throws with no file
  // touched.
  for (CatalogueFile half : {kTitles, kNumbers})
    if (!halves[half] || position < 0 || position >= static_cast<int>(halves[half]->size()))
      throw platform::RuntimeError(platform::errInvalidCall, "No line " + std::to_string(position) + " in " +
                                                                 RandomSetsFile(program, kCatalogue[half].custom));
  files::FileSet set;
  // The same position is erased in titles and numbers, which relies on the two halves being
  // line-aligned.
  for (CatalogueFile half : {kTitles, kNumbers}) halves[half]->erase(halves[half]->begin() + position);
  if (halves[kDescriptions]) *halves[kDescriptions] = withoutBlock(*halves[kDescriptions], std::to_string(setNo));
  for (std::size_t i = 0; i < halves.size(); ++i) {
    // A half that had no file is not created.
    if (!halves[i]) continue;
    files::TextOutput& out = set.write(RandomSetsFile(program, kCatalogue[i].custom));
    for (const std::string& line : *halves[i]) WriteLine(out, line);
  }
  rebuildMerged(program, halves, set);
  const std::string setFile = RuleSetFile(program, setNo);
  // The set file is removed only if it exists, as part of the same commit.
  if (FileExists(setFile)) set.remove(setFile);
  set.commit();
}

void LoadRandomSetTitles(Program& program) {
  ui::ComboBox& list = program.form<frmRandom>().cmbPickSet;
  // The list is cleared first so a reload does not duplicate items; each merged title line becomes
  // one item.
  list.Clear();
  files::TextInput in(RandomSetsFile(program, kSetTitlesFile));
  while (!in.atEnd()) list.AddItem(in.readLine());
}

void RemoveVXBlock(const std::string& setNo, const std::string& path) {
  // The old lines are read through the copy and only the lines withoutBlock keeps are written out.
  files::rewriteThroughCopy(path, ".cpy", [&](files::TextInput& copy, files::TextOutput& out) {
    std::vector<std::string> lines;
    while (!copy.atEnd()) lines.push_back(copy.readLine());
    for (const std::string& line : withoutBlock(lines, setNo)) WriteLine(out, line);
  });
}

std::string StripAffixes(const std::string& text, const std::string& prefix, const std::string& suffix) {
  const std::vector<std::string> chars = characters(text);
  const std::size_t p = characters(prefix).size();
  const std::size_t s = characters(suffix).size();
  // Only lengths are used. For example, "[Custom] Night" with prefix "[Custom] " (9 characters)
  // and suffix "" gives "Night". Text no longer than the two affixes together gives "".
  if (p + s >= chars.size()) return "";
  std::string out;
  for (std::size_t i = p; i < chars.size() - s; ++i) out += chars[i];
  return out;
}

// ---- The rule-set wizard's record writer

std::pair<std::string, std::string> SetRecordFields(int side, const std::string& country, const std::string& countryTeam) {
  // A country of the other team, or of either, cannot restrict a set to one side.
  const bool foreign = (side == 1 && (countryTeam == "2" || countryTeam == "a")) ||
                       (side == 2 && (countryTeam == "1" || countryTeam == "a"));
  // For example, side 1 with a country of team "2" or "a" gives {"temp","a"}, and so does side
  // 999. Side 1 with team "1" keeps the country and "1".
  if (side == 999 || foreign) return {"temp", "a"};
  return {country, countryTeam};
}

void WriteSet(Program& program, int side, int countryPosition, const std::vector<std::string>& aircraft,
              files::TextOutput& setFile) {
  const std::string countries = RandomSetsFile(program, kCountriesFile);
  if (!FileExists(countries)) {
    // The box is shown and the function returns before anything is written to setFile.
    ui::MsgBox(program, std::string("''") + kCountriesFile + "'' not found.", ui::Buttons::OK);
    return;
  }
  std::string country, team;
  {
    files::TextInput in(countries);
    // The file is read as country/team pairs, and the pair at countryPosition is the last one
    // read. Position 0 is the first pair.
    for (int k = 0; k <= countryPosition; ++k) {
      country = in.readText();
      team = in.readText();
    }
  }
  const auto [unit, written] = SetRecordFields(side, country, team);
  // Each line holds the four fields that ReadRuleSet reads back: name, "notused", unit and team.
  for (const std::string& name : aircraft) setFile.writeLine(name + ",notused," + unit + "," + written);
}

} // namespace app
