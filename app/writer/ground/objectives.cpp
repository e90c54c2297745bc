// The objectives of a created mission's [Target] section: the default objectives of the mission
// type, copied as objective groups of the map with the objective text each asks for, and the
// ground-attack objectives written from one flight's point of view.
#include "app/common/filehelpers.h"
#include "app/common/missionkinds.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/flights/plan.h"
#include "app/writer/flights/targetside.h"
#include "app/writer/ground/groundsections.h"

namespace app {

namespace {

// Holds references to the caller's context, request, plan, output file and creation for a single
// write() call. The mission type text is read once, and the two side words are read once. Every
// mission-kind test in write() is separate, so a type that matches several kinds asks the groups
// of each.
class TargetWriter {
public:
  TargetWriter(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
               files::TextOutput& file, GroundCreation& creation)
      : context_(context), request_(request), plan_(plan), file_(file), creation_(creation),
        type_(request.frmMain.cmbMissionType.Text), own_(OwnWord(request)), other_(OtherWord(request)) {}

  void write() {
    // With the easy box ticked, every air-destroy group asked below becomes the hidden one, even
    // for the player's slot.
    const bool easy = request_.frmMain.chkTargets3 == 1;
    if (is(MissionKind::DestroyAir)) {
      // These rows hold the other side's flights. `r - kOtherSideOffset` is the own-side slot
      // number, so the player's flight in slot k makes the enemy flight in slot k the primary
      // target.
      for (int r = 1 + FlightPlan::kOtherSideOffset; r <= kSideFlights + FlightPlan::kOtherSideOffset; ++r) {
        if (!wing(r)) continue;
        // Seaplane wings take 2 off their route line count, and the others take 1.
        const std::string text = airText(r, flag(r) == kWingSeaplane ? 2 : 1);
        if (playerFlies(r - FlightPlan::kOtherSideOffset))
          ask(easy ? "ObjDestroyAirHidden" : "ObjDestroyAirPrimary", text);
        else if (flag(r) == kWingAce || easy)
          ask("ObjDestroyAirHidden", text);
        else
          ask("ObjDestroyAirSecondary", text);
      }
      for (int r = 1 + FlightPlan::kOtherSecondPartOffset; r <= FlightPlan::kWingRows; ++r) {
        if (!wing(r)) continue;
        const std::string text = airText(r, 1);
        // Towed gliders in the second part are never primary, even in the player's slot.
        if (playerFlies(r - FlightPlan::kOtherSecondPartOffset) && flag(r) != kWingTowedGlider)
          ask(easy ? "ObjDestroyAirHidden" : "ObjDestroyAirPrimary", text);
        else
          ask(easy ? "ObjDestroyAirHidden" : "ObjDestroyAirSecondary", text);
      }
    }
    if (is(MissionKind::DefendAir)) {
      for (int r = 1; r <= kSideFlights; ++r) {
        if (!wing(r)) continue;
        // A seaplane gets only the hidden group, with its own count.
        if (flag(r) == kWingSeaplane) {
          ask("ObjDefendAirHidden", airText(r, 2));
          continue;
        }
        const std::string text = airText(r, 1);
        // Gliders skip the primary group. Every other own wing gets all three groups with the same
        // text.
        if (flag(r) != kWingGlider) ask("ObjDefendAirPrimary", text);
        ask("ObjDefendAirSecondary", text);
        ask("ObjDefendAirHidden", text);
      }
      for (int r = kSideFlights + 1; r <= FlightPlan::kSideRows; ++r) {
        // In the rows after the side's flights, only ace wingmen and towed gliders are asked. Only
        // the wingmen can be primary.
        if (!wing(r) || (flag(r) != kWingAceWingmen && flag(r) != kWingTowedGlider)) continue;
        const std::string text = airText(r, 1);
        if (flag(r) == kWingAceWingmen) ask("ObjDefendAirPrimary", text);
        ask("ObjDefendAirSecondary", text);
        ask("ObjDefendAirHidden", text);
      }
    }
    if (is(MissionKind::Recon)) ask("Obj" + own_ + "Recon", "");
    if (is(MissionKind::OpenAttack)) ask("ObjOpenAttack" + own_, "");
    if (is(MissionKind::OpenDefence)) ask("ObjOpenDefense" + own_, "");
    const bool allGround = request_.frmMain.chkAllGround == 1;
    if (is(MissionKind::GroundAttack)) {
      for (int k = 1; k <= kSideFlights; ++k) {
        // The text is the zero-based slot number followed by the ground index name: slot 1 gives
        // "0" plus the name.
        const std::string text = std::to_string(k - 1) + GetGroundIndexName(context_, request_, false, creation_.groupFiles);
        if (playerFlies(k))
          ask("ObjDestroyGroundPrimary", text);
        else if (allGround || wing(k))
          ask("ObjDestroyGroundSecondary", text);
      }
    }
    if (is(MissionKind::GroundDefence)) {
      for (int r = 1 + FlightPlan::kOtherSideOffset; r <= kSideFlights + FlightPlan::kOtherSideOffset; ++r) {
        const int k = r - FlightPlan::kOtherSideOffset;
        const std::string text = std::to_string(k - 1) + GetGroundIndexName(context_, request_, true, creation_.groupFiles);
        // With all-ground ticked, every slot is asked, and even the player's slot drops to the
        // secondary group.
        if (!allGround && !wing(r)) continue;
        ask(playerFlies(k) && !allGround ? "ObjDefendGroundPrimary" : "ObjDefendGroundSecondary", text);
        ask("ObjDefendGroundHidden", text);
      }
    }
    if (is(MissionKind::LocationAttack)) {
      ask("ObjLocationPrimary" + other_, "");
      ask("ObjLocationSecondary" + other_, "");
    }
    if (is(MissionKind::LocationDefence)) {
      ask("ObjLocationPrimary" + own_, "6 0 1 25 500");
      ask("ObjLocationSecondary" + own_, "6 1 1 35 250");
    }
    const std::string folder = context_.mapFolder();
    // The bridge file of the mission type is checked first, then the one of type 0. Finding either
    // picks the first pair of fixed texts.
    const bool falseBridge = FileExists(folder + std::to_string(MissionTypeNumber(context_, request_)) + "_falsebridge.ini") ||
                             FileExists(folder + "0_falsebridge.ini");
    if (is(MissionKind::BridgeAttack))
      for (int k = 1; k <= kSideFlights; ++k)
        ask("ObjBridge" + other_ + std::to_string(k),
            falseBridge ? (playerFlies(k) ? "1 0 0 0 250" : "1 1 0 0 250") : (playerFlies(k) ? "2 0 0 0 500" : "2 1 0 0 500"));
    if (is(MissionKind::BridgeDefence))
      for (int k = 1; k <= kSideFlights; ++k)
        ask("ObjBridge" + own_ + std::to_string(k), falseBridge ? (playerFlies(k) ? "6 0 1 30 250" : "6 1 1 30 250")
                                                                : (playerFlies(k) ? "7 0 1 30 500" : "7 1 1 30 500"));
  }

private:
  bool is(MissionKind kind) const { return IsMissionKind(type_, kind); }
  const std::string& cell(int row, int col) const { return plan_.Cell(row, col); }
  // A row counts as a wing when its registration cell is not empty.
  bool wing(int row) const { return !cell(row, kTrakReg).empty(); }
  std::string flag(int row) const { return cell(row, kTrakFlag); }
  bool playerFlies(int k) const {
    // The player flies slot k when the P cell of row k, or of its second-part row, is set.
    return !cell(k, kTrakP).empty() || !cell(k + FlightPlan::kSecondPartOffset, kTrakP).empty();
  }
  // The line count of the wing's route block as the route writer leaves it in the plan
  // (placeholders and lines after a kamikaze attack counted) less `less`, a blank and the wing's
  // name.
  std::string airText(int row, int less) const {
    // Worked example: a W cell of "12" with less = 1 gives "11 " followed by the registration,
    // squadron and flight cells run together.
    return std::to_string(wholeNumber(cell(row, kTrakW)) - less) + " " + cell(row, kTrakReg) + cell(row, kTrakSquadron) +
           cell(row, kTrakFlight);
  }
  // A group that cannot be copied leaves the mission short of it, and the creation says so.
  void ask(const std::string& group, const std::string& text) {
    // The group copier receives the creation's group file list, which it shares with the other
    // writers.
    if (!mwWriteGroundGroup(context_, request_, plan_, file_, group, text, creation_.groupFiles))
      LeaveGroundGroupOut(context_);
  }

  const CreationContext& context_;
  const MissionRequest& request_;
  const FlightPlan& plan_;
  files::TextOutput& file_;
  GroundCreation& creation_;
  std::string type_, own_, other_;
};

} // namespace

void mwWriteTargets(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                    files::TextOutput& file, GroundCreation& creation) {
  // A fresh writer is made for each call, so no state carries over between missions.
  TargetWriter(context, request, plan, file, creation).write();
}

void mwGroundObjectives(const CreationContext& context, const MissionRequest& request, files::TextOutput& file,
                        const std::string& path, const std::string& ownWord) {
  // Any exception inside the lambda ends the writing at the line it reached.
  Trapped(context, "Error: Main->mwGroundObjectives", [&] {
    const MainWindowValues& main = request.frmMain;
    const int g = main.cmbGroundWin.ListIndex;
    int k;
    bool own = true;
    // A list index of 0 or below means the player's flight, or slot 0 when the easy box is ticked.
    // Indexes up to kSideFlights are own-side slots. Higher indexes are other-side slots: g =
    // kSideFlights + 2 gives k = 2 with own false.
    if (g <= 0) {
      k = main.chkTargets3 == 1 ? 0 : main.cmbPlayFlight.ListIndex;
    } else if (g <= kSideFlights) {
      k = g;
    } else {
      k = g - kSideFlights;
      own = false;
    }
    // Red flights read block k and common block 9, and blue flights read k + 10 and 99. For
    // ownWord "Blue" and an other-side flight, red is true, so blocks k and 9 are read.
    const bool red = (ownWord == "Red") == own;
    const std::string text =
        VXTextBlock(path, red ? k : k + 10) + "\r\n" + VXTextBlock(path, red ? 9 : 99);
    // The flight's block, then the common one; the other side's lines in the player's side's
    // form, those without such a form left out. An empty block leaves no empty line: the game
    // reads none in a mission.
    for (std::size_t start = 0;;) {
      const std::size_t end = text.find("\r\n", start);
      // The last piece has no trailing CRLF, so npos takes the rest of the text.
      std::string line = text.substr(start, end == std::string::npos ? end : end - start);
      // The swap happens before the emptiness test, so a line with no form on the player's side is
      // dropped.
      if (!own) line = SwapTargetSide(line);
      if (!line.empty() && line != kNothing) WriteLine(file, line);
      if (end == std::string::npos) break;
      // The +2 skips both characters of the CRLF separator.
      start = end + 2;
    }
  });
}

} // namespace app
