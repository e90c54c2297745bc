/*
 * Decides whether a mission type's name is of a kind by looking for that kind's fixed words in it.
 * There is no state and no order of calls. Each case hands its word list to ContainsAny through
 * one lambda and returns its answer. The lists overlap, so one name is often of several kinds: a
 * name holding "Both Teams Attack Bridge" is BridgeAttack, BridgeDefence, GroundTargets and
 * BothSides at once.
 */
#include "app/common/missionkinds.h"

#include <initializer_list>

#include "app/common/text.h"

namespace app {

// The words that make a name of each kind; any one of them will do.
bool IsMissionKind(const std::string& typeName, MissionKind kind) {
  // Captures the name by reference, so each case below names only its own words.
  auto any = [&](std::initializer_list<const char*> words) { return ContainsAny(typeName, words); };
  switch (kind) {
    case MissionKind::NoMission: return any({"** NONE **"});
    case MissionKind::AirCombat: return any({"Air Combat"});
    case MissionKind::Recon: return any({"Recon"});
    // Shares "Air Combat" with AirCombat, so every AirCombat name is also DestroyAir.
    case MissionKind::DestroyAir: return any({"Air Combat", "Intercept Enemy", "Both Teams Intercept"});
    case MissionKind::DefendAir: return any({"Enemy Intercepts Your Team", "Escort Friendly Flights", "Both Teams Intercept"});
    case MissionKind::OpenAttack:
      // The last four words also stand in the OpenDefence list, so custom battles, two-team
      // attacks and training names count as both.
      return any({"Attack Enemy Airbase", "Custom Attack", "Custom Two Team Attack", "Custom Battle",
                  "Training:", "Both Teams Attack Airbase"});
    case MissionKind::OpenDefence:
      return any({"Defend Friendly Airbase", "Custom Defense", "Custom Two Team Attack", "Custom Battle",
                  "Training:", "Both Teams Attack Airbase"});
    case MissionKind::GroundAttack:
      return any({"Attack Enemy Ground Units", "Attack Enemy Ships", "Both Teams Attack Ground",
                  "Field Attack", "Field Battle", "Attack Enemy Trains", "Both Teams Attack Trains",
                  "Sea/River Attack", "Sea/River Battle", "Both Teams Attack Ships"});
    case MissionKind::GroundDefence:
      return any({"Defend Friendly Ground Units", "Defend Friendly Ships", "Both Teams Attack Ground",
                  "Field Defense", "Field Battle", "Defend Friendly Trains", "Both Teams Attack Trains",
                  "Sea/River Defense", "Sea/River Battle", "Both Teams Attack Ships"});
    case MissionKind::LocationAttack:
      return any({"Attack Enemy Village/City", "Attack Enemy Artillery", "Artillery Ground Battle",
                  "Naval Battle", "Naval Attack", "Both Teams Attack Village/City"});
    case MissionKind::LocationDefence:
      return any({"Defend Friendly Village/City", "Defend Friendly Artillery", "Artillery Ground Battle",
                  "Naval Battle", "Naval Defense", "Both Teams Attack Village/City"});
    case MissionKind::BridgeAttack: return any({"Attack Enemy Bridge", "Both Teams Attack Bridge"});
    case MissionKind::BridgeDefence: return any({"Defend Friendly Bridge", "Both Teams Attack Bridge"});
    // These are word beginnings only, so an airbase name such as "Attack Enemy Airbase" counts
    // here too.
    case MissionKind::GroundTargets: return any({"Attack Enemy", "Defend Friendly", "Both Teams Attack"});
    case MissionKind::AllGround:
      return any({"Field Attack", "Field Defense", "Field Battle", "Sea/River Attack", "Sea/River Defense",
                  "Sea/River Battle", "Artillery Ground Battle", "Naval Battle"});
    case MissionKind::MovingAttack: return any({"Attack Enemy Ground Units", "Attack Enemy Ships"});
    case MissionKind::MovingDefence: return any({"Defend Friendly Ground Units", "Defend Friendly Ships"});
    case MissionKind::MovingBoth: return any({"Both Teams Attack Ground", "Both Teams Attack Ships"});
    // "Field Defense" and "Sea/River Defense" do not hold "Defend", so those names alone are not
    // Defending.
    case MissionKind::Defending: return any({"Defend"});
    case MissionKind::BothSides: return any({"Both Teams", "Battle"});
  }
  // Reached only by a value outside the listed kinds, which is of no kind.
  return false;
}

} // namespace app
