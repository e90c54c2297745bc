"""The aircraft database (data/database/): the ten criterion lists cmbAir(0).ini to cmbAir(9).ini,
one flag line a catalogue aircraft in airDB.ini, the data sheets in airStatDB.ini, the picture
names in airStatic.ini and the pictures themselves (database/pictures/, drawn here); and the
rule-set wizard's step texts (RandomSets/instructions.ini).

Line k of airDB.ini, airStatDB.ini and airStatic.ini describes record k of fd_Aircraft.ini, so
every catalogue aircraft has an entry below and the files follow the catalogue's order. Years,
speeds, ceilings, ranges and armament are the types' published figures, rounded; the first year
is never before the year the game's class list gives (shared/reference/game-classes).

Called from make_data.py: write(make_data_module).
"""
import os

import jpeg_writer

# ---- The criterion lists; item 0 of each is met by every aircraft.
PLAYER = ['Player or AI', 'Flyable by the Player', 'AI Only']
TYPES = ['Any Type', 'Fighter', 'Heavy Fighter', 'Attack Aircraft', 'Dive Bomber', 'Bomber',
         'Torpedo Bomber', 'Transport', 'Seaplane', 'Glider', 'Composite Aircraft', 'Ace Flight']
ALL_COUNTRIES = 'All Countries'
YEARS = list(range(1939, 1946))
DAY_NIGHT = ['Day or Night', 'Day', 'Night']
SIZES = ['Any Size', 'Small', 'Medium', 'Large', 'Very Large']
ENGINES = ['Any Number', 'None (Glider)', 'One', 'Two', 'Three or More']
WINGS = ['Any Wing', 'Low Wing', 'Mid Wing', 'High Wing', 'Gull Wing']
GEAR = ['Any Gear', 'Retractable', 'Fixed', 'Floats', 'Flying Boat Hull', 'Skids']
DETAILS = ['Any Details', 'Carrier Based', 'Carries Bombs', 'Carries Rockets', 'Carries Torpedoes',
           'Cannon Armed', 'Defensive Gunner(s)', 'Carries Troops']

LABELS = ['Player or AI', 'Aircraft Type', 'Country', 'Year', 'Day/Night Operations', 'Aircraft Size',
          'Engine(s)', 'Wing', 'Landing Gear', 'Details']

# Air forces by the entries of the unit catalogue's country lists.
VVS = 'Soviet Union (VVS)'
USAAF = 'USA (USAAF)'
USN = 'USA (US Navy)'
USMC = 'USA (US Marine Corps)'
RAF = 'Great Britain (RAF)'
FAA = 'Great Britain (Fleet Air Arm)'
RAAF = 'Australia (RAAF)'
RNZAF = 'New Zealand (RNZAF)'
LW = 'Germany (Luftwaffe)'
FI = 'Finland'
IT = 'Italy'
RO = 'Romania'
HU = 'Hungary'
SK = 'Slovakia'
IJN = 'Japan (Navy)'

MAKERS = {'ru': 'Soviet Union', 'us': 'USA', 'de': 'Germany', 'ja': 'Japan'}


def A(kind, origin, years, air_forces, speeds, armament, size, engines, wing, gear, night=False,
      carrier=False, gunners=False, picture='fighter'):
    """An aircraft: its type words (the first is the sheet's), maker country code, first and last
    year, air forces, (sea level speed, maximum speed km/h, ceiling m, range km), armament
    (fields 9-21 of the sheet: 7-8, 12-13 mm guns, 15, 20-23, 30, 37-40, 45, 75 mm cannon,
    rockets, kg of bombs, torpedoes, drop tanks, troops), and the look-up words of the lists."""
    assert len(armament) == 13
    return dict(types=kind, origin=origin, years=years, forces=air_forces, speeds=speeds,
                arms=armament, size=size, engines=engines, wing=wing, gear=gear, night=night,
                carrier=carrier, gunners=gunners, picture=picture)


def arms(mg7=0, mg12=0, c15=0, c20=0, c30=0, c37=0, c45=0, c75=0, rockets=0, bombs=0, torpedoes=0,
         tanks=0, troops=0):
    return (mg7, mg12, c15, c20, c30, c37, c45, c75, rockets, bombs, torpedoes, tanks, troops)


RET, FIX = ['Retractable'], ['Fixed']

I16 = A(['Fighter'], 'ru', (1939, 1943), [VVS], (440, 489, 9700, 700),
        arms(mg7=4, rockets=6, bombs=200, tanks=2), 'Small', 1, 'Low Wing', RET)
I16_DRONE = A(['Dive Bomber'], 'ru', (1941, 1942), [VVS], (400, 470, 9000, 440),
              arms(mg7=4, bombs=500), 'Small', 1, 'Low Wing', RET)
LA5FN = A(['Fighter'], 'ru', (1943, 1945), [VVS], (595, 648, 9500, 765),
          arms(c20=2, bombs=200), 'Small', 1, 'Low Wing', RET)
TB3_SPB = A(['Bomber'], 'ru', (1941, 1942), [VVS], (200, 288, 7700, 2000),
            arms(mg7=6), 'Very Large', 4, 'Low Wing', FIX, night=True, gunners=True, picture='heavy')
BF109G6 = A(['Fighter'], 'de', (1943, 1945), [LW, FI, HU, IT, RO, SK], (515, 630, 11550, 850),
            arms(mg12=2, c20=1, rockets=2, bombs=500, tanks=1), 'Small', 1, 'Low Wing', RET)
FW190A8 = A(['Fighter'], 'de', (1944, 1945), [LW], (578, 647, 10300, 800),
            arms(mg12=2, c20=4, bombs=500, tanks=1), 'Small', 1, 'Low Wing', RET)
JU88_MISTEL = A(['Composite Aircraft'], 'de', (1944, 1945), [LW], (380, 470, 6000, 1500),
                arms(bombs=1725), 'Large', 2, 'Mid Wing', RET, picture='twin')
F6F5 = A(['Fighter'], 'us', (1944, 1945), [USN, USMC, FAA], (515, 610, 11370, 1520),
         arms(mg12=6, rockets=6, bombs=907, tanks=1), 'Small', 1, 'Mid Wing', RET, carrier=True)
A6M5 = A(['Fighter'], 'ja', (1943, 1945), [IJN], (460, 565, 11740, 1920),
         arms(mg7=2, c20=2, bombs=120, tanks=1), 'Small', 1, 'Low Wing', RET, carrier=True)
LI2 = A(['Transport'], 'ru', (1942, 1945), [VVS], (280, 300, 5600, 2500),
        arms(mg7=1, mg12=1, bombs=1000, troops=25), 'Large', 2, 'Low Wing', RET, night=True,
        gunners=True, picture='twin')
G11 = A(['Glider'], 'ru', (1942, 1945), [VVS], (150, 210, 4000, 0),
        arms(troops=11), 'Medium', 0, 'High Wing', ['Skids'], picture='glider')
HE111Z = A(['Transport'], 'de', (1942, 1944), [LW], (370, 435, 10000, 2400),
           arms(mg7=3, mg12=4, c20=2), 'Very Large', 5, 'Low Wing', RET, gunners=True, picture='heavy')
ME321 = A(['Glider'], 'de', (1941, 1944), [LW], (160, 180, 4000, 0),
          arms(mg7=4, troops=130), 'Very Large', 0, 'High Wing', ['Skids'], picture='glider')

AIRCRAFT = {
    '(F) I-16 Type 24 (1941)': I16,
    '(F) LaGG-3 Series 66 (1942)': A(['Fighter'], 'ru', (1943, 1944), [VVS], (507, 591, 9600, 1000),
                                     arms(mg12=1, c20=1, rockets=6, bombs=200), 'Small', 1, 'Low Wing', RET),
    '(F) Yak-1 (1941)': A(['Fighter'], 'ru', (1941, 1945), [VVS], (500, 569, 10000, 700),
                          arms(mg7=2, c20=1, rockets=6, bombs=200), 'Small', 1, 'Low Wing', RET),
    '(F) Yak-9T (1943)': A(['Fighter'], 'ru', (1943, 1945), [VVS], (533, 597, 10000, 735),
                           arms(mg12=1, c37=1), 'Small', 1, 'Low Wing', RET),
    '(F) La-5F (1943)': A(['Fighter'], 'ru', (1943, 1945), [VVS], (557, 630, 9500, 765),
                          arms(c20=2, bombs=200), 'Small', 1, 'Low Wing', RET),
    '(F) La-5FN (1943)': LA5FN,
    '(F) P-39Q-1 Airacobra (1943)': A(['Fighter'], 'us', (1944, 1945), [VVS, USAAF], (531, 620, 10700, 845),
                                      arms(mg12=2, c37=1, bombs=227, tanks=1), 'Small', 1, 'Low Wing', RET),
    '(F) Il-2M Late (1943)': A(['Attack Aircraft'], 'ru', (1943, 1945), [VVS], (370, 405, 6000, 720),
                               arms(mg7=2, mg12=1, c20=2, rockets=4, bombs=600), 'Medium', 1, 'Low Wing',
                               RET, gunners=True),
    '(F) Pe-2 Series 110 (1942)': A(['Dive Bomber', 'Bomber'], 'ru', (1943, 1945), [VVS], (452, 540, 8800, 1315),
                                    arms(mg7=2, mg12=2, bombs=1000), 'Large', 2, 'Low Wing', RET,
                                    gunners=True, picture='twin'),
    '(F) A-20G Boston (1943)': A(['Attack Aircraft', 'Bomber'], 'us', (1943, 1945), [VVS, USAAF],
                                 (480, 546, 7225, 1755), arms(mg12=9, bombs=1814), 'Large', 2, 'Mid Wing',
                                 RET, gunners=True, picture='twin'),
    '(F) TB-3-4M-17 (1937)': A(['Bomber', 'Transport'], 'ru', (1932, 1945), [VVS], (180, 197, 3800, 1350),
                               arms(mg7=8, bombs=2000, troops=30), 'Very Large', 4, 'Low Wing', FIX,
                               night=True, gunners=True, picture='heavy'),
    'Li-2 (1942)': LI2,
    '(F) Bf-109 E-4 (1940)': A(['Fighter'], 'de', (1940, 1942), [LW, RO], (467, 560, 10500, 660),
                               arms(mg7=2, c20=2, bombs=250), 'Small', 1, 'Low Wing', RET),
    '(F) Bf-109 G-2 (1942)': A(['Fighter'], 'de', (1942, 1944), [LW, FI, HU, IT, RO], (510, 660, 11750, 850),
                               arms(mg7=2, c20=1, bombs=250, tanks=1), 'Small', 1, 'Low Wing', RET),
    '(F) Bf-109 G-6 (1943)': BF109G6,
    '(F) Fw-190 A-5 (1943)': A(['Fighter', 'Attack Aircraft'], 'de', (1943, 1945), [LW], (560, 656, 10600, 800),
                               arms(mg7=2, c20=4, rockets=2, bombs=500, tanks=1), 'Small', 1, 'Low Wing', RET),
    '(F) Fw-190 A-8 (1944)': FW190A8,
    '(F) Ju-87 D-5 (1943)': A(['Dive Bomber'], 'de', (1943, 1945), [LW, HU, RO], (350, 410, 7290, 1000),
                              arms(mg7=2, c20=2, bombs=1800), 'Medium', 1, 'Gull Wing', FIX, gunners=True),
    '(F) Hs-129 B-2 (1942)': A(['Attack Aircraft'], 'de', (1942, 1945), [LW, RO, HU], (350, 407, 9000, 690),
                               arms(mg7=2, c20=2, c30=1, bombs=250), 'Medium', 2, 'Low Wing', RET,
                               picture='twin'),
    '(F) Bf-110 G-2 (1943)': A(['Heavy Fighter'], 'de', (1943, 1945), [LW], (480, 550, 11000, 900),
                               arms(mg7=6, c20=2, bombs=1000, tanks=2), 'Large', 2, 'Low Wing', RET,
                               gunners=True, picture='twin'),
    '(F) Ju-88 A-4 (1942)': A(['Bomber', 'Dive Bomber'], 'de', (1941, 1945), [LW, FI, RO, HU, IT],
                              (433, 470, 8200, 2430), arms(mg7=5, mg12=2, bombs=2000), 'Large', 2, 'Low Wing',
                              RET, night=True, gunners=True, picture='twin'),
    '(F) He-111 H-2 (1940)': A(['Bomber'], 'de', (1940, 1944), [LW], (350, 405, 8500, 2300),
                               arms(mg7=6, bombs=2000), 'Large', 2, 'Low Wing', RET, night=True, gunners=True,
                               picture='twin'),
    '(F) He-111 H-6 (1942)': A(['Bomber', 'Torpedo Bomber'], 'de', (1942, 1945), [LW], (360, 435, 8500, 2800),
                               arms(mg7=6, c20=1, bombs=2500, torpedoes=2), 'Large', 2, 'Low Wing', RET,
                               night=True, gunners=True, picture='twin'),
    'He-111Z Zwilling (1942)': HE111Z,
    '(F) P-40 E (1941)': A(['Fighter'], 'us', (1941, 1945), [USAAF, VVS, RAF, RAAF, RNZAF], (460, 539, 8800, 1100),
                           arms(mg12=6, bombs=227, tanks=1), 'Small', 1, 'Low Wing', RET),
    '(F) F4F-4 Wildcat (1942)': A(['Fighter'], 'us', (1942, 1945), [USN, USMC, FAA], (450, 512, 10400, 1337),
                                  arms(mg12=6, tanks=2), 'Small', 1, 'Mid Wing', RET, carrier=True),
    '(F) F6F-5 Hellcat (1944)': F6F5,
    '(F) F4U-1A Corsair (1943)': A(['Fighter'], 'us', (1943, 1945), [USN, USMC, FAA, RNZAF], (560, 671, 11250, 1633),
                                   arms(mg12=6, bombs=454, tanks=1), 'Small', 1, 'Gull Wing', RET, carrier=True),
    '(F) SBD-3 Dauntless (1942)': A(['Dive Bomber'], 'us', (1942, 1944), [USN, USMC], (370, 402, 8260, 1795),
                                    arms(mg7=2, mg12=2, bombs=1020), 'Medium', 1, 'Low Wing', RET,
                                    carrier=True, gunners=True),
    '(F) A6M2 (1940)': A(['Fighter'], 'ja', (1940, 1942), [IJN], (440, 533, 10000, 3100),
                         arms(mg7=2, c20=2, bombs=120, tanks=1), 'Small', 1, 'Low Wing', RET),
    '(F) A6M2-21 Zero (1941)': A(['Fighter'], 'ja', (1941, 1944), [IJN], (440, 533, 10000, 3100),
                                 arms(mg7=2, c20=2, bombs=120, tanks=1), 'Small', 1, 'Low Wing', RET,
                                 carrier=True),
    '(F) A6M5 Zero (1943)': A6M5,
    'B5N2 Kate (1941)': A(['Torpedo Bomber', 'Bomber'], 'ja', (1941, 1945), [IJN], (330, 378, 8260, 1990),
                          arms(mg7=1, bombs=800, torpedoes=1), 'Medium', 1, 'Low Wing', RET, night=True,
                          carrier=True, gunners=True),
    '(F) D3A1 Val (1941)': A(['Dive Bomber'], 'ja', (1940, 1944), [IJN], (350, 389, 9300, 1470),
                             arms(mg7=3, bombs=370), 'Medium', 1, 'Low Wing', FIX, carrier=True, gunners=True),
    '(F) G4M1-11 Betty (1941)': A(['Bomber', 'Torpedo Bomber'], 'ja', (1941, 1945), [IJN], (380, 428, 8500, 5040),
                                  arms(mg7=4, c20=1, bombs=800, torpedoes=1), 'Large', 2, 'Mid Wing', RET,
                                  night=True, gunners=True, picture='twin'),
    'Ar-196 A-3 (Seaplane) (1940)': A(['Seaplane'], 'de', (1940, 1945), [LW, RO], (290, 310, 7000, 1080),
                                      arms(mg7=3, c20=2, bombs=100), 'Medium', 1, 'Low Wing', ['Floats'],
                                      gunners=True, picture='float'),
    'PBN-1 Nomad (Seaplane) (1943)': A(['Seaplane', 'Torpedo Bomber'], 'us', (1943, 1945), [USN, VVS],
                                       (270, 300, 4480, 4200), arms(mg7=2, mg12=3, bombs=1814, torpedoes=2),
                                       'Large', 2, 'High Wing', ['Flying Boat Hull', 'Retractable'], night=True,
                                       gunners=True, picture='boat'),
    '(F) A6M2-N Rufe (Seaplane) (1942)': A(['Seaplane', 'Fighter'], 'ja', (1942, 1945), [IJN], (380, 436, 10000, 1782),
                                           arms(mg7=2, c20=2, bombs=120), 'Small', 1, 'Low Wing', ['Floats'],
                                           picture='float'),
    'G-11 (Glider) (1942)': G11,
    'Me-321 Gigant (Glider) (1941)': ME321,
    '(F) TB-3-4M-34R SPB Zveno (1941)': TB3_SPB,
    '(F) I-16 Type 24 SPB Drone (1941)': I16_DRONE,
    '(F) Fw-190 A-8 Mistel Upper Part (1944)': A(['Composite Aircraft', 'Fighter'], 'de', (1944, 1945), [LW],
                                                 (578, 647, 10300, 800), arms(mg12=2, c20=4), 'Small', 1,
                                                 'Low Wing', RET),
    'Ju-88 Mistel Lower Part (1944)': JU88_MISTEL,
    # Combination aircraft: the ace flights fly their type; the pairs add up.
    '(F) La-5FN (Ace) (1943)': dict(LA5FN, types=['Ace Flight', 'Fighter']),
    '(F) Bf-109 G-6 (Ace) (1943)': dict(BF109G6, types=['Ace Flight', 'Fighter'], forces=[LW]),
    '(F) F6F-5 Hellcat (Ace) (1944)': dict(F6F5, types=['Ace Flight', 'Fighter'], forces=[USN]),
    '(F) A6M5 Zero (Ace) (1943)': dict(A6M5, types=['Ace Flight', 'Fighter']),
    'Li-2 towing G-11 (Special) (1942)': A(['Transport', 'Glider'], 'ru', (1942, 1945), [VVS], (220, 250, 4000, 1000),
                                           arms(mg7=1, mg12=1, troops=36), 'Large', 2, 'Low Wing',
                                           ['Retractable', 'Skids'], night=True, gunners=True, picture='twin'),
    'He-111Z towing Me-321 (Special) (1942)': A(['Transport', 'Glider'], 'de', (1942, 1944), [LW],
                                                (210, 220, 4000, 400), arms(mg7=7, mg12=4, c20=2, troops=130),
                                                'Very Large', 5, 'Low Wing', ['Retractable', 'Skids'],
                                                gunners=True, picture='heavy'),
    '(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)': A(['Composite Aircraft', 'Bomber'], 'ru', (1941, 1942), [VVS],
                                                          (200, 268, 5000, 2000), arms(mg7=14, bombs=1000),
                                                          'Very Large', 4, 'Low Wing', ['Fixed', 'Retractable'],
                                                          gunners=True, picture='heavy'),
    '(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)': dict(I16_DRONE, types=['Composite Aircraft', 'Dive Bomber']),
    '(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)': A(['Composite Aircraft', 'Attack Aircraft'], 'de', (1944, 1945),
                                                          [LW], (340, 380, 6000, 1500), arms(mg12=2, c20=4, bombs=1725),
                                                          'Large', 3, 'Low Wing', RET, picture='twin'),
}

# ---- The rule-set wizard's step texts: blocks 0-8 become the wizard button's caption, each
# beginning with its step marker; the others are the prompts of its questions.
TWO_SEARCH_HINT = ('choose the criteria in the lists above, press the Search button, check the '
                   'results, then click here to add them')
INSTRUCTIONS = {
    0: '[00] Red/Allied aircraft, first search: ' + TWO_SEARCH_HINT + ' to the new Rule Set as red '
       'aircraft.  Pick a red country in the Country list to keep them to the red team.',
    1: '[01] Red/Allied aircraft, second search: ' + TWO_SEARCH_HINT + ' to the red aircraft.',
    2: '[02] Blue/Axis aircraft, first search: ' + TWO_SEARCH_HINT + ' to the new Rule Set as blue '
       'aircraft.  Pick a blue country in the Country list to keep them to the blue team.',
    3: '[03] Blue/Axis aircraft, second search: ' + TWO_SEARCH_HINT + ' to the blue aircraft.  The '
       'Rule Set is then complete.',
    4: '[04] Red/Allied aircraft, the only search: ' + TWO_SEARCH_HINT + ' to the new Rule Set as red '
       'aircraft.  Pick a red country in the Country list to keep them to the red team.',
    5: '[05] Blue/Axis aircraft, the only search: ' + TWO_SEARCH_HINT + ' to the new Rule Set as blue '
       'aircraft.  Pick a blue country in the Country list to keep them to the blue team.  The Rule '
       'Set is then complete.',
    6: '[06] Aircraft for either team, first search: ' + TWO_SEARCH_HINT + ' to the new Rule Set.',
    7: '[07] Aircraft for either team, second search: ' + TWO_SEARCH_HINT + ' to the new Rule Set.  '
       'The Rule Set is then complete.',
    8: '[08] Aircraft for either team, the only search: ' + TWO_SEARCH_HINT + ' to the new Rule Set.  '
       'The Rule Set is then complete.',
    100: 'Do you want to build the Red/Allied aircraft from two searches?\n\n'
         'Yes: two searches, for instance fighters and then bombers.\nNo: one search.',
    200: 'Do you want to build the Blue/Axis aircraft from two searches?\n\n'
         'Yes: two searches, for instance fighters and then bombers.\nNo: one search.',
    300: 'Should the new Rule Set keep each team to its own aircraft?\n\n'
         'Yes: you search the red and then the blue aircraft; the country you pick for each search '
         'decides the team.\nNo: every aircraft you add may fly for either team.',
    400: 'Do you want to build the aircraft list from two searches?\n\n'
         'Yes: two searches, for instance fighters and then bombers.\nNo: one search.',
    500: 'CREATING A NEW RULE SET\n\n'
         'A Rule Set is a list of aircraft for Randomize Now, for random clone flights and for the '
         'Flight Editor while rules are enabled.  The wizard builds it from the results of this '
         'database.\n\n'
         '1. Save the new Rule Set file.  Keep the proposed name: rnd_set followed by the number '
         'and .ini.\n'
         '2. Answer whether the set keeps each team to its own aircraft, and whether each part comes '
         'from one or two searches.\n'
         '3. For every step, choose criteria, press the Search button and click the large wizard '
         'button, which tells you what the step is for.\n'
         '4. Give the set a title and a short description.  You may then fine-tune the file in a '
         'text editor.\n\n'
         'The new set appears in the Rule Set window marked [Custom].',
    600: 'Enter a title for the new Rule Set.',
    700: 'The Rule Set file is written.  Do you want to open it in a text editor to fine-tune it?',
    800: 'Enter a short description of the new Rule Set.',
}

# ---- Pictures

PICTURE_SIZE = (320, 200)
SIDE_COLOURS = {'red': ((64, 82, 46), (200, 30, 30)), 'blue': ((92, 98, 104), (20, 20, 20))}
SEASONS = {'summer': ((150, 190, 230), (98, 140, 72), (120, 160, 86)),
           'winter': ((196, 206, 218), (236, 238, 242), (214, 220, 228))}


def _inside_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def _plan(kind):
    """A plan view, nose to the right: a list of shape tests (x, y) -> bool."""
    span = {'fighter': 72, 'float': 72, 'twin': 84, 'boat': 92, 'heavy': 92, 'glider': 94}[kind]
    chord = {'glider': 10}.get(kind, 16)
    length = {'twin': 112, 'boat': 104, 'heavy': 120, 'glider': 100}.get(kind, 96)
    parts = [
        lambda x, y: _inside_ellipse(x, y, 160, 100, length, 11 if kind != 'heavy' else 14),
        lambda x, y: abs(y - 100) <= span and 170 - chord <= x <= 172 + chord - abs(y - 100) // 8,
        lambda x, y: abs(y - 100) <= 30 and 160 - length + 4 <= x <= 160 - length + 26,
    ]
    engines = {'twin': [62, 138], 'boat': [70, 130], 'heavy': [40, 72, 128, 160]}.get(kind, [])
    for ey in engines:
        parts.append(lambda x, y, ey=ey: _inside_ellipse(x, y, 178, ey, 26, 7))
    if kind == 'float':
        for fy in (84, 116):
            parts.append(lambda x, y, fy=fy: _inside_ellipse(x, y, 168, fy, 60, 5))
    return parts, span


def _markings(side, span):
    at = [(168, 100 - span * 2 // 3), (168, 100 + span * 2 // 3)]
    if side == 'red':
        return lambda x, y, c: c if any(_inside_ellipse(x, y, mx, my, 8, 8) for mx, my in at) else None
    black, white = (20, 20, 20), (240, 240, 240)

    def cross(x, y, c):
        for mx, my in at:
            dx, dy = abs(x - mx), abs(y - my)
            if (dx <= 3 and dy <= 9) or (dy <= 3 and dx <= 9):
                return black
            if (dx <= 5 and dy <= 11) or (dy <= 5 and dx <= 11):
                return white
        return None
    return cross


def picture(season, kind=None, side=None):
    sky, ground, field = SEASONS[season]
    parts, span = _plan(kind) if kind else ([], 0)
    body, mark = SIDE_COLOURS[side] if side else (None, None)
    marking = _markings(side, span) if side else None

    def pixel(x, y):
        if kind and any(part(x, y) for part in parts):
            if marking:
                colour = marking(x, y, mark)
                if colour:
                    return colour
            return body
        if y < 40:
            return sky
        # Fields in stripes below the horizon.
        return field if (x // 64 + y // 40) % 2 else ground
    return jpeg_writer.encode(PICTURE_SIZE[0], PICTURE_SIZE[1], pixel)


def picture_name(entry, season):
    return '%s_%s_%s.jpg' % (entry['picture'], 'red' if entry['origin'] in ('ru', 'us') else 'blue', season)


# ---- Files

def catalogue_names(md):
    names = [a[0] for _, members in md.GROUPS for a in members]
    names += [c[0] for _, members in md.COMBO_GROUPS for c in members]
    return names


def criterion_lists(md):
    countries = [ALL_COUNTRIES] + [c[1] for c in md.RED_COUNTRIES] + [c[1] for c in md.BLUE_COUNTRIES]
    return [PLAYER, TYPES, countries, ['Any Year'] + [str(y) for y in YEARS], DAY_NIGHT, SIZES, ENGINES, WINGS,
            GEAR, DETAILS]


def meets(name, entry, lists):
    """Per list, the items the aircraft meets (item 0 always)."""
    first, last = entry['years']
    a = entry['arms']
    cannon = any(a[2:8])
    detail = {'Carrier Based': entry['carrier'], 'Carries Bombs': a[9] > 0, 'Carries Rockets': a[8] > 0,
              'Carries Torpedoes': a[10] > 0, 'Cannon Armed': cannon, 'Defensive Gunner(s)': entry['gunners'],
              'Carries Troops': a[12] > 0}
    engines = entry['engines']
    words = [
        {'Flyable by the Player' if '(F)' in name else 'AI Only'},
        set(entry['types']),
        set(entry['forces']),
        {str(y) for y in range(first, last + 1) if y in YEARS},
        {'Day', 'Night'} if entry['night'] else {'Day'},
        {entry['size']},
        {['None (Glider)', 'One', 'Two'][engines] if engines < 3 else 'Three or More'},
        {entry['wing']},
        set(entry['gear']),
        {word for word, yes in detail.items() if yes},
    ]
    for items, met in zip(lists, words):
        unknown = met - set(items)
        if unknown:
            raise SystemExit('%s: %s is no item of its list' % (name, sorted(unknown)))
    return words


def flag_line(name, entry, lists):
    line = ''
    for items, met in zip(lists, meets(name, entry, lists)):
        line += ''.join('1' if k == 0 or item in met else '0' for k, item in enumerate(items))
    return line


def sheet(entry):
    first, last = entry['years']
    kind = entry['types'][0]
    values = [kind, MAKERS[entry['origin']], str(first), str(last)] + [str(v) for v in entry['speeds']]
    return values + [str(v) for v in entry['arms']]


def write(md):
    names = catalogue_names(md)
    missing = [n for n in names if n not in AIRCRAFT]
    extra = [n for n in AIRCRAFT if n not in names]
    if missing or extra:
        raise SystemExit('aircraft database and catalogue differ: missing %s, extra %s' % (missing, extra))
    lists = criterion_lists(md)
    for i, items in enumerate(lists):
        md.write_lines('database/cmbAir(%d).ini' % i, items)
    md.write_lines('database/airDB.ini', [flag_line(n, AIRCRAFT[n], lists) for n in names])
    md.write_lines('database/airStatDB.ini', [','.join(md.q(v) for v in sheet(AIRCRAFT[n])) for n in names])
    md.write_lines('database/airStatic.ini', [
        ','.join(md.q(v) for v in (n, AIRCRAFT[n]['types'][0], MAKERS[AIRCRAFT[n]['origin']],
                                   AIRCRAFT[n]['picture'], picture_name(AIRCRAFT[n], 'summer'),
                                   picture_name(AIRCRAFT[n], 'winter')))
        for n in names])
    md.write_lines('RandomSets/instructions.ini', md.blocks(sorted(INSTRUCTIONS.items())))

    folder = os.path.join(md.DATA, 'database', 'pictures')
    os.makedirs(folder, exist_ok=True)
    wanted = {'nothing%s.jpg' % season: (season, None, None) for season in SEASONS}
    for entry in AIRCRAFT.values():
        for season in SEASONS:
            side = 'red' if entry['origin'] in ('ru', 'us') else 'blue'
            wanted[picture_name(entry, season)] = (season, entry['picture'], side)
    for stale in os.listdir(folder):
        if stale not in wanted:
            os.remove(os.path.join(folder, stale))
    for file_name, how in sorted(wanted.items()):
        with open(os.path.join(folder, file_name), 'wb') as f:
            f.write(picture(*how))
