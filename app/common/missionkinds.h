#pragma once
// What a mission type is. The maps name their mission types in MissionType.ini, and the name
// (as cmbMissionType shows it) is all that says what kind of mission it is: fixed words in it,
// letter case counting. A name may be of several kinds ("Field Battle: Both Teams Attack Ground"
// attacks and defends ground units). Every rule that depends on the kind of mission asks here.
#include <string>

namespace app {

enum class MissionKind {
  NoMission,        // the dogfight arena only: "** NONE **"
  AirCombat,        // a patrol of the front: "Air Combat"
  Recon,            // reconnaissance: "Recon"
  DestroyAir,       // the other side's aircraft are the objective
  DefendAir,        // the player's side's aircraft are to be kept
  OpenAttack,       // an attack without a fixed objective: airbases, custom missions, training
  OpenDefence,      // the same in defence
  GroundAttack,     // the other side's ground units, trains or ships
  GroundDefence,    // the player's side's ground units, trains or ships
  LocationAttack,   // the other side's villages, cities, artillery or fleet at its place
  LocationDefence,  // the player's side's
  BridgeAttack,     // the other side's bridges
  BridgeDefence,    // the player's side's
  GroundTargets,    // an attack or defence of something on the ground: the ground targets count
  AllGround,        // fields, rivers and fleets where all ground and naval units count
  MovingAttack,     // the other side's moving ground units or ships, whose scenery goes with them
  MovingDefence,    // the player's side's moving ground units or ships
  MovingBoth,       // both sides' moving ground units or ships
  Defending,        // any defence ("Defend"): a location group's objective is the player's side's
  BothSides,        // both sides attack ("Both Teams", "Battle")
};

// Whether the mission type of that name is of that kind.
bool IsMissionKind(const std::string& typeName, MissionKind kind);

} // namespace app
