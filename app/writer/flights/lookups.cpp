// The flight lookups: what the flight grid shows (names as the flight editor lists them) turned
// into what the mission file needs (class names, loadout codes, regiment codes, skill digits).
#include <array>

#include "app/shell/flightrows.h"
#include "app/shell/frmMain.h"
#include "app/shell/module1.h"
#include "app/writer/flights/plan.h"
#include "app/writer/flights/plansteps.h"
#include "platform/files/textfile.h"

namespace app {

using namespace plan;

namespace {

// One loadout record: its name as listed and the codes of the first and second part.
struct Loadout {
  std::string name, code, code2;
};

// Reads the loadout catalogue from its top: `start` records, then on until the record named
// `wanted` when the last one read is not it. The last record read is the answer.
Loadout findLoadout(const std::string& path, bool special, int start, const std::string& wanted) {
  files::TextInput in(path);
  Loadout last;
  auto next = [&] {
    last.name = in.readText();
    last.code = in.readText();
    if (special) last.code2 = in.readText();
  };
  for (int i = 1; i <= start; ++i) next();
  if (last.name != wanted) {
    while (in.moreRecords()) {
      next();
      if (last.name == wanted) break;
    }
  }
  return last;
}

} // namespace

AirAndLoadRecord mwGetAirAndLoad(Program& program, int& r) {
  AirAndLoadRecord rec;
  Trapped(program, "Error:  Main->mwGetAirAndLoad", [&] {
    ui::Grid& grid = Main(program).flxVXMB;
    std::array<std::string, 7> f;
    {
      files::TextInput in(program.gDataFolder + "fd_Aircraft.ini");
      grid.setRow(r);
      const std::string wanted = grid.TextMatrix(grid.Row(), kGridAircraft);
      while (in.moreRecords()) {
        for (std::string& field : f) field = in.readText();
        if (f[0] == wanted) break;
      }
    }
    const std::string& name = f[0];
    const std::string wantedLoad = grid.TextMatrix(grid.Row(), kGridLoadout);

    const bool combination = IsInString("(Ace)", name) || IsInString("(Special)", name) ||
                             IsInString("(Carrier)", name) || IsInString("(Drone)", name) ||
                             IsInString("(Remote)", name);
    if (combination) {
      // A later mark wins over an earlier one.
      char kind = 0;
      if (IsInString("(Ace)", name)) kind = 'A';
      if (IsInString("(Special)", name)) kind = 'T';
      if (IsInString("(Carrier)", name)) kind = 'C';
      if (IsInString("(Drone)", name)) kind = 'D';
      if (IsInString("(Remote)", name)) kind = 'R';

      {
        files::TextInput in(program.gDataFolder + "fd_ComboAircraft.ini");
        const int records = PlanWhole(f[1], "The combination record number of '" + name + "'");
        for (int i = 1; i <= records; ++i) {
          rec.Air = in.readText();
          rec.MxT = in.readText();
          rec.MxN = in.readInteger();
          rec.Dly = in.readInteger();
          rec.Air2 = in.readText();
          rec.MxT2 = in.readText();
          rec.MxN2 = in.readInteger();
          rec.Dly2 = in.readInteger();
        }
      }

      const bool special = f[2] == "special";
      const Loadout load =
          findLoadout(program.gDataFolder + (special ? "fd_SpecialWeapons.ini" : "fd_Weapons.ini"), special,
                      PlanWhole(f[5], "The loadout record number of '" + name + "'"), wantedLoad);
      rec.Wep = load.code;
      rec.Wep2 = special ? load.code2 : rec.Wep;

      switch (kind) {
        case 'A': rec.Flag = "Ace", rec.Flag2 = "AS"; break;
        case 'T': rec.Flag = "Tug", rec.Flag2 = "TS"; break;
        case 'C': rec.Flag = "FlyC", rec.Flag2 = "D"; break;
        case 'D': rec.Flag = "C", rec.Flag2 = "FlyD"; break;
        case 'R': rec.Flag = "Master", rec.Flag2 = "Slave"; break;
      }
      return;
    }

    rec.Air = f[1];
    if (IsInString("(Glider)", name))
      rec.Flag = "Gld";
    else if (IsInString("(Seaplane)", name))
      rec.Flag = "Sea";
    rec.Wep = findLoadout(program.gDataFolder + "fd_Weapons.ini", false,
                          PlanWhole(f[5], "The loadout record number of '" + name + "'"), wantedLoad)
                  .code;
    rec.MxT = "";
    rec.MxN = 4;
    rec.Dly = 0;
    rec.Air2 = rec.Wep2 = rec.Flag2 = rec.MxT2 = "0";
    rec.MxN2 = 0;
    rec.Dly2 = 0;
  });
  return rec;
}

std::string mwGetRegiment(Program& program, int& r) {
  std::string code;
  const bool done = Trapped(program, "Error:  Main->mwGetRegiment", [&] {
    files::TextInput in(program.gDataFolder + "fd_Regiments.ini");
    ui::Grid& grid = Main(program).flxVXMB;
    grid.setRow(r);
    grid.setCol(0);
    const bool red = RowSide(grid, grid.Row()) == Side::Red;
    const std::string wanted = grid.TextMatrix(grid.Row(), kGridUnit);
    std::array<std::string, 6> f;
    while (in.moreRecords()) {
      for (std::string& field : f) field = in.readText();
      if ((red ? f[0] : f[2]) == wanted) break;
    }
    code = red ? f[1] : f[3];
  });
  return done ? code : std::string();
}

std::int16_t SkillIndex(const std::string& skill) {
  if (skill == "Rookie") return 0;
  if (skill == "Average") return 1;
  if (skill == "Veteran") return 2;
  if (skill == "Ace") return 3;
  return 0;
}

} // namespace app
