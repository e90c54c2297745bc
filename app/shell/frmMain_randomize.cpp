// Randomize Now: the settings that the rule-set window's option boxes allow drawn at random, all
// eight flights built from the current rule set and stored through the flight editor, the
// player's flight among the flyable ones, a title and a fresh briefing header.
#include <functional>
#include <string>
#include <vector>

#include "app/briefing/frmBrief.h"
#include "app/common/combinations.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/missionkinds.h"
#include "app/common/randompick.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmRandom.h"
#include "app/random/randomsets.h"
#include "app/shell/frmMain.h"
#include "platform/error.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// Draws again until a value fits, at most this often; then the first entry that fits.
constexpr int kRedraws = 50;
// Runs after a failure midway, each from the built-in settings.
constexpr int kRuns = 3;

// The rule-set window's boxes that are not single members.
enum DupBox { kDupRandomClone = 0, kDupSpacing, kDupOverBase, kDupPerWave, kDupWaveMinutes, kDupWaveAdd,
              kDupCloneSkill, kDupRuleSet, kDupSeparation, kDupArtillery, kDupGround };

// The candidates of a side in a set: every record of its team or of either team, those of
// them that a player can fly, and of these the ones that fly two to a flight.
struct Candidates {
  std::vector<RuleSetRecord> all;
  std::vector<RuleSetRecord> flyable;
  std::vector<RuleSetRecord> flyablePairs;
  // The flyable groups are groups of two aircraft, so they draw among the flyable aircraft that
  // fly two to a flight; a set whose side has none of these gives them any flyable aircraft.
  const std::vector<RuleSetRecord>& forFlyableGroups() const { return flyablePairs.empty() ? flyable : flyablePairs; }
};

Candidates candidatesOf(const std::vector<RuleSetRecord>& records, const std::string& team) {
  Candidates c;
  for (const RuleSetRecord& record : records) {
    if (!ServesTeam(record, team)) continue;
    c.all.push_back(record);
    if (!IsInString(kFlyableMark, record.aircraft)) continue;
    c.flyable.push_back(record);
    if (!FliesAlone(record.aircraft)) c.flyablePairs.push_back(record);
  }
  return c;
}

// Restores the two flags and the pointer on every way out of a run.
class RunFlags {
public:
  RunFlags(Program& program, ui::Form& window) : program_(program), window_(window) {}
  ~RunFlags() {
    program_.gFlightsByCode = false;
    program_.gInteractive = true;
    if (window_.IsLoaded()) window_.setMousePointer(ui::vbDefault);
  }

private:
  Program& program_;
  ui::Form& window_;
};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// One run of Randomize Now: the draws, step by step, in the windows the rule-set window's boxes
// allow.
class RandomRun {
public:
  explicit RandomRun(Program& program)
      : p_(program), main_(program.form<frmMain>()), rules_(program.form<frmRandom>()),
        editor_(program.form<frmFlight>()) {}

  // The rule set's records, drawing the set first when its box is ticked. A set that cannot
  // give both sides a flyable group ends the run before anything else changes (false, after
  // its box), and a set drawn here goes back to the one before.
  bool readRuleSet(std::vector<RuleSetRecord>& records) {
    const int setBefore = rules_.cmbPickSet.ListIndex();
    const bool setDrawn = ticked(rules_.chkDup(kDupRuleSet));
    if (setDrawn) {
      whole(rules_.cmbPickSet);
      rules_.btnOK.Press();
    }
    const std::string problem = ruleSetProblem(records);
    if (problem.empty()) return true;
    if (setDrawn && setBefore >= 0) {
      rules_.cmbPickSet.setListIndex(setBefore);
      rules_.btnOK.Press();
    }
    ui::MsgBox(p_, problem, ui::Buttons::OK, ui::Icon::Exclamation, "VXMG Error");
    return false;
  }

  // Artillery, ground objects, side. Each editor commits what was drawn, as reading a set-up
  // does, so that its Cancel goes back to these values and not to the ones before.
  void drawEditorsAndSide() {
    if (ticked(rules_.chkDup(kDupArtillery))) {
      frmArtAI& art = p_.form<frmArtAI>();
      art.optCustom.setValue(true);
      art.cmdRandom(0).Press();
      art.cmdRandom(1).Press();
      art.cmdLoadGrid.Press();
    }
    if (ticked(rules_.chkDup(kDupGround))) {
      frmGround& ground = p_.form<frmGround>();
      ground.optCustom.setValue(true);
      ground.cmdRandomAll.Press();
      ground.cmdLoadGrid.Press();
    }
    if (ticked(rules_.chkTeam)) {
      if (coin() == 1) main_.optRed.setValue(true);
      else main_.optBlue.setValue(true);
    }
  }

  // The mission's settings: take-offs, height, weather, time, situation, map and mission type,
  // clouds and speed.
  void drawSettings() {
    p_.gInteractive = false;
    main_.cmbPlayFlight.setListIndex(0);
    if (ticked(rules_.chkFriendTO)) main_.chkAirfield.setValue(coin() - 1);
    if (ticked(rules_.chkEnemyTO)) main_.chkEnemyField.setValue(coin() - 1);
    main_.chkTargets.setValue(1);
    if (ticked(rules_.chkHeight)) draw(main_.cmbHeight, 2, 51);
    if (ticked(rules_.chkWeather)) whole(main_.cmbWeather);
    if (ticked(rules_.chkTime)) {
      whole(main_.cmbHour);
      whole(main_.cmbMinute);
    }
    if (ticked(rules_.chkSituation)) whole(main_.cmbAdvantage);
    if (ticked(rules_.chkEnemy) && main_.cmbAdvantage.ListIndex() != 0) whole(main_.cmbAltitudeFactor);
    if (ticked(rules_.chkMap) || ticked(rules_.chkMissionType)) drawMapAndMissionType();
    if (ticked(rules_.chkClouds)) whole(main_.cmbClouds);
    if (ticked(rules_.chkSpeed)) draw(main_.cmbSpeed, 8, 16);
  }

  // The aircraft and unit of the eight flights from the set's records; the flyable group (two
  // flights of each side) drawn from the first of them, which the result names.
  int drawAircraft(const std::vector<RuleSetRecord>& records) {
    const std::string own = main_.optRed.Value() ? "1" : "2";
    const std::string other = own == "1" ? "2" : "1";
    const Candidates candidates[2] = {candidatesOf(records, own), candidatesOf(records, other)};
    const int base = RandomIndex(p_, main_.cmbPlayFlight, 1, 3);
    for (int row = 1; row <= kGridFlights; ++row) {
      const Candidates& side = candidates[row <= kSideFlights ? 0 : 1];
      const std::vector<RuleSetRecord>& from = flyableGroup(base, row) ? side.forFlyableGroups() : side.all;
      const int k = RandomIndex(p_, main_.cmbPlayFlight, 1, static_cast<int>(from.size()));
      if (k < 1 || k > static_cast<int>(from.size()))
        throw platform::RuntimeError(platform::errInvalidCall, "No aircraft to draw");
      const RuleSetRecord& record = from[static_cast<std::size_t>(k - 1)];
      main_.flxVXMB.setTextMatrix(row, kGridAircraft, record.aircraft);
      main_.flxVXMB.setTextMatrix(row, kGridUnit, record.unit);
    }
    return base;
  }

  // Each flight through the flight editor, its values drawn there and stored by its OK.
  void drawFlights(int base) {
    ui::Grid& grid = main_.flxVXMB;
    p_.gFlightsByCode = true;
    for (int row = 1; row <= kGridFlights; ++row) {
      grid.setTextMatrix(row, kGridSquadron, "1");
      grid.setTextMatrix(row, kGridFlight, "1");
    }
    for (int row = 1; row <= kGridFlights; ++row) {
      if (IsInString(kSpecialMark, grid.TextMatrix(row, kGridAircraft)) && grid.TextMatrix(row, kGridPlanes) > "1")
        grid.setTextMatrix(row, kGridPlanes, "1");
      const std::string clonesBefore = grid.TextMatrix(row, kGridClones);
      grid.setRow(row);
      main_.flxVXMB_Click();
      drawFlight(flyableGroup(base, row), clonesBefore);
      editor_.OKButton.Press();
    }
    p_.gFlightsByCode = false;
    editor_.OKButton.Press();
  }

  // The player's flight among the flyable group and a place in it, gliders without take-off,
  // the flight separation.
  void drawPlayer(int base) {
    main_.cmbPlayFlight.setListIndex(RandomIndex(p_, main_.cmbPlayFlight, base, base + 1));
    if (!IsInString(kAceMark, main_.flxVXMB.TextMatrix(main_.cmbPlayFlight.ListIndex(), kGridAircraft)))
      main_.cmbPlayPosition.setListIndex(RandomIndex(p_, main_.cmbPlayPosition, 0, 1));
    for (int row = 1; row <= kGridFlights; ++row)
      if (IsInString("(Glider)", main_.flxVXMB.TextMatrix(row, kGridAircraft)))
        (row > kSideFlights ? main_.chkEnemyField : main_.chkAirfield).setValue(0);
    if (ticked(rules_.chkDup(kDupSeparation))) draw(editor_.cmbMuxFltSep, 4, 20);
  }

  // The title from the side and the time of the run, and a fresh briefing header.
  void titleAndBriefing() {
    const platform::DateTime now = p_.clock().now();
    const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
    main_.lblMissionName.setCaption(std::string(main_.optRed.Value() ? "Red" : "Blue") + " Random Data: " +
                                    std::to_string(now.month) + "/" + std::to_string(now.day) + "/" +
                                    std::to_string(now.year) + ", " + std::to_string(hour12) + ":" +
                                    twoDigits(now.minute) + ":" + twoDigits(now.second) +
                                    (now.hour < 12 ? " AM" : " PM"));
    main_.chkBrief.setValue(1);
    frmBrief& brief = p_.form<frmBrief>();
    brief.txtBrief.setText("");
    brief.cmdStat.Press();
  }

private:
  static bool ticked(const ui::CheckBox& box) { return box.Value() == 1; }
  void draw(ui::ListControl& list, int lo, int hi) { list.setListIndex(RandomIndex(p_, list, lo, hi)); }
  void whole(ui::ListControl& list) { draw(list, 0, 0); }
  int coin() { return static_cast<int>(RandomIndex(p_, main_.cmbPlayFlight, 1, 2)); }
  // The flyable group: two flights of each side from base on.
  static bool flyableGroup(int base, int row) {
    return row == base || row == base + 1 || row == base + 4 || row == base + 5;
  }

  // Why the current set cannot be drawn from, as its box tells it ("" when it can); its records
  // read into records.
  std::string ruleSetProblem(std::vector<RuleSetRecord>& records) {
    const std::string chooseAnother =
        "  Randomize Now needs at least one flyable aircraft for each team; please choose another Rule Set.";
    // The current-set file names the set: where it is damaged or cannot be read, that is what the
    // player is told, not that the set shown cannot be read.
    int setNo = 0;
    std::string fault;
    if (!TrappedWith([&] { setNo = CurrentRuleSetNumber(p_); },
                     [&](const std::exception& error) {
                       fault = DataFileFault(RandomSetsFile(p_, kCurrentSetFile), error).what();
                     }))
      return fault;
    const bool read =
        SkipOnError([&] { ReadRuleSet(p_, setNo, [&](const RuleSetRecord& record) { records.push_back(record); }); });
    if (!read) return "The file of the Rule Set '" + rules_.cmbPickSet.Text() + "' cannot be read." + chooseAnother;
    for (const char* team : {"1", "2"})
      if (candidatesOf(records, team).flyable.empty())
        return "The Rule Set '" + rules_.cmbPickSet.Text() + "' has no flyable aircraft for the " +
               (team[0] == '1' ? "Red/Allied" : "Blue/Axis") + " team." + chooseAnother;
    return "";
  }

  // Map and mission type drawn again until the pair is a mission type; still none, the first
  // mission type of the map that is one.
  void drawMapAndMissionType() {
    auto none = [&] { return IsMissionKind(main_.cmbMissionType.Text(), MissionKind::NoMission); };
    for (int tries = 0; tries < kRedraws; ++tries) {
      if (ticked(rules_.chkMap)) whole(main_.cmbMap);
      if (ticked(rules_.chkMissionType)) whole(main_.cmbMissionType);
      if (!none()) break;
    }
    for (int i = 0; none() && i < main_.cmbMissionType.ListCount(); ++i)
      if (!IsMissionKind(main_.cmbMissionType.List(i), MissionKind::NoMission)) main_.cmbMissionType.setListIndex(i);
  }

  // The flight editor's values of the flight open in it, as the boxes allow; a flight of the
  // flyable group flies two planes without delay.
  void drawFlight(bool flyable, const std::string& clonesBefore) {
    if (ticked(rules_.chkWeapon)) drawLoadout();
    if (ticked(rules_.chkSkill)) whole(editor_.cmbSkill);
    if (ticked(rules_.chkFuel)) draw(editor_.cmbFuel, 13, 28);
    if (ticked(rules_.chkAirAttack)) whole(editor_.cmbAirAttack);
    if (ticked(rules_.chkGroundAttack)) whole(editor_.cmbGroundAttack);
    if (ticked(rules_.chkClone)) draw(editor_.cmbCloneNo, 0, 50);
    if (ticked(rules_.chkTakeoff)) whole(editor_.cmbCloneTakeOff);
    drawCloneValues(clonesBefore);
    if (flyable) {
      editor_.cmbNumber.setListIndex(2);
      editor_.cmbDelay.setListIndex(0);
    } else {
      if (ticked(rules_.chkNumber)) {
        if (FliesAlone(editor_.cmbAircraft.Text())) draw(editor_.cmbNumber, 0, 1);
        else whole(editor_.cmbNumber);
      }
      if (ticked(rules_.chkDelay)) draw(editor_.cmbDelay, 0, 20);
    }
  }

  // A loadout with ammunition: drawn again while empty; still empty, the first that is not.
  void drawLoadout() {
    auto empty = [&](const std::string& text) {
      return text == "Empty (No Ammo)" || IsInString("+Empty", text) || IsInString("Empty+", text);
    };
    for (int tries = 0; tries < kRedraws && (tries == 0 || empty(editor_.cmbLoadout.Text())); ++tries)
      whole(editor_.cmbLoadout);
    for (int i = 0; empty(editor_.cmbLoadout.Text()) && i < editor_.cmbLoadout.ListCount(); ++i)
      if (!empty(editor_.cmbLoadout.List(i))) editor_.cmbLoadout.setListIndex(i);
  }

  // The clone and wave values of the flight open in the editor. The clones of a combination drawn
  // for it (an ace, a tug, a carrier, a drone, a remote) fly its own aircraft: random ones would
  // part the two wings, and Create Mission Now refuses them.
  void drawCloneValues(const std::string& clonesBefore) {
    if (ticked(rules_.chkDup(kDupRandomClone))) editor_.chkCloneRandom.setValue(coin() - 1);
    if (IsCombinationAircraft(editor_.cmbAircraft.Text())) editor_.chkCloneRandom.setValue(0);
    if (ticked(rules_.chkDup(kDupSpacing))) {
      draw(editor_.cmbX, 3028, 3228);
      draw(editor_.cmbY, 3028, 3228);
      draw(editor_.cmbZ0, 3004, 3104);
      draw(editor_.cmbZ, 3002, 3102);
    }
    if (ticked(rules_.chkDup(kDupOverBase))) draw(editor_.cmbRunwayHeight, 9, 99);
    if (ticked(rules_.chkDup(kDupPerWave))) {
      draw(editor_.cmbWaveSize, 0, 14);
      // No more flights a wave than the flight had clones, plus its first flight.
      const int most = (clonesBefore.empty() ? 0 : wholeNumber(clonesBefore)) + 1;
      if (wholeNumber(editor_.cmbWaveSize.Text()) > most) editor_.cmbWaveSize.setText(std::to_string(most));
    }
    if (ticked(rules_.chkDup(kDupWaveMinutes))) draw(editor_.cmbWaveDelay, 4, 19);
    if (ticked(rules_.chkDup(kDupWaveAdd))) editor_.chkWaveDelay2.setValue(coin() - 1);
    if (ticked(rules_.chkDup(kDupCloneSkill))) whole(editor_.cmbCloneSkill);
  }

  Program& p_;
  frmMain& main_;
  frmRandom& rules_;
  frmFlight& editor_;
};

} // namespace

void frmMain::cmdRndGen_Click() { RandomizeNow(); }

bool frmMain::RandomizeNow() {
  for (int run = 1; run <= kRuns; ++run) {
    bool failed = false;
    bool done = false;
    TrappedWith([&] { done = randomizeOnce(); }, [&](const std::exception&) { failed = true; });
    if (!failed) return done;
    // A failure midway: back to the built-in settings and the first set, and once more.
    btnDefault.Press();
  }
  ui::MsgBox(program_, "Randomize Now could not build a mission from the current Rule Set.", ui::Buttons::OK,
             ui::Icon::Exclamation, "VXMG Error");
  return false;
}

bool frmMain::randomizeOnce() {
  // The eight flights load the flight editor's lists from the same catalogues again and again:
  // each data file is read from the disk once in a run while nothing changes it, and each
  // catalogue into records once.
  files::KeptReads reads(program_.fileContext());
  const CataloguesReadOnce catalogues(program_);
  RandomRun run(program_);
  std::vector<RuleSetRecord> records;
  if (!run.readRuleSet(records)) return false;
  setMousePointer(ui::vbHourglass);
  RunFlags flags(program_, *this);
  run.drawEditorsAndSide();
  run.drawSettings();
  const int base = run.drawAircraft(records);
  run.drawFlights(base);
  run.drawPlayer(base);
  run.titleAndBriefing();
  return true;
}

} // namespace app
