#!/usr/bin/env python3
"""Writes the files of the shipped data folder (data/) that describe the game: the aircraft,
loadout and unit catalogues, the maps with their mission types, bases and waypoint templates,
and the help texts.

    python3 tools-dev/make_data.py [--reference DIR] [--out DIR]

The files are written as the program reads them: Windows-1252, CR LF line ends, into data/ or the
folder --out names. Every file of data/ comes from here; tools-dev/README.md says which module writes
which files, and a test regenerates them and compares. The aircraft, loadout and unit
catalogues hold the game's whole fleet and every unit, read from the reference folder (the shared
one by default): game-classes/aircraft.tsv and loadouts.tsv, regiments/regiments.ini and
regShort_en.properties (see data_fleet.py).
"""
import argparse
import math
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import data_texts  # noqa: E402  (help and instruction texts)
import data_artillery  # noqa: E402  (the artillery editor's help)
import data_delivery  # noqa: E402  (reset and message missions, menu background)
import data_briefing  # noqa: E402  (briefing window texts and map briefings)
import data_briefer  # noqa: E402  (the mission briefer's languages, word tables and help)
import data_randomsets  # noqa: E402  (the shipped rule sets)
import data_ground  # noqa: E402  (the ground objects editor's catalogues, sets and help)
import data_groundwar  # noqa: E402  (the maps' ground groups, always, force and landing files)
import data_aircraftdb  # noqa: E402  (the aircraft database and the rule-set wizard's texts)
import data_setup  # noqa: E402  (the shipped defaults set-up file)
import data_bornplaces  # noqa: E402  (the maps' dogfight spawn files)
import data_transfer  # noqa: E402  (the manager's transfer script)
import data_manager  # noqa: E402  (the mission manager's country list, carriers and help)
import data_fleet  # noqa: E402  (the game's aircraft, loadouts and units)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Set by main: the folder written (data/ unless --out names another) and the reference folder.
DATA = os.path.join(ROOT, 'data')
REFERENCE = os.path.join(ROOT, '..', 'shared', 'reference')


def write_bytes(rel, data):
    path = os.path.join(DATA, *rel.split('/'))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def write_lines(rel, lines):
    write_bytes(rel, ''.join(line + '\r\n' for line in lines).encode('cp1252'))


def q(text):
    if '"' in text:
        raise ValueError('a quoted field cannot hold a double quote: ' + text)
    return '"' + text + '"'


def blocks(pairs):
    """Block file lines: a marker line VXMG<n>, then the block's lines."""
    lines = []
    for number, text in pairs:
        body = text.strip('\n').split('\n')
        for line in body:
            if line.startswith('VXMG'):
                raise ValueError('a block line cannot begin with VXMG: ' + line)
        lines.append('VXMG%d' % number)
        lines.extend(body)
    return lines


# ---------------------------------------------------------------------------------------------
# Aircraft and loadouts
# ---------------------------------------------------------------------------------------------

DEFAULT = ('Default', 'default')
EMPTY = ('Empty (No Ammo)', 'none')


def L(*extra):
    return [DEFAULT] + list(extra) + [EMPTY]


# Aircraft whose names, dogfight (air.ini) names, nose art, default red and blue unit codes and
# loadout texts were given before the catalogue took in the game's whole fleet; they keep them.
# Every other class of the game's list gets them from data_fleet. The class is what the mission
# file names ("Class air.X"), the dogfight name what the dogfight born places list; the skin
# folder is named like the latter. "(F)" marks a class that the game lets a player fly.
KNOWN_GROUPS = [
    ('Soviet Fighters', [
        ('(F) I-16 Type 24 (1941)', 'I_16TYPE24', 'I-16type24', 0, '4GvIAPKBF', 'f01', L()),
        ('(F) LaGG-3 Series 66 (1942)', 'LAGG_3SERIES66', 'LaGG-3series66', 0, '9IAP', 'f01', L()),
        ('(F) Yak-1 (1941)', 'YAK_1', 'Yak-1', 0, '9IAP', 'f01', L()),
        ('(F) Yak-9T (1943)', 'YAK_9T', 'Yak-9T', 0, '9GvIAP', 'f01', L()),
        ('(F) La-5F (1943)', 'LA_5F', 'La-5F', 0, '88GvIAP', 'f01', L()),
        ('(F) La-5FN (1943)', 'LA_5FN', 'La-5FN', 0, '88GvIAP', 'f01', L()),
        ('(F) P-39Q-1 Airacobra (1943)', 'P_39Q1', 'P-39Q-1', 1, '16GvIAP', 'f01', L()),
    ]),
    ('Soviet Attack Aircraft and Bombers', [
        ('(F) Il-2M Late (1943)', 'IL_2MLate', 'Il-2M_Late', 0, '7GvIAP', 'f01', L(
            ('4 x RS-82', '4xRS82'), ('4 x RS-132', '4xRS132'), ('4 x FAB-50', '4xFAB50'),
            ('4 x FAB-100', '4xFAB100'), ('6 x FAB-100', '6xFAB100'),
            ('2 x FAB-100 + 4 x RS-82', '2fab1004rs82'))),
        ('(F) Pe-2 Series 110 (1942)', 'PE_2SERIES110', 'Pe-2series110', 0, '7GvIAP', 'f01', L(
            ('6 x FAB-100', '6fab100'), ('4 x FAB-250', '4fab250'),
            ('2 x FAB-500 + 2 x FAB-250', '2fab5002fab250'))),
        ('(F) A-20G Boston (1943)', 'A_20G', 'A-20G', 1, '7GvIAP', 'f01', L(
            ('2 x 500 lb', '2x500'), ('1 x 1000 lb', '1x1000'))),
        ('(F) TB-3-4M-17 (1937)', 'TB_3_4M_17', 'TB-3_4M-17', 0, '7GvIAP', 'f01', L()),
        ('Li-2 (1942)', 'LI_2', 'Li-2', 0, '7GvIAP', 'f01', L()),
    ]),
    ('German Fighters', [
        ('(F) Bf-109 E-4 (1940)', 'BF_109E4', 'Bf-109E-4', 0, '9IAP', 'III_JG5_2', L()),
        ('(F) Bf-109 G-2 (1942)', 'BF_109G2', 'Bf-109G-2', 0, '9IAP', 'III_JG5_2', L(
            ('R6: 2 x MG 151 (20 mm) Gunpods', 'R6-MG151-20'))),
        ('(F) Bf-109 G-6 (1943)', 'BF_109G6', 'Bf-109G-6', 0, '9IAP', 'II_JG5_2', L(
            ('R1: 1 x SC 250', 'R1-SC250'), ('R1: 1 x SC 500', 'R1-SC500'),
            ('R2: 4 x SC 50', 'R2-SC50'), ('2 x WfrGr 21 Rockets', '2xWfrGr21'))),
        ('(F) Fw-190 A-5 (1943)', 'FW_190A5', 'Fw-190A-5', 0, '9IAP', 'I_JG5_1', L(
            ('U3: 1 x SC 250', 'u31sc250'), ('U3: 1 x AB 250', 'u31ab250'),
            ('U3: 1 x SC 500', 'u31sc500'), ('U3: 1 x AB 500', 'u31ab500'),
            ('R1: 1 x SC 500', 'r11sc500'), ('R6: 2 x WfrGr 21 Rockets', 'r6wfrgr21'))),
        ('(F) Fw-190 A-8 (1944)', 'FW_190A8', 'Fw-190A-8', 0, '9IAP', 'I_JG5_1', L()),
    ]),
    ('German Attack Aircraft and Bombers', [
        ('(F) Ju-87 D-5 (1943)', 'JU_87D5', 'Ju-87D-5', 0, '9IAP', 'I_StG2', L(
            ('1 x SC 250', '1xSC250'), ('1 x SC 500', '1xSC500'),
            ('1 x SC 500 + 4 x SC 50', '1xSC500_4xSC50'), ('3 x SC 250', '3xSC250'),
            ('1 x SC 1000', '1xSC1000'))),
        ('(F) Hs-129 B-2 (1942)', 'HS_129B2', 'Hs-129B-2', 0, '9IAP', 'I_SGOne', L(
            ('R4: 1 x SC 250', 'R4-1xSC250'), ('R4: 4 x SC 50', 'R4-4xSC50'),
            ('R2: 1 x MK 101', 'R2-1xMk101'), ('1 x MK 103', '1xMk103'),
            ('1 x BK 3.7', 'Wa-1xBK37'))),
        ('(F) Bf-110 G-2 (1943)', 'BF_110G2', 'Bf-110G-2', 0, '9IAP', 'ZG1_I', L(
            ('2 x SC 250', '2sc250'), ('2 x SC 500', '2sc500'), ('2 x AB 500', '2ab500'))),
        ('(F) Ju-88 A-4 (1942)', 'JU_88A4', 'Ju-88A-4', 0, '9IAP', 'I_KG1', L(
            ('28 x SC 50', '28xSC50'), ('4 x SC 250', '4xSC250'), ('6 x SC 250', '6xSC250'),
            ('4 x SC 500', '4xSC500'), ('2 x SC 1000', '2xSC1000'))),
        ('(F) He-111 H-2 (1940)', 'HE_111H2', 'He-111H-2', 0, '9IAP', 'I_KG1', L(
            ('30 x SC 50', '30xSC50'), ('4 x SC 250', '4xSC250'), ('8 x SC 250', '8xSC250'))),
        ('(F) He-111 H-6 (1942)', 'HE_111H6', 'He-111H-6', 0, '9IAP', 'II_KG1', L(
            ('4 x SD 250', '4xSD250'), ('4 x SC 500', '4xSC500'), ('2 x SC 1000', '2SC1000'),
            ('2 x Torpedoes', '2xTorp'))),
        ('He-111Z Zwilling (1942)', 'HE_111Z', 'He-111Z', 0, '9IAP', 'I_KG1', L()),
    ]),
    ('US Aircraft', [
        ('(F) P-40 E (1941)', 'P_40E', 'P-40E', 1, 'usa01', 'ja01', L()),
        ('(F) F4F-4 Wildcat (1942)', 'F4F4', 'F4F-4', 1, 'UN_NN', 'ja01', L()),
        ('(F) F6F-5 Hellcat (1944)', 'F6F5', 'F6F-5', 1, 'UN_NN', 'ja01', L()),
        ('(F) F4U-1A Corsair (1943)', 'F4U1A', 'F4U-1A', 1, 'UM_NN', 'ja01', L()),
        ('(F) SBD-3 Dauntless (1942)', 'SBD3', 'SBD-3', 1, 'UN_NN', 'ja01', L()),
    ]),
    ('Japanese Aircraft', [
        ('(F) A6M2 (1940)', 'A6M2', 'A6M2', 0, 'usa01', 'ja01', L()),
        ('(F) A6M2-21 Zero (1941)', 'A6M2_21', 'A6M2-21', 0, 'usa01', 'IN_NN', L()),
        ('(F) A6M5 Zero (1943)', 'A6M5', 'A6M5', 0, 'usa01', 'IN_NN', L()),
        ('B5N2 Kate (1941)', 'B5N2', 'B5N2', 0, 'usa01', 'IN_NN', L()),
        ('(F) D3A1 Val (1941)', 'D3A1', 'D3A1', 0, 'usa01', 'IN_NN', L()),
        ('(F) G4M1-11 Betty (1941)', 'G4M1_11', 'G4M1-11', 0, 'usa01', 'IN_NN', L()),
    ]),
    ('Seaplanes', [
        ('Ar-196 A-3 (Seaplane) (1940)', 'AR_196A3', 'Ar-196A-3', 0, '9IAP', 'I_KG1', L()),
        ('PBN-1 Nomad (Seaplane) (1943)', 'PBN1', 'PBN-1', 1, 'UN_NN', 'ja01', L()),
        ('(F) A6M2-N Rufe (Seaplane) (1942)', 'A6M2N', 'A6M2-N', 0, 'usa01', 'IN_NN', L()),
    ]),
    ('Gliders', [
        ('G-11 (Glider) (1942)', 'G_11', 'G-11', 0, '7GvIAP', 'f01', L()),
        ('Me-321 Gigant (Glider) (1941)', 'ME_321', 'Me-321', 0, '9IAP', 'I_KG1', L()),
    ]),
    # The parts of the carrier and remote pairs, which dock only with their own partners.
    ('Zveno and Mistel Parts', [
        ('(F) TB-3-4M-34R SPB Zveno (1941)', 'TB_3_4M_34R_SPB', 'TB-3_4M-34R_SPB', 0, '4GvIAPKBF', 'f01',
         L()),
        ('(F) I-16 Type 24 SPB Drone (1941)', 'I_16TYPE24DRONE', 'I-16type24drone', 0, '4GvIAPKBF', 'f01',
         L()),
        ('(F) Fw-190 A-8 Mistel Upper Part (1944)', 'FW_190A8MSTL', 'Fw-190A-8Mistel', 0, '9IAP', 'I_KG1',
         L()),
        ('Ju-88 Mistel Lower Part (1944)', 'JU_88MSTL', 'Ju-88Mistel', 0, '9IAP', 'I_KG1', L()),
    ]),
]

# Combination aircraft: display name, kind ('special' for the tug and glider pairs), nose art,
# default red and blue unit codes, the combination record (first class, its role, its plane
# limit, its delay, second class, its role, its plane limit, its delay; the delay of a towed
# glider is the tug delay), dogfight name or None, loadouts (valid for both classes).
TUG_DELAY = 5
COMBO_GROUPS = [
    ('Aces', [
        ('(F) La-5FN (Ace) (1943)', 'normal', 0, '88GvIAP', 'f01',
         ('LA_5FN', 'Ace', 1, 0, 'LA_5FN', 'Wingmen', 3, 0), 'La-5FN', L()),
        ('(F) Bf-109 G-6 (Ace) (1943)', 'normal', 0, '9IAP', 'II_JG5_2',
         ('BF_109G6', 'Ace', 1, 0, 'BF_109G6', 'Wingmen', 3, 0), 'Bf-109G-6', L(
             ('R1: 1 x SC 250', 'R1-SC250'), ('2 x WfrGr 21 Rockets', '2xWfrGr21'))),
        ('(F) F6F-5 Hellcat (Ace) (1944)', 'normal', 1, 'UN_NN', 'ja01',
         ('F6F5', 'Ace', 1, 0, 'F6F5', 'Wingmen', 3, 0), 'F6F-5', L()),
        ('(F) A6M5 Zero (Ace) (1943)', 'normal', 0, 'usa01', 'IN_NN',
         ('A6M5', 'Ace', 1, 0, 'A6M5', 'Wingmen', 3, 0), 'A6M5', L()),
    ]),
    ('Tugs and Gliders (Special)', [
        ('Li-2 towing G-11 (Special) (1942)', 'special', 0, '7GvIAP', 'f01',
         ('LI_2', 'Tug', 1, 0, 'G_11', 'Glider', 1, TUG_DELAY), None,
         [('Default', 'default', 'default'), ('Empty (No Ammo)', 'none', 'none')]),
        ('He-111Z towing Me-321 (Special) (1942)', 'special', 0, '9IAP', 'I_KG1',
         ('HE_111Z', 'Tug', 1, 0, 'ME_321', 'Glider', 1, TUG_DELAY), None,
         [('Default', 'default', 'default'), ('Empty (No Ammo)', 'none', 'none')]),
    ]),
    ('Carrier, Drone and Remote Pairs', [
        ('(F) TB-3 Zveno with I-16 Drones (Carrier) (1941)', 'normal', 0, '4GvIAPKBF', 'f01',
         ('TB_3_4M_34R_SPB', 'Carrier', 1, 0, 'I_16TYPE24DRONE', 'Drone', 2, 0), None, L()),
        ('(F) I-16 Drone of a TB-3 Zveno (Drone) (1941)', 'normal', 0, '4GvIAPKBF', 'f01',
         ('TB_3_4M_34R_SPB', 'Carrier', 1, 0, 'I_16TYPE24DRONE', 'Drone', 2, 0), None, L()),
        ('(F) Fw-190 A-8 guiding Ju-88 A-4 (Remote) (1944)', 'normal', 0, '9IAP', 'I_KG1',
         ('FW_190A8MSTL', 'Master', 1, 0, 'JU_88MSTL', 'Slave', 1, 0), None, L()),
    ]),
]

ROCKETS = [
    # number, country, year, display name, launch, object code, range km, warhead kg, speed km/h
    ('1', 'de', '1944', 'V-1 (Fi 103) from a ground ramp', 'ramp', 'Fi103_V1_ramp', '250', '850', '640'),
    ('2', 'de', '1944', 'V-1 (Fi 103) launched from the air', 'air', 'Fi103_V1_air', '250', '850', '640'),
]


# ---------------------------------------------------------------------------------------------
# Units
# ---------------------------------------------------------------------------------------------

# (prefix, country entry, game country code, generic code of the country) by side, in the order
# of the country lists. Every unit of the game's regiments.ini is a unit of its side's catalogue,
# under the country whose generic unit (the code named "<none>" in the game's list) it follows
# there; the generic unit comes first: the game writes it for a flight of no particular unit.
RED_COUNTRIES = [
    ('[Ru]', 'Soviet Union (VVS)', 'ru', 'r01'),
    ('[US]', 'USA (USAAF)', 'us', 'usa01'),
    ('[UN]', 'USA (US Navy)', 'un', 'UN_NN'),
    ('[UM]', 'USA (US Marine Corps)', 'um', 'UM_NN'),
    ('[GB]', 'Great Britain (RAF)', 'gb', 'gb01'),
    ('[RN]', 'Great Britain (Fleet Air Arm)', 'rn', 'RN_NN'),
    ('[RA]', 'Australia (RAAF)', 'ra', 'RA_NN'),
    ('[RZ]', 'New Zealand (RNZAF)', 'rz', 'RZ_NN'),
    ('[Fr]', 'France', 'fr', 'fr01'),
    ('[Pl]', 'Poland', 'pl', 'pl01'),
    ('[DU]', 'Netherlands', 'du', 'DU_NN'),
]
BLUE_COUNTRIES = [
    ('[De]', 'Germany (Luftwaffe)', 'de', 'g01'),
    ('[Fi]', 'Finland', 'fi', 'f01'),
    ('[It]', 'Italy', 'it', 'i01'),
    ('[Ro]', 'Romania', 'ro', 'ro01'),
    ('[Hu]', 'Hungary', 'hu', 'h01'),
    ('[Sk]', 'Slovakia', 'sk', 'sk01'),
    ('[Ja]', 'Japan (Army)', 'ja', 'ja01'),
    ('[IN]', 'Japan (Navy)', 'in', 'IN_NN'),
]
# The names of the generic units, whose name in the game's list is "<none>"; those that the
# built-in flights and saved set-ups name stay as they are.
GENERIC_NAMES = {
    'r01': '[Ru] Soviet Union (No Unit)', 'g01': '[De] Germany (No Unit)',
    'usa01': '[US] USA (No Unit)', 'UN_NN': '[UN] US Navy (No Unit)',
    'UM_NN': '[UM] US Marines (No Unit)', 'gb01': '[GB] Britain (No Unit)',
    'RN_NN': '[RN] Royal Navy (No Unit)', 'RA_NN': '[RA] Australia (No Unit)',
    'RZ_NN': '[RZ] New Zealand (No Unit)', 'fr01': '[Fr] France (No Unit)',
    'pl01': '[Pl] Poland (No Unit)', 'DU_NN': '[DU] Netherlands (No Unit)',
    'f01': '[Fi] Finland (No Unit)', 'i01': '[It] Italy (No Unit)',
    'ro01': '[Ro] Romania (No Unit)', 'h01': '[Hu] Hungary (No Unit)',
    'sk01': '[Sk] Slovakia (No Unit)', 'ja01': '[Ja] Japan (No Unit)',
    'IN_NN': '[IN] Japanese Navy (No Unit)',
}
TEMPLATE_FLIGHT = re.compile(r'[rg]01[01][0-3]')

# Filled by build_fleet from the reference folder: the aircraft groups in catalogue order
# (title, [(display name, class, dogfight name or None, nose art, default red unit code,
# default blue unit code, loadouts [(text, code)])]), the game's classes by name, and each
# side's units [(display name, code, country prefix)].
GROUPS = []
PLANES = {}
RED_UNITS = []
BLUE_UNITS = []


def wing_names_clash(code):
    return any(TEMPLATE_FLIGHT.search(code + str(s) + str(f)) for s in range(4) for f in range(4))


def side_units(army, countries, sides, names):
    groups = dict(sides[army])
    listed = [c[3] for c in countries]
    missing = [g for g in groups if g not in listed]
    if missing:
        raise SystemExit('generic units of %s without a country: %s' % (army, missing))
    units = []
    for prefix, _, _, generic in countries:
        chosen = [(GENERIC_NAMES[generic], generic)]
        for code in groups[generic]:
            if wing_names_clash(code):
                raise SystemExit('the wings of %s would carry a template flight name' % code)
            chosen.append((data_fleet.unit_display(prefix, names[code]), code))
        units.extend((n, c, prefix) for n, c in chosen)
    # A name the game gives two units of a side is told apart by the code.
    seen = {}
    for n, _, _ in units:
        seen[n] = seen.get(n, 0) + 1
    return [(n if seen[n] == 1 else '%s (%s)' % (n, c), c, p) for n, c, p in units]


def unit_position(units, code):
    for i, (_, c, _) in enumerate(units):
        if c == code:
            return i + 1
    raise SystemExit('unit code not listed: ' + code)


def first_real_unit(units, prefix):
    generic = {c[3] for c in RED_COUNTRIES + BLUE_COUNTRIES}
    return next(c for _, c, p in units if p == prefix and c not in generic)


# The air force a unit country's aircraft meets most: the default unit of its other side.
OPPONENTS = {'[Ru]': '[De]', '[US]': '[Ja]', '[UN]': '[IN]', '[UM]': '[IN]', '[GB]': '[De]', '[RN]': '[De]',
             '[RA]': '[Ja]', '[RZ]': '[Ja]', '[Fr]': '[De]', '[Pl]': '[De]', '[DU]': '[Ja]', '[De]': '[Ru]',
             '[Fi]': '[Ru]', '[It]': '[GB]', '[Ro]': '[Ru]', '[Hu]': '[Ru]', '[Sk]': '[Ru]', '[Ja]': '[US]',
             '[IN]': '[UN]'}


def default_units(cls, red, blue):
    """The default red and blue unit codes of a class: a real unit of its own air force on its
    side, a real unit of the air force it meets most on the other."""
    prefix = PLANES[cls].unit_country()
    red_prefixes = {c[0] for c in RED_COUNTRIES}
    if prefix in red_prefixes:
        return first_real_unit(red, prefix), first_real_unit(blue, OPPONENTS[prefix])
    return first_real_unit(red, OPPONENTS[prefix]), first_real_unit(blue, prefix)


def is_real(code):
    return code not in {c[3] for c in RED_COUNTRIES + BLUE_COUNTRIES}


def build_fleet(md):
    """Reads the game's fleet and units and fills GROUPS, PLANES, RED_UNITS and BLUE_UNITS."""
    reference = md.REFERENCE
    sides, names = data_fleet.read_units(reference)
    RED_UNITS[:] = side_units('[Red]', RED_COUNTRIES, sides, names)
    BLUE_UNITS[:] = side_units('[Blue]', BLUE_COUNTRIES, sides, names)
    planes = data_fleet.read_planes(reference)
    PLANES.clear()
    PLANES.update({p.cls: p for p in planes})
    known = {}
    for _, members in KNOWN_GROUPS:
        for name, cls, dfn, nose, redu, blueu, loads in members:
            known[cls] = dict(name=name, dfn=dfn, nose=nose, red=redu, blue=blueu,
                              texts={code: text for text, code in loads})
    unknown = [c for c in known if c not in PLANES]
    if unknown:
        raise SystemExit('classes the game does not know: %s' % unknown)
    data_fleet.name_planes(planes, known)
    seen = data_fleet.seen_dogfight_names(reference, planes)
    # The aircraft known before keep their groups and places; the game's other aircraft follow
    # in groups of their country (seaplanes, gliders and docking parts join those groups), by
    # class. A class that a known aircraft's line contains goes just before that line.
    known_groups = [(title, [cls for _, cls, *_ in members]) for title, members in KNOWN_GROUPS]
    kind_group = {'seaplane': 'Seaplanes', 'glider': 'Gliders', 'docking': 'Zveno and Mistel Parts'}
    groups = {title: list(classes) for title, classes in known_groups}
    others = {title: [] for _, title in data_fleet.COUNTRY_GROUPS}
    for p in sorted(planes, key=lambda q: q.cls.upper()):
        if p.cls in known:
            continue
        kind = 'seaplane' if p.seaplane else 'glider' if p.glider else 'docking' if p.docking else None
        if kind:
            groups[kind_group[kind]].append(p.cls)
        else:
            others[dict(data_fleet.COUNTRY_GROUPS)[p.country]].append(p.cls)
    titled = {t.split()[0] for t in groups}
    order = [(t, c) for t, c in groups.items()] + [
        ('Other ' + t if t.split()[0] in titled else t, c) for t, c in others.items() if c]

    def entry(cls):
        p = PLANES[cls]
        k = known.get(cls, {})
        red, blue = default_units(cls, RED_UNITS, BLUE_UNITS)
        if k and is_real(k['red']):
            red = k['red']
        if k and is_real(k['blue']):
            blue = k['blue']
        return (p.name, cls, k.get('dfn') or seen.get(cls), k.get('nose', 1 if p.country == 'us' else 0),
                red, blue, data_fleet.loadout_names(p, k.get('texts', {})))

    def line(cls):
        return '"%s",%s,' % (PLANES[cls].name, cls)
    moved = True
    while moved:
        moved = False
        flat = [cls for _, classes in order for cls in classes]
        for cls in flat:
            first = next(c for c in flat if cls in line(c))
            if first != cls:
                for _, classes in order:
                    if cls in classes:
                        classes.remove(cls)
                for _, classes in order:
                    if first in classes:
                        classes.insert(classes.index(first), cls)
                moved = True
                break
    GROUPS[:] = [(t, [entry(c) for c in classes]) for t, classes in order if classes]


def write_catalogues(md):
    red, blue = RED_UNITS, BLUE_UNITS
    # Fields 5 and 6: the game's country codes of the two units. The shorter side's column
    # holds "0" from its end record on.
    country = {c[0]: c[2] for c in RED_COUNTRIES + BLUE_COUNTRIES}
    country['0'] = '0'
    regiments = []
    for i in range(max(len(red), len(blue)) + 1):
        rn, rc, rcc = red[i] if i < len(red) else ('0', '0', '0')
        bn, bc, bcc = blue[i] if i < len(blue) else ('0', '0', '0')
        regiments.append(','.join(q(x) for x in (rn, rc, bn, bc, country[rcc], country[bcc])))
    # Read only by the unit lookup of the mission writer, which ends on the file's last record
    # when a flight's unit is not listed for its side (the built-in flights carry the player's
    # country on both sides): such a flight gets the generic unit of the built-in aircraft.
    regiments.append(','.join(q(x) for x in ('[US] USA (No Unit)', 'usa01',
                                             '[Ja] Japan (No Unit)', 'ja01', 'us', 'ja')))
    write_lines('fd_Regiments.ini', regiments)
    write_lines('fd_countryred.ini', [p + ' ' + n for p, n, *_ in RED_COUNTRIES])
    write_lines('fd_countryblue.ini', [p + ' ' + n for p, n, *_ in BLUE_COUNTRIES])

    aircraft, weapons, special, combos = [], [], [], []
    skins, noseart, dfnames, dffly, jump, jumpval = [], [], [], [], [], []
    # Every class of a combination is also a plain aircraft of the catalogue: the mission writer
    # finds a class's skin folder through the first catalogue line that holds the class.
    skin_of_class = {cls: dfn or cls for _, planes in GROUPS for _, cls, dfn, *_ in planes}
    for title, planes in GROUPS:
        jump.append(title)
        jumpval.append(str(len(aircraft)))
        for name, cls, dfn, nose, redu, blueu, loads in planes:
            aircraft.append('%s,%s,normal,%d,%d,%d,%d' % (
                q(name), cls, unit_position(red, redu), unit_position(blue, blueu),
                len(weapons) + 1, len(loads)))
            weapons.extend('%s,%s' % (q(n), q(c)) for n, c in loads)
            skins.append(skin_of_class[cls])
            noseart.append(str(nose))
            alone = '(Glider)' in name or cls in data_fleet.DOCKING_PARTS or not dfn
            dfnames.append('VXNOTHING' if alone else dfn)
            dffly.append(dfn if name.startswith('(F)') and not alone else 'VXNOTHING')
    for title, planes in COMBO_GROUPS:
        jump.append(title)
        jumpval.append(str(len(aircraft)))
        for name, kind, nose, redu, blueu, combo, dfn, loads in planes:
            target = special if kind == 'special' else weapons
            fr, fb = default_units(combo[0], red, blue)
            aircraft.append('%s,%d,%s,%d,%d,%d,%d' % (
                q(name), len(combos) + 1, kind, unit_position(red, redu if is_real(redu) else fr),
                unit_position(blue, blueu if is_real(blueu) else fb), len(target) + 1, len(loads)))
            if kind == 'special':
                special.extend(','.join(q(x) for x in load) for load in loads)
            else:
                weapons.extend('%s,%s' % (q(n), q(c)) for n, c in loads)
            c1, t1, n1, d1, c2, t2, n2, d2 = combo
            for cls in (c1, c2):
                registered = {code for code, _ in PLANES[cls].loadouts}
                for load in loads:
                    if any(code not in registered for code in load[1:]):
                        raise SystemExit('%s: loadout %s is not registered for %s' % (name, load[1], cls))
            combos.append('%s,%s,%d,%d,%s,%s,%d,%d' % (q(c1), q(t1), n1, d1, q(c2), q(t2), n2, d2))
            skins.append(skin_of_class[c1])
            noseart.append(str(nose))
            dfnames.append(dfn or 'VXNOTHING')
            dffly.append(dfn if dfn and name.startswith('(F)') else 'VXNOTHING')
    for line in aircraft + weapons + special + regiments:
        if '=' in line or '/' in line:
            raise SystemExit('a name for the flight grid holds "=" or "/": ' + line)
    # The skin loader takes the first catalogue line that holds a class, the dogfight lookup the
    # first that holds it between commas: both must be the class's own.
    classes = [line.split(',')[-6] for line in aircraft]
    for i, line in enumerate(aircraft):
        cls = classes[i]
        if cls.isdigit():
            continue
        for find in (cls, ',' + cls + ','):
            first = next(k for k, other in enumerate(aircraft) if find in other)
            if first != i:
                raise SystemExit('a search for %s finds %s first' % (find, aircraft[first]))
    write_lines('fd_Aircraft.ini', aircraft)
    write_lines('fd_Weapons.ini', weapons)
    write_lines('fd_SpecialWeapons.ini', special)
    write_lines('fd_ComboAircraft.ini', combos)
    write_lines('fd_Skins.ini', skins)
    write_lines('fd_noseart.ini', noseart)
    write_lines('fd_DogfightNames.ini', dfnames)
    write_lines('fd_DogfightNamesFly.ini', dffly)
    write_lines('fd_craftjump.ini', jump)
    write_lines('fd_craftjumpval.ini', jumpval)
    write_lines('fd_Rockets.ini', [','.join(q(x) for x in r) for r in ROCKETS])
    write_lines('missionDefaults/tugDelay.ini', [str(TUG_DELAY)])


# ---------------------------------------------------------------------------------------------
# Maps
# ---------------------------------------------------------------------------------------------

SIDES = ('Red', 'Blue')
KINDS = ('', 'Sea', 'TugBase', 'GliderBase')


def other(side):
    return 'Blue' if side == 'Red' else 'Red'


def template_flight(side, flight, second=False):
    """The name by which the waypoint templates call a flight (red r01.., blue g01..)."""
    return ('r01' if side == 'Red' else 'g01') + ('1' if second else '0') + str(flight - 1)


def height_text(version, flight):
    if version in (0, 2):
        height = (500, 550, 525, 575)[flight - 1]
    else:
        height = 500
    decimals = 1 if version in (0, 1) else 2
    return '%.*f %.*f' % (decimals, height, decimals, 300)


def coord(v):
    return '%.2f' % v


def toward(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class Map:
    """A map's bases, the areas each side fights over, and its mission types."""

    def __init__(self, number, name, game_map, bases, assign, special_assign, front, targets,
                 forward, mission_types, instructions=None, attack_overrides=None):
        self.number = number
        self.name = name
        self.game_map = game_map
        self.bases = bases                  # number -> (x, y)
        self.assign = assign                # base key -> (take-off, landing) for both player sides
        self.special_assign = special_assign  # mission type -> {base key: (take-off, landing)}
        self.front = front                  # side -> four patrol points over its own lines
        self.targets = targets              # side -> four places of that side's ground forces
        self.forward = forward              # side -> base where its gliders land
        self.mission_types = mission_types  # (number, name, template version)
        self.instructions = instructions
        self.attack_overrides = attack_overrides or {}

    def base_of(self, mt, key):
        return self.special_assign.get(mt, {}).get(key, self.assign[key])


def base_key(side, kind, flight):
    word = {'': '', 'Sea': 'Sea', 'TugBase': 'Glider', 'GliderBase': 'Glider'}[kind]
    return side + word + str(flight)


# Roles of a flight in a mission type: what the player's side and the other side do.
# attack: ground attack on the other side's forces; intercept: meet the other side's flight of
# the same number over its own forces; patrol: fly over its own lines and meet the other side's
# flight of the same number; escort: fly with the own flight two numbers below; recon: photograph
# the other side's positions; base_attack / base_defend: the airfield of the other side or its own.
ROLES = {
    1: lambda own, f: 'patrol',
    2: lambda own, f: 'intercept' if own else 'attack',
    3: lambda own, f: 'attack' if own else 'intercept',
    4: lambda own, f: ('attack' if f <= 2 else 'escort') if own else 'intercept',
    5: lambda own, f: 'attack' if own else 'patrol',
    6: lambda own, f: 'intercept' if own else 'attack',
    7: lambda own, f: 'base_attack' if own else 'base_defend',
    8: lambda own, f: 'recon' if own else 'intercept',
    9: lambda own, f: 'attack',
    10: lambda own, f: 'attack' if f <= 2 else 'intercept2',
    11: lambda own, f: 'patrol',
    12: lambda own, f: 'attack' if own else 'intercept',
    13: lambda own, f: 'attack' if f <= 2 else 'intercept2',
}

# Default attack methods (air, ground) of flights 1-4 of the player's side and of the other side.
ATTACK_DEFAULTS = {
    1: [('1', '0')] * 4 + [('1', '0')] * 4,
    2: [('1', '0')] * 4 + [('0', '1')] * 4,
    3: [('0', '1')] * 4 + [('1', '0')] * 4,
    4: [('0', '1')] * 2 + [('1', '0')] * 2 + [('1', '0')] * 4,
    5: [('0', '2')] * 4 + [('1', '0')] * 4,
    6: [('1', '0')] * 4 + [('0', '2')] * 4,
    7: [('0', '1')] * 4 + [('1', '0')] * 4,
    8: [('0', '0')] * 4 + [('1', '0')] * 4,
    9: [('0', '2')] * 4 + [('0', '2')] * 4,
    10: ([('0', '1')] * 2 + [('1', '0')] * 2) * 2,
    11: [('0', '0')] * 8,
    12: [('0', '2')] * 4 + [('1', '0')] * 4,
    13: ([('0', '2')] * 2 + [('1', '0')] * 2) * 2,
}


class Waypoint:
    def __init__(self, kind, point, target=None):
        self.kind = kind            # TAKEOFF, NORMFLY, GATTACK, LANDING
        self.point = point
        self.target = target        # ('flight', side, flight, meeting point name) or a text

    def line(self, version, flight, index_of):
        x, y = coord(self.point[0]), coord(self.point[1])
        if self.kind in ('TAKEOFF', 'LANDING'):
            text = '  %s %s %s 0 0' % (self.kind, x, y)
        else:
            text = '  %s %s %s %s' % (self.kind, x, y, height_text(version, flight))
        if isinstance(self.target, tuple):
            _, side, g, meet = self.target
            text += ' %s %d' % (template_flight(side, g), index_of(side, g, meet))
        elif self.target:
            text += ' ' + self.target
        return text


def route(m, mt, player, side, kind, f):
    """Waypoints of one flight slot, with the names of its meeting points."""
    own = side == player
    enemy = other(side)
    takeoff, landing = m.base_of(mt, base_key(side, kind, f))
    home, land = m.bases[takeoff], m.bases[landing]
    if kind == 'TugBase':
        drop = m.bases[m.forward[side]]
        mid = toward(home, drop, 0.5)
        return [Waypoint('TAKEOFF', home), Waypoint('NORMFLY', toward(home, drop, 0.25)),
                Waypoint('NORMFLY', mid), Waypoint('NORMFLY', drop, None),
                Waypoint('NORMFLY', toward(drop, land, 0.5)), Waypoint('LANDING', land)], \
            {'meet': 2}
    if kind == 'GliderBase':
        drop = m.bases[m.forward[side]]
        return [Waypoint('TAKEOFF', home, '%s 0' % template_flight(side, f)),
                Waypoint('NORMFLY', toward(home, drop, 0.25)),
                Waypoint('NORMFLY', toward(home, drop, 0.5)),
                Waypoint('NORMFLY', toward(home, drop, 0.85)),
                Waypoint('LANDING', drop)], {'meet': 1}
    role = ROLES[mt](own, f)
    patrol = m.front[side][f - 1]
    patrol2 = m.front[side][f % 4]
    guard = m.targets[side][f - 1]
    goal = m.targets[enemy][f - 1]
    if role == 'patrol':
        pts = [Waypoint('NORMFLY', toward(home, patrol, 0.4)),
               Waypoint('NORMFLY', patrol, ('flight', enemy, f, 'meet')),
               Waypoint('NORMFLY', patrol2), Waypoint('NORMFLY', patrol)]
        meet = 1
    elif role in ('intercept', 'intercept2'):
        g = f if role == 'intercept' else f - 2
        pts = [Waypoint('NORMFLY', toward(home, patrol, 0.5)),
               Waypoint('NORMFLY', patrol, ('flight', enemy, g, 'meet')),
               Waypoint('NORMFLY', toward(patrol, guard, 0.5), ('flight', enemy, g, 'meet')),
               Waypoint('NORMFLY', guard)]
        meet = 1
    elif role == 'escort':
        g = f - 2
        pts = [Waypoint('NORMFLY', toward(home, goal, 0.3)),
               Waypoint('NORMFLY', toward(home, goal, 0.6), ('flight', side, g, 'ingress')),
               Waypoint('NORMFLY', toward(home, goal, 0.85), ('flight', side, g, 'meet')),
               Waypoint('NORMFLY', toward(goal, land, 0.4), ('flight', side, g, 'egress'))]
        meet = 2
    elif role == 'recon':
        goal2 = m.targets[enemy][f % 4]
        pts = [Waypoint('NORMFLY', toward(home, goal, 0.3)),
               Waypoint('NORMFLY', toward(home, goal, 0.85)),
               Waypoint('NORMFLY', goal), Waypoint('NORMFLY', goal2),
               Waypoint('NORMFLY', toward(goal2, land, 0.5))]
        meet = 2
    elif role == 'base_defend':
        base = m.bases[m.assign[base_key(side, '', f)][0]]
        pts = [Waypoint('NORMFLY', toward(home, base, 0.5)),
               Waypoint('NORMFLY', toward(base, patrol, 0.3), ('flight', enemy, f, 'meet')),
               Waypoint('NORMFLY', toward(base, patrol, 0.6), ('flight', enemy, f, 'meet')),
               Waypoint('NORMFLY', base)]
        meet = 1
    else:   # attack, base_attack
        if role == 'base_attack':
            goal = m.bases[m.assign[base_key(enemy, '', f)][0]]
        pts = [Waypoint('NORMFLY', toward(home, goal, 0.3)),
               Waypoint('NORMFLY', toward(home, goal, 0.6)),
               Waypoint('NORMFLY', toward(home, goal, 0.85)),
               Waypoint('GATTACK', goal),
               Waypoint('NORMFLY', toward(goal, land, 0.4))]
        meet = 2
    names = {'meet': meet, 'ingress': 1, 'egress': len(pts) - 1}
    return [Waypoint('TAKEOFF', home)] + pts + [Waypoint('LANDING', land)], names


def write_map(m):
    folder = 'map%d' % m.number
    write_lines(folder + '/MissionType.ini', [name for _, name, _ in m.mission_types])
    write_lines(folder + '/trans_mission.ini', [str(mt) for mt, _, _ in m.mission_types])
    def assign_lines(table):
        lines = []
        for side in SIDES:
            for word in ('', 'Sea', 'Glider'):
                for f in range(1, 5):
                    key = side + word + str(f)
                    to, ln = table[key]
                    # The same bases whichever side the player flies for.
                    lines.append('%s,%d,%d,%d,%d' % (q(key), to, ln, to, ln))
        return lines

    write_lines(folder + '/0_baseassign.ini', assign_lines(m.assign))
    for mt, table in m.special_assign.items():
        merged = dict(m.assign)
        merged.update(table)
        write_lines(folder + '/%d_baseassign.ini' % mt, assign_lines(merged))

    for mt, _, version in m.mission_types:
        slots = []
        for player in SIDES:
            for side in SIDES:
                for kind in KINDS:
                    for f in range(1, 5):
                        slots.append((side + kind + player + str(f), player, side, kind, f))
        routes = {key: route(m, mt, player, side, kind, f)
                  for key, player, side, kind, f in slots}

        def index_of(player):
            def find(side, g, meet):
                _, names = routes[side + player + str(g)]
                return names[meet]
            return find

        length = max(len(points) for points, _ in routes.values())
        template = 'way%d' % mt
        lines, assign = [], []
        for key, player, side, kind, f in slots:
            points, _ = routes[key]
            block = [p.line(version, f, index_of(player)) for p in points[:-1]]
            block += ['VXNOTHING'] * (length - len(points))
            block.append(points[-1].line(version, f, index_of(player)))
            first = len(lines) + 1
            lines.extend(block)
            assign.append('%s,%d,%d,%d,%d,%s' % (q(key), first, len(block), first + 1,
                                                 len(block) - 1, q(template)))
        write_lines('%s/%s.ini' % (folder, template), lines)
        write_lines('%s/%d_flightassign.ini' % (folder, mt), assign)
        write_lines('%s/%d_wayver.ini' % (folder, mt), [str(version)])
        if mt in m.attack_overrides:
            write_lines('%s/%d_attackDefaults.ini' % (folder, mt),
                        ['%s,%s' % (q(a), q(g)) for a, g in m.attack_overrides[mt]])
    if m.instructions:
        write_lines(folder + '/instructions.ini', blocks(m.instructions))


def pts(*xy):
    return [(float(x), float(y)) for x, y in xy]


# Kuban: airfields, front and targets from a mission made for the game on this map.
KUBAN = Map(
    1, 'Kuban 1943', 'Kuban/load.ini',
    bases={1: (109977.0, 100390.0), 2: (146656.0, 124812.0), 3: (143185.0, 78860.0),
           4: (194634.0, 99785.0), 5: (106525.0, 132716.0), 6: (82030.0, 117397.0),
           7: (66266.0, 135697.0), 8: (20463.0, 154337.0),
           9: (106199.41, 102827.84), 10: (63397.72, 127796.30)},
    assign={**{'Red%d' % f: b for f, b in zip(range(1, 5), [(1, 1), (1, 1), (2, 2), (2, 1)])},
            **{'Blue%d' % f: b for f, b in zip(range(1, 5), [(5, 5), (5, 5), (6, 6), (6, 5)])},
            **{'RedSea%d' % f: (9, 9) for f in range(1, 5)},
            **{'BlueSea%d' % f: (10, 10) for f in range(1, 5)},
            **{'RedGlider%d' % f: (3, 3) for f in range(1, 5)},
            **{'BlueGlider%d' % f: (7, 7) for f in range(1, 5)}},
    # The field battle brings the rear airfields into the fight.
    special_assign={9: {'Red3': (3, 3), 'Red4': (4, 4), 'Blue3': (7, 7), 'Blue4': (8, 8)}},
    front={'Red': pts((112000, 112000), (116000, 128000), (110000, 145000), (104000, 104000)),
           'Blue': pts((100000, 118000), (104000, 134000), (97000, 148000), (92000, 108000))},
    targets={'Red': pts((103891, 106289), (114739, 92952), (130776, 123626), (95198, 104349)),
             'Blue': pts((91336, 107312), (85837, 104965), (64139, 126694), (63038, 153869))},
    forward={'Red': 1, 'Blue': 5},
    mission_types=[
        (1, 'Air Combat: Patrol the Front', 2),
        (2, 'Intercept Enemy Bombers', 2),
        (3, 'Enemy Intercepts Your Team', 2),
        (4, 'Escort Friendly Flights', 2),
        (5, 'Attack Enemy Ground Units', 2),
        (6, 'Defend Friendly Ground Units', 2),
        (7, 'Attack Enemy Airbase', 2),
        (8, 'Recon: Photograph Enemy Positions', 0),
        (9, 'Field Battle: Both Teams Attack Ground', 2),
        (10, 'Both Teams Intercept', 2),
        (11, '** NONE ** (Dogfight Arena Only)', 2),
    ],
    instructions=data_texts.KUBAN_INSTRUCTIONS,
    # On this map the escorts of the field battle stay with their bombers.
    attack_overrides={9: ([('0', '2')] * 2 + [('1', '0')] * 2) * 2},
)

# Okinawa: the places of this map are laid out on its sea and islands for this program; they are
# not taken from a mission of the game.
OKINAWA = Map(
    2, 'Okinawa (PF)', 'Okinawa/load.ini',
    bases={1: (38000.0, 22000.0), 2: (52000.0, 30000.0), 3: (30000.0, 15000.0),
           4: (45000.0, 12000.0), 5: (118000.0, 140000.0), 6: (130000.0, 152000.0),
           7: (140000.0, 165000.0), 8: (110000.0, 128000.0)},
    assign={**{'Red%d' % f: b for f, b in zip(range(1, 5), [(1, 1), (1, 1), (2, 2), (2, 2)])},
            **{'Blue%d' % f: b for f, b in zip(range(1, 5), [(5, 5), (5, 5), (6, 6), (6, 6)])},
            **{'RedSea%d' % f: (4, 4) for f in range(1, 5)},
            **{'BlueSea%d' % f: (8, 8) for f in range(1, 5)},
            **{'RedGlider%d' % f: (3, 3) for f in range(1, 5)},
            **{'BlueGlider%d' % f: (7, 7) for f in range(1, 5)}},
    special_assign={},
    front={'Red': pts((75000, 70000), (80000, 65000), (70000, 75000), (85000, 72000)),
           'Blue': pts((92000, 100000), (88000, 105000), (97000, 95000), (85000, 98000))},
    targets={'Red': pts((68000, 58000), (72000, 62000), (75000, 55000), (66000, 64000)),
             'Blue': pts((98000, 108000), (102000, 112000), (105000, 105000), (96000, 114000))},
    forward={'Red': 2, 'Blue': 5},
    mission_types=[
        (1, 'Air Combat: Patrol over the Fleet', 3),
        (2, 'Intercept Enemy Bombers', 1),
        (4, 'Escort Friendly Flights', 3),
        (12, 'Attack Enemy Ships', 3),
        (13, 'Naval Battle: Both Fleets Attack', 3),
        (8, 'Recon: Find the Enemy Fleet', 3),
        (11, '** NONE ** (Dogfight Arena Only)', 3),
    ],
)

MAPS = [KUBAN, OKINAWA]

# The minute list of the main window: 00, 15, 30, 45, then 01 to 59. The game reads the mission
# time as hours with a fraction.
MINUTES = [0, 15, 30, 45] + list(range(1, 60))


def minute_fraction(m):
    text = ('%.6f' % (m / 60.0)).rstrip('0')
    text = text[1:] if text.startswith('0') else text
    return text + '0' if text == '.' else text


def write_maps(md):
    write_lines('Map.ini', [m.name for m in MAPS])
    write_lines('trans_MapNo.ini', [str(m.number) for m in MAPS])
    write_lines('trans_Map.ini', [m.game_map for m in MAPS])
    write_lines('trans_Minute.ini', [minute_fraction(m) for m in MINUTES])
    for m in MAPS:
        write_map(m)
    for mt, rows in ATTACK_DEFAULTS.items():
        write_lines('missionDefaults/%d_attackDefaults.ini' % mt,
                    ['%s,%s' % (q(a), q(g)) for a, g in rows])


def write_help(md):
    write_lines('missionDefaults/mischelp.ini', blocks(sorted({**data_texts.HELP, **data_artillery.HELP}.items())))
    write_lines('missionDefaults/SummaryMap.ini', blocks([(0, data_texts.MAP_SUMMARY)]))
    write_lines('missionDefaults/SummaryObj.ini', blocks([(0, data_texts.OBJECTIVES_SUMMARY)]))
    write_lines('missionDefaults/instructions.ini', blocks(data_texts.INSTRUCTIONS))
    write_lines('tutorial/helpapp.ini', ['notepad.exe'])
    write_lines('tutorial/helpfile.ini', ['VXMGTutorial.txt'])
    write_lines('tutorial/VXMGTutorial.txt', data_texts.TUTORIAL.strip('\n').split('\n'))
    write_lines('staging/.keep', [])


# The steps, in the order they run, each a write(md) with md this module (its writers, its folders
# and the fleet that build_fleet reads): a later step may read what an earlier one wrote (the rule
# sets read the unit catalogue, the defaults the first map), and the help texts are written once
# the briefing's topics have joined them.
STEPS = [build_fleet, write_catalogues, write_maps, data_briefing.write, data_briefer.write,
         write_help, data_delivery.write, data_randomsets.write, data_ground.write,
         data_groundwar.write, data_aircraftdb.write, data_setup.write, data_bornplaces.write,
         data_transfer.write, data_manager.write]


def main():
    global DATA, REFERENCE
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--reference', default=REFERENCE)
    parser.add_argument('--out', default=DATA, help='the folder to write (default: data/)')
    args = parser.parse_args()
    DATA, REFERENCE = os.path.abspath(args.out), os.path.abspath(args.reference)
    for step in STEPS:
        step(sys.modules[__name__])


if __name__ == '__main__':
    main()
