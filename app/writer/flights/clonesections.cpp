// Clone flight sections: each clone a copy of its seed's wing beside it in the air, with its
// own name, place, start time in its wave and, where asked, its own skill or aircraft.
#include <cctype>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/cloneplaces.h"
#include "app/common/combinations.h"
#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/clones.h"
#include "app/writer/flights/waypoints.h"
#include "app/writer/flights/wings.h"
#include "platform/error.h"

namespace app {

namespace {

constexpr int kDivisionByZero = 11;
constexpr const char* kRandomPlaneBox = "Error: Main->cloneRandomPlane";

// A value kept as a 32-bit whole number; beyond that range an overflow.
long long fit32(long long value) {
  if (value < INT32_MIN || value > INT32_MAX)
    throw platform::RuntimeError(platform::errOverflow, std::to_string(value) + " is beyond the 32-bit range");
  return value;
}

long long whole32(const std::string& text) {
  const std::optional<long long> value = RoundedWhole(text);
  if (!value) throw platform::RuntimeError(platform::errTypeMismatch, "'" + text + "' is not a whole number");
  return fit32(*value);
}

std::string text32(long long value) { return std::to_string(fit32(value)); }

// A random entry of the list that fits, drawn again while it does not; after kCloneRedraws
// draws the first entry that fits. -1 when none does.
template <class Fits>
int drawFitting(const CreationContext& context, const std::vector<std::string>& list, Fits fits) {
  const int count = static_cast<int>(list.size());
  if (count == 0) return -1;
  for (int draw = 0; draw < kCloneRedraws; ++draw) {
    const int index = context.randomIndex(count, 0, 0);
    if (index >= 0 && index < count && fits(list[index])) return index;
  }
  for (int index = 0; index < count; ++index)
    if (fits(list[index])) return index;
  return -1;
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Where the flight editor's aircraft list would put a name: the first entry of that text, or of
// that text regardless of case; -1 when none has it.
int listedAt(const std::vector<std::string>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  const std::string wanted = lowered(name);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (lowered(list[i]) == wanted) return static_cast<int>(i);
  return -1;
}

bool loadedLoadout(const std::string& loadout) {
  return loadout != "Empty (No Ammo)" && !IsInString("Empty+", loadout) && !IsInString("+Empty", loadout);
}

// The aircraft an ace's clones fly: its wingmen's, from the ace's combination record. An ace the
// file does not hold, or one without a wingmen's class, flies its own.
std::string wingmenClass(const CreationContext& context, const std::string& ace) {
  Catalogue<CombinationRecord> records(context.readers);
  for (std::size_t i = 0; records->has(i); ++i) {
    const CombinationRecord& record = records->at(i);
    if (record.firstClass == ace) return record.secondClass.empty() ? ace : record.secondClass;
  }
  return ace;
}

// The slot key of a clone flying a random aircraft: a seaplane flies by the sea keys of its
// side, a land aircraft by the plain ones.
std::string keyForKind(const std::string& key, const std::string& kind) {
  static const std::pair<const char*, const char*> kSea[] = {
      {"RedRed", "RedSeaRed"}, {"RedBlue", "RedSeaBlue"}, {"BlueBlue", "BlueSeaBlue"}, {"BlueRed", "BlueSeaRed"}};
  std::string result = key;
  for (auto [plain, sea] : kSea) {
    const std::string from = kind == "Seaplane" ? plain : sea;
    const std::string to = kind == "Seaplane" ? sea : plain;
    if (IsInString(from, key)) result = ReplaceAll(result, from, to);
  }
  return result;
}

// The clones of one seed row, written one after the other with the row's wave counters.
class SeedRow {
public:
  SeedRow(const CreationContext& context, const MissionRequest& request, FlightPlan& plan, files::TextOutput& file,
          RouteContext& route, int row, CreationProducts& produced)
      : context_(context), request_(request), plan_(plan), file_(file), route_(route), produced_(produced), row_(row),
        gridRow_(GridRowOfPlanRow(row)),
        flight_(FlightOfPlanRow(row)), flag_(plan.Cell(row, kTrakFlag)), start_(plan.Cell(row, kTrakStart)) {
    const std::string what = " of " + PlanRowWords(row);
    clones_ = PlanWhole(plan.Cell(row, kTrakAdd), "The clone flights" + what);
    perWave_ = PlanWhole(clone(kClonePerWave), "The flights per wave" + what);
    waveSkill_ = clone(kCloneWaveSkill);
    skill_ = PlanWhole(plan.Cell(row, kTrakS), "The skill" + what);
    side_ = IsPlayerSideRow(row) == request.frmMain.optRed ? 1 : 2;
  }

  void write() {
    // A row without its seed file fails before its first clone, one with fewer names at the
    // first clone without one.
    context_.reads->lines(SeedCloneFile(context_, row_)).check();
    for (int j = 1; j <= clones_; ++j) {
      const std::string name = CloneName(context_, row_, j);
      const CloneOffsets at = GetCloneValues(context_, clone(kCloneX), clone(kCloneY), clone(kCloneH1),
                                             clone(kCloneH2), std::to_string(j));
      CloneWay way{j, name, whole32(at.dx), whole32(at.dy), static_cast<long>(whole32(at.dz)),
                   plan_.Cell(row_, kTrakTypeOfFlight), false};

      std::string className = plan_.Cell(row_, kTrakAir);
      std::string weapons = plan_.Cell(row_, kTrakWep);
      AirAndLoadRecord random;
      if (clone(kCloneRandom) == "1") random = cloneRandomPlane(context_, request_, side_);
      // A random choice that found no class or loadout leaves the clone its seed's aircraft.
      if (!random.Air.empty() && !random.Wep.empty()) {
        way.randomAircraft = true;
        className = random.Air;
        weapons = random.Wep;
        way.key = keyForKind(way.key, random.Flag);
      } else if (flag_ == kWingAce) {
        className = wingmenClass(context_, className);
      }

      writeWing(j, name, className, weapons);
      mwWriteWaypoints(context_, request_, plan_, file_, row_, route_, &way);
    }
  }

private:
  const std::string& clone(int col) const { return request_.frmMain.flx2(gridRow_, col); }

  void writeWing(int j, const std::string& name, const std::string& className, const std::string& weapons) {
    const std::string planesText = plan_.Cell(row_, kTrakN);
    const int planes = PlanWhole(planesText, "The number of planes of " + PlanRowWords(row_));
    WriteLine(file_, "[" + name + "]");
    WriteLine(file_, "  Planes " + planesText);
    WriteAIAndParachute(request_, file_, gridRow_);
    if (PerPlaneSkills(request_, gridRow_, planes, plan_.Cell(row_, kTrakS)))
      WritePlaneSkills(context_, request_, file_, gridRow_, planes);
    else
      WriteLine(file_, "  Skill " + waveSkill());
    // The seed's chosen skins belong to its aircraft; a clone of another aircraft keeps the
    // game's own.
    WriteSkins(context_, request_, file_, gridRow_, planes, className, className == plan_.Cell(row_, kTrakAir),
               produced_);
    WriteNoseArt(context_, request_, file_, gridRow_, planes);
    WritePilots(context_, request_, file_, gridRow_, planes);
    WriteMarkings(request_, file_, gridRow_, planes);
    WriteLine(file_, "  Class air." + className);
    WriteLine(file_, "  Fuel " + plan_.Cell(row_, kTrakGas));
    WriteLine(file_, "  weapons " + weapons);
    WriteLine(file_, "  StartTime " + std::to_string(startTime(j)));
  }

  // The skill of the next clone: the seed's, a random one, or rising by one with every so many
  // waves so that the last waves fly with the best skill.
  std::string waveSkill() {
    if (waveSkill_ == "2") {
      const int skills = static_cast<int>(request_.frmFlight.cmbSkill.List.size());
      return std::to_string(context_.randomIndex(skills, 0, 3));
    }
    if (waveSkill_ != "1") return plan_.Cell(row_, kTrakS);
    const int f = perWave_;
    if (f == 0 || 4 - skill_ == 0) throw platform::RuntimeError(kDivisionByZero, "Division by zero");
    long waves = (clones_ + 1L) / f;
    if (waves == 0) waves = 1;
    long step = ((clones_ + 1L) % f + waves) / (4 - skill_);
    if (step == 0) step = 1;
    c1_ = f == 1 ? 1 : c1_ + 1;
    const int written = skill_ + inc_;
    if (c1_ == f) {
      c1_ = 0;
      if (++c2_ == step) {
        c2_ = 0;
        ++inc_;
        if (skill_ + inc_ > 3) inc_ = 3 - skill_;
      }
    }
    return std::to_string(written);
  }

  // The start time of clone j: its seed's, and in a wave mode the wave's delay on top, the seed
  // and the first flights-per-wave minus one clones forming the first wave.
  long long startTime(int j) {
    if (!IsWaveMode(start_))
      return PlanWhole(plan_.Cell(row_, kTrakDly), "The start delay of " + PlanRowWords(row_));
    const std::string what = " of " + PlanRowWords(row_);
    long long waveStep = PlanWhole(clone(kCloneWaveMinutes), "The minutes between waves" + what);
    if (clone(kCloneWaveAdd) != "0") waveStep *= flight_;
    long long wave;
    if (perWave_ == 1) {
      wave = waveStep * j;
    } else if (j <= perWave_ - 1) {
      wave = 0;
    } else if (w1_ <= perWave_) {
      wave = waveStep * w2_;
      ++w1_;
    } else {
      ++w2_;
      wave = waveStep * w2_;
      w1_ = 2;
    }
    // Gliders start with their tug unless they stand on the field themselves at the start; the
    // second wings of remotes and drones start with their first.
    int delayRow = row_;
    if (flag_ == kWingTowedGlider) {
      const bool onField = RouteTakesOff(request_, plan_, row_) && plan_.Cell(row_, kTrakDly) == "0" && wave == 0;
      if (!onField) delayRow = row_ - FlightPlan::kSecondPartOffset;
    } else if (IsCarriedWing(flag_) || flag_ == kWingSlave) {
      delayRow = row_ - FlightPlan::kSecondPartOffset;
    }
    return PlanWhole(plan_.Cell(delayRow, kTrakDly), "The start delay of " + PlanRowWords(delayRow)) + wave;
  }

  const CreationContext& context_;
  const MissionRequest& request_;
  FlightPlan& plan_;
  files::TextOutput& file_;
  RouteContext& route_;
  CreationProducts& produced_;
  const int row_;
  const int gridRow_;
  const int flight_;
  const std::string flag_;
  const std::string start_;
  int clones_ = 0;
  int perWave_ = 0;
  std::string waveSkill_;
  int skill_ = 0;
  int side_ = 1;
  // Wave skill counters: flights in the wave, waves at this skill, skill added.
  int c1_ = 1, c2_ = 0, inc_ = 0;
  // Wave delay counters: clones in the wave, the wave.
  long long w1_ = 1, w2_ = 1;
};

} // namespace

CloneOffsets GetCloneValues(const CreationContext& context, const std::string& x, const std::string& y,
                            const std::string& h1, const std::string& h2, const std::string& n) {
  CloneOffsets offsets;
  Trapped(context, "Error: Module1->GetCloneValues", [&] {
    const long long stepX = whole32(x), stepY = whole32(y), height1 = whole32(h1), height2 = whole32(h2);
    const long long clone = whole32(n);
    if (clone <= 0) {
      offsets = {"0", "0", "0"};
      return;
    }
    const CloneOffset at = CloneRingOffset(clone, stepX, stepY, height1, height2);
    offsets = {text32(at.x), text32(at.y), text32(at.height)};
  });
  return offsets;
}

AirAndLoadRecord cloneRandomPlane(const CreationContext& context, const MissionRequest& request, int side,
                                  CloneAircraftChoice* chosen) {
  // The clone flies an aircraft of the current rule set for its side.
  AirAndLoadRecord record;
  const std::vector<std::string>& offered = request.frmDB1.cmbResults(side);
  int drawnAt = -1;
  const bool drawn = Trapped(context, kRandomPlaneBox, [&] {
    drawnAt = drawFitting(context, offered,
                          [](const std::string& aircraft) { return !IsCombinationAircraft(aircraft); });
    if (drawnAt < 0) throw platform::RuntimeError(platform::errInvalidCall, "no aircraft left to choose");
  });
  if (!drawn) return record;

  // From here on a step that fails is passed over, and what was found is returned. The aircraft
  // is the flight editor's entry of that name, or of its flyable form; without either, the
  // editor's own choice. Its loadouts are those the editor lists for it.
  const ListItems& editor = request.frmFlight.cmbAircraft;
  const std::string& name = offered[drawnAt];
  int position = listedAt(editor.List, name);
  if (position < 0) position = listedAt(editor.List, FlyableName(name));
  const std::string aircraft = position >= 0 ? editor.List[position] : editor.Text;
  if (position < 0) position = editor.ListIndex;
  const std::string kind = IsInString("(Seaplane)", aircraft) ? "Seaplane" : "Normal";
  if (chosen) chosen->aircraft = aircraft;

  std::vector<std::string> loadouts;
  SkipOnError([&] {
    ReadLoadouts(context.readers, AircraftAt(context.readers, position), [&](const LoadoutRecord& loadout) {
      loadouts.push_back(loadout.name);
      return true;
    });
  });
  const int loadout = drawFitting(context, loadouts, loadedLoadout);
  if (loadout < 0) {
    context.faults->add(TextFault(kRandomPlaneBox));
    return record;
  }
  if (chosen) chosen->loadout = loadouts[loadout];

  // The aircraft's record; the catalogue's last one when it does not hold the aircraft.
  AircraftRecord catalogued;
  SkipOnError([&] { catalogued = AircraftNamed(context.readers, aircraft); });
  std::string code;
  SkipOnError([&] {
    code = FindLoadout(context.readers, false, RoundedWhole(catalogued.firstLoadout).value_or(0),
                       loadouts[loadout]).code;
  });
  record.Air = catalogued.className;
  record.Wep = code;
  record.Flag = kind;
  return record;
}

CreationStep mwWriteCloneFlights(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                                 files::TextOutput& file, RouteContext& route, CreationProducts& produced) {
  // A name search that met a damaged data file left fewer names than clones; its box was the one.
  if (context.faults->holdsFailure()) return StoppedByGathered("the clone flights");
  return FileStep(kFileRead, "Main->mwWriteCloneFlights", [&] {
    for (int row = 1; row <= FlightPlan::kWingRows; ++row) {
      const std::string count = plan.Cell(row, kTrakAdd);
      if (count.empty() || count == "0") continue;
      SeedRow(context, request, plan, file, route, row, produced).write();
    }
  });
}

} // namespace app
