#pragma once
// The catalogues of the data folder that more than one window or writer reads: the aircraft, the
// combinations of two aircraft, the regiments and the side's country lists. Each is read through
// one typed reader here, which names its file once and checks every record as the record reader
// does; a damaged record is named with the file and its number.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "app/common/datafiles.h"
#include "app/common/datareaders.h"

namespace app {

// Where a record was read: its catalogue and its number, counted from 1 (0: none was read).
// Whole-number fields are kept as read and checked where they are used, so a damaged number
// troubles only the readers that need it, and its box names the file, the record and the field.
struct RecordPlace {
  std::string file;
  int record = 0;
  std::int16_t whole(const std::string& text, const std::string& field) const;
};

// A typed record's text fields in the order of the file's fields.
template <class Typed>
using FieldOrder = std::vector<std::string Typed::*>;

// A catalogue of typed records (each with its file kFile, its fields Fields() and its place)
// read a record at a time, from the top.
template <class Typed>
class CatalogueReader {
public:
  // Error 53 when the file is missing.
  explicit CatalogueReader(const DataReaders& readers)
      : in_(readers.gDataFolder + Typed::kFile, static_cast<int>(Typed::Fields().size())) {}
  // Reads on in a copy of the catalogue (one being rewritten) of which `recordsBefore` records
  // were read already.
  CatalogueReader(const DataReaders& readers, files::TextInput& copy, int recordsBefore)
      : in_(readers.gDataFolder + Typed::kFile, copy, recordsBefore) {}
  bool more() const { return in_.more(); }
  Typed next() {
    const FieldOrder<Typed>& fields = Typed::Fields();
    const RecordFields& read = in_.nextFields(static_cast<int>(fields.size()));
    Typed record;
    record.place = {in_.path(), in_.record()};
    for (std::size_t i = 0; i < fields.size(); ++i) record.*fields[i] = read[i];
    return record;
  }
  // Reads the next record, checked as next() checks it, without building it: a reader that
  // passes over many records looks at their fields with field().
  void step() { read_ = &in_.nextFields(static_cast<int>(Typed::Fields().size())); }
  // A field of the record step() read last, as a view into the file's text, valid until the
  // next read.
  std::string_view field(std::string Typed::*member) const {
    const FieldOrder<Typed>& fields = Typed::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (fields[i] == member) return (*read_)[i];
    return {};
  }
  // The number of the record read last, counted from 1.
  int record() const { return in_.record(); }
  const std::string& path() const { return in_.path(); }

private:
  RecordReader in_;
  const RecordFields* read_ = nullptr;
};

template <class Typed>
std::string CatalogueFile(const DataReaders& readers) {
  return readers.gDataFolder + Typed::kFile;
}

// The records of a catalogue read from the top once, each when a lookup first reaches it: a
// lookup that stops before a damaged record is not troubled by it, and every lookup that reaches
// it fails as reading the file afresh would.
template <class Typed>
class CatalogueRecords {
public:
  // Error 53 when the file is missing.
  explicit CatalogueRecords(const DataReaders& readers) : in_(readers) {}
  // Whether record i (counted from 0) is there: read up to it.
  bool has(std::size_t i) {
    while (records_.size() <= i) {
      if (failure_) std::rethrow_exception(failure_);
      if (!in_.more()) return false;
      try {
        records_.push_back(in_.next());
      } catch (...) {
        failure_ = std::current_exception();
        throw;
      }
    }
    return true;
  }
  // A record that has(i) found; it stays where it is while more are read.
  const Typed& at(std::size_t i) const { return records_[i]; }
  const std::string& path() const { return in_.path(); }

private:
  CatalogueReader<Typed> in_;
  std::deque<Typed> records_;
  std::exception_ptr failure_;
};

// ---- The aircraft catalogue: one record an aircraft of the flight editor's list.
struct AircraftRecord {
  static constexpr const char* kFile = "fd_Aircraft.ini";
  static const FieldOrder<AircraftRecord>& Fields();

  RecordPlace place;
  std::string name;           // as the lists show it, with its marks ("(F) ", "(Ace)")
  std::string className;      // the game's class; a combination's record in the combination catalogue
  std::string weapons;        // "special": the loadouts are in the special weapons catalogue
  std::string redUnit;        // the default unit of each side's list, counted from 1
  std::string blueUnit;
  std::string firstLoadout;   // the first loadout record, counted from 1
  std::string loadouts;       // how many loadout records follow from it

  bool specialWeapons() const { return weapons == "special"; }
  std::int16_t redUnitNumber() const { return place.whole(redUnit, "red unit"); }
  std::int16_t blueUnitNumber() const { return place.whole(blueUnit, "blue unit"); }
  std::int16_t firstLoadoutNumber() const { return place.whole(firstLoadout, "first loadout"); }
  std::int16_t loadoutCount() const { return place.whole(loadouts, "loadouts"); }
  std::int16_t combinationRecord() const { return place.whole(className, "combination record"); }
};
using AircraftReader = CatalogueReader<AircraftRecord>;

// The first record of that display name; the catalogue's last one when none has it (an empty
// record when the catalogue holds none), so a lookup goes on with what it read last.
AircraftRecord AircraftNamed(const DataReaders& readers, const std::string& name);
// The first record of that class, if any.
std::optional<AircraftRecord> AircraftOfClass(const DataReaders& readers, const std::string& className);
// The record at a position of the flight editor's aircraft list (0-based, the catalogue's
// order), read afresh; an empty record for a position below 0, and past the catalogue's end a
// run-time error (error 62).
AircraftRecord AircraftAt(const DataReaders& readers, int position);

// ---- The combination catalogue: the two aircraft of a combined aircraft ("(Ace)", "(Special)",
// ...), each with its role, its planes and its delay.
struct CombinationRecord {
  static constexpr const char* kFile = "fd_ComboAircraft.ini";
  static const FieldOrder<CombinationRecord>& Fields();

  RecordPlace place;
  std::string firstClass;
  std::string firstRole;      // "Ace", "Tug", ...
  std::string firstPlanes;
  std::string firstDelay;
  std::string secondClass;
  std::string secondRole;     // "Wingmen", "Glider", ...
  std::string secondPlanes;
  std::string secondDelay;    // minutes after the first part

  std::int16_t firstPlanesNumber() const { return place.whole(firstPlanes, "planes of the first part"); }
  std::int16_t firstDelayNumber() const { return place.whole(firstDelay, "delay of the first part"); }
  std::int16_t secondPlanesNumber() const { return place.whole(secondPlanes, "planes of the second part"); }
  std::int16_t secondDelayNumber() const { return place.whole(secondDelay, "delay of the second part"); }
};
using CombinationReader = CatalogueReader<CombinationRecord>;

// The combination record of that number; a catalogue that ends before it is damaged.
CombinationRecord CombinationAt(const DataReaders& readers, int number);
// Writes a record as the catalogue holds it: texts quoted, numbers as numbers.
void WriteCombination(files::TextOutput& out, const CombinationRecord& record);

// ---- The loadout catalogues: the loadouts of the plain aircraft, a code each, and those of the
// special ones, a code for each of the two parts. An aircraft's loadouts are a run of records.
struct LoadoutRecord {
  static constexpr const char* kFile = "fd_Weapons.ini";
  static const FieldOrder<LoadoutRecord>& Fields();

  RecordPlace place;
  std::string name;           // as the flight editor lists it
  std::string code;           // as the mission names it
  std::string secondCode;     // the second part's, in the special catalogue only
};
struct SpecialLoadoutRecord : LoadoutRecord {
  static constexpr const char* kFile = "fd_SpecialWeapons.ini";
  static const FieldOrder<SpecialLoadoutRecord>& Fields();
};

// The loadouts of an aircraft, in file order, each handed out as it is read until `each` says
// no more; a catalogue that ends before them is past its end (error 62).
void ReadLoadouts(const DataReaders& readers, const AircraftRecord& aircraft,
                  const std::function<bool(const LoadoutRecord&)>& each);
// Reads the loadout catalogue from its top: `first` records, then on until the record named
// `wanted` when the last one read is not it. The last record read is the answer; a catalogue
// that ends before `first` is damaged.
LoadoutRecord FindLoadout(const DataReaders& readers, bool special, int first, const std::string& wanted);

// ---- The regiment catalogue: a red and a blue unit a record. Each side's list ends at the
// record whose unit is "0"; the records after it are reached only by the unit lookups.
struct RegimentRecord {
  static constexpr const char* kFile = "fd_Regiments.ini";
  static const FieldOrder<RegimentRecord>& Fields();

  RecordPlace place;
  std::string redName;        // "[Ru] 16th Guards IAP VVS"
  std::string redCode;        // "16GvIAP"
  std::string blueName;
  std::string blueCode;
  std::string redCountry;     // "ru"
  std::string blueCountry;

  const std::string& name(bool red) const { return red ? redName : blueName; }
  const std::string& code(bool red) const { return red ? redCode : blueCode; }
  // The side's code as a wing's name begins with it; a code that the game cannot read there is
  // damaged, named with its record and field.
  const std::string& wingCode(bool red) const;
};
// Whether a unit's code can begin a wing's name, as the game's own codes do: letters and digits
// of plain ASCII, "_", "-", "(" and ")".
bool IsWingCode(std::string_view code);
using RegimentReader = CatalogueReader<RegimentRecord>;

// The unit that ends a side's list.
inline constexpr const char* kEndOfUnits = "0";
// A regiment catalogue that holds no record names no unit for any flight: damaged, not a
// catalogue to count or look up in.
DamagedData NoUnitListed(const std::string& file);

// ---- The records read once for a span of lookups

// The catalogues a creation or the manager looks up again and again, each read once for it (see
// CataloguesReadOnce). Nothing changes a catalogue meanwhile, so what was read stays what the file
// holds.
class CreationCatalogues {
public:
  template <class Typed>
  CatalogueRecords<Typed>& of(const DataReaders& readers) {
    auto& records = std::get<std::unique_ptr<CatalogueRecords<Typed>>>(read_);
    if (!records) records = std::make_unique<CatalogueRecords<Typed>>(readers);
    return *records;
  }

private:
  std::tuple<std::unique_ptr<CatalogueRecords<AircraftRecord>>,
             std::unique_ptr<CatalogueRecords<CombinationRecord>>,
             std::unique_ptr<CatalogueRecords<LoadoutRecord>>,
             std::unique_ptr<CatalogueRecords<SpecialLoadoutRecord>>,
             std::unique_ptr<CatalogueRecords<RegimentRecord>>>
      read_;
};

// A catalogue's records for a lookup: the running span's, or else read afresh for it.
template <class Typed>
class Catalogue {
public:
  explicit Catalogue(const DataReaders& readers)
      : own_(readers.catalogues ? nullptr : std::make_unique<CatalogueRecords<Typed>>(readers)),
        records_(own_ ? *own_ : readers.catalogues->of<Typed>(readers)) {}
  CatalogueRecords<Typed>& operator*() const { return records_; }
  CatalogueRecords<Typed>* operator->() const { return &records_; }

private:
  std::unique_ptr<CatalogueRecords<Typed>> own_;
  CatalogueRecords<Typed>& records_;
};

// ---- The country lists of the flight editor: one a side, a country a line.
std::string CountryListFile(const DataReaders& readers, bool red);

// ---- The dogfight names of the aircraft (the game's names of their entries), a line for each
// record of the aircraft catalogue: one list for arenas with AI flights, one for those without.
std::string DogfightNamesFile(const DataReaders& readers, bool aiAllowed);

} // namespace app
