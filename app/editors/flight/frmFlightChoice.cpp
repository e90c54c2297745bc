// What flies and for whom: the aircraft list and its loadouts, the unit lists of the flight's
// side, and the two scroll lists that help to find an entry in them.
#include <string>

#include "app/common/catalogues.h"
#include "app/common/flightgrid.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/flight/frmSkin.h"
#include "app/shell/frmMain.h"
#include "platform/files/textfile.h"

namespace app {

void frmFlight::LoadAircraftList() {
  TrappedWith(
      [&] {
        // A damaged record ends the list; the aircraft before it stay.
        AircraftReader in(program_);
        while (in.more()) {
          in.step();
          cmbAircraft.AddItem(std::string(in.field(&AircraftRecord::name)));
        }
      },
      [&](const std::exception& error) {
        ReportDataFailure(program_, CatalogueFile<AircraftRecord>(program_), error);
      });
}

void frmFlight::cmdPlaneClick_Click() { cmbAircraft_Click(); }

void frmFlight::ReadAircraftRecord(int position, std::int16_t& defaultRed, std::int16_t& defaultBlue,
                                   const std::function<void(const std::string&)>& loadout) {
  const AircraftRecord aircraft = AircraftAt(program_, position);
  // No aircraft chosen: no loadouts, and no default unit.
  defaultRed = defaultBlue = 0;
  if (aircraft.place.record == 0) return;
  defaultRed = aircraft.redUnitNumber();
  defaultBlue = aircraft.blueUnitNumber();
  ReadLoadouts(program_, aircraft, [&](const LoadoutRecord& record) {
    loadout(record.name);
    return true;
  });
}

void frmFlight::cmbAircraft_Click() {
  // Any failure ends the handler where it happened, without a message.
  SkipOnError([&] {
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
  });
}

void frmFlight::LoadUnitLists(std::int16_t defaultRed, std::int16_t defaultBlue) {
  const std::string regiments = CatalogueFile<RegimentRecord>(program_);
  // The file whose failure ends the routine; the box names it.
  std::string failing = regiments;
  ui::Grid& flxVXMB = program_.form<frmMain>().flxVXMB;

  TrappedWith(
      [&] {
        flxVXMB.setCol(kSideCol);
        cmbRegiment.Clear();
        cmbCountry.Clear();

        RegimentReader in(program_);
        const Side side = RowSide(flxVXMB, flxVXMB.Row());
        if (side != Side::None) {
          for (ui::ComboBox* list : {&cmbCountry, &cmbRegiment, &cmbSquadron, &cmbFlight}) {
            list->setBackColor(SideColor(side));
            list->setForeColor(ui::kWhite);
          }
          failing = CountryListFile(program_, side == Side::Red);
          {
            files::TextInput countries(failing);
            do {
              cmbCountry.AddItem(countries.readLine());
            } while (countries.moreRecords());
          }
          failing = regiments;

          // Each side's list ends at its end record.
          std::string_view name;
          do {
            if (!in.more() && in.record() == 0) throw NoUnitListed(regiments);
            if (!in.more())
              throw DamagedData(regiments, 0, "",
                                "the unit list has no end record \"" + std::string(kEndOfUnits) + "\".");
            in.step();
            name = in.field(side == Side::Red ? &RegimentRecord::redName : &RegimentRecord::blueName);
            cmbRegiment.AddItem(std::string(name));
          } while (name != kEndOfUnits);
          cmbRegiment.RemoveItem(cmbRegiment.ListCount() - 1);

          cmbRegiment.setListIndex((side == Side::Red ? defaultRed : defaultBlue) - 1);
        }
        // Cells 1 to 13 of the flight's row show as selected while the editor is open.
        flxVXMB.setCol(kGridPlanes);
        flxVXMB.setColSel(kGridLastCol);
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
  bool read = SkipOnError([&] {
    files::TextInput in(path);
    for (int n = 0; n <= entry; ++n) line = in.readLine();
  });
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
