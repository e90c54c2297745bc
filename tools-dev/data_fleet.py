"""The game's fleet and units, read from the shared reference folder (game-classes/aircraft.tsv,
loadouts.tsv, regiments/regiments.ini and regShort_en.properties), as make_data.py writes them
into the aircraft, loadout and unit catalogues and everything built from them.

Every class of the game's aircraft list is an aircraft of the catalogue but the developer stubs.
A class keeps the display name, dogfight name, nose art, default units and loadout texts that
make_data.KNOWN gives it; the others are built here from the class, its family and its year.
Facts that the reference does not hold are not made up: an aircraft whose dogfight (air.ini)
name is unknown is offered in no dogfight arena, and its skin folder is named by its class.

A library of make_data.build_fleet (read_units, read_planes, name_planes, seen_dogfight_names,
which also reads the dogfight names that the reference missions/*.mis use); it writes no file.
"""
import os
import re
import unicodedata

STUBS = {'MIG_15', 'MIG_21', 'MIG_29', 'SU_37', 'SU_26M2'}
# The game's docking parts: they fly only with their partners.
DOCKING_PARTS = {'TB_3_4M_34R_SPB', 'I_16TYPE24DRONE', 'I_16TYPE5_SPB', 'FW_190A8MSTL', 'JU_88MSTL',
                 'G4M2E', 'MXY_7'}
# Classes that start and land on water, and the gliders: the marks that the flight rules test.
SEAPLANES = {'AR_196A3', 'A6M2N', 'PBN1', 'MBR_2AM34', 'H8K1'}
GLIDERS = {'G_11', 'ME_321'}

# Country codes of the class list: the catalogue group, the prefix of the unit country whose
# units fly it, and the side (1 red, 2 blue). Carrier-borne families fly with their navies.
COUNTRY_GROUPS = [
    ('ru', 'Soviet Aircraft'), ('us', 'US Aircraft'), ('gb', 'British Aircraft'),
    ('fr', 'French Aircraft'), ('pl', 'Polish Aircraft'), ('du', 'Dutch Aircraft'),
    ('de', 'German Aircraft'), ('fi', 'Finnish Aircraft'), ('it', 'Italian Aircraft'),
    ('ro', 'Romanian Aircraft'), ('sk', 'Slovak Aircraft'), ('ja', 'Japanese Aircraft'),
    ('nn', 'Danish Aircraft'),
]
UNIT_COUNTRY = {'ru': '[Ru]', 'us': '[US]', 'gb': '[GB]', 'fr': '[Fr]', 'pl': '[Pl]', 'du': '[DU]',
                'de': '[De]', 'fi': '[Fi]', 'it': '[It]', 'ro': '[Ro]', 'sk': '[Sk]', 'hu': '[Hu]',
                'ja': '[Ja]', 'nn': '[De]'}
NAVY_FAMILIES = {
    'us': ('[UN]', ['F4F', 'F6F', 'F4U', 'SBD', 'TBF', 'PBYX', 'F2A2']),
    'gb': ('[RN]', ['SEAFIRE', 'Fulmar', 'Swordfish']),
    'ja': ('[IN]', ['A5M', 'A6M', 'B5N', 'B6N', 'D3A', 'G4M', 'H8K', 'J2M', 'N1K', 'MXY_7', 'L2D']),
}
COUNTRY_NAMES = {'ru': 'Soviet Union', 'us': 'USA', 'gb': 'Great Britain', 'fr': 'France', 'pl': 'Poland',
                 'du': 'Netherlands', 'de': 'Germany', 'fi': 'Finland', 'it': 'Italy', 'ro': 'Romania',
                 'sk': 'Slovakia', 'hu': 'Hungary', 'ja': 'Japan', 'nn': 'Denmark'}

# The casing of the makers' prefixes in display names.
PREFIX_CASE = {'BF': 'Bf', 'FW': 'Fw', 'JU': 'Ju', 'HE': 'He', 'ME': 'Me', 'HS': 'Hs', 'DO': 'Do', 'AR': 'Ar',
               'GO': 'Go', 'FI': 'Fi', 'TA': 'Ta', 'YAK': 'Yak', 'LAGG': 'LaGG', 'LA': 'La', 'PE': 'Pe',
               'IL': 'Il', 'LI': 'Li', 'SU': 'Su', 'MIG': 'MiG', 'KI': 'Ki', 'TU': 'Tu', 'RE': 'Re',
               'MBR': 'MBR', 'BEAU': 'Beaufighter', 'DXXI': 'D.XXI', 'MSMORKO': 'MS Morko'}

# Dogfight (air.ini) names that the game's own missions show for classes whose name they do not
# spell alike; each is taken only when the mission's loadouts are all registered for the class.
DOGFIGHT_NAMES_SEEN = {'B-25J-1NA': 'B_25J1', 'Il-4': 'IL_4_IL4', 'MC-205_III': 'MC_205_3',
                       'SM-79': 'SM79i', 'SpitfireMkVIII': 'SPITFIRE8'}


def _cells(path):
    with open(path, encoding='utf-8') as f:
        header = f.readline().rstrip('\n').split('\t')
        for line in f:
            cells = line.rstrip('\n').split('\t')
            yield dict(zip(header, cells + [''] * (len(header) - len(cells))))


class Plane:
    def __init__(self, row):
        self.cls = row['class'][len('air.'):]
        origin = row['originCountry']
        self.country = origin.split()[0]
        self.family = origin.split('(via ')[1].rstrip(')') if '(via ' in origin else self.cls
        self.year = float(row['yearService']) if row['yearService'] else None
        self.expired = float(row['yearExpired']) if row['yearExpired'] else None
        self.flyable = row['flyable_cockpitClass'] == 'yes'
        twin = row['staticPlane_4101']
        self.twin = None
        if twin.startswith('yes'):
            m = re.search(r'Plane\$(\w+)', twin)
            self.twin = m.group(1) if m else self.cls
        self.loadouts = []        # (code, weapons) in the game's order, "default" first
        self.name = None
        self.dogfight = None

    @property
    def seaplane(self):
        return self.cls in SEAPLANES

    @property
    def glider(self):
        return self.cls in GLIDERS

    @property
    def docking(self):
        return self.cls in DOCKING_PARTS

    def unit_country(self):
        if self.country in NAVY_FAMILIES:
            prefix, families = NAVY_FAMILIES[self.country]
            if any(self.family.startswith(f) or self.cls.startswith(f) for f in families):
                return prefix
        return UNIT_COUNTRY[self.country]


def read_planes(ref):
    folder = os.path.join(ref, 'game-classes')
    planes = [Plane(row) for row in _cells(os.path.join(folder, 'aircraft.tsv'))]
    planes = [p for p in planes if p.cls not in STUBS]
    by_class = {p.cls: p for p in planes}
    for row in _cells(os.path.join(folder, 'loadouts.tsv')):
        cls = row['class'][len('air.'):]
        if cls in by_class:
            by_class[cls].loadouts.append((int(row['order']), row['loadout'], row['weapons']))
    for p in planes:
        p.loadouts.sort()
        codes = [code for _, code, _ in p.loadouts]
        if not codes or codes[0] != 'default' or 'none' not in codes:
            raise SystemExit('%s: the game registers no "default" first or no "none"' % p.cls)
        for code in codes:
            if not code or ' ' in code or any(c in code for c in '"=/,'):
                raise SystemExit('%s: a loadout code the catalogue cannot hold: %r' % (p.cls, code))
        p.loadouts = [(code, weapons) for _, code, weapons in p.loadouts]
    # An ace's own aircraft has no year of its own: it serves from the year of the type it was
    # made from, the class of a year whose name it shares the longest beginning with.
    def shared(a, b):
        n = 0
        while n < min(len(a), len(b)) and a[n] == b[n]:
            n += 1
        return n
    for p in planes:
        if p.year is None:
            dated = [q for q in planes if q.year is not None and q.family == p.family]
            if not dated:
                raise SystemExit('%s: no year of service' % p.cls)
            base = max(dated, key=lambda q: shared(p.cls, q.cls))
            p.year, p.expired = base.year, base.expired
    return planes


# ---- Display names

def _tidy(text):
    """A class's variant as the catalogue writes it: dashes for underscores, words of capitals
    in title case, a blank before a word that follows a letter or digit."""
    text = text.replace('_', '-').strip('-')
    text = re.sub(r'[A-Z]{4,}', lambda m: m.group(0).capitalize(), text)
    return re.sub(r'(?<=[A-Za-z0-9])(?=[A-Z][a-z]{2,})', ' ', text)


def built_name(p):
    """The catalogue's style: maker and type, the variant after a blank, marks, the year."""
    cls = p.cls
    m = re.match(r'^([A-Za-z]+)(_?)(\d+)(.*)$', cls)
    if not m:
        letters, _, rest = cls.partition('_')
        text = PREFIX_CASE.get(letters, _tidy(letters)) + ('-' + _tidy(rest) if rest else '')
    else:
        letters, sep, digits, rest = m.groups()
        if not sep and len(letters) <= 3:
            # A model number of letters and digits (A6M5, F4U1A): as the class writes it.
            text = cls.replace('_', '-')
        else:
            text = PREFIX_CASE.get(letters, _tidy(letters) if len(letters) > 3 else letters)
            text += ('-' if sep else ' ') + digits + (' ' + _tidy(rest) if _tidy(rest) else '')
    if p.seaplane:
        text += ' (Seaplane)'
    if p.glider:
        text += ' (Glider)'
    return '%s%s (%d)' % ('(F) ' if p.flyable else '', text, int(p.year))


def name_planes(planes, known):
    names = {}
    for p in planes:
        p.name = known[p.cls]['name'] if p.cls in known else built_name(p)
        names.setdefault(p.name, []).append(p)
    for name, same in names.items():
        if len(same) > 1:
            for p in same:
                if p.cls not in known:
                    p.name = name[:name.rindex(' (')] + ' ' + p.cls + name[name.rindex(' ('):]
    seen = set()
    for p in planes:
        if p.name in seen:
            raise SystemExit('two aircraft named ' + p.name)
        seen.add(p.name)
        if p.name.startswith('(F)') != p.flyable:
            raise SystemExit('%s: the "(F)" mark does not follow the game\'s cockpit' % p.name)
        if any(c in p.name for c in '",=/') or p.name.startswith('"'):
            raise SystemExit('a name the catalogue cannot hold: ' + p.name)


# ---- Loadout texts

def _mounted(weapons):
    """[(class, rounds or None)] of a loadout's weapons."""
    out = []
    for w in weapons.split('; '):
        if w:
            cls, _, rounds = w.partition(' ')
            out.append((cls, int(rounds) if rounds.isdigit() else None))
    return out


def loadout_text(code, weapons, default_weapons):
    """What a loadout mounts beyond the default's guns, in the game's class names: "n x class",
    n the number mounted or, for a class the game gives a round count, the rounds."""
    extra = _mounted(weapons)
    for cls, _ in _mounted(default_weapons):
        for k, (other, _) in enumerate(extra):
            if other == cls:
                del extra[k]
                break
    counted = {}
    for cls, rounds in extra:
        if cls.startswith('Pylon') or cls == 'BombGunNull':
            continue
        counted[cls] = counted.get(cls, 0) + (rounds if rounds else 1)
    if not counted:
        return code
    return code + ': ' + ', '.join('%d x %s' % (n, cls) for cls, n in counted.items())


def loadout_names(p, known_texts):
    default_weapons = p.loadouts[0][1]
    out = []
    for code, weapons in p.loadouts:
        if code == 'default':
            text = 'Default'
        elif code == 'none':
            text = 'Empty (No Ammo)'
        elif code in known_texts:
            text = known_texts[code]
        else:
            text = loadout_text(code, weapons, default_weapons)
        text = text.replace('=', '-').replace('/', '-').replace('"', "'")
        out.append((text, code))
    names = [t for t, _ in out]
    if len(set(names)) != len(names):
        out = [(t if names.count(t) == 1 else t + ' [' + c + ']', c) for t, c in out]
    return out


# ---- Dogfight names

def seen_dogfight_names(ref, planes):
    """Dogfight names of the game's own missions, by class: a name spelt like the class (without
    case, dashes and underscores) or one of DOGFIGHT_NAMES_SEEN, whose loadouts are the class's."""
    def key(text):
        return re.sub(r'[-_ ]', '', text).lower()
    by_key = {key(p.cls): p for p in planes}
    by_class = {p.cls: p for p in planes}
    found = {}
    folder = os.path.join(ref, 'missions')
    for name in sorted(os.listdir(folder)):
        if not name.endswith('.mis'):
            continue
        section = ''
        last = None
        for line in open(os.path.join(folder, name), encoding='latin-1').read().splitlines():
            s = line.strip()
            if s.startswith('['):
                section = s
                continue
            if not re.match(r'^\[BornPlace\d+\]$', section):
                continue
            words = s.split()
            if len(words) >= 2 and words[1] == '-1':
                last = [words[0], words[2:]]
            elif words and words[0] == '+' and last:
                last[1] += words[1:]
                continue
            else:
                continue
            plane = by_class.get(DOGFIGHT_NAMES_SEEN.get(words[0], '')) or by_key.get(key(words[0]))
            if plane:
                found.setdefault(plane.cls, (words[0], plane, last))
    names = {}
    for cls, (dfn, plane, entry) in found.items():
        registered = {code for code, _ in plane.loadouts}
        if all(code in registered for code in entry[1]):
            names[cls] = dfn
    return names


# ---- Units

def _cp1252(text):
    out = ''
    for ch in text:
        try:
            ch.encode('cp1252')
            out += ch
        except UnicodeEncodeError:
            out += ''.join(c for c in unicodedata.normalize('NFKD', ch) if not unicodedata.combining(c))
    out.encode('cp1252')
    return out


def read_units(ref):
    """The game's units by side: [(generic code, [codes of the country in file order])] and
    their English short names."""
    folder = os.path.join(ref, 'regiments')
    names = {}
    for line in open(os.path.join(folder, 'regShort_en.properties'), encoding='latin-1').read().splitlines():
        m = re.match(r'^(\S+)\s+(.*?)\s*$', line)
        if m:
            text = re.sub(r'\\u([0-9A-Fa-f]{4})', lambda u: chr(int(u.group(1), 16)), m.group(2))
            names.setdefault(m.group(1), text)
    sides = {'[Red]': [], '[Blue]': []}
    army = None
    seen = set()
    for line in open(os.path.join(folder, 'regiments.ini'), encoding='latin-1').read().splitlines():
        s = line.strip()
        if s.startswith('['):
            army = s
            continue
        if army not in sides or not s or s in seen:
            continue
        seen.add(s)
        if names.get(s) == '<none>':
            sides[army].append((s, []))
        elif not sides[army]:
            raise SystemExit('a unit before the first country of ' + army + ': ' + s)
        else:
            sides[army][-1][1].append(s)
        if s not in names:
            raise SystemExit('a unit without an English name: ' + s)
    return sides, names


def unit_display(prefix, name):
    text = _cp1252(name).replace('"', "'").replace('/', ' ').replace('=', '-')
    return prefix + ' ' + ' '.join(text.split())
