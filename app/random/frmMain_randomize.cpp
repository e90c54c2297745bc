// Randomize Now: the settings that the rule-set window's option boxes allow drawn at random, all
// eight flights built from the current rule set and stored through the flight editor, the
// player's flight among the flyable ones, a title and a fresh briefing header.
#include <functional>
#include <string>
#include <vector>

#include "app/briefing/frmBrief.h"
#include "app/editors/flight/frmFlight.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/random/frmRandom.h"
#include "app/random/randomsets.h"
#include "app/shell/flightgrid.h"
#include "app/shell/frmMain.h"
#include "app/shell/module1.h"
#include "app/shell/wholenumber.h"
#include "platform/error.h"

namespace app {

namespace {

// Draws again until a value fits, at most this often; then the first entry that fits.
constexpr int kRedraws = 50;
// Runs after a failure midway, each from the built-in settings.
constexpr int kRuns = 3;

// The rule-set window's boxes that are not single members.
enum DupBox { kDupRandomClone = 0, kDupSpacing, kDupOverBase, kDupPerWave, kDupWaveMinutes, kDupWaveAdd,
              kDupCloneSkill, kDupRuleSet, kDupSeparation, kDupArtillery, kDupGround };

// The aircraft that the flight editor keeps to one a flight: a combination of craft flown as one.
bool FliesAlone(const std::string& aircraft) {
  return ContainsAny(aircraft, {"(Special)", "(Carrier)", "(Drone)", "(Remote)"});
}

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
    if (!IsInString("(F)", record.aircraft)) continue;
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
  Program& p = program_;
  frmRandom& rules = p.form<frmRandom>();
  frmFlight& editor = p.form<frmFlight>();
  auto ticked = [](const ui::CheckBox& box) { return box.Value() == 1; };
  auto draw = [&](ui::ListControl& list, int lo, int hi) { list.setListIndex(RandomIndex(p, list, lo, hi)); };
  auto whole = [&](ui::ListControl& list) { draw(list, 0, 0); };
  auto coin = [&] { return static_cast<int>(RandomIndex(p, cmbPlayFlight, 1, 2)); };

  // 1. The rule set; a set that cannot give both sides a flyable group ends the run before
  // anything else changes, and a set drawn here goes back to the one before.
  const int setBefore = rules.cmbPickSet.ListIndex();
  const bool setDrawn = ticked(rules.chkDup(kDupRuleSet));
  if (setDrawn) {
    whole(rules.cmbPickSet);
    rules.btnOK.Press();
  }
  std::vector<RuleSetRecord> records;
  std::string problem;
  const bool read = TrappedWith(
      [&] {
        const int setNo = wholeNumber(OneLineFile(RandomSetsFile(p, "rnd_currentset.ini"), false));
        ReadRuleSet(p, setNo, [&](const RuleSetRecord& record) { records.push_back(record); });
      },
      [](const std::exception&) {});
  if (!read) {
    problem = "The file of the Rule Set '" + rules.cmbPickSet.Text() + "' cannot be read.";
  } else {
    for (const char* team : {"1", "2"})
      if (problem.empty() && candidatesOf(records, team).flyable.empty())
        problem = "The Rule Set '" + rules.cmbPickSet.Text() + "' has no flyable aircraft for the " +
                  (team[0] == '1' ? "Red/Allied" : "Blue/Axis") + " team.";
  }
  if (!problem.empty()) {
    if (setDrawn && setBefore >= 0) {
      rules.cmbPickSet.setListIndex(setBefore);
      rules.btnOK.Press();
    }
    ui::MsgBox(p, problem + "  Randomize Now needs at least one flyable aircraft for each team; please choose "
                            "another Rule Set.",
               ui::Buttons::OK, ui::Icon::Exclamation, "VXMG Error");
    return false;
  }

  setMousePointer(ui::vbHourglass);
  RunFlags flags(p, *this);

  // 2-4. Artillery, ground objects, side. Each editor commits what was drawn, as reading a
  // set-up does, so that its Cancel goes back to these values and not to the ones before.
  if (ticked(rules.chkDup(kDupArtillery))) {
    frmArtAI& art = p.form<frmArtAI>();
    art.optCustom.setValue(true);
    art.cmdRandom(0).Press();
    art.cmdRandom(1).Press();
    art.cmdLoadGrid.Press();
  }
  if (ticked(rules.chkDup(kDupGround))) {
    frmGround& ground = p.form<frmGround>();
    ground.optCustom.setValue(true);
    ground.cmdRandomAll.Press();
    ground.cmdLoadGrid.Press();
  }
  if (ticked(rules.chkTeam)) {
    if (coin() == 1) optRed.setValue(true);
    else optBlue.setValue(true);
  }

  // 5-11. The mission's settings.
  p.gInteractive = false;
  cmbPlayFlight.setListIndex(0);
  if (ticked(rules.chkFriendTO)) chkAirfield.setValue(coin() - 1);
  if (ticked(rules.chkEnemyTO)) chkEnemyField.setValue(coin() - 1);
  chkTargets.setValue(1);
  if (ticked(rules.chkHeight)) draw(cmbHeight, 2, 51);
  if (ticked(rules.chkWeather)) whole(cmbWeather);
  if (ticked(rules.chkTime)) {
    whole(cmbHour);
    whole(cmbMinute);
  }
  if (ticked(rules.chkSituation)) whole(cmbAdvantage);
  if (ticked(rules.chkEnemy) && cmbAdvantage.ListIndex() != 0) whole(cmbAltitudeFactor);
  if (ticked(rules.chkMap) || ticked(rules.chkMissionType)) {
    auto none = [&] { return IsInString("** NONE **", cmbMissionType.Text()); };
    for (int tries = 0; tries < kRedraws; ++tries) {
      if (ticked(rules.chkMap)) whole(cmbMap);
      if (ticked(rules.chkMissionType)) whole(cmbMissionType);
      if (!none()) break;
    }
    // Still none: the first mission type of the map that is one.
    for (int i = 0; none() && i < cmbMissionType.ListCount(); ++i)
      if (!IsInString("** NONE **", cmbMissionType.List(i))) cmbMissionType.setListIndex(i);
  }
  if (ticked(rules.chkClouds)) whole(cmbClouds);
  if (ticked(rules.chkSpeed)) draw(cmbSpeed, 8, 16);

  // 12-16. The aircraft of the eight flights from the set.
  const std::string own = optRed.Value() ? "1" : "2";
  const std::string other = own == "1" ? "2" : "1";
  const Candidates candidates[2] = {candidatesOf(records, own), candidatesOf(records, other)};
  const int base = RandomIndex(p, cmbPlayFlight, 1, 3);
  auto flyableGroup = [&](int row) { return row == base || row == base + 1 || row == base + 4 || row == base + 5; };
  for (int row = 1; row <= kGridFlights; ++row) {
    const Candidates& side = candidates[row <= kSideFlights ? 0 : 1];
    const std::vector<RuleSetRecord>& from = flyableGroup(row) ? side.forFlyableGroups() : side.all;
    const int k = RandomIndex(p, cmbPlayFlight, 1, static_cast<int>(from.size()));
    if (k < 1 || k > static_cast<int>(from.size()))
      throw platform::RuntimeError(platform::errInvalidCall, "No aircraft to draw");
    const RuleSetRecord& record = from[static_cast<std::size_t>(k - 1)];
    flxVXMB.setTextMatrix(row, kGridAircraft, record.aircraft);
    flxVXMB.setTextMatrix(row, kGridUnit, record.unit);
  }

  // 17-19. Each flight through the flight editor.
  p.gFlightsByCode = true;
  for (int row = 1; row <= kGridFlights; ++row) {
    flxVXMB.setTextMatrix(row, kGridSquadron, "1");
    flxVXMB.setTextMatrix(row, kGridFlight, "1");
  }
  for (int row = 1; row <= kGridFlights; ++row) {
    if (IsInString("(Special)", flxVXMB.TextMatrix(row, kGridAircraft)) && flxVXMB.TextMatrix(row, kGridPlanes) > "1")
      flxVXMB.setTextMatrix(row, kGridPlanes, "1");
    const std::string clonesBefore = flxVXMB.TextMatrix(row, kGridClones);
    flxVXMB.setRow(row);
    flxVXMB_Click();

    if (ticked(rules.chkWeapon)) {
      auto empty = [&](const std::string& text) {
        return text == "Empty (No Ammo)" || IsInString("+Empty", text) || IsInString("Empty+", text);
      };
      for (int tries = 0; tries < kRedraws && (tries == 0 || empty(editor.cmbLoadout.Text())); ++tries)
        whole(editor.cmbLoadout);
      for (int i = 0; empty(editor.cmbLoadout.Text()) && i < editor.cmbLoadout.ListCount(); ++i)
        if (!empty(editor.cmbLoadout.List(i))) editor.cmbLoadout.setListIndex(i);
    }
    if (ticked(rules.chkSkill)) whole(editor.cmbSkill);
    if (ticked(rules.chkFuel)) draw(editor.cmbFuel, 13, 28);
    if (ticked(rules.chkAirAttack)) whole(editor.cmbAirAttack);
    if (ticked(rules.chkGroundAttack)) whole(editor.cmbGroundAttack);
    if (ticked(rules.chkClone)) draw(editor.cmbCloneNo, 0, 50);
    if (ticked(rules.chkTakeoff)) whole(editor.cmbCloneTakeOff);
    if (ticked(rules.chkDup(kDupRandomClone))) editor.chkCloneRandom.setValue(coin() - 1);
    if (ticked(rules.chkDup(kDupSpacing))) {
      draw(editor.cmbX, 3028, 3228);
      draw(editor.cmbY, 3028, 3228);
      draw(editor.cmbZ0, 3004, 3104);
      draw(editor.cmbZ, 3002, 3102);
    }
    if (ticked(rules.chkDup(kDupOverBase))) draw(editor.cmbRunwayHeight, 9, 99);
    if (ticked(rules.chkDup(kDupPerWave))) {
      draw(editor.cmbWaveSize, 0, 14);
      // No more flights a wave than the flight had clones, plus its first flight.
      const int most = (clonesBefore.empty() ? 0 : wholeNumber(clonesBefore)) + 1;
      if (wholeNumber(editor.cmbWaveSize.Text()) > most) editor.cmbWaveSize.setText(std::to_string(most));
    }
    if (ticked(rules.chkDup(kDupWaveMinutes))) draw(editor.cmbWaveDelay, 4, 19);
    if (ticked(rules.chkDup(kDupWaveAdd))) editor.chkWaveDelay2.setValue(coin() - 1);
    if (ticked(rules.chkDup(kDupCloneSkill))) whole(editor.cmbCloneSkill);
    if (flyableGroup(row)) {
      editor.cmbNumber.setListIndex(2);
      editor.cmbDelay.setListIndex(0);
    } else {
      if (ticked(rules.chkNumber)) {
        if (FliesAlone(editor.cmbAircraft.Text())) draw(editor.cmbNumber, 0, 1);
        else whole(editor.cmbNumber);
      }
      if (ticked(rules.chkDelay)) draw(editor.cmbDelay, 0, 20);
    }
    editor.OKButton.Press();
  }
  p.gFlightsByCode = false;
  editor.OKButton.Press();

  // 20-22. The player's flight, gliders, the flight separation.
  cmbPlayFlight.setListIndex(RandomIndex(p, cmbPlayFlight, base, base + 1));
  if (!IsInString("(Ace)", flxVXMB.TextMatrix(cmbPlayFlight.ListIndex(), kGridAircraft)))
    cmbPlayPosition.setListIndex(RandomIndex(p, cmbPlayPosition, 0, 1));
  for (int row = 1; row <= kGridFlights; ++row)
    if (IsInString("(Glider)", flxVXMB.TextMatrix(row, kGridAircraft)))
      (row > kSideFlights ? chkEnemyField : chkAirfield).setValue(0);
  if (ticked(rules.chkDup(kDupSeparation))) draw(editor.cmbMuxFltSep, 4, 20);

  // 23-24. Title and briefing header.
  const platform::DateTime now = p.clock().now();
  const int hour12 = now.hour % 12 == 0 ? 12 : now.hour % 12;
  lblMissionName.setCaption(std::string(optRed.Value() ? "Red" : "Blue") + " Random Data: " +
                            std::to_string(now.month) + "/" + std::to_string(now.day) + "/" +
                            std::to_string(now.year) + ", " + std::to_string(hour12) + ":" + twoDigits(now.minute) +
                            ":" + twoDigits(now.second) + (now.hour < 12 ? " AM" : " PM"));
  chkBrief.setValue(1);
  frmBrief& brief = p.form<frmBrief>();
  brief.txtBrief.setText("");
  brief.cmdStat.Press();
  return true;
}

} // namespace app
