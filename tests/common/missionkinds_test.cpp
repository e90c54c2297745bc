// The kinds of mission the shipped maps' mission types are: every name of every map's
// MissionType.ini, with every kind it is of and none other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "app/common/missionkinds.h"
#include "tests/support/build_paths.h"

namespace {

using app::MissionKind;
using K = MissionKind;

// The kinds each shipped name is checked against; a kind left out here is never checked for any
// name, in either direction.
constexpr MissionKind kAllKinds[] = {
    K::NoMission,     K::AirCombat,      K::Recon,           K::DestroyAir,    K::DefendAir,
    K::OpenAttack,    K::OpenDefence,    K::GroundAttack,    K::GroundDefence, K::LocationAttack,
    K::LocationDefence, K::BridgeAttack, K::BridgeDefence,   K::GroundTargets, K::AllGround,
    K::MovingAttack,  K::MovingDefence,  K::MovingBoth,      K::Defending,     K::BothSides,
};

// Built once as a function-local static. Each shipped name maps to exactly the kinds IsMissionKind
// must grant it; every kind outside its set must be refused.
const std::map<std::string, std::set<MissionKind>>& shippedKinds() {
  static const std::map<std::string, std::set<MissionKind>> kinds = {
      {"** NONE ** (Dogfight Arena Only)", {K::NoMission}},
      {"Air Combat: Patrol the Front", {K::AirCombat, K::DestroyAir}},
      {"Air Combat: Patrol over the Fleet", {K::AirCombat, K::DestroyAir}},
      {"Intercept Enemy Bombers", {K::DestroyAir}},
      {"Escort Friendly Flights", {K::DefendAir}},
      {"Enemy Intercepts Your Team", {K::DefendAir}},
      {"Both Teams Intercept", {K::DestroyAir, K::DefendAir, K::BothSides}},
      {"Recon: Photograph Enemy Positions", {K::Recon}},
      {"Recon: Find the Enemy Fleet", {K::Recon}},
      {"Attack Enemy Airbase", {K::OpenAttack, K::GroundTargets}},
      {"Attack Enemy Ground Units", {K::GroundAttack, K::GroundTargets, K::MovingAttack}},
      {"Attack Enemy Ships", {K::GroundAttack, K::GroundTargets, K::MovingAttack}},
      {"Defend Friendly Ground Units", {K::GroundDefence, K::GroundTargets, K::MovingDefence, K::Defending}},
      {"Field Battle: Both Teams Attack Ground",
       {K::GroundAttack, K::GroundDefence, K::GroundTargets, K::AllGround, K::MovingBoth, K::BothSides}},
      {"Naval Battle: Both Fleets Attack", {K::LocationAttack, K::LocationDefence, K::AllGround, K::BothSides}},
  };
  return kinds;
}

// The mission type names of every map the data folder ships.
std::set<std::string> shippedNames() {
  std::set<std::string> names;
  // Only the direct subfolders of the source tree's data folder are read; a plain file, or a
  // folder without MissionType.ini, is skipped.
  const std::filesystem::path data = testing_support::SourceFolder() / "data";
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    const std::filesystem::path list = entry.path() / "MissionType.ini";
    if (!entry.is_directory() || !std::filesystem::exists(list)) continue;
    // Opened in binary mode so a CR LF ending reaches getline whole; the trailing CR is then
    // dropped by hand, and a file with either line ending gives the same names.
    std::ifstream in(list, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Blank lines are no names. A name shipped by several maps is held once by the set, so it is
      // checked once.
      if (!line.empty()) names.insert(line);
    }
  }
  return names;
}

TEST(MissionKinds, EveryShippedMissionTypeIsOfItsKindsAndNoOther) {
  const std::set<std::string> names = shippedNames();
  // An empty set would let the loop below pass without checking anything, for instance if no map
  // folder were found.
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    const auto known = shippedKinds().find(name);
    // ASSERT stops the test at the first shipped name without an entry, so a mission type added to
    // any map must also be added to shippedKinds.
    ASSERT_NE(known, shippedKinds().end()) << "a shipped mission type without its kinds here: " << name;
    // For each kind, the expected answer is true exactly when the name's set holds that kind;
    // count on a std::set gives only 0 or 1.
    for (MissionKind kind : kAllKinds)
      EXPECT_EQ(app::IsMissionKind(name, kind), known->second.count(kind) == 1)
          << name << ", kind " << static_cast<int>(kind);
  }
}

TEST(MissionKinds, TheWordsCountWithTheirLetterCase) {
  // Only the exact letter case matches: the same words in lower or upper case are refused.
  EXPECT_FALSE(app::IsMissionKind("recon: photograph enemy positions", K::Recon));
  EXPECT_FALSE(app::IsMissionKind("AIR COMBAT: Patrol the Front", K::AirCombat));
  // "Field Defense" defends ground, but is no "Defend" word.
  EXPECT_TRUE(app::IsMissionKind("Field Defense", K::GroundDefence));
  EXPECT_FALSE(app::IsMissionKind("Field Defense", K::Defending));
}

} // namespace
