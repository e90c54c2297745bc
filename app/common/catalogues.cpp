// The typed readers of the catalogues that more than one window or writer reads.
#include "app/common/catalogues.h"

#include <algorithm>

#include "app/common/wholenumber.h"
#include "platform/error.h"

namespace app {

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
  for (int i = 1; i <= number; ++i)
    if (!records.has(static_cast<std::size_t>(i - 1)))
      throw DamagedData(records.path(), i - 1, "", "the " + what + " record " + std::to_string(number) + " is not there.");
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
  static const FieldOrder<AircraftRecord> fields = {
      &AircraftRecord::name,     &AircraftRecord::className,    &AircraftRecord::weapons, &AircraftRecord::redUnit,
      &AircraftRecord::blueUnit, &AircraftRecord::firstLoadout, &AircraftRecord::loadouts};
  return fields;
}

AircraftRecord AircraftNamed(const Program& program, const std::string& name) {
  Catalogue<AircraftRecord> records(program);
  std::size_t i = 0;
  for (; records->has(i); ++i)
    if (records->at(i).name == name) return records->at(i);
  if (i > 0) return records->at(i - 1);
  AircraftRecord none;
  none.place.file = records->path();
  return none;
}

std::optional<AircraftRecord> AircraftOfClass(const Program& program, const std::string& className) {
  Catalogue<AircraftRecord> records(program);
  for (std::size_t i = 0; records->has(i); ++i)
    if (records->at(i).className == className) return records->at(i);
  return std::nullopt;
}

AircraftRecord AircraftAt(const Program& program, int position) {
  AircraftRecord aircraft;
  AircraftReader in(program);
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

CombinationRecord CombinationAt(const Program& program, int number) {
  Catalogue<CombinationRecord> records(program);
  return recordAt(*records, number, "combination");
}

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
void readLoadouts(const Program& program, int first, int count, const std::function<bool(const LoadoutRecord&)>& each) {
  if (!program.catalogues) {
    // No span keeps the records: they are read on the way and those before the aircraft's
    // passed over, none kept.
    CatalogueReader<Typed> in(program);
    auto more = [&] {
      if (!in.more()) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    };
    for (int record = 1; record <= first - 1; ++record) {
      more();
      in.step();
    }
    for (int record = 1; record <= count; ++record) {
      more();
      if (!each(in.next())) return;
    }
    return;
  }
  Catalogue<Typed> records(program);
  std::size_t i = 0;
  auto next = [&]() -> const Typed& {
    if (!records->has(i)) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    return records->at(i++);
  };
  for (int record = 1; record <= first - 1; ++record) next();
  for (int record = 1; record <= count; ++record)
    if (!each(next())) return;
}

template <class Typed>
LoadoutRecord findLoadout(const Program& program, int first, const std::string& wanted) {
  Catalogue<Typed> records(program);
  LoadoutRecord last = recordAt(*records, first, "loadout");
  for (auto i = static_cast<std::size_t>(std::max(first, 0)); last.name != wanted && records->has(i); ++i)
    last = records->at(i);
  return last;
}

} // namespace

void ReadLoadouts(const Program& program, const AircraftRecord& aircraft,
                  const std::function<bool(const LoadoutRecord&)>& each) {
  const int first = aircraft.firstLoadoutNumber(), count = aircraft.loadoutCount();
  if (aircraft.specialWeapons())
    readLoadouts<SpecialLoadoutRecord>(program, first, count, each);
  else
    readLoadouts<LoadoutRecord>(program, first, count, each);
}

LoadoutRecord FindLoadout(const Program& program, bool special, int first, const std::string& wanted) {
  return special ? findLoadout<SpecialLoadoutRecord>(program, first, wanted)
                 : findLoadout<LoadoutRecord>(program, first, wanted);
}

// ---- Regiments

const FieldOrder<RegimentRecord>& RegimentRecord::Fields() {
  static const FieldOrder<RegimentRecord> fields = {&RegimentRecord::redName,  &RegimentRecord::redCode,
                                                    &RegimentRecord::blueName, &RegimentRecord::blueCode,
                                                    &RegimentRecord::redCountry, &RegimentRecord::blueCountry};
  return fields;
}

// ---- Country lists

std::string CountryListFile(const Program& program, bool red) {
  return program.gDataFolder + (red ? "fd_countryred.ini" : "fd_countryblue.ini");
}

// ---- Dogfight names

std::string DogfightNamesFile(const Program& program, bool aiAllowed) {
  return program.gDataFolder + (aiAllowed ? "fd_DogfightNames.ini" : "fd_DogfightNamesFly.ini");
}

} // namespace app
