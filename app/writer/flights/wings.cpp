// Wing sections: what the game needs to know of each wing before its route.
#include "app/writer/flights/wings.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/common/catalogues.h"
#include "app/common/filehelpers.h"
#include "app/common/skins.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/plan.h"
#include "app/writer/flights/waypoints.h"
#include "platform/error.h"

namespace app {

namespace {

// A cell of the advanced grid: the flight's per-plane settings.
const std::string& adv(const MissionRequest& request, int gridRow, int col) { return request.frmMain.flx3(gridRow, col); }

// Aircraft k+1 of a wing of that many planes; the first is always written.
bool exists(int k, int planes) { return k == 0 || planes >= k + 1; }

// A chosen picture; "Default" (and an empty cell) leaves the game's own.
bool chosen(const std::string& cell) { return !cell.empty() && cell != "Default"; }

// "  key" + k + " " + picture + ".bmp" for every aircraft: a random pick from the list, where
// the first entry ("Default") writes nothing, or the picture the aircraft's cell names.
void writePictures(const CreationContext& context, const MissionRequest& request, files::TextOutput& file,
                   const std::string& key, int gridRow, int planes, bool random, const std::vector<std::string>& list,
                   int (*column)(int)) {
  // Each of up to four aircraft gets a line of its own. Example: with key "pilot", k 1 and picture
  // "X", the line is "  pilot1 X.bmp".
  for (int k = 0; k < 4; ++k) {
    // With planes 3, aircraft 0 to 2 are written and aircraft 3 is skipped. Aircraft 0 is written
    // even when planes is 0 or less.
    if (!exists(k, planes)) continue;
    std::string picture;
    if (random) {
      // The list starts with "Default", so a draw of index 0 leaves the picture empty. Example:
      // with {"Default","A","B"}, a draw of 2 gives "B". Any index outside the list also gives
      // nothing.
      const int index = context.randomIndex(static_cast<int>(list.size()), 0, 0);
      if (index > 0 && index < static_cast<int>(list.size())) picture = list[index];
    } else {
      // The fixed case ignores list and reads the aircraft's own cell, through column(k).
      picture = adv(request, gridRow, column(k));
    }
    // An empty cell or "Default" writes no line, so the game keeps its own picture.
    if (chosen(picture)) WriteLine(file, "  " + key + std::to_string(k) + " " + picture + ".bmp");
  }
}

// The skins of aircraft n as LoadAircraftSkin gives them, and whether they were read whole.
bool loadSkins(const CreationContext& context, int n, AircraftSkins& skins) {
  // The result is whatever Trapped reports for the body. Callers use it to decide whether the read
  // may be kept.
  return Trapped(context, "Error: Module1->LoadAircraftSkin", [&] {
    const std::string folder = SkinFolder(context.readers, n);
    skins.folder = folder;
    // names is reset to {"Default"} before the folder is checked. Even with no usable folder,
    // index 0 is there and stands for no skin.
    skins.names = {"Default"};
    // The folder is recorded before this check, so an existing-but-missing folder is still named
    // in skins.folder.
    if (folder.empty() || !FileExists(folder)) return;
    for (std::string& name : PictureNames(folder)) skins.names.push_back(std::move(name));
  });
}

void writeWingSection(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                      files::TextOutput& file, int planRow, CreationProducts& produced) {
  // The plan row is turned into the flight grid row whose advanced settings apply to this wing.
  const int gridRow = GridRowOfPlanRow(planRow);
  const std::string planesText = plan.Cell(planRow, kTrakN);
  WriteLine(file, "[" + plan.WingNameOfRow(planRow) + "]");
  WriteLine(file, "  Planes " + planesText);
  WriteAIAndParachute(request, file, gridRow);

  // The plane count is written above as raw text and parsed here for the per-plane loops. The
  // words passed along name the plan row.
  const int planes = PlanWhole(planesText, "The number of planes of " + PlanRowWords(planRow));
  const std::string skill = plan.Cell(planRow, kTrakS);
  // Example: the wing skill is "2" and planes is 2, with cells Veteran and Ace. Ace gives "3",
  // which differs from "2", so per-plane Skill0/Skill1 lines replace the single Skill line.
  if (PerPlaneSkills(request, gridRow, planes, skill))
    WritePlaneSkills(context, request, file, gridRow, planes);
  else
    WriteLine(file, "  Skill " + skill);
  // Wings pass fixedSkins as true, so their per-aircraft skin cells are written when skins are not
  // random.
  WriteSkins(context, request, file, gridRow, planes, plan.Cell(planRow, kTrakAir), true, produced);
  WriteNoseArt(context, request, file, gridRow, planes);
  WritePilots(context, request, file, gridRow, planes);
  WriteMarkings(request, file, gridRow, planes);
  WriteLine(file, "  Class air." + plan.Cell(planRow, kTrakAir));
  WriteLine(file, "  Fuel " + plan.Cell(planRow, kTrakGas));
  WriteLine(file, "  weapons " + plan.Cell(planRow, kTrakWep));

  // A delay of a minute or more. A towed glider starts with its tug unless it stands on the
  // field itself.
  if (plan.Cell(planRow, kTrakDly) > "0") {
    int delayRow = planRow;
    // A towed glider that does not take off from the field itself uses the delay of the row
    // kSecondPartOffset rows above, its tug's.
    if (plan.Cell(planRow, kTrakFlag) == kWingTowedGlider && !RouteTakesOff(request, plan, planRow))
      delayRow = planRow - FlightPlan::kSecondPartOffset;
    WriteLine(file, "  StartTime " + plan.Cell(delayRow, kTrakDly));
  }
}

} // namespace

std::string SkillCode(const std::string& skill) {
  if (skill == "Ace") return "3";
  if (skill == "Veteran") return "2";
  if (skill == "Average") return "1";
  if (skill == "Rookie") return "0";
  // Any unlisted skill text, including an empty one, gets the same code as Veteran.
  return "2";
}

int AirIndex(const CreationContext& context, const std::string& name, bool useCatalogue) {
  if (useCatalogue) {
    const std::optional<AircraftRecord> aircraft = AircraftOfClass(context.readers, name);
    // A class that the catalogue does not hold is raised as an input-past-end-of-file error.
    if (!aircraft) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    return aircraft->place.record;
  }
  files::TextInput in(DogfightNamesFile(context.readers, true));
  std::string line;
  int count = 0;
  // count is the number of lines read up to the first one that holds name. A match on the first
  // line read gives 1.
  while (!IsInString(name, line)) {
    line = in.readLine();
    ++count;
  }
  return count;
}

AircraftSkins LoadAircraftSkin(const CreationContext& context, int n) {
  AircraftSkins skins;
  loadSkins(context, n, skins);
  return skins;
}

int SkipVoidSkin(const CreationContext& context, const MissionRequest& request, const std::vector<std::string>& skins,
                 int index) {
  // With the option off, the drawn index is returned unchanged.
  if (request.frmSkin.chkNoVoid != 1) return index;
  return SkipVoid(context.clock, context.random, skins, index);
}

void WriteAIAndParachute(const MissionRequest& request, files::TextOutput& file, int gridRow) {
  if (adv(request, gridRow, kAdvAIOnly) == "1") WriteLine(file, "  OnlyAI 1");
  if (adv(request, gridRow, kAdvNoParachutes) == "1") WriteLine(file, "  Parachute 0");
}

bool PerPlaneSkills(const MissionRequest& request, int gridRow, int planes, const std::string& skill) {
  // Random skills always need per-plane lines, whatever the cells hold.
  if (adv(request, gridRow, kAdvRandomSkill) == "1") return true;
  for (int k = 0; k < 4; ++k)
    if (exists(k, planes) && SkillCode(adv(request, gridRow, advSkill(k))) != skill) return true;
  return false;
}

void WritePlaneSkills(const CreationContext& context, const MissionRequest& request, files::TextOutput& file,
                      int gridRow, int planes) {
  const bool random = adv(request, gridRow, kAdvRandomSkill) == "1";
  // In the random case the drawn index itself is written as the skill code, ranging over the skill
  // list's entries.
  const int skills = static_cast<int>(request.frmFlight.cmbSkill.List.size());
  for (int k = 0; k < 4; ++k) {
    if (!exists(k, planes)) continue;
    const std::string code =
        random ? std::to_string(context.randomIndex(skills, 0, 0)) : SkillCode(adv(request, gridRow, advSkill(k)));
    WriteLine(file, "  Skill" + std::to_string(k) + " " + code);
  }
}

void WriteSkins(const CreationContext& context, const MissionRequest& request, files::TextOutput& file, int gridRow,
                int planes, const std::string& className, bool fixedSkins, CreationProducts& produced) {
  if (adv(request, gridRow, kAdvRandomSkin) == "1") {
    // Every wing and clone of the class draws from its folder: read once for the creation, where
    // it could be read.
    std::map<std::string, AircraftSkins>& kept = context.reads->skins;
    // Skins are kept per class name across the creation.
    auto found = kept.find(className);
    AircraftSkins loaded;
    if (found != kept.end()) {
      loaded = found->second;
    } else if (loadSkins(context, AirIndex(context, className, true), loaded)) {
      kept.emplace(className, loaded);
    }
    // The folder is passed on only when it could be named. Otherwise produced.skinFolder keeps its
    // earlier value.
    if (loaded.folder) produced.skinFolder = loaded.folder;
    const std::vector<std::string> skins = std::move(loaded.names);
    for (int k = 0; k < 4; ++k) {
      if (!exists(k, planes)) continue;
      const int drawn = context.randomIndex(static_cast<int>(skins.size()), 0, 0);
      const int index = SkipVoidSkin(context, request, skins, drawn);
      // Index 0 ("Default"), or any index outside the list, writes no skin line.
      const std::string skin = index > 0 && index < static_cast<int>(skins.size()) ? skins[index] : "";
      if (!skin.empty()) WriteLine(file, "  skin" + std::to_string(k) + " " + skin + ".bmp");
    }
    // Random skins replace fixed ones, so the fixed-skin path is never reached here.
    return;
  }
  // The empty list is unused, because writePictures with random false reads only the advSkin
  // cells.
  if (fixedSkins) writePictures(context, request, file, "skin", gridRow, planes, false, {}, advSkin);
}

void WriteNoseArt(const CreationContext& context, const MissionRequest& request, files::TextOutput& file, int gridRow,
                  int planes) {
  // Nose art only where the flight's own aircraft and unit may carry it, as the advanced
  // features window tells for that flight.
  const GridCells& grid = request.frmMain.flxVXMB;
  const std::vector<std::string>& listed = request.frmFlight.cmbAircraft.List;
  const auto found = std::find(listed.begin(), listed.end(), grid(gridRow, kGridAircraft));
  // An aircraft that is not in the flight window's list is looked up as -1.
  const int aircraft = found == listed.end() ? -1 : static_cast<int>(found - listed.begin());
  // Asked for every wing and clone of the flight: read once for the creation.
  const std::pair<int, std::string> key{aircraft, grid(gridRow, kGridUnit)};
  std::map<std::pair<int, std::string>, bool>& kept = context.reads->noseArt;
  auto known = kept.find(key);
  // The answer is cached for each (aircraft, unit) pair, including a refusal, so MyNoseArt is
  // asked once per pair.
  if (known == kept.end()) known = kept.emplace(key, MyNoseArt(context.readers, aircraft, key.second)).first;
  // A refused pair writes no nose-art lines at all, random or fixed.
  if (!known->second) return;
  writePictures(context, request, file, "noseart", gridRow, planes, adv(request, gridRow, kAdvRandomNose) == "1",
                request.frmSkin.cmbNose, advNose);
}

void WritePilots(const CreationContext& context, const MissionRequest& request, files::TextOutput& file, int gridRow,
                 int planes) {
  writePictures(context, request, file, "pilot", gridRow, planes, adv(request, gridRow, kAdvRandomPilot) == "1",
                request.frmSkin.cmbPilot, advPilot);
}

void WriteMarkings(const MissionRequest& request, files::TextOutput& file, int gridRow, int planes) {
  // Only a cell that is exactly "0" turns an aircraft's number off. Any other value writes nothing
  // and leaves the game default.
  for (int k = 0; k < 4; ++k)
    if (exists(k, planes) && adv(request, gridRow, advMarkings(k)) == "0")
      WriteLine(file, "  numberOn" + std::to_string(k) + " 0");
}

void mwWriteWings(const CreationContext& context, const MissionRequest& request, FlightPlan& plan,
                  files::TextOutput& file, RouteContext& route, CreationProducts& produced) {
  for (int planRow = 1; planRow <= FlightPlan::kWingRows; ++planRow) {
    // A row with an empty kTrakReg cell holds no wing and writes nothing.
    if (plan.Cell(planRow, kTrakReg).empty()) continue;
    writeWingSection(context, request, plan, file, planRow, produced);
    // Each wing's waypoints follow its own section directly, sharing route from one wing to the
    // next.
    mwWriteWaypoints(context, request, plan, file, planRow, route);
  }
}

} // namespace app
