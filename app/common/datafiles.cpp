// Checked records of the data files and the failures of data files.
#include "app/common/datafiles.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/wholenumber.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {

std::string damageText(const std::string& file, int record, const std::string& field, const std::string& why) {
  std::string text = "The data file '" + files::shownPath(file) + "' is damaged";
  if (record > 0) text += ": record " + std::to_string(record);
  if (!field.empty()) text += ", field '" + field + "'";
  return text + ": " + why;
}

} // namespace

DamagedData::DamagedData(std::string file, int record, std::string field, const std::string& why)
    : platform::RuntimeError(platform::errTypeMismatch, damageText(file, record, field, why)),
      file_(std::move(file)),
      record_(record),
      field_(std::move(field)) {}

DamagedData::DamagedData(std::string file, const std::string& text)
    : platform::RuntimeError(platform::errPathFileAccess, text), file_(std::move(file)), record_(0) {}

DamagedData DamagedData::Unreadable(std::string file, const std::string& reason) {
  const std::string text = "The data file '" + files::shownPath(file) + "' cannot be read: " + reason + ".";
  return DamagedData(std::move(file), text);
}

RecordReader::RecordReader(std::string path)
    : path_(std::move(path)), own_(std::make_unique<files::TextInput>(path_)), in_(*own_) {}

// The records of a kept text read and checked once, from the top, each when a reader first
// reaches it; a damaged record ends the reading, and its failure is every later reader's.
struct RecordReader::KeptRecords {
  KeptRecords(const std::string& path, int fields) : reader(path), fields(fields) {}
  RecordReader reader;
  const int fields;
  std::vector<std::string_view> read;          // the fields of each record read, one after the other
  std::size_t records = 0;                     // read whole
  std::size_t end = SIZE_MAX;                  // how many records come before the end, once met
  std::exception_ptr failure;                  // the record after them failed

  // Whether a record follows the first `count` (count <= records, or records + 1 after a
  // failure): a reader asks only where it stands. Once no record follows, none does further on.
  bool more(std::size_t count) {
    if (count >= end) return false;
    if (count < records + (failure ? 1 : 0)) return true;   // one followed: it was read
    if (reader.more()) return true;
    end = count;
    return false;
  }
  // Record i (counted from 0), read on to it.
  const std::string_view* at(std::size_t i) {
    while (records <= i) {
      if (failure) std::rethrow_exception(failure);
      if (records < end && !reader.more()) end = records;
      try {
        const RecordFields& next = reader.nextFields(fields);
        read.insert(read.end(), next.begin(), next.end());
        ++records;
      } catch (...) {
        failure = std::current_exception();
        throw;
      }
    }
    return read.data() + i * static_cast<std::size_t>(fields);
  }
};

RecordReader::RecordReader(std::string path, int fields) : RecordReader(std::move(path)) {
  if (!own_->kept()) return;
  if (std::shared_ptr<void> work = own_->keptWork()) {
    auto kept = std::static_pointer_cast<KeptRecords>(work);
    if (kept->fields == fields) kept_ = std::move(kept);
    return;
  }
  kept_ = std::make_shared<KeptRecords>(path_, fields);
  own_->keepWork(kept_);
}

RecordReader::RecordReader(std::string path, files::TextInput& in, int recordsBefore)
    : path_(std::move(path)), in_(in), record_(recordsBefore) {}

RecordReader::~RecordReader() = default;

bool RecordReader::more() const {
  return kept_ ? kept_->more(static_cast<std::size_t>(record_)) : in_.moreRecords();
}

Record RecordReader::next(int fields) {
  const RecordFields& read = nextFields(fields);
  return Record(read.begin(), read.end());
}

const RecordFields& RecordReader::nextFields(int fields) {
  ++record_;
  if (kept_) {
    const std::string_view* read = kept_->at(static_cast<std::size_t>(record_ - 1));
    fields_.assign(read, read + fields);
    return fields_;
  }
  fields_.clear();
  auto name = [](int f) { return "field " + std::to_string(f); };
  for (int f = 1; f <= fields; ++f) {
    if (in_.atEnd() || (f > 1 && in_.fieldEndedLine()))
      damaged(name(f), "the record ends before its " + std::to_string(fields) + " fields.");
    fields_.push_back(in_.readField());
    if (HoldsUnreadableBytes(fields_.back())) damaged(name(f), "it holds a control character or an undefined byte.");
  }
  if (!in_.fieldEndedLine())
    damaged("field " + std::to_string(fields + 1), "the record has more than " + std::to_string(fields) + " fields.");
  return fields_;
}

std::int16_t RecordReader::whole(const Record& record, std::size_t index, const std::string& field) const {
  try {
    return static_cast<std::int16_t>(wholeNumber(record.at(index)));
  } catch (const platform::RuntimeError&) {
    damaged(field, "'" + record.at(index) + "' is not a whole number.");
  }
}

void RecordReader::damaged(const std::string& field, const std::string& why) const {
  throw DamagedData(path_, record_, field, why);
}

bool HoldsUnreadableBytes(std::string_view text) {
  std::size_t i = 0;
  // Eight bytes at a time while each is printable ASCII (0x20 to 0x7E).
  for (std::uint64_t word = 0; i + sizeof word <= text.size(); i += sizeof word) {
    std::memcpy(&word, text.data() + i, sizeof word);
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const std::uint64_t below20 = (word - 0x20 * ones) & ~word;         // high bit where a byte < 0x20
    const std::uint64_t delete7F = ((word ^ (0x7F * ones)) - ones) & ~(word ^ (0x7F * ones));   // where 0x7F
    if ((word | below20 | delete7F) & highs) break;
  }
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) continue;
    if (c < 0x20 || c == 0x7F) return true;
    // U+0080 to U+009F: the bytes that Windows-1252 leaves undefined keep these codes.
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F) return true;
  }
  return false;
}

void CheckMissionValue(const std::string& file, int record, const std::string& field, const std::string& value) {
  if (HoldsUnreadableBytes(value)) throw DamagedData(file, record, field, "it holds a control character or an undefined byte.");
}

namespace {

// A file as the start's record of told failures keeps it: as the host names it, whether the
// program built its path or the file layer's error named it.
std::string toldKey(const std::string& file) { return files::shownPath(file); }

} // namespace

void DamagedDataBox(Program& program, const DamagedData& error, const std::string& headline) {
  ++program.dataFailures;
  if (ToldAtStart(program, error)) return;
  if (!program.reportedDamage.insert(error.what()).second) return;
  if (program.starting > 0) program.toldAtStart.insert(toldKey(error.file()));
  ui::MsgBox(program, headline + error.what(), ui::Buttons::OK, ui::Icon::Critical, "Data File Error");
}

DamagedData DataFileFault(const std::string& path, const std::exception& error) {
  if (const auto* damage = dynamic_cast<const DamagedData*>(&error)) return *damage;
  // One that stands but cannot be read (a folder, a link that leads nowhere or to itself, one
  // that may not be read) is named with the system's reason.
  if (!files::FailedFile(error).empty())
    return DamagedData::Unreadable(path, files::isFolder(path) ? "it is a folder" : files::SystemReason(error));
  // One that is not read through (empty, cut short, a value out of range) is damaged.
  return DamagedData(path, 0, "", std::string("it cannot be read through (") + error.what() + ").");
}

void ReportDataFailure(Program& program, const std::string& path, const std::exception& error) {
  // Only a file that is not there is missing.
  if (files::FileNotThere(error)) {
    FileNotFoundShutdown(program, path);
    return;
  }
  DamagedDataBox(program, DataFileFault(path, error));
}

StartWatch::StartWatch(Program& program) : program_(program) { ++program_.starting; }

StartWatch::~StartWatch() {
  if (--program_.starting != 0) return;
  program_.toldAtStart.clear();
  // A window that meets the damage the start told (the flight editor's lists of an empty unit
  // catalogue) tells it where the player meets it.
  program_.reportedDamage.clear();
}

bool ToldAtStart(const Program& program, const std::exception& error) {
  if (program.starting == 0 || program.toldAtStart.empty()) return false;
  std::string file;
  if (const auto* damage = dynamic_cast<const DamagedData*>(&error))
    file = damage->file();
  else
    file = files::FailedFile(error).string();
  return !file.empty() && program.toldAtStart.count(toldKey(file)) > 0;
}

CataloguesReadOnce::CataloguesReadOnce(Program& program) : program_(program) {
  if (program_.catalogues) return;
  own_ = std::make_unique<CreationCatalogues>();
  program_.catalogues = own_.get();
}

CataloguesReadOnce::~CataloguesReadOnce() {
  if (own_) program_.catalogues = nullptr;
}

CreationWatch::CreationWatch(Program& program)
    : program_(program), catalogues_(program) {
  // Each creation reports what it meets afresh.
  if (program_.creating++ == 0) program_.reportedDamage.clear();
}

CreationWatch::~CreationWatch() {
  if (--program_.creating != 0 || program_.pendingShutdown.empty()) return;
  program_.pendingShutdown.clear();
  CloseForMissingFile(program_);
}

} // namespace app
