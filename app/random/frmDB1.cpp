// The aircraft database window: its controls, the search over the flag lines of airDB.ini, the
// data sheet and picture of a result, and OK and Cancel for the flight editor.
#include "app/common/combinations.h"
#include "app/random/frmDB1.h"

#include <optional>
#include <vector>

#include "app/common/catalogues.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/helptopics.h"
#include "app/common/rowsides.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/editors/flight/frmFlight.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"
#include "app/shell/tips.h"
#include "platform/files/paths.h"

namespace app {

namespace {

// The aircraft database's list of aircraft.
constexpr const char* kAircraftListFile = "airDB.ini";

// The criterion lists' labels, in the order of their list files.
constexpr const char* kCriterionLabels[frmDB1::kCriteria] = {
    "Player or AI", "Aircraft Type", "Country", "Year", "Day/Night Operations",
    "Aircraft Size", "Engine(s)", "Wing", "Landing Gear", "Details"};

constexpr int kColumns = 5;
constexpr int kColumnPitch = 1950;
constexpr int kColumnWidth = 1830;

const char* const kNoData =
    "No Data Available.  There are no objects that match your criteria.  Please change your search criteria and try "
    "again.";

// The data sheet's armament lines: the suffix of fields 9 to 21.
constexpr const char* kArmament[] = {
    "x 7-8mm Machine Gun(s)", "x 12-13mm Machine Gun(s)", "x 15mm Cannon(s)", "x 20-23mm Cannon(s)",
    "x 30mm Cannon(s)",       "x 37-40mm Cannon(s)",      "x 45mm Cannon(s)", "x 75mm Cannon(s)",
    "x Rocket(s)",            "Kg of Bombs",              "x Torpedo(s)",     "x Drop Tank(s)",
    "x Paratrooper(s)"};
constexpr int kSheetFields = 21;
constexpr int kPictureFields = 6;

// The names of the aircraft catalogue, in file order.
std::vector<std::string> catalogueNames(const Program& program) {
  std::vector<std::string> names;
  AircraftReader in(program);
  while (in.more()) {
    in.step();
    names.emplace_back(in.field(&AircraftRecord::name));
  }
  return names;
}

std::vector<std::string> readRecord(files::TextInput& in, int fields) {
  std::vector<std::string> record;
  for (int field = 1; field <= fields; ++field) record.push_back(in.readText());
  return record;
}

} // namespace

frmDB1::frmDB1(Program& p) : ui::Form(p, "frmDB1"), program_(p) {
  setCaption("Aircraft Database");
  layOut();

  cmdDefault.Click = [this] { cmdDefault_Click(); };
  cmbSearch.Click = [this] { cmbSearch_Click(); };
  cmbResults.Click = [this] { cmbResults_Click(); };
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  cmdDisable.Click = [this] { cmdDisable_Click(); };
  cmdNewRule.Click = [this] { cmdNewRule_Click(); };
  imgResults.MouseUp = [this](int button, int shift, int x, int y) { imgResults_MouseUp(button, shift, x, y); };
}

void frmDB1::layOut() {
  SetDesignSize(*this, 10320, 7680);
  tabDB1.Move(60, 60, 10200, 7560);
  tabDB1.setTabs(1);
  tabDB1.setTabCaption(0, "Aircraft");
  // Its one page is always in view: Tab passes over its tab.
  tabDB1.setTabStop(false);

  // Step 1: the criteria, five lists a row.
  Frame1.setContainer(tabDB1, 0);
  Frame1.setCaption("Step 1 - Select Search Criteria From Lists Below ");
  Frame1.Move(120, 420, 9960, 1800);
  for (int i = 0; i < kCriteria; ++i) {
    const int left = 120 + (i % kColumns) * kColumnPitch;
    const int top = 300 + (i / kColumns) * 735;
    PlaceLabel(Label.add(i), Frame1, kCriterionLabels[i], left, top, kColumnWidth);
    PlaceList(cmbAir.add(i), Frame1, left, top + kLineHeight, kColumnWidth, kListBlue);
  }
  // Tab follows the steps: the criteria come first, and the window opens on the first of them.
  std::vector<ui::Control*> criteria;
  for (int i = 0; i < kCriteria; ++i) criteria.push_back(&cmbAir(i));
  setTabOrder(criteria);

  // Step 2: the search.
  Frame2.setContainer(tabDB1, 0);
  Frame2.setCaption("Step 2 - Search Aircraft That Match Criteria Above ");
  Frame2.Move(120, 2280, 9960, 735);
  cmbSearch.setContainer(Frame2);
  cmbSearch.setCaption("Click Here To &Search Aircraft That Match Criteria");
  cmbSearch.setStyle(ui::OptionButton::vbButtonGraphical);
  cmbSearch.Move(120, 255, 4575, 375);
  cmdDefault.setContainer(Frame2);
  cmdDefault.setCaption("Set &Default Criteria");
  cmdDefault.setStyle(ui::OptionButton::vbButtonGraphical);
  cmdDefault.Move(4815, 255, 2415, 375);

  // Step 3: the results, the data sheet and the picture; the wizard's button under the sheet.
  Frame3.setContainer(tabDB1, 0);
  Frame3.setCaption("Step 3 - View Results ");
  Frame3.Move(120, 3075, 9960, 3555);
  PlaceLabel(Label11, Frame3, "Number of Aircraft that match search criteria:", 120, 270, 3840);
  lblResults.setContainer(Frame3);
  lblResults.setCaption("0");
  lblResults.setBorderStyle(true);
  lblResults.setAlignment(2);
  lblResults.Move(4020, 240, 675, 255);
  cmbResults.setContainer(Frame3);
  cmbResults.setStyle(ui::ComboBox::DropDownList);
  cmbResults.Move(120, 510, 4575, kListHeight);
  txtResults.setContainer(Frame3);
  txtResults.setMultiLine(true);
  txtResults.setLocked(true);
  txtResults.setFontName("Courier New");
  txtResults.Move(120, 840, 4575, 2175);
  cmdNewRule.setContainer(Frame3);
  cmdNewRule.setCaption("Create New Rule Set");
  cmdNewRule.Move(120, kIdleTop, kIdleWidth, kIdleHeight);
  imgResults.setContainer(Frame3);
  imgResults.setStretch(true);
  imgResults.Move(4935, 270, 4800, 3000);

  // Step 4: take an aircraft or leave.
  Frame4.setContainer(tabDB1, 0);
  Frame4.setCaption("Step 4 - Select Aircraft Or Cancel");
  Frame4.Move(120, 6690, 9960, 735);
  PlaceButton(cmdDisable, Frame4, "Help: I want to disable this database when editing aicraft.", 120, 240, 5160, 375);
  PlaceButton(cmdOK, Frame4, "&OK", 6960, 240, 1335, 375);
  cmdOK.setDefault(true);
  PlaceButton(cmdCancel, Frame4, "&Cancel", 8400, 240, 1335, 375);
  cmdCancel.setCancel(true);

  lblDBInvisible.setContainer(tabDB1, 0);
  lblDBInvisible.setCaption("do not erase");
  lblDBInvisible.setVisible(false);
  lblDBInvisible.Move(7500, 60, 1215, 255);
}

void frmDB1::Form_Load() {
  for (int i = 0; i <= cmbAir.UBound(); ++i) {
    LoadListFromFile(program_, cmbAir(i), "database\\cmbAir(" + std::to_string(i) + ").ini");
    // A missing list has shut the windows down; a window that is gone sets up nothing more.
    if (!IsLoaded()) return;
  }
  cmdDefault_Click();
  cmbSearch_Click();
  closeBox_.PrepareAndGrey();
}

std::string frmDB1::databaseFile(const std::string& name) const { return program_.gDataFolder + "database\\" + name; }

bool frmDB1::winterMap() const { return IsInString("(Winter)", program_.form<frmMain>().cmbMap.Text()); }

std::string frmDB1::blankPicture() const {
  return databaseFile(winterMap() ? "pictures\\nothingwinter.jpg" : "pictures\\nothingsummer.jpg");
}

// ---- Search

void frmDB1::SearchAircraftDB() {
  cmbResults.Clear();
  std::string reading = databaseFile(kAircraftListFile);
  int matches = 0;
  TrappedWith(
      [&] {
        files::TextInput flags(reading);
        reading = CatalogueFile<AircraftRecord>(program_);
        const std::vector<std::string> names = catalogueNames(program_);
        reading = databaseFile(kAircraftListFile);
        // Where each criterion's chosen entry stands in a flag line: the lists' entries one
        // after the other. A criterion without a choice never matches.
        std::vector<std::optional<std::size_t>> chosen;
        std::size_t offset = 0;
        for (int i = 0; i <= cmbAir.UBound(); ++i) {
          const int index = cmbAir(i).ListIndex();
          chosen.push_back(index >= 0 ? std::optional(offset + static_cast<std::size_t>(index)) : std::nullopt);
          offset += static_cast<std::size_t>(cmbAir(i).ListCount());
        }
        std::size_t k = 0;
        do {
          const std::string line = flags.readLine();
          int hits = 0;
          for (const std::optional<std::size_t>& at : chosen)
            if (at && *at < line.size() && line[*at] == '1') ++hits;
          // A flag line past the end of the catalogue names no aircraft.
          if (hits == cmbAir.Count() && k < names.size()) {
            cmbResults.AddItem(names[k]);
            ++matches;
          }
          ++k;
        } while (flags.moreRecords());
      },
      [&](const std::exception& error) {
        // The window stays usable: the search shows what it found up to here. In the start, a
        // catalogue whose failure was told is not told again.
        if (ToldAtStart(program_, error)) return;
        ui::MsgBox(program_, "The File '" + files::shownPath(reading) + "' was not found, or file data is corrupt.", ui::Buttons::OK,
                   ui::Icon::Critical, "File Not Found Error");
      });
  lblResults.setCaption(std::to_string(matches));
}

void frmDB1::ShowSearchOutcome() {
  if (lblResults.Caption() != "0") return;
  // Any failure ends the display silently where it happened.
  SkipOnError([&] {
    cmbResults.AddItem(kNoObject);
    txtResults.setText(kNoData);
    imgResults.setPicture(blankPicture());
    cmdOK.setEnabled(false);
  });
}

void frmDB1::ShowObjectDetails() {
  const std::string chosen = cmbResults.Text();
  SkipOnError([&] {
    // The first record of that name: the catalogue is read no further than to it.
    const std::optional<std::size_t> found = [&]() -> std::optional<std::size_t> {
      AircraftReader catalogue(program_);
      for (std::size_t k = 0; catalogue.more(); ++k) {
        catalogue.step();
        const std::string name(catalogue.field(&AircraftRecord::name));
        if (name == chosen || WithoutFlyableMark(name) == chosen) return k;
      }
      return std::nullopt;
    }();
    if (!found) return;
    const std::size_t record = *found;

    // The sheet of the catalogue's record, or none: a sheet file that ends before it
    // holds no sheet for this aircraft, and shows no other one's either.
    std::vector<std::string> stats;
    {
      files::TextInput in(databaseFile("airStatDB.ini"));
      for (std::size_t k = 0; k <= record; ++k) {
        if (!in.moreRecords()) {
          txtResults.setText("");
          imgResults.setPicture(blankPicture());
          return;
        }
        stats = readRecord(in, kSheetFields);
      }
    }
    std::string picture;
    SkipOnError([&] {
      files::TextInput in(databaseFile("airStatic.ini"));
      std::vector<std::string> names;
      for (std::size_t k = 0; k <= record; ++k) names = readRecord(in, kPictureFields);
      // A name from the data file stays inside the pictures folder.
      const std::string name = names[winterMap() ? 5 : 4];
      if (files::isPlainName(name)) picture = databaseFile("pictures\\" + name);
    });
    imgResults.setPicture(!picture.empty() && FileExists(picture) ? picture : blankPicture());

    const std::string rule(40, '=');
    std::string text = "   Type: " + stats[0] + "\r\n" + "Country: " + stats[1] + "\r\n" + rule + "\r\n" +
                       "          Years: " + stats[2] + "-" + stats[3] + "\r\n" +
                       "Sea Level Speed: " + stats[4] + " Km/h\r\n" + "  Maximum Speed: " + stats[5] +
                       " Km/h\r\n" + "Service Ceiling: " + stats[6] + " m\r\n" + "          Range: " + stats[7] +
                       " Km\r\n" + rule + "\r\n";
    for (int field = 9; field <= kSheetFields; ++field) {
      const std::string& value = stats[static_cast<std::size_t>(field - 1)];
      if (value != "0") text += "* " + value + kArmament[field - 9] + "\r\n";
    }
    txtResults.setText(text);
  });
}

// ---- Handlers

void frmDB1::cmdDefault_Click() {
  cmdDefault.setValue(false);   // an option button used as a push button: it springs back
  for (ui::ComboBox* list : cmbAir.members())
    if (list->ListCount() > 0) list->setListIndex(0);
}

void frmDB1::cmbSearch_Click() {
  cmbSearch.setValue(false);
  SearchAircraftDB();
  cmdOK.setEnabled(true);
  ShowSearchOutcome();
  if (cmbResults.ListCount() > 0) {
    // The handler runs also when the first entry was chosen already.
    if (cmbResults.ListIndex() == 0) cmbResults_Click();
    else cmbResults.setListIndex(0);
  }
}

void frmDB1::cmbResults_Click() {
  if (lblResults.Caption() != "0") ShowObjectDetails();
}

void frmDB1::cmdOK_Click() {
  if (lblDBInvisible.Caption() != kFlightEditor) return;
  Program& p = program_;
  frmFlight& editor = p.form<frmFlight>();
  const std::string chosen = cmbResults.Text();
  if (chosen != editor.cmbAircraft.Text()) {
    // Failures to select are passed over: the editor keeps its aircraft and unit.
    auto select = [](ui::ComboBox& list, const std::string& text) {
      const int at = list.FindExact(text);
      if (at >= 0) SkipOnError([&] { list.setListIndex(at); });
      return at >= 0;
    };
    if (!select(editor.cmbAircraft, chosen)) {
      select(editor.cmbAircraft, FlyableName(chosen));
    }
    if (p.form<frmMain>().chkRules.Value() == 1) {
      SkipOnError([&] {
        const int setNo = CurrentRuleSetNumber(p);
        const Side side = SideOfColor(cmbResults.BackColor());
        const std::string team = side == Side::Red ? "1" : side == Side::Blue ? "2" : "";
        const std::string aircraft = editor.cmbAircraft.Text();
        bool found = false;
        ReadRuleSet(p, setNo, [&](const RuleSetRecord& record) {
          if (found || team.empty() || record.aircraft != aircraft || record.team != team) return;
          found = true;
          select(editor.cmbRegiment, record.unit);
        });
      });
    }
  }
  Hide();
}

void frmDB1::cmdCancel_Click() {
  if (lblDBInvisible.Caption() != kFlightEditor) return;
  if (lblResults.Caption() == "0") {
    cmdDefault_Click();
    cmbSearch_Click();
  }
  Hide();
}

void frmDB1::rightClickCancel(int button) {
  if (button == 2 && cmdCancel.Enabled()) cmdCancel_Click();
}

void frmDB1::Form_MouseUp(int button, int, int, int) { rightClickCancel(button); }

void frmDB1::imgResults_MouseUp(int button, int, int, int) { rightClickCancel(button); }

void frmDB1::cmdDisable_Click() { tips(program_, kHelpWithoutDatabase, ""); }

} // namespace app
