// What flies and for whom: the aircraft list and its loadouts, the unit lists of the flight's
// side, and the two scroll lists that help to find an entry in them.
#include <string>

#include "app/common/flightgrid.h"
#include "app/common/wholenumber.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/frmMain.h"
#include "platform/files/textfile.h"

namespace app {

void frmFlight::LoadAircraftList() {
  const std::string path = program_.gDataFolder + "fd_Aircraft.ini";
  TrappedWith(
      [&] {
        // A damaged record ends the list; the aircraft before it stay.
        RecordReader in(path);
        while (in.more()) cmbAircraft.AddItem(in.next(7)[0]);
      },
      [&](const std::exception& error) { ReportDataFailure(program_, path, error); });
}

void frmFlight::cmdPlaneClick_Click() { cmbAircraft_Click(); }

void frmFlight::ReadAircraftRecord(int position, std::int16_t& defaultRed, std::int16_t& defaultBlue,
                                   const std::function<void(const std::string&)>& loadout) {
  std::string weapons;
  std::int16_t firstLoadout = 0;
  std::int16_t loadouts = 0;
  {
    files::TextInput in(program_.gDataFolder + "fd_Aircraft.ini");
    for (int record = 0; record <= position; ++record) {
      in.readText();
      in.readText();
      weapons = in.readText();
      defaultRed = in.readInteger();
      defaultBlue = in.readInteger();
      firstLoadout = in.readInteger();
      loadouts = in.readInteger();
    }
  }
  const bool special = weapons == "special";
  const int fields = special ? 3 : 2;
  files::TextInput in(program_.gDataFolder + (special ? "fd_SpecialWeapons.ini" : "fd_Weapons.ini"));
  for (int record = 1; record <= firstLoadout - 1; ++record)
    for (int field = 0; field < fields; ++field) in.readText();
  for (int record = 1; record <= loadouts; ++record) {
    std::string name = in.readText();
    for (int field = 1; field < fields; ++field) in.readText();
    loadout(name);
  }
}

void frmFlight::cmbAircraft_Click() {
  // Any failure ends the handler where it happened, without a message.
  TrappedWith(
      [&] {
        cmbLoadout.Clear();
        ReadAircraftRecord(cmbAircraft.ListIndex(), mDefaultRedUnit, mDefaultBlueUnit,
                           [&](const std::string& name) { cmbLoadout.AddItem(name); });

        cmbNumber_Click();
        cmbLoadout.setListIndex(0);
        LoadUnitLists(mDefaultRedUnit, mDefaultBlueUnit);
        // A missing unit file has shut the editors down.
        if (!IsLoaded()) return;
        // The skin lists follow the new aircraft and the advanced features go back to their
        // defaults.
        frmSkin& skin = program_.form<frmSkin>();
        skin.cmdSkins.Press();
        skin.cmdDefaults.Press();
        cmbCloneTakeOff_Click();
      },
      [](const std::exception&) {});
}

void frmFlight::LoadUnitLists(std::int16_t defaultRed, std::int16_t defaultBlue) {
  const std::string regiments = program_.gDataFolder + "fd_Regiments.ini";
  const std::string countryRed = program_.gDataFolder + "fd_country" + "red.ini";
  const std::string countryBlue = program_.gDataFolder + "fd_country" + "blue.ini";
  // The file whose failure ends the routine; the box names it.
  std::string failing = regiments;
  ui::Grid& flxVXMB = program_.form<frmMain>().flxVXMB;

  TrappedWith(
      [&] {
        flxVXMB.setCol(kSideCol);
        cmbRegiment.Clear();
        cmbCountry.Clear();

        RecordReader in(regiments);
        const Side side = RowSide(flxVXMB, flxVXMB.Row());
        if (side != Side::None) {
          for (ui::ComboBox* list : {&cmbCountry, &cmbRegiment, &cmbSquadron, &cmbFlight}) {
            list->setBackColor(SideColor(side));
            list->setForeColor(ui::kWhite);
          }
          failing = side == Side::Red ? countryRed : countryBlue;
          {
            files::TextInput countries(failing);
            do {
              cmbCountry.AddItem(countries.readLine());
            } while (countries.moreRecords());
          }
          failing = regiments;

          // Red names are field 1 of the records, blue names field 3; each column ends at "0".
          const int column = side == Side::Red ? 1 : 3;
          std::string name;
          do {
            if (!in.more()) throw DamagedData(regiments, 0, "", "the unit list has no end record \"0\".");
            name = in.next(6)[column - 1];
            cmbRegiment.AddItem(name);
          } while (name != "0");
          cmbRegiment.RemoveItem(cmbRegiment.ListCount() - 1);

          cmbRegiment.setListIndex((side == Side::Red ? defaultRed : defaultBlue) - 1);
        }
        flxVXMB.setCol(kGridPlanes);
      },
      [&](const std::exception& error) { ReportDataFailure(program_, failing, error); });
}

Side frmFlight::UnitListSide() const { return SideOfColor(cmbRegiment.BackColor()); }

void frmFlight::cmbAirScroll_Click() {
  const int entry = cmbAirScroll.ListIndex();
  if (entry < 0) return;
  // The jump table is optional: missing, short or naming no aircraft, the scroll does nothing.
  const std::string path = program_.gDataFolder + "fd_craftjumpval.ini";
  std::string line;
  bool read = TrappedWith(
      [&] {
        files::TextInput in(path);
        for (int n = 0; n <= entry; ++n) line = in.readLine();
      },
      [](const std::exception&) {});
  const std::optional<long> index = read ? PlainWhole(line) : std::nullopt;
  if (!index || *index < 0 || *index >= cmbAircraft.ListCount()) return;
  cmbAircraft.setListIndex(static_cast<int>(*index));
}

void frmFlight::cmbCountry_Click() {
  const std::string prefix = cmbCountry.Text().substr(0, 4);
  // Each unit tried runs the unique-unit rule. With no unit of that country the search ends
  // at the end of the list.
  for (int i = 0; i < cmbRegiment.ListCount(); ++i) {
    cmbRegiment.setListIndex(i);
    if (cmbRegiment.Text().substr(0, 4) == prefix) break;
  }
}

} // namespace app
