// The typed readers of the catalogues that more than one window or writer reads.
#include "app/common/catalogues.h"

#include <algorithm>

#include "app/common/wholenumber.h"
#include "platform/error.h"

namespace app {

// wholeNumber's run-time error is turned into DamagedData naming this record's file, number and
// field along with the offending text; the value is narrowed to 16 bits.
std::int16_t RecordPlace::whole(const std::string& text, const std::string& field) const {
  try {
    return static_cast<std::int16_t>(wholeNumber(text));
  } catch (const platform::RuntimeError&) {
    throw DamagedData(file, record, field, "'" + text + "' is not a whole number.");
  }
}

namespace {

// The record of that number, counted from 1 (a record of no fields when the number is below
// 1); a catalogue that ends before it is damaged.
template <class Typed>
Typed recordAt(CatalogueRecords<Typed>& records, int number, const std::string& what) {
  // Reads every record up to `number`, so a short catalogue is caught here. Example: number 5 in a
  // three-record file fails at i = 4 and names record 3 with "record 5 is not there".
  for (int i = 1; i <= number; ++i)
    if (!records.has(static_cast<std::size_t>(i - 1)))
      throw DamagedData(records.path(), i - 1, "", "the " + what + " record " + std::to_string(number) + " is not there.");
  // For a number of 0 or below the loop does not run, and the result is an empty record that
  // carries only the file.
  if (number < 1) {
    Typed none;
    none.place.file = records.path();
    return none;
  }
  return records.at(static_cast<std::size_t>(number - 1));
}

} // namespace

// ---- Aircraft

const FieldOrder<AircraftRecord>& AircraftRecord::Fields() {
  // Members must follow the file's field order, because CatalogueReader::next assigns fields by
  // position.
  static const FieldOrder<AircraftRecord> fields = {
      &AircraftRecord::name,     &AircraftRecord::className,    &AircraftRecord::weapons, &AircraftRecord::redUnit,
      &AircraftRecord::blueUnit, &AircraftRecord::firstLoadout, &AircraftRecord::loadouts};
  return fields;
}

AircraftRecord AircraftNamed(const DataReaders& readers, const std::string& name) {
  Catalogue<AircraftRecord> records(readers);
  std::size_t i = 0;
  for (; records->has(i); ++i)
    if (records->at(i).name == name) return records->at(i);
  // When no name matches, i has reached the record count, so the last record is returned; with no
  // records at all, an empty record that carries only the file is returned.
  if (i > 0) return records->at(i - 1);
  AircraftRecord none;
  none.place.file = records->path();
  return none;
}

std::optional<AircraftRecord> AircraftOfClass(const DataReaders& readers, const std::string& className) {
  Catalogue<AircraftRecord> records(readers);
  for (std::size_t i = 0; records->has(i); ++i)
    if (records->at(i).className == className) return records->at(i);
  return std::nullopt;
}

AircraftRecord AircraftAt(const DataReaders& readers, int position) {
  AircraftRecord aircraft;
  // Uses its own reader rather than Catalogue, so it never uses a running span's records and
  // always rereads from the top.
  AircraftReader in(readers);
  // The records before it are only passed over.
  for (int record = 0; record <= position; ++record) {
    if (!in.more()) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    if (record < position)
      in.step();
    else
      aircraft = in.next();
  }
  return aircraft;
}

// ---- Combinations

const FieldOrder<CombinationRecord>& CombinationRecord::Fields() {
  static const FieldOrder<CombinationRecord> fields = {
      &CombinationRecord::firstClass,  &CombinationRecord::firstRole,  &CombinationRecord::firstPlanes,
      &CombinationRecord::firstDelay,  &CombinationRecord::secondClass, &CombinationRecord::secondRole,
      &CombinationRecord::secondPlanes, &CombinationRecord::secondDelay};
  return fields;
}

CombinationRecord CombinationAt(const DataReaders& readers, int number) {
  Catalogue<CombinationRecord> records(readers);
  return recordAt(*records, number, "combination");
}

// Numeric fields are written through the checked getters, so a field that is not a whole number
// raises DamagedData naming that field.
void WriteCombination(files::TextOutput& out, const CombinationRecord& record) {
  out.writeText(record.firstClass);
  out.writeText(record.firstRole);
  out.writeInteger(record.firstPlanesNumber());
  out.writeInteger(record.firstDelayNumber());
  out.writeText(record.secondClass);
  out.writeText(record.secondRole);
  out.writeInteger(record.secondPlanesNumber());
  out.writeInteger(record.secondDelayNumber());
  out.endRecord();
}

// ---- Loadouts

const FieldOrder<LoadoutRecord>& LoadoutRecord::Fields() {
  static const FieldOrder<LoadoutRecord> fields = {&LoadoutRecord::name, &LoadoutRecord::code};
  return fields;
}

const FieldOrder<SpecialLoadoutRecord>& SpecialLoadoutRecord::Fields() {
  static const FieldOrder<SpecialLoadoutRecord> fields = {&SpecialLoadoutRecord::name, &SpecialLoadoutRecord::code,
                                                          &SpecialLoadoutRecord::secondCode};
  return fields;
}

namespace {

template <class Typed>
void readLoadouts(const DataReaders& readers, int first, int count, const std::function<bool(const LoadoutRecord&)>& each) {
  // Both paths skip `first - 1` records and then hand out `count` records; without a span they are
  // streamed, and with one they come from the span's shared records.
  if (!readers.catalogues) {
    // No span keeps the records: they are read on the way and those before the aircraft's
    // passed over, none kept.
    CatalogueReader<Typed> in(readers);
    auto more = [&] {
      if (!in.more()) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    };
    // Example: first 5 and count 3 step over records 1 to 4 and hand out records 5, 6 and 7; first
    // of 1 or less skips nothing, and count of 0 or less hands out nothing.
    for (int record = 1; record <= first - 1; ++record) {
      more();
      in.step();
    }
    for (int record = 1; record <= count; ++record) {
      more();
      // A false answer from `each` stops reading at once, with no error.
      if (!each(in.next())) return;
    }
    return;
  }
  Catalogue<Typed> records(readers);
  std::size_t i = 0;
  // Advances the shared index and raises the past-end error (errPastEndOfFile) when the catalogue
  // runs out; the returned reference stays valid because the records sit in a deque.
  auto next = [&]() -> const Typed& {
    if (!records->has(i)) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    return records->at(i++);
  };
  for (int record = 1; record <= first - 1; ++record) next();
  for (int record = 1; record <= count; ++record)
    if (!each(next())) return;
}

template <class Typed>
LoadoutRecord findLoadout(const DataReaders& readers, int first, const std::string& wanted) {
  Catalogue<Typed> records(readers);
  LoadoutRecord last = recordAt(*records, first, "loadout");
  // The scan starts at 0-based index `first`, the record after the one recordAt returned. Example:
  // first 3 with the wanted name in record 5 reads records 3, 4 and 5, then stops; when nothing
  // matches, the catalogue's last record is returned.
  for (auto i = static_cast<std::size_t>(std::max(first, 0)); last.name != wanted && records->has(i); ++i)
    last = records->at(i);
  return last;
}

} // namespace

void ReadLoadouts(const DataReaders& readers, const AircraftRecord& aircraft,
                  const std::function<bool(const LoadoutRecord&)>& each) {
  // Both numbers come from the aircraft's checked fields, so a damaged field raises DamagedData
  // before any loadout is read.
  const int first = aircraft.firstLoadoutNumber(), count = aircraft.loadoutCount();
  if (aircraft.specialWeapons())
    readLoadouts<SpecialLoadoutRecord>(readers, first, count, each);
  else
    readLoadouts<LoadoutRecord>(readers, first, count, each);
}

LoadoutRecord FindLoadout(const DataReaders& readers, bool special, int first, const std::string& wanted) {
  return special ? findLoadout<SpecialLoadoutRecord>(readers, first, wanted)
                 : findLoadout<LoadoutRecord>(readers, first, wanted);
}

// ---- Regiments

const FieldOrder<RegimentRecord>& RegimentRecord::Fields() {
  static const FieldOrder<RegimentRecord> fields = {&RegimentRecord::redName,  &RegimentRecord::redCode,
                                                    &RegimentRecord::blueName, &RegimentRecord::blueCode,
                                                    &RegimentRecord::redCountry, &RegimentRecord::blueCountry};
  return fields;
}

bool IsWingCode(std::string_view code) {
  for (const char c : code) {
    // Compares against explicit ASCII ranges, so the locale plays no part; an empty code passes
    // because the loop never runs.
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '-' && c != '(' && c != ')') return false;
  }
  return true;
}

const std::string& RegimentRecord::wingCode(bool red) const {
  const std::string& wing = code(red);
  // The side chooses which field the error names.
  if (!IsWingCode(wing))
    throw DamagedData(place.file, place.record, red ? "red code" : "blue code",
                      "'" + wing + "' cannot begin a wing's name: the game reads only the letters and digits of "
                                   "plain ASCII, '_', '-', '(' and ')' in one.");
  return wing;
}

// Record 0 and no field: the error concerns the catalogue as a whole, not one record.
DamagedData NoUnitListed(const std::string& file) { return DamagedData(file, 0, "", "it lists no unit."); }

// ---- Country lists

std::string CountryListFile(const DataReaders& readers, bool red) {
  return readers.gDataFolder + (red ? "fd_countryred.ini" : "fd_countryblue.ini");
}

// ---- Dogfight names

std::string DogfightNamesFile(const DataReaders& readers, bool aiAllowed) {
  return readers.gDataFolder + (aiAllowed ? "fd_DogfightNames.ini" : "fd_DogfightNamesFly.ini");
}

} // namespace app
