"""The mission manager's data (see make_data.py): its list of country folders, the carriers that
become born places in a dogfight arena, and its help texts.
"""

# The game's country folders of single-play missions and campaigns: two-letter folder code and
# the country's name, as the manager's list shows them ("[RU] USSR").
COUNTRIES = [
    ('RU', 'USSR'),
    ('DE', 'Germany'),
    ('GB', 'Great Britain'),
    ('US', 'United States'),
    ('JA', 'Japan'),
    ('FI', 'Finland'),
    ('IT', 'Italy'),
    ('HU', 'Hungary'),
    ('RO', 'Romania'),
    ('FR', 'France'),
    ('PL', 'Poland'),
]

# Ship classes of the game that carry aircraft, as a [Chiefs] line names them after "Ships.".
CARRIERS = [
    'HMSIllustriousCV',
    'IJNAkagiCV',
    'IJNCVGeneric',
    'IJNShokakuCV',
    'IJNZuikakuCV',
    'USSCVGeneric',
    'USSCasablancaCVE55',
    'USSEssexCV9',
    'USSIntrepidCV11',
    'USSKitkunBayCVE71',
    'USSLexingtonCV2',
    'USSSaratogaCV3',
    'USSShamrockBayCVE84',
]

HELP = [
    (0, """
VXMM - THE MISSION MANAGER

Any mission of the game, your own, one that came with the game or one you downloaded, can be
played here in three ways at once: as a single-player mission, as a cooperative multiplayer
mission and as a dogfight arena. The manager copies the mission, converts the copies and puts
them into the game's menus in the same folders as a mission created with "Create Mission Now":

  Single Missions:      (Play Aldevrone Mission)
  Multiplayer Coop:     (Play Aldevrone Mission)
  Multiplayer Dogfight: (Play Aldevrone Mission)

Step 1: tick the options you want and pick the country and campaign folders.
Step 2: click one of the four blue buttons and choose the mission.

Your own mission files are only read; they are never changed.
"""),
    (1, """
PLAY ANY COOP MISSION AS A SINGLE-PLAYER MISSION

Opens in the game's cooperative missions folder (Missions\\Net\\coop). A cooperative mission has
no player of its own: after you choose it, the flight selector asks which flight and which
position in that flight you want to fly. If the mission already names a player, that flight
is kept and nothing is asked.
"""),
    (2, """
PLAY ANY CAMPAIGN MISSION AS A SINGLE-PLAYER MISSION

Opens in the campaign folder of the country chosen in Step 1 (single-player campaigns), or in
the multiplayer campaign folder when "Multiplayer (NGen)" is chosen. The mission is played with
its own player flight; only when it has none does the flight selector ask for one.
"""),
    (3, """
COOPERATIVE MULTIPLAYER MISSION

Every mission that the manager takes is also made into a cooperative mission: nobody is the
player, every flyable flight can be taken by a human pilot when the host opens the mission.
Look for it under Multiplayer, Cooperative, "(Play Aldevrone Mission)".

Any of the four blue buttons makes this form; there is nothing more to click here.
"""),
    (4, """
PLAY ANY SINGLE-PLAYER MISSION AS ANY FLYABLE FLIGHT

Opens in the single-player missions folder of the country chosen in Step 1. After you choose
a mission the flight selector lists every flight that a player can fly and that starts at
once; pick the flight and your position in it. The mission is changed so that you fly that
flight, and when it belongs to the other side the objectives change sides with you.

When the game has no single-player folder for that country, the manager offers to make one.
"""),
    (5, """
TIME AND LOAD OPTIONS

Freeze Time: the time of day stays as the mission begins, it does not pass while you fly.

No Weapon/Load Change Allowed: the pilots fly with the loads the mission gives them; the
arming screen cannot change them.

Both apply to the single-player and the cooperative forms.
"""),
    (6, """
AI OPTIONS

Remove Coop Mission AI Only tags: flights that the mission keeps for the computer alone can
then be taken by human pilots in the cooperative form.

Do NOT allow AI planes (Non-Flyables) in DF Arena: the dogfight arena offers only aircraft
that a player can fly. Untick it to offer every aircraft type of the mission.
"""),
    (7, """
COUNTRY AND CAMPAIGN FOLDERS

The country chosen here says where the file window opens: the game keeps single-player missions
and campaigns in a folder for each country (Missions\\Single\\RU, Missions\\Campaign\\DE ...).

The campaign type chooses between the single-player campaigns (DGen/DCG) of that country and
the multiplayer campaigns (NGen).
"""),
    (8, """
PLAY ANY CAMPAIGN MISSION AS ANY FLYABLE FLIGHT

Like the button above it, but the flight selector always asks which flight and position you
want to fly, even when the campaign mission has a player flight of its own.
"""),
    (10, """
YOUR CAMPAIGN MISSION IS READY

Start the game and look under Single Missions for "(Play Aldevrone Mission)". The cooperative
and dogfight forms of the same mission are in the Multiplayer menus under the same name.
"""),
    (11, """
COPY THE STOCK MISSIONS OF THE ORIGINAL IL-2 STURMOVIK

When the original IL-2 Sturmovik (up to version 1.2) is installed on this computer, its stock
missions can be copied into this game's mission folders. The manager finds the older game
through the Windows registry; when it cannot, it asks you where its il2.exe is.

Nothing of the older game is changed; missions of this game with the same names are replaced.
"""),
    (12, """
YOUR COOPERATIVE MISSION IS READY TO FLY ALONE

Start the game and look under Single Missions for "(Play Aldevrone Mission)". The cooperative
and dogfight forms are in the Multiplayer menus under the same name.
"""),
    (13, """
YOUR CAMPAIGN MISSION IS READY, WITH YOUR FLIGHT

Start the game and look under Single Missions for "(Play Aldevrone Mission)": you fly the
flight and position you chose. The cooperative and dogfight forms are in the Multiplayer menus.
"""),
    (14, """
YOUR MISSION IS READY, WITH YOUR FLIGHT

Start the game and look under Single Missions for "(Play Aldevrone Mission)": you fly the
flight and position you chose. The cooperative and dogfight forms are in the Multiplayer menus.
"""),
    (15, """
DOGFIGHT (DF) MULTIPLAYER ARENA

Every mission that the manager takes is also made into a dogfight arena: each flight's last
waypoint becomes a place where pilots of its side take off, with the side's aircraft types to
choose from, and carriers of the mission become ships to start from. Look for it under
Multiplayer, Dogfight, "(Play Aldevrone Mission)".

Any of the four blue buttons makes this form; there is nothing more to click here.
"""),
]


def write(md):
    write_lines, blocks = md.write_lines, md.blocks
    write_lines('mm_country.ini', ['[%s] %s' % (code, name) for code, name in COUNTRIES])
    write_lines('mm_carriers.ini', CARRIERS)
    write_lines('missionDefaults/VXMMHelp.ini', blocks(HELP))
