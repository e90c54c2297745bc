#pragma once
// The rule-set files of the data folder's "RandomSets" folder: the set files, the catalogue of
// titles, numbers and descriptions (each merged from a shipped half and the user's half), the
// country list of the rule-set wizard, and the routines that read and rewrite them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/program.h"

namespace files {
class TextOutput;
}

namespace files {
class FileSet;
}

namespace app {

// The folder's files that several routines read: the current set's number (with four more lines
// of it), the rule-set window's options, and the catalogue's merged files with their shipped and
// user halves.
inline constexpr const char* kCurrentSetFile = "rnd_currentset.ini";
inline constexpr const char* kRandomOptionsFile = "rnd_options.ini";
inline constexpr const char* kSetTitlesFile = "rnd_titles.ini";
inline constexpr const char* kSetTitlesShipped = "rnd_titles_sys.ini";
inline constexpr const char* kSetTitlesUser = "rnd_titles_cus.ini";
inline constexpr const char* kSetNumbersFile = "trans_Set.ini";
inline constexpr const char* kSetNumbersShipped = "trans_Set_sys.ini";
inline constexpr const char* kSetNumbersUser = "trans_Set_cus.ini";
inline constexpr const char* kSetDescriptionsFile = "rnd_descriptions.ini";
inline constexpr const char* kSetDescriptionsShipped = "rnd_descriptions_sys.ini";
inline constexpr const char* kSetDescriptionsUser = "rnd_descriptions_cus.ini";

// Paths of the folder's files.
std::string RandomSetsFolder(const DataReaders& readers);   // gDataFolder + "RandomSets\"
std::string RandomSetsFile(const DataReaders& readers, const std::string& name);
// kRuleSetPrefix + the number + ".ini"; built from a number, so it stays inside the folder.
inline constexpr const char* kRuleSetPrefix = "rnd_set";
std::string RuleSetFile(const DataReaders& readers, int setNo);

// The current-set file's five values, each checked: the set number, which the catalogue names
// where the catalogue can be read, then the four boxes' values (0, 1 or 2). A line that is
// missing or holds no such value is damaged data that names the file and the line; a file that
// cannot be read is a run-time error.
std::vector<int> ReadCurrentSet(const DataReaders& readers);
// The current set's number, the first line of its file, where the file is sound as
// ReadCurrentSet reads it: nothing of a damaged file is taken.
int CurrentRuleSetNumber(const DataReaders& readers);

// One record of a set file.
struct RuleSetRecord {
  std::string aircraft;   // the aircraft's name with its marks
  std::string notused;
  std::string unit;       // a country entry, or "temp"
  std::string team;       // "1" red, "2" blue, "a" either
};
// Whether the record serves the team "1" or "2".
bool ServesTeam(const RuleSetRecord& record, const std::string& team);
// Reads the set file record by record (four text fields a record), handing each to take as it
// is read. A missing or damaged file is a run-time error after the records read so far.
void ReadRuleSet(const DataReaders& readers, int setNo, const std::function<void(const RuleSetRecord&)>& take);

// The set numbers of the merged catalogue as its lines give them, in list order; a catalogue that
// cannot be read is a run-time error.
std::vector<std::string> RuleSetNumbers(const DataReaders& readers);
// The set number at a list position of the merged catalogue, as a number: a line of trans_Set.ini
// that is no whole number is a run-time error.
int RuleSetNumberAt(Program& program, int position);
// The same for a reader of the data folder alone, which goes no further without it: a catalogue
// that cannot be read, or holds no such line, fails as TableLine fails.
int RuleSetNumberAt(const DataReaders& readers, int position);

// ---- Catalogue
// With add True appends the custom set to the three user halves; always rebuilds the merged
// files from their halves and reloads the rule-set window's list, choosing again the set that
// the main window names. The files change together: on a failure every file is as it was and
// the error passes on. A set's own file, written into `with`, changes with them.
void AddRandomSet(Program& program, const std::string& title, const std::string& description, int setNo, bool add,
                  files::FileSet* with = nullptr);
// Removes the custom set at the 0-based place of the user halves of titles and numbers, its
// description block and its set file, and rebuilds the merged files, all in one step: on a
// failure (a place that either half lacks included) every file is as it was.
void RemoveCustomSet(Program& program, int position, int setNo);
void LoadRandomSetTitles(Program& program);
// Rewrites a block file without the block "VXMG" + setNo.
void RemoveVXBlock(const std::string& setNo, const std::string& path);
// The text without as many leading characters as prefix has and as many trailing characters
// as suffix has; the characters themselves are not compared.
std::string StripAffixes(const std::string& text, const std::string& prefix, const std::string& suffix);

// ---- The rule-set wizard's record writer
// The unit and team fields of a record written at a wizard step (side 1 red, 2 blue, 999 both)
// for a country entry and that country's team.
std::pair<std::string, std::string> SetRecordFields(int side, const std::string& country, const std::string& countryTeam);
// Appends one record for each aircraft, in order, for the country at the 0-based position of
// countries.ini. A missing countries.ini shows its box and writes nothing.
void WriteSet(Program& program, int side, int countryPosition, const std::vector<std::string>& aircraft,
              files::TextOutput& setFile);

} // namespace app
