// The mission manager window: its controls, the four play modes and the hand-off to delivery.
#include "app/common/combinations.h"
#include "app/manager/frmVXMM.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "app/common/datafiles.h"
#include "app/common/dogfightlists.h"
#include "app/common/filehelpers.h"
#include "app/common/staging.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/common/windowkit.h"
#include "app/manager/conversions.h"
#include "app/manager/frmVXMMf.h"
#include "app/manager/missionlookups.h"
#include "app/manager/transfer.h"
#include "app/shell/frmMain.h"
#include "app/shell/missionrequest.h"
#include "app/shell/tips.h"
#include "app/writer/flights/syntax.h"
#include "app/writer/ground/bornplaces.h"
#include "app/writer/ground/delivery.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr const char* kCountryListFile = "mm_country.ini";

// The staged files, under the names "Create Mission Now" writes, so that delivery takes them.

constexpr const char* kLanguageSuffixes[] = {"_cs.properties", "_en.properties", "_de.properties",
                                             "_fr.properties", "_ru.properties"};

bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

// The trimmed text that follows key in line, "" when the line does not hold it.
std::string after(const std::string& line, const std::string& key) {
  const std::size_t at = line.find(key);
  return at == std::string::npos ? std::string() : TrimBlanks(line.substr(at + key.size()));
}

// A route point as the dogfight lists take it: the x and y of a waypoint line without their
// decimals ("NORMFLY 65742.46 164118.70 ..." gives "65742 164118"). The point type is the line's
// first word; later releases number it ("LANDING_102"), so it is not taken by its length.
std::string routePoint(const std::string& line) {
  const std::string x = WordAt(line, 1), y = WordAt(line, 2);
  return x.substr(0, x.find('.')) + " " + y.substr(0, y.find('.'));
}

using Sections = std::map<std::string, std::vector<std::string>>;

// The mission's lines by section, each section's lines without its header; the lines before the
// first header belong to [MAIN], and so do those under the mission's own [MAIN] header. A
// section named twice keeps its first lines.
Sections sectionsOf(const std::vector<std::string>& lines) {
  Sections sections;
  std::set<std::string> opened;
  std::vector<std::string> repeated;
  std::vector<std::string>* body = &sections["[MAIN]"];
  for (const std::string& line : lines) {
    const std::string trimmed = TrimBlanks(line);
    if (startsWith(trimmed, "[")) {
      body = opened.insert(trimmed).second ? &sections[trimmed] : &repeated;
      continue;
    }
    body->push_back(line);
  }
  return sections;
}

// The planes of a flight as its section gives them; 0 when it gives no number of them.
long planesOf(const std::string& planes) {
  const std::optional<long> count = PlainWhole(planes);
  return count && *count > 0 ? *count : 0;
}

// Why a flight of the mission cannot be flown by a player from the start; "" when it can. A
// flight without a side (army) has its reason given.
std::string whyNotFlyable(const std::string& className, const std::string& aircraft, const std::string& planes,
                          const std::string& start, const std::string& noSide) {
  std::vector<std::string> reasons;
  if (!noSide.empty()) reasons.push_back(noSide);
  if (aircraft == kNothing)
    reasons.push_back("its aircraft " + className + " is unknown to this program");
  else if (!startsWith(aircraft, kFlyableMark))
    reasons.push_back("its aircraft " + aircraft + " is not flyable");
  else if (startsWith(aircraft, std::string(kFlyableMark) + kAceMark))
    reasons.push_back("its aircraft " + aircraft + " is an ace's, not the player's");
  if (planesOf(planes) == 0)
    reasons.push_back(planes.empty() ? "its section gives no number of planes"
                                     : "it has no planes (Planes " + planes + ")");
  if (!start.empty() && start != "0") reasons.push_back("it starts late (StartTime " + start + ")");
  std::string why;
  for (const std::string& reason : reasons) why += (why.empty() ? "" : " and ") + reason;
  return why;
}

// The lines of a section; none when the mission lacks it.
std::vector<std::string> sectionLines(const Sections& sections, const std::string& section) {
  const auto found = sections.find(section);
  return found == sections.end() ? std::vector<std::string>() : found->second;
}

// A player's wing, army and place in the flight.
struct PlayerChoice {
  std::string wing;
  std::string army = "1";
  std::string place = "0";
  // Whether the mission's head has the army and the position line, or they are taken as above.
  bool hasArmy = false, hasPlace = false;
};

// The player as the mission's head names it.
PlayerChoice missionPlayer(const Sections& sections) {
  PlayerChoice player;
  for (const std::string& line : sectionLines(sections, "[MAIN]")) {
    if (line.find("player ") != std::string::npos) player.wing = after(line, "player ");
    if (line.find("army ") != std::string::npos) {
      player.army = after(line, "army ");
      player.hasArmy = true;
    }
    if (line.find("playerNum ") != std::string::npos) {
      player.place = after(line, "playerNum ");
      player.hasPlace = true;
    }
  }
  return player;
}

// The wings of the mission's wing lists, in order.
std::vector<std::string> missionWings(const Sections& sections) {
  std::vector<std::string> wings;
  for (const auto& [name, lines] : sections)
    if (IsWingList(name))
      for (const std::string& line : lines)
        if (!TrimBlanks(line).empty()) wings.push_back(TrimBlanks(line));
  return wings;
}

// The side that the mission's own side lists give an aircraft class: the armies of the born
// places whose aircraft lists offer its dogfight name, and the scouts' lists of the two sides.
// "" when they name it for neither side, or for both.
std::string sideInMissionLists(Program& program, const Sections& sections, const std::string& className) {
  std::set<std::string> names;
  for (bool aiAllowed : {true, false})
    if (const std::string name = GetDFPlaneName(program, className, aiAllowed); !name.empty() && name != kNothing)
      names.insert(name);
  const auto offers = [&](const std::string& section) {
    for (const std::string& line : sectionLines(sections, section))
      if (names.count(WordAt(line, 0))) return true;
    return false;
  };
  std::set<std::string> armies;
  int place = 0;
  for (const std::string& line : sectionLines(sections, "[BornPlace]")) {
    const std::string army = WordAt(line, 0);
    if (army.empty()) continue;
    if ((army == "1" || army == "2") && offers("[BornPlace" + std::to_string(place) + "]")) armies.insert(army);
    ++place;
  }
  if (offers("[MDS_Scouts_Red]")) armies.insert("1");
  if (offers("[MDS_Scouts_Blue]")) armies.insert("2");
  return armies.size() == 1 ? *armies.begin() : std::string();
}

// The flight selector's lists: a record of every wing, and the flights a player can fly. Gives
// for each record why it cannot be flown, "" when it can. A wing of a unit that the catalogue
// lacks is shown by its unit code, on the side that the mission gives it: the player's side
// when it is the player's wing, else the side its side lists give its aircraft.
std::vector<std::string> listWings(Program& program, frmVXMMf& selector, const Sections& sections,
                                   const std::vector<std::string>& wings, const PlayerChoice& own) {
  selector.cmbRegiment.Clear();
  selector.cmbOriIndex.Clear();
  for (int k = 0; k < frmVXMMf::kRecordLists; ++k) selector.Combo1(k).Clear();
  selector.lblCannotFly.setCaption("");
  // Each catalogue read once for all the wings.
  const CataloguesReadOnce readOnce(program);
  std::vector<std::string> reasons;
  for (std::size_t record = 0; record < wings.size(); ++record) {
    const std::string& wing = wings[record];
    if (wing.size() < 3) throw platform::RuntimeError(platform::errInvalidCall, "wing name too short: " + wing);
    const std::string code = wing.substr(0, wing.size() - 2);
    Regiment regiment = GetReg(program, code);
    std::string planes, cls, start;
    for (const std::string& line : sectionLines(sections, "[" + wing + "]")) {
      if (line.find("Planes ") != std::string::npos) planes = after(line, "Planes ");
      if (line.find("Class air.") != std::string::npos) cls = after(line, "Class air.");
      if (line.find("StartTime ") != std::string::npos) start = after(line, "StartTime ");
    }
    std::string takeOff, last;
    for (const std::string& line : sectionLines(sections, "[" + wing + "_Way]")) {
      if (TrimBlanks(line).empty()) continue;
      if (takeOff.empty() && line.find("TAKEOFF ") != std::string::npos) takeOff = routePoint(line);
      last = routePoint(line);
    }
    const std::string aircraft = AirText(program, cls);
    std::string noSide;
    if (regiment.name == kNothing) {
      regiment.name = code;
      if (wing == own.wing && (own.army == "1" || own.army == "2"))
        regiment.army = own.army;
      else if (aircraft != kNothing)
        regiment.army = sideInMissionLists(program, sections, cls);
      if (regiment.army.empty() || regiment.army == kNothing) {
        regiment.army = kNothing;
        noSide = "its unit " + code + " is unknown to this program and the mission gives it no side";
      }
    }
    const std::string fields[frmVXMMf::kRecordLists] = {
        code, wing.substr(wing.size() - 2, 1), wing.substr(wing.size() - 1), regiment.army, regiment.name,
        cls,  aircraft,                        planes,                      start,         takeOff,
        last};
    for (int k = 0; k < frmVXMMf::kRecordLists; ++k) selector.Combo1(k).AddItem(fields[k]);
    reasons.push_back(whyNotFlyable(cls, aircraft, planes, start, noSide));
    if (reasons.back().empty()) {
      selector.cmbRegiment.AddItem(regiment.name);
      selector.cmbOriIndex.AddItem(std::to_string(record));
    }
  }
  return reasons;
}

// The box of a mission whose flights none can fly: one line for each, and why.
void noFlyableFlightBox(Program& program, const std::string& mission, const std::vector<std::string>& wings,
                        const std::vector<std::string>& reasons) {
  std::string flights;
  for (std::size_t record = 0; record < wings.size(); ++record) flights += "\r\n" + wings[record] + ": " + reasons[record];
  if (wings.empty()) flights = "\r\nIt has no flights.";
  ui::MsgBox(program,
             "The mission '" + files::shownPath(mission) +
                 "' has no flight that a player can fly from the start, so it cannot be played as a single-player "
                 "mission:\r\n" + flights,
             ui::Buttons::OK, ui::Icon::Exclamation, "VXMM - No Flyable Flight");
}

// Whether the flight selector's dogfight lists offer an aircraft to either side.
bool listsOfferAircraft(const std::string& listsFile) {
  for (const std::string& line : MissionLines(listsFile))
    if (TrimBlanks(line) == "[RED]" || TrimBlanks(line) == "[BLUE]") return true;
  return false;
}

// Whether a player could take off in the arena: a born place of the red or the blue side in
// its first [BornPlace] section, the only one the game reads. After the clean-up, a born place
// of a side offers at least one aircraft.
bool arenaHasSidedBornPlace(const std::string& arenaFile) {
  for (const std::string& line : sectionLines(sectionsOf(MissionLines(arenaFile)), "[BornPlace]")) {
    const std::string army = WordAt(line, 0);
    if (army == "1" || army == "2") return true;
  }
  return false;
}

// The notice of a mission delivered without its dogfight form, which no player could take off
// in, and why: its flights give the lists no aircraft (named: they do), or its arena has no
// born place of a side.
void noArenaBox(Program& program, const std::string& mission, bool named) {
  std::string why = "it has no born place of the red or the blue side";
  if (!named)
    why = program.form<frmVXMM>().chkNoAi.Value() == 1
              ? "no aircraft of its flights has a dogfight name for an arena without AI planes (\"Do NOT allow AI "
                "planes (Non-Flyables) in DF Arena\" is ticked)"
              : "no aircraft of its flights has a dogfight name";
  ui::MsgBox(program,
             "The mission '" + files::shownPath(mission) +
                 "' is in the single-player and cooperative menus, but it cannot be played as a dogfight arena: " +
                 why + ".  The dogfight menu keeps what it held.",
             ui::Buttons::OK, ui::Icon::Exclamation, "VXMM - No Dogfight Arena");
}

// Where the mission's own player sits: the record of its wing in the wing list, none when the
// list does not hold it, and whether its position is a plane of that flight.
struct Seat {
  std::optional<int> record;
  bool inPlane = false;
};

Seat seatOf(frmVXMMf& selector, const PlayerChoice& player, const std::vector<std::string>& wings) {
  Seat seat;
  const auto own = std::find(wings.begin(), wings.end(), player.wing);
  if (player.wing.empty() || own == wings.end()) return seat;
  seat.record = static_cast<int>(own - wings.begin());
  const std::optional<long> place = PlainWhole(player.place);
  seat.inPlane = place && *place >= 0 && *place < planesOf(selector.Combo1(frmVXMMf::kPlanes).List(*seat.record));
  return seat;
}

// The selector's labels: the side of the mission, and the mission's own player's flight,
// place and aircraft, with why it cannot be flown when it cannot.
void showMissionPlayer(Program& program, frmVXMMf& selector, const PlayerChoice& player,
                       const std::vector<std::string>& wings, const std::vector<std::string>& reasons) {
  const bool red = player.army == "1";
  selector.lblTeam.setCaption(red ? "1 - Red/Allied Team Perspective" : "2 - Blue/Axis Team Perspective");
  selector.lblTeam.setForeColor(red ? ui::kRed : ui::kBlue);
  const std::optional<long> place = PlainWhole(player.place);
  const std::string position = place ? std::to_string(*place + 1) : player.place;
  selector.lblPos.setCaption(position);
  selector.lblDefault.setCaption("");
  if (player.wing.empty()) {
    selector.lblPlane.setCaption("Player Not Assigned To A Plane");
    selector.lblFlt.setCaption("Player Not Assigned To A Flight");
    return;
  }
  // The player's own wing; the selector offers it when it can be flown from the start, and
  // chooses it when the player's position is a plane of it.
  const Seat seat = seatOf(selector, player, wings);
  if (!seat.record) {
    selector.lblFlt.setCaption(player.wing);
    selector.lblCannotFly.setCaption("This flight cannot be flown: its wing is not in the mission's wing list.");
    return;
  }
  const std::string& wing = player.wing;
  const std::string squadron = wing.substr(wing.size() - 2, 1), flight = wing.substr(wing.size() - 1);
  // The unit as its record shows it: a unit the catalogue lacks by its code.
  const std::string code = wing.substr(0, wing.size() - 2);
  const Regiment regiment = GetReg(program, code);
  selector.lblFlt.setCaption(regiment.name == kNothing ? code : regiment.name);
  for (ui::Label* label : {&selector.lbl1sq, &selector.lbl2sq}) label->setCaption(std::to_string(wholeNumber(squadron) + 1));
  for (ui::Label* label : {&selector.lbl1flt, &selector.lbl2flt}) label->setCaption(std::to_string(wholeNumber(flight) + 1));
  const std::string aircraft = selector.Combo1(frmVXMMf::kAircraftName).List(*seat.record);
  selector.lbl1plane.setCaption(aircraft);
  selector.lblPlane.setCaption(aircraft);
  const std::string& why = reasons[static_cast<std::size_t>(*seat.record)];
  if (!why.empty())
    selector.lblCannotFly.setCaption("This flight cannot be flown: " + why + ".");
  else if (!seat.inPlane)
    selector.lblCannotFly.setCaption("This flight has no plane at the mission's position " + position + ": it has " +
                                     selector.Combo1(frmVXMMf::kPlanes).List(*seat.record) + " planes.");
  else
    selector.lblDefault.setCaption(std::to_string(*seat.record));
}

// The player the user chooses in the flight selector, shown modal.
PlayerChoice chooseFlight(frmVXMMf& selector) {
  selector.Show(ui::Form::vbModal);
  const int record = wholeNumber(selector.cmbOriIndex.Text());
  PlayerChoice chosen;
  for (int k : {frmVXMMf::kRegimentCode, frmVXMMf::kSquadron, frmVXMMf::kFlight}) chosen.wing += selector.Combo1(k).List(record);
  chosen.army = selector.Combo1(frmVXMMf::kArmy).List(record);
  chosen.place = std::to_string(selector.cmbPos.ListIndex());
  return chosen;
}

// Makes every missing level of folder below the game folder, the last one included.
void makeFolderLevels(const std::string& gameFolder, const std::string& folder) {
  std::string path = gameFolder.substr(0, gameFolder.size() - 1);
  std::istringstream rest(folder.substr(gameFolder.size()));
  for (std::string level; std::getline(rest, level, '\\');) {
    if (level.empty()) continue;
    path += "\\" + level;
    if (!files::exists(path)) files::makeFolder(path);
  }
}

// "[" + the two-letter code of a country folder + "] " + the country's name.
bool isCountryEntry(const std::string& entry) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  return entry.size() > 5 && entry[0] == '[' && letter(entry[1]) && letter(entry[2]) && entry[3] == ']' &&
         entry[4] == ' ';
}

} // namespace

frmVXMM::frmVXMM(Program& p) : ui::Form(p, "frmVXMM"), program_(p) {
  layOut();
  cmdM2S.Click = [this] { MyMC2S(kCoopAsSingle); };
  cmdC2S.Click = [this] { MyMC2S(kCampaignAsSingle); };
  cmdFlight.Click = [this] { MyMC2S(kSingleAnyFlight); };
  cmdFlight2.Click = [this] { MyMC2S(kCampaignAnyFlight); };
  struct HelpButton {
    ui::CommandButton& button;
    int block;
  };
  for (const HelpButton& h : {HelpButton{Command5, 0}, HelpButton{Command1, 1}, HelpButton{Command2, 2},
                              HelpButton{cmdS2M, 3}, HelpButton{Command3, 4}, HelpButton{Command6, 5},
                              HelpButton{Command7, 6}, HelpButton{Command8, 7}, HelpButton{Command4, 8},
                              HelpButton{Command9, 11}, HelpButton{cmdC2M, 15}}) {
    const int block = h.block;
    h.button.Click = [this, block] { MyHelp(block); };
  }
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdTransfer.Click = [this] { cmdTransfer_Click(); };
}

void frmVXMM::layOut() {
  setCaption("Aldevrone Mission Manager for Il-2 FB+AEP+PF");
  SetDesignSize(*this, 7680, 8820);
  constexpr int kHelpWidth = 615, kHelpHeight = 315;

  PlaceLabel(Label6, *this,
             "Note:  Your Original FB+AEP+PF Missions WILL NOT be overwritten when using any of the VXMM features.",
             120, 120, 6480, 435);
  Label6.setWordWrap(true);
  Label6.setFontBold(true);
  PlaceYellowButton(Command5, *this, "Help", 6945, 120, kHelpWidth, kHelpHeight);

  // The legend: a swatch of each button colour with what it means.
  struct Swatch {
    ui::TextBox& box;
    const char* text;
    ui::Color colour;
    ui::Label& label;
    const char* meaning;
    int left, top, width;
  };
  for (const Swatch& s : {Swatch{Text1, "SP", kListBlue, Label3, "= Single Player Offline Mission", 120, 660, 615},
                          Swatch{Text2, "Coop", kListOrange, Label4, "= Cooperative Multiplayer Mission", 3720, 660,
                                 615},
                          Swatch{txtHelp, "Help", kYellow, Label5, "= Help Button / Instructions", 120, 1005, 615}}) {
    PlaceTextBox(s.box, *this, s.left, s.top, s.width, 285);
    s.box.setText(s.text);
    s.box.setLocked(true);
    s.box.setBackColor(s.colour);
    PlaceLabel(s.label, *this, s.meaning, s.left + s.width + 60, s.top + 30, 2880);
  }

  Frame1.setCaption("Step 1 - Select Options Below as Appropriate ");
  Frame1.Move(120, 1440, 7440, 2400);
  PlaceCheck(chkFreezeTime, Frame1, "Freeze Time (Constant time of day)", 120, 300, 6360);
  PlaceCheck(chkNoLoad, Frame1, "No Weapon/Load Change Allowed", 120, 585, 6360);
  PlaceYellowButton(Command6, Frame1, "Help", 6660, 420, kHelpWidth, kHelpHeight);
  PlaceCheck(chkAI, Frame1, "Remove Coop Mission AI Only tags", 120, 915, 6360);
  PlaceCheck(chkNoAi, Frame1, "Do NOT allow AI planes (Non-Flyables) in DF Arena", 120, 1200, 6360);
  PlaceYellowButton(Command7, Frame1, "Help", 6660, 1035, kHelpWidth, kHelpHeight);
  PlaceLabel(Label1, Frame1, "Select Country Folder:", 120, 1605, 2760);
  PlaceList(cmbCountry, Frame1, 2940, 1560, 3600, kListBlue);
  PlaceLabel(Label2, Frame1, "Select Campaign Type Folder:", 120, 1995, 2760);
  PlaceList(cmbCampaign, Frame1, 2940, 1950, 3600, kListBlue);
  AddItems(cmbCampaign, {"Single Player (DGen/DCG)", "Multiplayer (NGen)"});
  PlaceYellowButton(Command8, Frame1, "Help", 6660, 1755, kHelpWidth, kHelpHeight);
  chkNoAi.setValue(1);

  Frame2.setCaption("Step 2 - Click Desired Action ");
  Frame2.Move(120, 3960, 7440, 3000);
  struct Action {
    ui::CommandButton& button;
    const char* caption;
    ui::CommandButton* help;
  };
  int top = 300;
  for (const Action& a :
       {Action{cmdM2S, "Play Any Coop Mission As SP Mission (Choose Player Plane)", &Command1},
        Action{cmdC2S, "Play Any Campaign Mission As SP Mission (Original Player Plane)", &Command2},
        Action{cmdFlight, "Play Any SP Mission (Choose Any Flyable Flight/Position)", &Command3},
        Action{cmdFlight2, "Play Any Campaign Mission (Choose Any Flyable Flight/Position)", &Command4},
        Action{cmdS2M, "Play ANY Mission as a Multiplayer Cooperative Mission", nullptr},
        Action{cmdC2M, "Play ANY Mission as a Dogfight (DF) Multiplayer Arena", nullptr}}) {
    PlaceButton(a.button, Frame2, a.caption, 120, top, 6420, 375);
    // Single-play actions in the single-play colour; the two multiplayer forms only explain.
    a.button.setBackColor(a.help ? kListBlue : kListOrange);
    if (a.help) PlaceYellowButton(*a.help, Frame2, "Help", 6660, top + 30, kHelpWidth, kHelpHeight);
    top += 450;
  }

  Frame3.setCaption("Special Feature ");
  Frame3.Move(120, 7080, 7440, 1110);
  PlaceButton(cmdTransfer, Frame3, "Copy Stock Missions From Original \"IL-2 Sturmovik\" up to v1.2 Into FB+AEP+PF",
              120, 300, 6420, 375);
  PlaceYellowButton(Command9, Frame3, "Help", 6660, 330, kHelpWidth, kHelpHeight);
  PlaceLabel(Label7, Frame3, "Win Registry Check requires IL-2 to be installed in the same computer.", 120, 750,
             6420);

  PlaceButton(cmdExit, *this, "E&xit", 6240, 8325, 1320, 375);
  // Tab starts at the first option of step 1; the window's help button and its legend come last.
  setTabOrderLast({&Command5, &Text1, &Text2, &txtHelp});
}

void frmVXMM::Form_Load() {
  Program& p = program_;
  Trapped(p, "Error: VXMM->FormLoad", [&] {
    LoadListFromFile(p, cmbCountry, kCountryListFile);
    // A missing list has run the shutdown, which unloaded this window.
    if (!IsLoaded()) return;
    // The code between the brackets names the game's country folders: an entry without one is
    // named in one box and left out, so that no run looks for or makes a folder of its letters.
    // A blank line names no country and goes without a word.
    int damaged = 0;
    for (int index = 0, record = 1; index < cmbCountry.ListCount(); ++record) {
      const std::string entry = cmbCountry.List(index);
      if (isCountryEntry(entry)) {
        ++index;
        continue;
      }
      if (damaged == 0 && !TrimBlanks(entry).empty()) damaged = record;
      cmbCountry.RemoveItem(index);
    }
    if (damaged > 0)
      DamagedDataBox(p, DamagedData(p.gDataFolder + kCountryListFile, damaged, "country",
                                    "it must begin with the two-letter folder code in brackets, as \"[RU] USSR\"."));
    if (damaged == 0 || cmbCountry.ListCount() > 0) cmbCountry.setListIndex(0);
    cmbCampaign.setListIndex(0);
    carrierText_ = PrepareSplit(p, p.gDataFolder + "mm_carriers.ini");
  });
  if (!IsLoaded()) return;
  // Only Exit closes the window, which gives the main window back.
  closeBox_.PrepareAndGrey();
}

void frmVXMM::cmdExit_Click() {
  Hide();
  program_.form<frmMain>().Show();
  cmbCountry.setListIndex(cmbCountry.ListCount() > 0 ? 0 : -1);
  cmbCampaign.setListIndex(0);
  chkNoAi.setValue(1);
  chkAI.setValue(0);
  chkNoLoad.setValue(0);
  chkFreezeTime.setValue(0);
}

void frmVXMM::cmdTransfer_Click() { mOldGameFolder = TransferStockMissions(program_, *this); }

void frmVXMM::MyHelp(int n) {
  Trapped(program_, "Error: VXMM->MyHelp", [&] {
    const std::string file = program_.gDataFolder + "missionDefaults\\VXMMHelp.ini";
    if (FileExists(file)) tips(program_, n, file);
  });
}

void frmVXMM::MyMC2S(int mode) {
  Program& p = program_;
  ui::CommonDialog& dialog = p.form<frmMain>().dlgFile;
  bool chosen = false;
  Trapped(p, "Error: VXMM->MyMC2S", [&] {
    const std::string country = cmbCountry.Text();
    const std::string code = country.size() >= 3 ? country.substr(1, 2) : std::string();
    const std::string countryName = country.size() > 5 ? country.substr(5) : std::string();
    const std::string campaignFolder =
        cmbCampaign.ListIndex() == 1 ? "Missions\\Net\\ngen\\" : "Missions\\Campaign\\" + code + "\\";
    const std::string folder =
        p.gGameFolder + (mode == kCoopAsSingle       ? std::string("Missions\\Net\\coop\\")
                         : mode == kSingleAnyFlight ? "Missions\\Single\\" + code + "\\"
                                                    : campaignFolder);
    if (!FileExists(folder)) {
      if (mode == kSingleAnyFlight) {
        const ui::Answer answer = ui::MsgBox(
            p,
            "You will not be able to perform this operation because there is no ''" + countryName +
                "'' country folder for SP in your installation of IL-2 FB.\r\n\r\nWould you like for VXMM to create "
                "it for you now?  Although there will not be any missions there, the next time you open FB it will "
                "be available and you can create create Aircraft Folders (with Windows Explorer) and missions for "
                "that country in the FMB.",
            ui::Buttons::YesNo, ui::Icon::Information, "VXMM - SP Country Folder Not Found");
        if (answer == ui::Answer::Yes) makeFolderLevels(p.gGameFolder, folder);
      } else {
        ui::MsgBox(p,
                   "You will not be able to perform this operation because there is no ''" + countryName +
                       "'' country Campaign folder in your installation of IL-2 FB.",
                   ui::Buttons::OK, ui::Icon::Information, "VXMM - Campaign Country Folder Not Found");
      }
      return;
    }
    PrepareMissionDialog(dialog, folder);
    chosen = true;
  });
  if (!chosen) return;

  SkipOnError([&] { dialog.ShowOpen(); });
  const std::string mission = dialog.FileName;
  if (mission.size() <= 4 || !FileExists(mission)) return;
  // The mission is read from the disk once for its checks and its three forms.
  files::KeptReads readOnce(p.fileContext());
  // A mission that the game would not load (cut short, broken by a hand edit) is not staged.
  bool refused = true;
  const bool checked = Trapped(p, "Error: VXMM->MyMC2S", [&] { refused = MyDFCode(p, mission); });
  if (!checked || refused) return;

  setMousePointer(ui::vbHourglass);
  mission_ = mission;
  const bool done = stageAndDeliver(mode, mission);
  mission_.clear();
  setMousePointer(ui::vbDefault);
  AddFileNotices(p, *FaultsShownAtOnce(p));
  if (!done) return;
  constexpr int kDoneBlock[] = {0, 12, 10, 14, 13};
  MyHelp(kDoneBlock[mode]);
}

bool frmVXMM::stageAndDeliver(int mode, const std::string& mission) {
  Program& p = program_;
  const std::string staging = StagingFolder(p);
  const std::string base = mission.substr(0, mission.size() - 4);
  const ConversionOptions options = ManagerConversionOptions(p);
  // The staged forms, the selector's work files and what the delivery puts into the game's
  // menus are one change: each file is the one of before or the converted one, all together.
  files::FileSet change;
  change.gather();

  // A step whose failure would deliver a mission that is not the one chosen, or half converted,
  // ends the run before delivery; the box names the manager.
  auto step = [&](auto&& body) { return Trapped(p, "Error: VXMM->MyMC2S", body); };
  // The same for a step that returns its outcome; the run shows the box of its fault.
  auto stepDone = [&](const Done& done) {
    if (!done) ManagerStepBox(p, done.fault());
    return done.ok();
  };
  // A conversion that failed shows its own box and ends the run.
  auto converted = [&](Conversion conversion, const Done& done) {
    if (!done) ConversionFailedBox(p, conversion, done.fault());
    return done.ok();
  };
  // A staged briefing: the mission's own, or an empty one when the mission has none, so that
  // the briefing of an earlier run never goes with this mission. Then the manager's header.
  auto stageBriefing = [&](const char* slot) {
    const std::string staged = staging + slot;
    const bool copied = step([&] {
      if (FileExists(base + ".properties"))
        files::copyFile(base + ".properties", staged);
      else
        files::rewriteWhole(staged, [](files::TextOutput& out) { out.writeLine("Description "); });
    });
    return copied && converted(Conversion::BriefingHeader, addVXMMHeader(staged));
  };

  const std::string single = staging + kSingleMissionFile;
  if (!stepDone(StageMissionCopy(mission, single)) || !stageBriefing(kSingleBriefingFile)) return false;

  const bool choose = mode == kSingleAnyFlight || mode == kCampaignAnyFlight || !PlayerTest(p, single);
  singleArmy_.clear();
  if (!AssignPlayer(single, choose)) return false;

  const std::string coop = staging + kCoopMissionFile;
  if (!stepDone(StageMissionCopy(mission, coop)) ||
      !converted(Conversion::Cooperative, convert2CoopFile(coop, options, mission, singleArmy_)) ||
      !stageBriefing(kCoopBriefingFile))
    return false;

  // What the flight selector's lists offer, read before the dogfight conversion takes them in.
  bool named = false;
  if (!step([&] { named = listsOfferAircraft(staging + kDogfightListsFile); })) return false;

  const std::string dogfight = staging + kDogfightMissionFile;
  if (!stepDone(StageMissionCopy(mission, dogfight)) ||
      !stepDone(convert2DF(p, dogfight, carrierText_, options, singleArmy_)))
    return false;
  if (!stageBriefing(kDogfightBriefingFile) || !step([&] { CleanDF(dogfight); })) return false;
  // An arena where no player could take off is left out, with its notice once the single and
  // cooperative forms are in the menus; it stays staged for the player to look at.
  bool arena = false;
  if (!step([&] { arena = arenaHasSidedBornPlace(dogfight); })) return false;

  // The hidden delivery button's own routine, which tells whether the missions went; the
  // mission's briefings in other languages go with them.
  bool briefed = true;
  MainWindowHost host(p);
  const Arena form = arena ? Arena::Delivered : Arena::LeftOut;
  const DeliveryOutcome delivery =
      mwCopyMissionFiles(DeliveryContext(p), ReadMainWindow(p), host, &change,
                         [&](const std::string& name) { briefed = InternationalBrief(base, name, form); }, {}, form);
  if (!delivery) return false;
  p.gCacheName = delivery->cacheName;
  FollowUpDelivery(p, delivery->followUp);
  if (!arena) noArenaBox(p, mission, named);
  return briefed;
}

bool frmVXMM::AssignPlayer(const std::string& misFile, bool choose) {
  Program& p = program_;
  frmVXMMf& selector = p.form<frmVXMMf>();
  // A failed single-play conversion and a mission without a flight to fly each show their box.
  bool converted = true;
  // The boxes name the mission the user chose.
  const std::string& mission = mission_.empty() ? misFile : mission_;
  // The selector's lists and the single-play form read the mission once.
  files::KeptReads readOnce(p.fileContext());
  const bool read = Trapped(p, "Error: VXMM->AssignPlayer", [&] {
    const Sections sections = sectionsOf(MissionLines(misFile));
    const PlayerChoice own = missionPlayer(sections);
    const std::vector<std::string> wings = missionWings(sections);
    const std::vector<std::string> reasons = listWings(p, selector, sections, wings, own);
    // A player of the mission who has no plane in a flight of its wing list is none: the game
    // could not seat it, so the player chooses a flight.
    const Seat seat = seatOf(selector, own, wings);
    const bool chooses = choose || !seat.inPlane;
    // A flight must be chosen, and none can be flown: one box names them all.
    if (chooses && selector.cmbRegiment.ListCount() == 0) {
      noFlyableFlightBox(p, mission, wings, reasons);
      converted = false;
      return;
    }
    showMissionPlayer(p, selector, own, wings, reasons);
    // The mission's own flight and position when they can be flown, else the first flight.
    if (selector.cmbRegiment.ListCount() > 0) selector.cmdDefaults.Press();
    PlayerChoice chosen = own;
    if (chooses) {
      chosen = chooseFlight(selector);
    } else if (!own.hasArmy || (own.army != "1" && own.army != "2")) {
      // The mission's own player flies as the mission has it; a head without the army line, or
      // whose army names no side, gets the side of the player's flight, as a chosen flight's does.
      if (const std::string side = selector.Combo1(frmVXMMf::kArmy).List(*seat.record); side == "1" || side == "2")
        chosen.army = side;
    }
    singleArmy_ = chosen.army;
    selector.cmdDF.Press();
    selector.cmdClear.Press();
    const Done single =
        chooses ? convert2SPFile(misFile, chosen.wing, chosen.army, own.army, chosen.place, ManagerConversionOptions(p),
                                 mission)
                : CompleteSinglePlayHead(misFile, chosen.army, chosen.place, mission);
    if (!single) ConversionFailedBox(p, Conversion::SinglePlay, single.fault());
    converted = single.ok();
  });
  return read && converted;
}

bool frmVXMM::InternationalBrief(const std::string& base, const std::string& cacheName, Arena arena) {
  Program& p = program_;
  // A header that fails shows its box; the other copies still get theirs.
  bool headed = true;
  const bool copied = Trapped(p, "Error: VXMM->InternationalBrief", [&] {
    const std::array<std::string, 10> menus = GameMenuFolders(DeliveryContext(p));
    std::vector<MenuSlot> slots = {kSinglePlay, kCoopPlay};
    if (arena == Arena::Delivered) slots.push_back(kDogfightPlay);
    for (const char* suffix : kLanguageSuffixes) {
      if (!FileExists(base + suffix)) continue;
      for (MenuSlot slot : slots) {
        const std::string copy = menus[slot] + "\\" + cacheName + suffix;
        files::copyFile(base + suffix, copy);
        if (const Done header = addVXMMHeader(copy); !header) {
          ConversionFailedBox(p, Conversion::BriefingHeader, header.fault());
          headed = false;
        }
      }
    }
  });
  return copied && headed;
}

} // namespace app
