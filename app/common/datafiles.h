#pragma once
// The data files' records read whole and checked, and what a data file that failed does to the
// program: a damaged file is named with its record and field in one box and leaves the program
// usable; only a missing file takes the shutdown of the windows that need it; a creation that
// met either does not succeed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/program.h"
#include "platform/error.h"
#include "platform/files/textfile.h"

namespace app {

// A data file that is there but does not hold what its records should: the file, the record
// (counted from 1; 0 for the file as a whole) and the field's name.
class DamagedData : public platform::RuntimeError {
public:
  DamagedData(std::string file, int record, std::string field, const std::string& why);
  // A data file that stands but cannot be read (a folder, a link that leads nowhere or to
  // itself, one that may not be read), for that reason.
  static DamagedData Unreadable(std::string file, const std::string& reason);
  const std::string& file() const { return file_; }
  int record() const { return record_; }
  const std::string& field() const { return field_; }

private:
  DamagedData(std::string file, const std::string& text);
  std::string file_;
  int record_;
  std::string field_;
};

using Record = std::vector<std::string>;
// A record's fields as views into its file's text.
using RecordFields = std::vector<std::string_view>;

// A record file read a record at a time. Each record must hold exactly its count of fields on
// its own line, and no field may hold a control character or a byte that Windows-1252 leaves
// undefined, which the game cannot read in a mission. Blank lines at the end are no record.
class RecordReader {
public:
  explicit RecordReader(std::string path);   // error 53 when missing
  // A file whose records all hold `fields` fields (a catalogue). While its text is kept (see
  // files::KeptReads), its records are read and checked once for all its readers, each reading
  // from the top: every reader meets the same records, and a damaged one at the same place with
  // the same failure.
  RecordReader(std::string path, int fields);
  // Reads on in a stream of the file (a copy being rewritten) of which `recordsBefore` records
  // were read already.
  RecordReader(std::string path, files::TextInput& in, int recordsBefore);
  ~RecordReader();
  bool more() const;
  Record next(int fields);
  // The same record as views into the file's text, valid until the next read: a reader that
  // looks at a few fields of many records copies none of them.
  const RecordFields& nextFields(int fields);
  int record() const { return record_; }
  const std::string& path() const { return path_; }
  // The record's field at index as a whole number (within 16 bits); anything else is damage.
  std::int16_t whole(const Record& record, std::size_t index, const std::string& field) const;
  [[noreturn]] void damaged(const std::string& field, const std::string& why) const;

private:
  std::string path_;
  std::unique_ptr<files::TextInput> own_;
  files::TextInput& in_;
  int record_ = 0;
  RecordFields fields_;
  struct KeptRecords;
  std::shared_ptr<KeptRecords> kept_;   // the records read once, when shared
};

// Whether text holds a control character or a code that Windows-1252 leaves undefined.
bool HoldsUnreadableBytes(std::string_view text);
// Throws DamagedData when a value read from file (a line of a text table) cannot go into a
// mission.
void CheckMissionValue(const std::string& file, int record, const std::string& field, const std::string& value);

// The box for a damaged data file; shown once for one fault until the next creation starts, and
// once for one file in the program's start, whose boxes do not keep a window from telling it
// again once the program is up. `headline` goes before the damage: what it stopped.
void DamagedDataBox(Program& program, const DamagedData& error, const std::string& headline = "");
// A failure of a data file that stands, as the damage its box names: the damage itself, or that
// the file cannot be read (a folder, a link that leads nowhere or to itself, one that may not be
// read) and why, or that it cannot be read through.
DamagedData DataFileFault(const std::string& path, const std::exception& error);
// What a reader does when its data file failed: a file that is not there takes the shutdown for a
// missing file; one that stands but cannot be read (a folder, a link that leads nowhere or to
// itself) or is damaged gets its box, once, and the program goes on.
void ReportDataFailure(Program& program, const std::string& path, const std::exception& error);

// The span of the program's start, in which one box tells of a data file that failed, the first:
// the windows' lists, the set-up file and the first mission that meet the file again add nothing
// to it.
class StartWatch {
public:
  explicit StartWatch(Program& program);
  ~StartWatch();
  StartWatch(const StartWatch&) = delete;
  StartWatch& operator=(const StartWatch&) = delete;

private:
  Program& program_;
};
// Whether a box told already, in the running start, of a failure of the file this failure
// concerns: the failure's own box is then not shown.
bool ToldAtStart(const Program& program, const std::exception& error);

// A span in which each catalogue is read into records once for all its lookups (a creation, the
// manager's reading of a mission's flights): nothing changes a catalogue inside it. An inner span
// uses the outer one's records.
class CataloguesReadOnce {
public:
  explicit CataloguesReadOnce(Program& program);
  ~CataloguesReadOnce();
  CataloguesReadOnce(const CataloguesReadOnce&) = delete;
  CataloguesReadOnce& operator=(const CataloguesReadOnce&) = delete;

private:
  Program& program_;
  std::unique_ptr<CreationCatalogues> own_;   // the outermost span's
};

// Marks the span of a creation: windows stay loaded, each data failure is shown once in it,
// a shutdown for a missing file is carried out when the creation ends, each data file is read
// from the disk once while nothing changes it, and each catalogue is read into records once.
class CreationWatch {
public:
  explicit CreationWatch(Program& program);
  ~CreationWatch();
  CreationWatch(const CreationWatch&) = delete;
  CreationWatch& operator=(const CreationWatch&) = delete;

private:
  Program& program_;
  files::KeptReads reads_{program_.fileContext()};
  CataloguesReadOnce catalogues_;
};

} // namespace app
