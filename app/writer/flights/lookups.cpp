// The flight lookups: what the flight grid shows (names as the flight editor lists them) turned
// into what the mission file needs (class names, loadout codes, regiment codes, skill digits).
#include "app/common/datafiles.h"
#include "app/common/rowsides.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/shell/frmMain.h"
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
  RecordReader in(path);
  Loadout last;
  auto next = [&] {
    const Record r = in.next(special ? 3 : 2);
    last.name = r[0];
    last.code = r[1];
    if (special) last.code2 = r[2];
  };
  for (int i = 1; i <= start; ++i) {
    if (!in.more()) in.damaged("", "the loadout record " + std::to_string(start) + " is not there.");
    next();
  }
  if (last.name != wanted) {
    while (in.more()) {
      next();
      if (last.name == wanted) break;
    }
  }
  return last;
}

} // namespace

AirAndLoadRecord mwGetAirAndLoad(Program& program, int& r) {
  AirAndLoadRecord rec;
  const bool done = Trapped(program, "Error:  Main->mwGetAirAndLoad", [&] {
    ui::Grid& grid = Main(program).flxVXMB;
    Record f(7);
    int firstLoadout = 0;
    int comboRecord = 0;
    bool combination = false;
    {
      RecordReader in(program.gDataFolder + "fd_Aircraft.ini");
      grid.setRow(r);
      const std::string wanted = grid.TextMatrix(grid.Row(), kGridAircraft);
      while (in.more()) {
        f = in.next(7);
        if (f[0] == wanted) break;
      }
      // The units and loadouts of the record must be numbers, or the wing gets no weapons.
      in.whole(f, 3, "red unit");
      in.whole(f, 4, "blue unit");
      firstLoadout = in.whole(f, 5, "first loadout");
      in.whole(f, 6, "loadouts");
      combination = IsInString("(Ace)", f[0]) || IsInString("(Special)", f[0]) || IsInString("(Carrier)", f[0]) ||
                    IsInString("(Drone)", f[0]) || IsInString("(Remote)", f[0]);
      // A combination's second field is its record in the combination catalogue.
      if (combination) comboRecord = in.whole(f, 1, "combination record");
    }
    const std::string& name = f[0];
    const std::string wantedLoad = grid.TextMatrix(grid.Row(), kGridLoadout);

    if (combination) {
      // A later mark wins over an earlier one.
      char kind = 0;
      if (IsInString("(Ace)", name)) kind = 'A';
      if (IsInString("(Special)", name)) kind = 'T';
      if (IsInString("(Carrier)", name)) kind = 'C';
      if (IsInString("(Drone)", name)) kind = 'D';
      if (IsInString("(Remote)", name)) kind = 'R';

      {
        RecordReader in(program.gDataFolder + "fd_ComboAircraft.ini");
        for (int i = 1; i <= comboRecord; ++i) {
          if (!in.more()) in.damaged("", "the combination record " + std::to_string(comboRecord) + " is not there.");
          const Record c = in.next(8);
          rec.Air = c[0];
          rec.MxT = c[1];
          rec.MxN = in.whole(c, 2, "planes of the first part");
          rec.Dly = in.whole(c, 3, "delay of the first part");
          rec.Air2 = c[4];
          rec.MxT2 = c[5];
          rec.MxN2 = in.whole(c, 6, "planes of the second part");
          rec.Dly2 = in.whole(c, 7, "delay of the second part");
        }
      }

      const bool special = f[2] == "special";
      const Loadout load =
          findLoadout(program.gDataFolder + (special ? "fd_SpecialWeapons.ini" : "fd_Weapons.ini"), special,
                      firstLoadout, wantedLoad);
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
    rec.Wep = findLoadout(program.gDataFolder + "fd_Weapons.ini", false, firstLoadout, wantedLoad).code;
    rec.MxT = "";
    rec.MxN = 4;
    rec.Dly = 0;
    rec.Air2 = rec.Wep2 = rec.Flag2 = rec.MxT2 = "0";
    rec.MxN2 = 0;
    rec.Dly2 = 0;
  });
  // A wing without its aircraft must not reach a mission.
  if (!done) ++program.dataFailures;
  return rec;
}

std::string mwGetRegiment(Program& program, int& r) {
  std::string code;
  const bool done = Trapped(program, "Error:  Main->mwGetRegiment", [&] {
    RecordReader in(program.gDataFolder + "fd_Regiments.ini");
    ui::Grid& grid = Main(program).flxVXMB;
    grid.setRow(r);
    grid.setCol(0);
    const bool red = RowSide(grid, grid.Row()) == Side::Red;
    const std::string wanted = grid.TextMatrix(grid.Row(), kGridUnit);
    Record f(6);
    while (in.more()) {
      f = in.next(6);
      if ((red ? f[0] : f[2]) == wanted) break;
    }
    code = red ? f[1] : f[3];
  });
  if (!done) ++program.dataFailures;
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
