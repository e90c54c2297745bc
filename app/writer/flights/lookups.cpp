// The flight lookups: what the flight grid shows (names as the flight editor lists them) turned
// into what the mission file needs (class names, loadout codes, regiment codes, skill digits).
#include <optional>

#include "app/common/catalogues.h"
#include "app/common/combinations.h"
#include "app/common/datafiles.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/writer/flights/plan.h"
#include "platform/files/textfile.h"

namespace app {

// Looks up the aircraft named in grid row r and fills both parts of the record. Anything thrown
// inside the trap becomes the returned fault in place of the record, so a caller gets either the
// whole record or a fault.
CreationOutcome<AirAndLoadRecord> mwGetAirAndLoad(const CreationContext& context, const MissionRequest& request,
                                                  int r) {
  AirAndLoadRecord rec;
  std::optional<CreationFault> fault;
  TrappedWith([&] {
    const GridCells& grid = request.frmMain.flxVXMB;
    const AircraftRecord f = AircraftNamed(context.readers, grid(r, kGridAircraft));
    // The units and loadouts of the record must be numbers, or the wing gets no weapons.
    f.redUnitNumber();
    f.blueUnitNumber();
    const int firstLoadout = f.firstLoadoutNumber();
    f.loadoutCount();
    const Combination kind = CombinationOf(f.name);
    const bool combination = kind != Combination::None;
    // A combination's second field is its record in the combination catalogue.
    const int comboRecord = combination ? f.combinationRecord() : 0;
    const std::string& name = f.name;
    const std::string wantedLoad = grid(r, kGridLoadout);

    if (combination) {
      // A combination record number of 0 or less leaves the class, role, plane and delay fields at
      // their defaults (empty texts, zero counts), while the loadout and flags below are still
      // set.
      if (comboRecord >= 1) {
        const CombinationRecord c = CombinationAt(context.readers, comboRecord);
        rec.Air = c.firstClass;
        rec.MxT = c.firstRole;
        rec.MxN = c.firstPlanesNumber();
        rec.Dly = c.firstDelayNumber();
        rec.Air2 = c.secondClass;
        rec.MxT2 = c.secondRole;
        rec.MxN2 = c.secondPlanesNumber();
        rec.Dly2 = c.secondDelayNumber();
      }

      const bool special = f.specialWeapons();
      const LoadoutRecord load = FindLoadout(context.readers, special, firstLoadout, wantedLoad);
      rec.Wep = load.code;
      // Without special weapons both wings carry the first wing's loadout code.
      rec.Wep2 = special ? load.secondCode : rec.Wep;

      // Each combination kind gives a pair of flags, the first for the flight's own row and the
      // second for its second part; for example an ace gives the ace and its wingmen.
      switch (kind) {
        case Combination::Ace: rec.Flag = kWingAce, rec.Flag2 = kWingAceWingmen; break;
        case Combination::Special: rec.Flag = kWingTug, rec.Flag2 = kWingTowedGlider; break;
        case Combination::Carrier: rec.Flag = kWingFlownCarrier, rec.Flag2 = kWingCarriedDrone; break;
        case Combination::Drone: rec.Flag = kWingDroneCarrier, rec.Flag2 = kWingFlownDrone; break;
        case Combination::Remote: rec.Flag = kWingMaster, rec.Flag2 = kWingSlave; break;
        case Combination::None: break;
      }
      // Leaves only the lambda, so the plain-aircraft values below are never written over a
      // combination's.
      return;
    }

    rec.Air = f.className;
    // The glider mark is tested first, so a name holding both marks counts as a glider; a name
    // with neither leaves Flag empty.
    if (IsInString("(Glider)", name))
      rec.Flag = kWingGlider;
    else if (IsInString("(Seaplane)", name))
      rec.Flag = kWingSeaplane;
    rec.Wep = FindLoadout(context.readers, false, firstLoadout, wantedLoad).code;
    rec.MxT = "";
    rec.MxN = 4;
    rec.Dly = 0;
    // A plain aircraft's second part holds the text "0" in its class, loadout, flag and role and
    // zero counts.
    rec.Air2 = rec.Wep2 = rec.Flag2 = rec.MxT2 = "0";
    rec.MxN2 = 0;
    rec.Dly2 = 0;
  }, [&](const std::exception& error) { fault = StepErrorFault("Error:  Main->mwGetAirAndLoad", error); });
  if (fault) return *fault;
  return rec;
}

CreationOutcome<std::string> mwGetRegiment(const CreationContext& context, const MissionRequest& request, int r) {
  std::string code;
  std::optional<CreationFault> fault;
  TrappedWith([&] {
    Catalogue<RegimentRecord> records(context.readers);
    const GridCells& grid = request.frmMain.flxVXMB;
    const bool red = grid.side(r) == Side::Red;
    const std::string& wanted = grid(r, kGridUnit);
    // The unit of that name, or the last one read when none has it.
    if (!records->has(0)) throw NoUnitListed(records->path());
    const RegimentRecord* f = nullptr;
    // If no record's name on that side matches, the loop runs to the last record and its wing code
    // is used.
    for (std::size_t i = 0; records->has(i); ++i) {
      f = &records->at(i);
      if (f->name(red) == wanted) break;
    }
    code = f->wingCode(red);
  }, [&](const std::exception& error) { fault = StepErrorFault("Error:  Main->mwGetRegiment", error); });
  if (fault) return *fault;
  return code;
}

// The match is exact and case-sensitive: "ace" or an empty text gives 0, the same as "Rookie".
std::int16_t SkillIndex(const std::string& skill) {
  if (skill == "Rookie") return 0;
  if (skill == "Average") return 1;
  if (skill == "Veteran") return 2;
  if (skill == "Ace") return 3;
  return 0;
}

} // namespace app
