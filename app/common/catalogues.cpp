// The typed readers of the catalogues that more than one window or writer reads.
#include "app/common/catalogues.h"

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

// ---- Aircraft

const FieldOrder<AircraftRecord>& AircraftRecord::Fields() {
  static const FieldOrder<AircraftRecord> fields = {
      &AircraftRecord::name,     &AircraftRecord::className,    &AircraftRecord::weapons, &AircraftRecord::redUnit,
      &AircraftRecord::blueUnit, &AircraftRecord::firstLoadout, &AircraftRecord::loadouts};
  return fields;
}

AircraftRecord AircraftNamed(const Program& program, const std::string& name) {
  AircraftReader in(program);
  AircraftRecord record;
  record.place.file = in.path();
  while (in.more()) {
    record = in.next();
    if (record.name == name) break;
  }
  return record;
}

std::optional<AircraftRecord> AircraftOfClass(const Program& program, const std::string& className) {
  AircraftReader in(program);
  while (in.more()) {
    AircraftRecord record = in.next();
    if (record.className == className) return record;
  }
  return std::nullopt;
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
  CombinationReader in(program);
  CombinationRecord record;
  record.place.file = in.path();
  for (int i = 1; i <= number; ++i) {
    if (!in.more())
      throw DamagedData(in.path(), i - 1, "", "the combination record " + std::to_string(number) + " is not there.");
    record = in.next();
  }
  return record;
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

} // namespace app
