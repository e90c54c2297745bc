#pragma once
// The blocks of the general help file (missionDefaults\mischelp.ini) by name: what the help
// buttons and menu items pass to `tips`. A new window adds its topics here.
namespace app {

enum HelpTopic : int {
  kHelpAirAttack = 0,                 // air attack method (A)
  kHelpWithoutDatabase = 1,           // editing flights without the aircraft database
  kHelpRandomCloneAircraft = 2,       // random aircraft and weapons in clone flights
  kHelpFlyOverHeight = 3,             // fly-over base height and flight separation
  kHelpCloneSpacing = 4,
  kHelpFlightsPerWave = 5,
  kHelpMinutesBetweenWaves = 6,
  kHelpCombinationRandomClones = 7,   // mission refused: combination aircraft with random clones
  kHelpDuplicate = 9,                 // duplicate data to the side's other flights
  kHelpClones = 10,                   // copies of the original flight (+)
  kHelpStartMode = 11,                // start location, spawning and waves (t)
  kHelpCustomBriefing = 12,           // the custom briefing window
  kHelpCoopTags = 13,                 // team sections of a briefing
  kHelpBriefingDate = 14,             // the mission date
  kHelpSidesSwitched = 15,            // you now play for the other side
  kHelpWaveDelayPerFlight = 16,       // additional delay between waves
  kHelpWaveSkill = 17,                // AI skill for waves
  kHelpGroundAttack = 18,             // ground/naval attack method and kamikaze (G)
  kHelpOtherOptions = 19,             // where are the other options?
  kHelpRuleSetMap = 20,               // the rule-set window's map help
  kHelpTakeOff = 21,                  // take-off: friend and enemy
  kHelpPerspective = 22,              // ground-attack flight-perspective condition
  kHelpEasyWin = 23,                  // easy winning conditions
  kHelpRockets = 24,                  // V-1 rockets
  kHelpAdvancedLimits = 25,           // advanced features: limitations
  kHelpAdvancedRandom = 26,           // random choices in original and clone flights
  kHelpSkinsNotSeen = 27,
  kHelpLoadTimes = 28,                // long mission load times
  kHelpQuickConfig = 29,
  kHelpQuickMissionTuner = 30,
  kHelpUnicodeCharacters = 31,        // escaped characters in briefings
  kHelpOldMissions = 32,              // where are my old missions?
  kHelpUninstall = 33,
  kHelpNoseArt = 34,
  kHelpDefaultObjectives = 35,
  kHelpBriefer = 36,
  kHelpManager = 37,
  kHelpSceneryOptions = 38,           // custom FPS and scenery options
  kHelpArtillery = 39,                // artillery and AA
  kHelpExternalCameras = 40,
  kHelpGridViews = 41,                // flight grid views
  kHelpGroupTotal = 42,               // total number of aircraft in a flight group
  kHelpMissionTotal = 43,             // number of aircraft possible in a mission
  kHelpGroundPresets = 44,            // ground/scenery presets
  kHelpPFOnly = 45,
  kHelpFBOnly = 46,
  kHelpDogfight = 47,                 // dogfight arena options
  kHelpLandingObjective = 48,         // landing required as primary objective
  kHelpGroundEditors = 49,
  kHelpArtilleryAI = 50,              // the artillery editor's own help
};

} // namespace app
