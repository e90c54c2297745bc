"""The aircraft database (data/database/): the ten criterion lists cmbAir(0).ini to cmbAir(9).ini,
one flag line a catalogue aircraft in airDB.ini, the data sheets in airStatDB.ini, the picture
names in airStatic.ini and the pictures themselves (database/pictures/, drawn here); and the
rule-set wizard's step texts (RandomSets/instructions.ini).

Line k of airDB.ini, airStatDB.ini and airStatic.ini describes record k of fd_Aircraft.ini, so
every catalogue aircraft has an entry and the files follow the catalogue's order. The sheets and
criteria state only what the game's class and loadout lists tell (shared/reference/game-classes):
whether a player can fly it, its country, its years of service and what its loadouts mount. The
figures these lists do not hold (speeds, ceiling, range, guns by calibre) read "n/a" or are left
out; the criteria that rest on such figures offer their first item alone. An aircraft without a
picture of its own shows the database's blank picture.

Called from make_data.py: write(make_data_module).
"""
import os

import jpeg_writer

# ---- The criterion lists; item 0 of each is met by every aircraft.
PLAYER = ['Player or AI', 'Flyable by the Player', 'AI Only']
TYPES = ['Any Type', 'Seaplane', 'Glider', 'Docking Part', 'Composite Aircraft', 'Ace Flight']
ALL_COUNTRIES = 'All Countries'
YEARS = list(range(1930, 1947))
UNKNOWN_LISTS = [['Day or Night'], ['Any Size'], ['Any Number'], ['Any Wing'], ['Any Gear']]
DETAILS = ['Any Details', 'Carries Bombs', 'Carries Rockets', 'Carries Torpedoes', 'Carries Drop Tanks']
NOT_KNOWN = 'n/a'

# Pictures drawn for the aircraft that had them before the catalogue took in the whole fleet:
# the kind of plan view and the side's markings.
PICTURES = {
    '(F) I-16 Type 24 (1941)': ('fighter', 'red'),
    '(F) LaGG-3 Series 66 (1942)': ('fighter', 'red'),
    '(F) Yak-1 (1941)': ('fighter', 'red'),
    '(F) Yak-9T (1943)': ('fighter', 'red'),
    '(F) La-5F (1943)': ('fighter', 'red'),
    '(F) La-5FN (1943)': ('fighter', 'red'),
    '(F) P-39Q-1 Airacobra (1943)': ('fighter', 'red'),
    '(F) Il-2M Late (1943)': ('fighter', 'red'),
    '(F) Pe-2 Series 110 (1942)': ('twin', 'red'),
    '(F) A-20G Boston (1943)': ('twin', 'red'),
    '(F) TB-3-4M-17 (1937)': ('heavy', 'red'),
    'Li-2 (1942)': ('twin', 'red'),
    '(F) Bf-109 E-4 (1940)': ('fighter', 'blue'),
    '(F) Bf-109 G-2 (1942)': ('fighter', 'blue'),
    '(F) Bf-109 G-6 (1943)': ('fighter', 'blue'),
    '(F) Fw-190 A-5 (1943)': ('fighter', 'blue'),
    '(F) Fw-190 A-8 (1944)': ('fighter', 'blue'),
    '(F) Ju-87 D-5 (1943)': ('fighter', 'blue'),
    '(F) Hs-129 B-2 (1942)': ('twin', 'blue'),
    '(F) Bf-110 G-2 (1943)': ('twin', 'blue'),
    '(F) Ju-88 A-4 (1942)': ('twin', 'blue'),
    '(F) He-111 H-2 (1940)': ('twin', 'blue'),
    '(F) He-111 H-6 (1942)': ('twin', 'blue'),
    'He-111Z Zwilling (1942)': ('heavy', 'blue'),
    '(F) P-40 E (1941)': ('fighter', 'red'),
    '(F) F4F-4 Wildcat (1942)': ('fighter', 'red'),
    '(F) F6F-5 Hellcat (1944)': ('fighter', 'red'),
    '(F) F4U-1A Corsair (1943)': ('fighter', 'red'),
    '(F) SBD-3 Dauntless (1942)': ('fighter', 'red'),
    '(F) A6M2 (1940)': ('fighter', 'blue'),
    '(F) A6M2-21 Zero (1941)': ('fighter', 'blue'),
    '(F) A6M5 Zero (1943)': ('fighter', 'blue'),
    'B5N2 Kate (1941)': ('fighter', 'blue'),
    '(F) D3A1 Val (1941)': ('fighter', 'blue'),
    '(F) G4M1-11 Betty (1941)': ('twin', 'blue'),
    'Ar-196 A-3 (Seaplane) (1940)': ('float', 'blue'),
    'PBN-1 Nomad (Seaplane) (1943)': ('boat', 'red'),
    '(F) A6M2-N Rufe (Seaplane) (1942)': ('float', 'blue'),
    'G-11 (Glider) (1942)': ('glider', 'red'),
    'Me-321 Gigant (Glider) (1941)': ('glider', 'blue'),
    '(F) TB-3-4M-34R SPB Zveno (1941)': ('heavy', 'red'),
    '(F) I-16 Type 24 SPB Drone (1941)': ('fighter', 'red'),
    '(F) Fw-190 A-8 Mistel Upper Part (1944)': ('fighter', 'blue'),
    'Ju-88 Mistel Lower Part (1944)': ('twin', 'blue'),
    '(F) La-5FN (Ace) (1943)': ('fighter', 'red'),
    '(F) Bf-109 G-6 (Ace) (1943)': ('fighter', 'blue'),
    '(F) F6F-5 Hellcat (Ace) (1944)': ('fighter', 'red'),
    '(F) A6M5 Zero (Ace) (1943)': ('fighter', 'blue'),
    'Li-2 towing G-11 (Special) (1942)': ('twin', 'red'),
    'He-111Z towing Me-321 (Special) (1942)': ('heavy', 'blue'),
    '(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)': ('heavy', 'red'),
    '(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)': ('fighter', 'red'),
    '(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)': ('twin', 'blue'),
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



# ---- Files

def entries(md):
    """(display name, [classes flown], marks type) of fd_Aircraft.ini, in file order."""
    out = []
    for _, members in md.GROUPS:
        for name, cls, *_ in members:
            p = md.PLANES[cls]
            kind = 'Seaplane' if p.seaplane else 'Glider' if p.glider else 'Docking Part' if p.docking else None
            out.append((name, [cls], kind))
    for _, members in md.COMBO_GROUPS:
        for c in members:
            kind = 'Ace Flight' if '(Ace)' in c[0] else 'Composite Aircraft'
            out.append((c[0], [c[5][0], c[5][4]], kind))
    return out


def criterion_lists(md):
    countries = [ALL_COUNTRIES] + [c[1] for c in md.RED_COUNTRIES] + [c[1] for c in md.BLUE_COUNTRIES]
    return [PLAYER, TYPES, countries, ['Any Year'] + [str(y) for y in YEARS]] + UNKNOWN_LISTS + [DETAILS]


def years(md, classes):
    p = md.PLANES[classes[0]]
    return int(p.year), int(p.expired)


def mounts(md, classes):
    """The most rockets, torpedoes and drop tanks that one loadout of the first class mounts,
    and whether one mounts bombs."""
    best = {'rockets': 0, 'torpedoes': 0, 'tanks': 0, 'bombs': 0}
    for _, weapons in md.PLANES[classes[0]].loadouts:
        parts = [w.split(' ')[0] for w in weapons.split('; ') if w]
        count = {'rockets': sum(w.startswith('RocketGun') for w in parts),
                 'torpedoes': sum(w.startswith('BombGunTorp') for w in parts),
                 'tanks': sum(w.startswith('FuelTankGun') for w in parts),
                 'bombs': sum(w.startswith('BombGun') and not w.startswith('BombGunTorp') and
                              w != 'BombGunNull' and 'Para' not in w for w in parts)}
        for k in best:
            best[k] = max(best[k], count[k])
    return best


def country_entry(md, classes):
    prefix = md.PLANES[classes[0]].unit_country()
    return next(c[1] for c in md.RED_COUNTRIES + md.BLUE_COUNTRIES if c[0] == prefix)


def flag_line(md, name, classes, kind, lists):
    first, last = years(md, classes)
    m = mounts(md, classes)
    met = [
        {'Flyable by the Player' if name.startswith('(F)') else 'AI Only'},
        {kind} if kind else set(),
        {country_entry(md, classes)},
        {str(y) for y in range(first, last + 1) if y in YEARS},
        set(), set(), set(), set(), set(),
        {word for word, yes in (('Carries Bombs', m['bombs']), ('Carries Rockets', m['rockets']),
                                ('Carries Torpedoes', m['torpedoes']), ('Carries Drop Tanks', m['tanks'])) if yes},
    ]
    line = ''
    for items, words in zip(lists, met):
        unknown = words - set(items)
        if unknown:
            raise SystemExit('%s: %s is no item of its list' % (name, sorted(unknown)))
        line += ''.join('1' if k == 0 or item in words else '0' for k, item in enumerate(items))
    return line


def sheet(md, name, classes, kind):
    import data_fleet
    first, last = years(md, classes)
    m = mounts(md, classes)
    kind_word = kind or 'Aircraft'
    values = [('Flyable ' if name.startswith('(F)') else 'AI ') + kind_word,
              data_fleet.COUNTRY_NAMES[md.PLANES[classes[0]].country], str(first), str(last)]
    values += [NOT_KNOWN] * 4
    # Guns by calibre are not known; rockets, bombs (not counted in kilograms), torpedoes,
    # drop tanks and troops.
    values += ['0'] * 8 + [str(m['rockets']), '0', str(m['torpedoes']), str(m['tanks']), '0']
    return values


def picture_names(name):
    if name not in PICTURES:
        return 'nothingsummer.jpg', 'nothingwinter.jpg'
    kind, side = PICTURES[name]
    return tuple('%s_%s_%s.jpg' % (kind, side, season) for season in ('summer', 'winter'))


def write(md):
    rows = entries(md)
    names = [n for n, _, _ in rows]
    extra = [n for n in PICTURES if n not in names]
    if extra:
        raise SystemExit('pictures of aircraft the catalogue does not hold: %s' % extra)
    lists = criterion_lists(md)
    for i, items in enumerate(lists):
        md.write_lines('database/cmbAir(%d).ini' % i, items)
    md.write_lines('database/airDB.ini', [flag_line(md, n, c, k, lists) for n, c, k in rows])
    md.write_lines('database/airStatDB.ini', [','.join(md.q(v) for v in sheet(md, n, c, k)) for n, c, k in rows])
    md.write_lines('database/airStatic.ini', [
        ','.join(md.q(v) for v in (n, sheet(md, n, c, k)[0], sheet(md, n, c, k)[1],
                                   PICTURES.get(n, ('none', ''))[0]) + picture_names(n))
        for n, c, k in rows])
    md.write_lines('RandomSets/instructions.ini', md.blocks(sorted(INSTRUCTIONS.items())))

    folder = os.path.join(md.DATA, 'database', 'pictures')
    os.makedirs(folder, exist_ok=True)
    wanted = {'nothing%s.jpg' % season: (season, None, None) for season in SEASONS}
    for kind, side in PICTURES.values():
        for season in SEASONS:
            wanted['%s_%s_%s.jpg' % (kind, side, season)] = (season, kind, side)
    for stale in os.listdir(folder):
        if stale not in wanted:
            os.remove(os.path.join(folder, stale))
    for file_name, how in sorted(wanted.items()):
        md.write_bytes('database/pictures/' + file_name, picture(*how))
