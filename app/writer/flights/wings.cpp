// Wing sections: what the game needs to know of each wing before its route.
#include "app/writer/flights/wings.h"

#include "app/common/catalogues.h"
#include "app/common/filehelpers.h"
#include "app/common/randompick.h"
#include "app/common/skins.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/writer/flights/plan.h"
#include "app/writer/flights/plansteps.h"
#include "app/writer/flights/waypoints.h"
#include "platform/error.h"

namespace app {

using namespace plan;

namespace {

std::string adv(Program& program, int gridRow, int col) { return Main(program).flx3.TextMatrix(gridRow, col); }

// Aircraft k+1 of a wing of that many planes; the first is always written.
bool exists(int k, int planes) { return k == 0 || planes >= k + 1; }

// A chosen picture; "Default" (and an empty cell) leaves the game's own.
bool chosen(const std::string& cell) { return !cell.empty() && cell != "Default"; }

// "  key" + k + " " + picture + ".bmp" for every aircraft: a random pick from the list, where
// the first entry ("Default") writes nothing, or the picture the aircraft's cell names.
void writePictures(Program& program, files::TextOutput& file, const std::string& key, int gridRow, int planes,
                   bool random, const ui::ListControl& list, int (*column)(int)) {
  for (int k = 0; k < 4; ++k) {
    if (!exists(k, planes)) continue;
    std::string picture;
    if (random) {
      const int index = RandomIndex(program, list, 0, 0);
      if (index > 0) picture = list.List(index);
    } else {
      picture = adv(program, gridRow, column(k));
    }
    if (chosen(picture)) WriteLine(file, "  " + key + std::to_string(k) + " " + picture + ".bmp");
  }
}

void writeWingSection(Program& program, const FlightPlan& plan, files::TextOutput& file, int planRow) {
  const int gridRow = GridRowOfPlanRow(planRow);
  const std::string planesText = plan.Cell(planRow, kTrakN);
  WriteLine(file, "[" + plan.WingNameOfRow(planRow) + "]");
  WriteLine(file, "  Planes " + planesText);
  WriteAIAndParachute(program, file, gridRow);

  const int planes = PlanWhole(planesText, "The number of planes of " + PlanRowWords(planRow));
  const std::string skill = plan.Cell(planRow, kTrakS);
  if (PerPlaneSkills(program, gridRow, planes, skill))
    WritePlaneSkills(program, file, gridRow, planes);
  else
    WriteLine(file, "  Skill " + skill);
  WriteSkins(program, file, gridRow, planes, plan.Cell(planRow, kTrakAir), true);
  WriteNoseArt(program, file, gridRow, planes);
  WritePilots(program, file, gridRow, planes);
  WriteMarkings(program, file, gridRow, planes);
  WriteLine(file, "  Class air." + plan.Cell(planRow, kTrakAir));
  WriteLine(file, "  Fuel " + plan.Cell(planRow, kTrakGas));
  WriteLine(file, "  weapons " + plan.Cell(planRow, kTrakWep));

  // A delay of a minute or more. A towed glider starts with its tug unless it stands on the
  // field itself.
  if (plan.Cell(planRow, kTrakDly) > "0") {
    int delayRow = planRow;
    if (plan.Cell(planRow, kTrakFlag) == "TS") {
      const std::string start = plan.Cell(planRow, kTrakStart);
      const bool airStart = IsAirStart(start);
      if (!TakesOffFromField(program, planRow) || airStart) delayRow = planRow - 4;
    }
    WriteLine(file, "  StartTime " + plan.Cell(delayRow, kTrakDly));
  }
}

} // namespace

std::string SkillCode(const std::string& skill) {
  if (skill == "Ace") return "3";
  if (skill == "Veteran") return "2";
  if (skill == "Average") return "1";
  if (skill == "Rookie") return "0";
  return "2";
}

int AirIndex(Program& program, const std::string& name, bool useCatalogue) {
  if (useCatalogue) {
    const std::optional<AircraftRecord> aircraft = AircraftOfClass(program, name);
    if (!aircraft) throw platform::RuntimeError(platform::errPastEndOfFile, "Input past end of file");
    return aircraft->place.record;
  }
  files::TextInput in(DogfightNamesFile(program, true));
  std::string line;
  int count = 0;
  while (!IsInString(name, line)) {
    line = in.readLine();
    ++count;
  }
  return count;
}

void LoadAircraftSkin(Program& program, int n) {
  Trapped(program, "Error: Module1->LoadAircraftSkin", [&] {
    const std::string folder = SkinFolder(program, n);
    program.gSkinFolder = folder;
    ui::ComboBox& list = program.form<frmSkin>().cmbInvisibleSkin;
    list.Clear();
    list.AddItem("Default");
    if (folder.empty() || !FileExists(folder)) return;
    for (const std::string& name : PictureNames(folder)) list.AddItem(name);
  });
}

int SkipVoidSkin(Program& program, int index) {
  frmSkin& skin = program.form<frmSkin>();
  if (skin.chkNoVoid.Value() != 1) return index;
  return SkipVoid(program, skin.cmbInvisibleSkin, index);
}

void WriteAIAndParachute(Program& program, files::TextOutput& file, int gridRow) {
  if (adv(program, gridRow, kAdvAIOnly) == "1") WriteLine(file, "  OnlyAI 1");
  if (adv(program, gridRow, kAdvNoParachutes) == "1") WriteLine(file, "  Parachute 0");
}

bool PerPlaneSkills(Program& program, int gridRow, int planes, const std::string& skill) {
  if (adv(program, gridRow, kAdvRandomSkill) == "1") return true;
  for (int k = 0; k < 4; ++k)
    if (exists(k, planes) && SkillCode(adv(program, gridRow, advSkill(k))) != skill) return true;
  return false;
}

void WritePlaneSkills(Program& program, files::TextOutput& file, int gridRow, int planes) {
  const bool random = adv(program, gridRow, kAdvRandomSkill) == "1";
  const ui::ComboBox& skills = program.form<frmFlight>().cmbSkill;
  for (int k = 0; k < 4; ++k) {
    if (!exists(k, planes)) continue;
    const std::string code =
        random ? std::to_string(RandomIndex(program, skills, 0, 0)) : SkillCode(adv(program, gridRow, advSkill(k)));
    WriteLine(file, "  Skill" + std::to_string(k) + " " + code);
  }
}

void WriteSkins(Program& program, files::TextOutput& file, int gridRow, int planes, const std::string& className,
                bool fixedSkins) {
  if (adv(program, gridRow, kAdvRandomSkin) == "1") {
    LoadAircraftSkin(program, AirIndex(program, className, true));
    const ui::ComboBox& list = program.form<frmSkin>().cmbInvisibleSkin;
    for (int k = 0; k < 4; ++k) {
      if (!exists(k, planes)) continue;
      const int index = SkipVoidSkin(program, RandomIndex(program, list, 0, 0));
      const std::string skin = index > 0 ? list.List(index) : "";
      if (!skin.empty()) WriteLine(file, "  skin" + std::to_string(k) + " " + skin + ".bmp");
    }
    return;
  }
  if (fixedSkins) writePictures(program, file, "skin", gridRow, planes, false, program.form<frmSkin>().cmbInvisibleSkin, advSkin);
}

void WriteNoseArt(Program& program, files::TextOutput& file, int gridRow, int planes) {
  // Nose art only where the flight's own aircraft and unit may carry it, as the advanced
  // features window tells for that flight.
  const ui::Grid& grid = Main(program).flxVXMB;
  const int aircraft = program.form<frmFlight>().cmbAircraft.FindExact(grid.TextMatrix(gridRow, kGridAircraft));
  if (!MyNoseArt(program, aircraft, grid.TextMatrix(gridRow, kGridUnit))) return;
  writePictures(program, file, "noseart", gridRow, planes, adv(program, gridRow, kAdvRandomNose) == "1",
                program.form<frmSkin>().cmbNose(0), advNose);
}

void WritePilots(Program& program, files::TextOutput& file, int gridRow, int planes) {
  writePictures(program, file, "pilot", gridRow, planes, adv(program, gridRow, kAdvRandomPilot) == "1",
                program.form<frmSkin>().cmbPilot(0), advPilot);
}

void WriteMarkings(Program& program, files::TextOutput& file, int gridRow, int planes) {
  for (int k = 0; k < 4; ++k)
    if (exists(k, planes) && adv(program, gridRow, advMarkings(k)) == "0")
      WriteLine(file, "  numberOn" + std::to_string(k) + " 0");
}

void mwWriteWings(Program& program, FlightPlan& plan, files::TextOutput& file) {
  RouteContext route = RouteContextOf(program);
  for (int planRow = 1; planRow <= FlightPlan::kWingRows; ++planRow) {
    if (plan.Cell(planRow, kTrakReg).empty()) continue;
    writeWingSection(program, plan, file, planRow);
    mwWriteWaypoints(program, plan, file, planRow, route);
  }
}

} // namespace app
