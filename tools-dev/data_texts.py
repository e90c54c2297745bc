"""Help, summary and instruction texts of the data folder (see make_data.py).

Each text becomes one block of a block file. Lines must not begin with "VXMG", and the
characters must be those of Windows-1252.
"""

HELP = {
    0: """
AIR ATTACK METHOD (A)

0 - Patrol: the flight follows its route and fights the enemy aircraft it meets on the way.
The enemy flights that its route names as targets are dropped, so it hunts no particular flight.

1 - Intercept: the flight keeps the targets of its route and goes after the enemy flight with
the same number (your flight 1 against enemy flight 1, and so on). Escorts need this setting
too: the friendly flight they protect is their target.

Changing the mission type loads suitable defaults into the A and G columns of all eight flights,
unless 'Keep Settings With Map/Mission Change' is ticked.
""",
    1: """
EDITING FLIGHTS WITHOUT THE AIRCRAFT DATABASE

The aircraft database opens together with the Flight Editor only while 'Enable Rules & DB When
Editing Objects' is ticked in the Additional Options of the main window. Untick that box and the
Flight Editor opens alone and offers every aircraft of the catalogue.

The database stays available through the 'View Aircraft Database' button of the Flight Editor.
""",
    2: """
RANDOMIZE AIRCRAFT AND WEAPONS IN CLONE FLIGHTS

When ticked, every clone flight of this group gets an aircraft drawn at random from the current
rule set for its side, with a random loadout that is not empty. The original flight keeps the
aircraft and loadout you chose.

Combination aircraft (marked Ace, Special, Carrier, Drone or Remote) cannot use this option,
because their two parts must stay together: such a mission is refused until you untick the box
or remove the clones.
""",
    3: """
FLY OVER BASE HEIGHT AND FLIGHT SEPARATION

The start modes 3 to 6 let flights begin in the air above their airfield or carrier instead of
on the runway. 'Fly Over Base Height' is the height in metres at which this flight group appears
there.

'Flt. Separation' is added for the flight's number: flight 2 of a side appears one separation
higher, flight 3 two and flight 4 three. It is one value for the whole mission, so groups that
start over the same base do not collide.
""",
    4: """
CLONE SPACING

Clone flights are placed in rings of eight positions around the original flight. X and Y are
the distances in metres from one ring to the next, along the east-west (X) and the north-south
(Y) axis of the map. Height 1 is added for each position within a ring and Height 2 for each
further ring.

With the defaults 150, 150, 30 and 20 the first clone flies 150 m east, 150 m north and 30 m
above the original flight; clone 9 opens the second ring 300 m east, 300 m north and 50 m higher.
""",
    5: """
FLIGHTS PER WAVE

Used by the start modes 'with Wave Spawn'. The original flight and its clones enter the mission
in waves, and this number says how many flights make one wave. The original flight with the
first clones forms the first wave; each further wave starts 'Minutes Between Waves' later.
""",
    6: """
MINUTES BETWEEN WAVES

The time in minutes between two waves of the same flight group (start modes 'with Wave Spawn'
only). With 'Additional Delay Between Waves' ticked, the time is multiplied by the number of the
flight, so flight 3 of a side waits three times as long between its waves as flight 1.
""",
    7: """
MISSION NOT CREATED: COMBINATION AIRCRAFT WITH RANDOM CLONES

At least one flight group has a combination aircraft (marked Ace, Special, Carrier, Drone or
Remote), clone flights and the option 'Randomize Aircraft and Weapons in Clone Flights'.

A combination is written as two linked groups: an ace and his wingmen, a tug and its glider, a
carrier and its drones. A random aircraft in the clones would break that link.

Open the flight in the Flight Editor and either untick the random option under 'More Clone
Options' or set the clones to 0; then create the mission again.
""",
    9: """
DUPLICATE DATA TO OTHER TEAM FLIGHT GROUPS

Tick the fields you want to copy, then press OK in the Flight Editor: the ticked fields of this
flight are copied to the other flight groups of the same side. 'Duplicate/Clear All' ticks or
clears all boxes at once. The flights of the other side are not changed.
""",
    10: """
COPIES/CLONES OF ORIGINAL FLIGHT (+)

Adds copies of this flight group to the mission. Each clone is a flight of its own with the same
aircraft, skill, fuel, loadout and route, placed beside the original flight; it gets a unit name
of its own automatically. 'More Clone Options' sets the spacing and can give the clones random
aircraft.

Clones make missions big quickly: keep an eye on the total number of aircraft and on the time the
game needs to load the mission.
""",
    11: """
START LOCATION, SPAWNING AND WAVES (t)

0 - The original flight starts on its runway or carrier, the clones fly overhead.
1 - Clones enter in waves (on the ground or in the air).
2 - All aircraft start on the runway or carrier (may crowd the airfield).
3 - The original flight and the clones start in the air above the base.
5 - The original flight starts above the base, the clones on the runway or carrier.
7 - Air start near the combat zone.
9 - Carrier instead of runway.
11 - Carrier, with an air start.
13 - Landing on the carrier after a runway start.
15 - Start from the carrier, landing on a runway.
The even modes 4 to 16 are the mode just before them with wave spawning.

A start on the ground needs the side's 'Take-Off' box (Friend or Enemy) ticked on the main
window; without it the flight starts in the air. The carrier modes need a map and mission type
that have carriers; where a map has none, the matching runway or air start is used.
""",
    15: """
YOU NOW PLAY FOR THE OTHER TEAM

The flight groups, the take-off boxes and the advanced settings changed sides: your former enemy
flights are now your own, with their aircraft. The mission type still gives its task to the
player's team, so the aircraft may no longer fit the task: fighters may now have to attack the
ground, and bombers to intercept.

Check the mission type, the attack methods (columns A and G) and the aircraft of the flights
before you create the mission.
""",
    16: """
ADDITIONAL DELAY BETWEEN WAVES

When ticked, the time between waves grows with the number of the flight: flight 1 waits
'Minutes Between Waves', flight 2 twice as long, flight 3 three times and flight 4 four times.
The waves of the different flight groups then reach the combat zone one after another.
""",
    17: """
AI SKILL FOR WAVES

0 - Unchanged: every clone flight has the skill of the original flight.
1 - Increment: later waves get better pilots, one level at a time, up to Ace.
2 - Random: each clone flight gets a random skill from Rookie to Ace.

When the aircraft of the original flight have skills of their own (Advanced Features window),
the clones copy those skills instead.
""",
    18: """
GROUND/NAVAL ATTACK METHOD AND KAMIKAZE (G)

0 - None: the ground attack points of the route become plain waypoints; no attack.
1 - No Specific Targets: the flight attacks the area of its attack point (area bombing,
paratroopers).
2 - Specific Targets: the flight attacks the ground or naval target that its route names.
3 - Kamikaze, no specific targets: as 1, and the flight does not come back from its attack.
4 - Kamikaze, specific targets: as 2, and the flight does not come back.

The mission type sets a suitable method for each flight; change it only for a different task.
""",
    19: """
WHERE ARE THE OTHER OPTIONS?

The settings of a mission are on the main window: the mission settings, 'Additional Options',
the 'FPS Manager' and the panels that open from 'Select/View Options', 'Ground Editors',
'DF Arena Options' and 'Win Conditions/Objectives'. The settings of each flight are in the
Flight Editor (click a row of the flight grid), and the skins, skills, pilots, nose art, radio
silence and parachutes of its aircraft under 'Skins/Skills/Advanced/PF Features'.

The Advanced menu keeps only tools that are rarely needed, such as the tug delay.
""",
    20: """
RULE SETS

A rule set is a list of aircraft, each marked for the red team, the blue team or either team.
'Randomize Now' draws every flight's aircraft from the current set, random clone flights take
theirs from it, and with 'Enable Rules & DB When Editing Objects' ticked the flight editor
offers only the set's aircraft of the flight's side.

Pick a set in the list to see its aircraft and its description; OK makes it the current set.
The marks of a title: (A) AI and flyable aircraft, (F) flyable aircraft only, (U) unrestricted
by team, (R) restricted by team.

Sets of your own are made in the aircraft database with 'Create New Rule Set'; their titles
begin with [Custom], and only they can be deleted here.

The option boxes choose what 'Randomize Now' may change; they are kept for the next start.
""",
    21: """
TAKE-OFF: FRIEND AND ENEMY

Ticked, the flights of that side take off from their airfields (or carriers) and land there
again; unticked, they start in the air at the beginning of their route. 'Friend' is the player's
side, 'Enemy' the other side.

Ticking a box sets the fuel of that side's flights to 100%, unticking it to 75%. The start
modes 7, 8, 11 and 12 always start in the air, whatever these boxes say. Gliders cannot take off
on their own: let them start in the air, or use a tug and glider group marked (Special).
""",
    22: """
GROUND-ATTACK FLIGHT-PERSPECTIVE CONDITION

With 'Ground Attack Objectives' ticked, the mission gets the map's ground attack objectives as
seen by one flight:

DF - the flight the player flies (or the general objectives of the side for an AI-only mission
or with 'Easy Winning Conditions').
F1 to F4 - the targets of flight 1 to 4 of your side.
E1 to E4 - the targets of the enemy's flight 1 to 4, which your side has to defend.

Maps and mission types without such objectives add nothing.
""",
    23: """
EASY WINNING CONDITIONS

Enemy aircraft that the mission type makes objectives are listed as hidden objectives instead of
primary or secondary ones. With the flight perspective 'DF', the ground attack objectives are the
general ones of your side rather than those of your own flight. The mission is easier to win.
""",
    24: """
V-1 ROCKETS

Each side can launch V-1 flying bombs from up to four launch positions of the map.

Tick 'Enable' for a side and the launch positions to use, then choose the rocket type, the
number of rockets per launch site (they start in waves), the start time and the minutes between
waves. Clones add launch sites in rings around each position, X and Y metres apart.

The target is the battle zone, or the take-off or landing base of the enemy flight whose number
is that of the launch position. The random boxes choose the rocket type or the target anew for
every launch site. Maps and mission types without launch positions get no rockets.
""",
    25: """
ADVANCED FEATURES: LIMITATIONS

The settings of this window apply to aircraft 1 to 4 of the flight; the settings of aircraft that
the flight does not have are ignored (a flight of two planes uses aircraft 1 and 2 only).

Skins, pilot pictures and nose art are the .bmp files of the game's PaintSchemes folders. Other
players see them only when they have the same files; otherwise they see the default.

Clone flights with a random aircraft of another type do not take over fixed skins.
""",
    26: """
RANDOMIZE IN ORIGINAL & CLONE FLIGHTS

Skill, Skin, Pilots, Nose: when ticked, a random value is chosen for every aircraft of the flight
and of its clone flights each time a mission is created, so the single and the coop mission may
differ. 'No Void Skins in Random' keeps skins named 'void' out of the random skins.
""",
    27: """
I CAN'T SEE THE SKINS OF MY AIRCRAFT

The skin list shows the .bmp files of the aircraft's skin folder: PaintSchemes\\Skins\\ in your
game folder, followed by the folder name of the aircraft. The folder name of each aircraft is the
aircraft's line in fd_Skins.ini of the program's data folder.

If the list shows only 'Default', that folder is missing, empty, or named otherwise. Put the skin
files into it and choose the aircraft again in the Flight Editor.
""",
    28: """
LONG MISSION LOAD TIMES

Every aircraft, clone flight, ground object and custom skin adds to the time the game needs to
load a mission; many different skins add the most.

To load faster: use fewer clones, untick the extra scenery, dense objects and 'Populate All
Bases', and keep the default skin or one skin for the whole flight.
""",
    29: """
QUICK CONFIG TIME-SAVING TOOLS

These lists set all four aircraft at once, based on aircraft 1:
Skills - the Flight Editor's skill, the same as aircraft 1, decreasing, balanced, increasing or
random.
Skins - default, the same as aircraft 1, or random.
Pilots and Nose Art - default, the same as aircraft 1, the next or previous pictures of the
list, or random.

Set aircraft 1 first, then choose a rule. 'All - Markings on' switches the markings of all four
aircraft on or off.
""",
    30: """
QMT (QUICK MISSION TUNER)

QMT is a separate program that can tune a created mission further. Tell this program where QMT
is installed (Tools menu); the QMT button then starts QMT on the single mission you created last.
The button stays grey as long as QMT's location is not known.
""",
    32: """
WHERE ARE MY OLD MISSIONS?

Every mission you create goes into the game's mission menus under '(Play Aldevrone Mission)':
Single Missions, and the Cooperative and Dogfight games of Multiplay. The mission created before
is not lost: a copy of each created mission is kept in the cache of played missions, a folder of
saved missions in the same menus. The program tells you when the cache is full.

Your own set-ups (.vxmg files) are where you saved them with File > Save.
""",
    33: """
HOW TO UNINSTALL COMPLETELY

1. Delete the program's folder: it holds the program and the files it ships.
2. Delete your user folder, $XDG_DATA_HOME/AldevroneFB (by default ~/.local/share/AldevroneFB):
it holds your settings and your data (the ini folder), and the set-ups you saved in it.
3. In the game folder, delete what the program wrote there:
- the folders '(      Play Äldevrone Mission      )', '(   Create Äldevrone Mission     )' and
'(   Saved Äldevrone Missions    )' in Missions/Single/NN, Missions/Net/coop and
Missions/Net/dogfight;
- the folder '( Äldevrone Message Below )' in Missions/Single/RU;
- the menu background, background.mat and background.tga, in Missions/Single/NN;
- the coop messages, 0_1VXCoopMessage.mis, 0_1VXCoopMessage.properties, 0_2VXCoopMessage.mis and
0_2VXCoopMessage.properties, in Missions/Net/coop/1.
Where the system could not make names with 'Ä', the folders are named with 'Aldevrone' in place
of 'Äldevrone'.

The program writes nothing into the Windows registry, so nothing else remains.
""",
    34: """
NOSE ART

Nose art is a picture painted on the nose of the aircraft, taken from PaintSchemes\\Noseart\\ in
the game folder. It can be given to the US aircraft that carry nose art in the game, flown by a
US unit (USAAF, US Navy or US Marines).

For other aircraft or units the window shows 'Nose Art NOT Supported', and no nose art is written
for that flight.
""",
    35: """
DEFAULT OBJECTIVES

Ticked, the mission gets the objectives that belong to its mission type: the enemy flights to
shoot down in air combat and intercept missions, the friendly flights to protect in escort
missions, the ground or naval targets in attack missions, the area to photograph in recon
missions, and so on.

Recon mission types tick this box by themselves.
""",
    36: """
VXMB - THE MISSION BRIEFER

Writes and edits the briefing of any mission of the game, in several languages, with separate
texts for the two sides of multiplayer missions. It needs the Microsoft Forms 2.0 library
(FM20.DLL) for its text boxes. The main window is hidden while the briefer is open and comes back
with its Exit button.
""",
    37: """
VXMM - THE MISSION MANAGER

Takes any mission of the game and makes single, cooperative and dogfight missions of it, with
the flight you choose to fly, and puts them into the game's menus like a mission of this
generator. The main window is hidden while the manager is open.
""",
    38: """
CUSTOM FPS AND SCENERY OPTIONS

These boxes choose what the mission holds besides the flights: front markers, buildings, ground
and naval targets, static objects and vehicles on the airfields, extra objects, artillery and
dense objects. Every object costs frames per second: tick only what you want to see.

The presets of the FPS Manager tick groups of these boxes for you.
""",
    39: """
ARTILLERY AND AA

Static AA/Artillery places anti-aircraft guns and artillery of both sides at fixed positions;
Moving AA/Artillery adds moving AA columns. The 'Artillery/AA Type' list ticks these boxes for
you. How well the guns shoot is set with 'Edit Ship Gunner & Artillery Skill'.
""",
    40: """
EXTERNAL CAMERAS

Adds fixed cameras at the interesting places of the mission. In the game, Ctrl+F2 moves through
them, provided the difficulty settings allow external views.

A mission without a player flight (AI only) ticks this box by itself.
""",
    41: """
FLIGHT GRID VIEWS

(1) Aircraft: the flight grid, one row per flight group; rows 1 to 4 are your side, rows 5 to 8
the enemy. Click a row to edit that flight.
(2) Clones: the clone and wave settings of each flight group.
(3) Advanced: the skills, skins, pilots, markings and nose art of each aircraft.

The 'No.' column counts the aircraft of each group, clones included.
""",
    42: """
TOTAL NUMBER OF AIRCRAFT IN FLIGHT GROUP

The aircraft of the original flight times the number of flights (clones + 1). Combination groups
(Special, Carrier, Drone, Remote) have one aircraft in the original flight; the program adds
their second part itself.
""",
    43: """
NUMBER OF AIRCRAFT POSSIBLE IN A MISSION

The largest number of aircraft a mission of this program can hold: eight flight groups of four
aircraft, each with the most clones the Flight Editor offers. The game becomes slow long before
that number; take it as a limit, not as a goal.
""",
    44: """
GROUND/SCENERY PRESETS

Each preset ticks a group of the scenery and ground object boxes in one step, from the lightest
mission (the best frame rate) to the fullest. Open 'Select/View Options' to see or change what a
preset ticked.
""",
    45: """
PACIFIC FIGHTERS ONLY

If your game is Pacific Fighters without Forgotten Battles and the Aces Expansion Pack, choose
the Pacific maps (marked PF) and aircraft of the Pacific war. The maps and the aircraft of FB and
AEP are not part of your game, and missions with them will not load.
""",
    46: """
FORGOTTEN BATTLES AND AEP ONLY

If your game is Forgotten Battles with the Aces Expansion Pack but without Pacific Fighters, do
not choose the Pacific maps (marked PF) or the aircraft that came with Pacific Fighters (the US
Navy and Marine aircraft and most Japanese aircraft): missions with them will not load. The
carrier start modes need a Pacific map.
""",
    47: """
DOGFIGHT ARENA OPTIONS

A dogfight arena is made with every mission.
- 'Include only aircraft used in Flight Grid': the spawn bases offer only the aircraft of your
flight groups.
- 'No Parachutes for Friend/Enemy Spawn Areas': pilots of that side spawn without parachutes.
- 'DO NOT allow AI-only planes in DF Arena': only flyable aircraft are offered.
- 'Enable all bases in map to be Spawn areas': every airfield of the map becomes a spawn base.
""",
    48: """
REQUIRE LANDING AS PRIMARY OBJECTIVE

Adds the landing at your base as a primary objective of single missions: the mission is won only
when you land after completing its task.
""",
    49: """
GROUND EDITORS

- 'Ground Objects Editor' chooses the objects of each category that appear in the mission.
- 'Edit Ship Gunner & Artillery Skill' sets how well ships and guns shoot.
- 'Add/Edit Rockets (V-1)' adds V-1 launches.
- 'Try To Match Static Aircraft With Mission Planes' parks the mission's aircraft types on the
airfields.
- 'Try To Match Ground Objects w/ Country/Year' chooses ground objects of the right country and
year.
""",
}

MAP_SUMMARY = """
MAP FEATURES

Kuban 1943 (FB/AEP)
- The Taman peninsula and Novorossiysk, spring and summer 1943. Soviet airfields in the south
and east, German airfields in the west and north.
- Land and sea: seaplane bases on the coast for both sides.
- No carriers: the carrier start modes fall back to runway or air starts.
- Mission types: air combat, intercept, escort, ground attack and defence, airbase attack, recon,
field battle and a dogfight arena only.

Okinawa (PF)
- Open sea with islands: the US forces in the south-west, the Japanese in the north-east.
- Seaplane bases for both sides.
- Needs Pacific Fighters.
- Mission types: air combat over the fleet, intercept, escort, attacks on ships, naval battle,
recon and a dogfight arena only.
"""

OBJECTIVES_SUMMARY = """
OBJECTIVES AND WINNING CONDITIONS

- Default (For any Mission Type): the objectives of the mission type: enemy flights to shoot down,
friendly flights to protect, ground or naval targets, an area to photograph.
- Require Landing as Primary Objective (SP Only): the single mission is won only after you land.
- Ground Attack Objectives: the map's ground targets of one flight's point of view; choose the
flight with 'Ground-Attack Flight-Perspective Condition'.
- Easy Winning Conditions: enemy aircraft become hidden objectives, and the general ground
targets of your side are used.

A mission type that fits no objective gets none; untick every box for a free flight.
"""

# Mission types of all maps, by their number.
INSTRUCTIONS = [
    (1, """
AIR COMBAT

Both sides patrol over their own lines, and each flight meets the enemy flight with the same
number. With the air attack method 'Intercept' the flights seek each other out; with 'Patrol'
they fight whoever they meet. Objective: shoot down the enemy flights.
"""),
    (2, """
INTERCEPT ENEMY BOMBERS

Enemy flights attack targets behind your lines. Your flights climb to their patrol points and
meet the enemy flight with the same number on its way to the target. Give the enemy bombers and
your side fighters. Objective: shoot down the enemy flights.
"""),
    (3, """
ENEMY INTERCEPTS YOUR TEAM

Your flights attack enemy ground targets, and enemy fighters try to stop them. Give your side
attack aircraft or bombers with a fitting loadout. Objective: bring your flights home.
"""),
    (4, """
ESCORT FRIENDLY FLIGHTS

Your flights 1 and 2 attack enemy targets; flights 3 and 4 escort them (flight 3 escorts flight
1, flight 4 escorts flight 2). The enemy intercepts. Escorts need the air attack method
'Intercept' to stay with the flight they protect. Objective: protect the friendly flights.
"""),
    (5, """
ATTACK ENEMY GROUND UNITS

Your flights attack enemy ground forces behind the front; enemy fighters patrol over them. Give
your flights bombs or rockets. Objective: destroy the enemy ground units.
"""),
    (6, """
DEFEND FRIENDLY GROUND UNITS

Enemy flights attack your ground forces. Your flights patrol over them and meet the attackers.
Objective: protect the friendly ground units.
"""),
    (7, """
ATTACK ENEMY AIRBASE

Your flights attack the enemy airfields; enemy fighters defend them. A strong escort helps.
Objective: destroy the objects of the enemy airfield.
"""),
    (8, """
RECON

Your flights fly over two enemy positions to photograph them and come back; enemy fighters try to
intercept. No bombs are needed: the flights do not attack. Objective: fly over the recon area.
"""),
    (9, """
FIELD BATTLE

Both sides attack the ground forces of the other side at the front at the same time. Every
flight has a ground target; give fighters a fighter's task with the air attack method.
Objective: destroy the enemy ground units and protect your own.
"""),
    (10, """
BOTH TEAMS INTERCEPT

Flights 1 and 2 of each side attack targets behind the enemy lines; flights 3 and 4 intercept the
enemy's flights 1 and 2. Objective: shoot down the enemy and protect your own flights.
"""),
    (11, """
DOGFIGHT ARENA ONLY

No single or cooperative mission task: only the dogfight arena carries content. The flights of
the grid patrol over their own lines. Use it to make a dogfight server with the map's bases as
spawn areas.
"""),
    (12, """
ATTACK ENEMY SHIPS

Your flights attack the enemy fleet; enemy fighters patrol over it. Give your flights bombs or
torpedoes. Objective: sink the enemy ships.
"""),
    (13, """
NAVAL BATTLE

Both fleets are attacked at the same time: flights 1 and 2 of each side attack the enemy ships,
flights 3 and 4 intercept the enemy's attackers. Objective: sink the enemy ships and protect your
own fleet.
"""),
]

# Kuban's own instructions: the same tasks, told with the places of the map.
KUBAN_INSTRUCTIONS = [
    (1, """
AIR COMBAT OVER THE KUBAN FRONT

Both sides patrol over their own lines between Novorossiysk and Krymskaya; each flight meets the
enemy flight with the same number. With 'Intercept' the flights seek each other out; with
'Patrol' they fight whoever they meet. Objective: shoot down the enemy flights.
"""),
    (2, """
INTERCEPT ENEMY BOMBERS

Enemy flights attack targets behind your lines. Your flights patrol over the front and meet the
enemy flight with the same number on its way in. Objective: shoot down the enemy flights.
"""),
    (3, """
ENEMY INTERCEPTS YOUR TEAM

Your flights attack enemy positions behind the front; enemy fighters take off to stop them.
Objective: bring your flights home.
"""),
    (4, """
ESCORT FRIENDLY FLIGHTS

Your flights 1 and 2 attack enemy positions; flight 3 escorts flight 1 and flight 4 escorts
flight 2. Escorts need the air attack method 'Intercept'. Objective: protect the friendly
flights.
"""),
    (5, """
ATTACK ENEMY GROUND UNITS

Your flights attack enemy positions around Novorossiysk and behind the front; enemy fighters
patrol over them. Objective: destroy the enemy ground units.
"""),
    (6, """
DEFEND FRIENDLY GROUND UNITS

Enemy flights attack your positions. Your flights patrol over them and meet the attackers.
Objective: protect the friendly ground units.
"""),
    (7, """
ATTACK ENEMY AIRBASE

Your flights attack the enemy's forward airfields; enemy fighters defend them. Objective: destroy
the objects of the enemy airfield.
"""),
    (8, """
RECON

Your flights photograph two enemy positions and come back; enemy fighters try to intercept.
Objective: fly over the recon area.
"""),
    (9, """
FIELD BATTLE

Both sides attack the other side's positions at the front at the same time. Flights 3 and 4 of
both sides start from the rear airfields. Objective: destroy the enemy ground units and protect
your own.
"""),
    (10, """
BOTH TEAMS INTERCEPT

Flights 1 and 2 of each side attack behind the enemy lines; flights 3 and 4 intercept the
enemy's flights 1 and 2. Objective: shoot down the enemy and protect your own flights.
"""),
    (11, """
DOGFIGHT ARENA ONLY

Only the dogfight arena carries content. The flights of the grid patrol over their own lines.
"""),
]

TUTORIAL = """
ALDEVRONE MISSION GENERATOR - A FIRST MISSION IN FIVE STEPS
===========================================================

1. CHOOSE THE MAP AND THE MISSION
   On the main window choose the Map and the Mission Type. The '?' button beside the mission
   type tells what the type is about. Set the time, the weather, the cloud height, the altitude
   and the speed if you like.

2. CHOOSE YOUR SIDE AND YOUR FLIGHT
   Choose 'Allied/Red' or 'Axis/Blue', then the Player Flight (1 to 4) and your position in it.
   'None (AI Only - Enable Camera)' makes a mission you watch instead of fly.

3. SET UP THE FLIGHTS
   Rows 1 to 4 of the flight grid are your side, rows 5 to 8 the enemy. Click a row to open the
   Flight Editor: choose the aircraft ((F) marks the ones you can fly), the loadout, the unit, the
   number of aircraft, the skill and the start. A row with 0 aircraft is left out of the mission.

4. CHOOSE HOW THEY START
   Tick 'Friend' or 'Enemy' under Take-Off to let that side start on its airfields; otherwise the
   flights start in the air. The Flight Editor's start modes add air starts, carrier starts and
   waves of clones.

5. CREATE AND FLY
   Press 'Create Mission Now'. Start the game and choose Single Missions, country 'None', and
   '(Play Aldevrone Mission)'. The same mission is also ready as a cooperative mission and as a
   dogfight arena under Multiplay.

MORE
   - File > Save keeps the whole set-up in a .vxmg file.
   - 'Randomize Now' makes a random mission from the current rule set.
   - The '?' buttons everywhere show short help texts.
"""
