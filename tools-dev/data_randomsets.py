"""The rule sets that ship with the program (data/RandomSets/): the unlimited sets over the whole
aircraft catalogue, and for each map a set restricted by team to the aircraft that fit its side
and year; the catalogue of titles, numbers and descriptions (shipped halves and the merged files
as the program first reads them), the wizard's country list and the generic note.

Sides and years come from the game's class list (shared/reference/game-classes/aircraft.tsv):
a class serves the red team when its country is one of RED_ORIGINS, the blue team when it is one
of BLUE_ORIGINS, and a set of year Y takes the classes in service before the end of Y. A
combination aircraft fits only when every class of its pair fits. Classes the list does not hold
stay out of the restricted sets.

Called from make_data.py: write(make_data_module, game_classes_folder).
"""
import csv
import os

RED_ORIGINS = {'ru', 'us', 'gb'}
BLUE_ORIGINS = {'de', 'ja', 'it', 'fi', 'ro', 'hu'}

# The American side of Okinawa: the Navy and Marine Corps types.
OKINAWA_RED = ['us:F4F', 'us:F6F', 'us:F4U', 'us:SBD', 'us:PBYX']

# (number, title, flyable only, map sets: None for unrestricted, else (year, red countries and
# families, red unit's country, blue countries, blue unit's country), description)
# A red entry 'us:P_39' admits the family P_39 of that country only. A unit's country is the
# prefix of a country of the regiments catalogue; the set names that country's first unit.
SETS = [
    (0, '(A)(U) Unlimited', False, None,
     'Every aircraft of the catalogue, AI and flyable, for either team.  Nothing is restricted by '
     'country or year: a Soviet fighter may meet another one.'),
    (1, '(F)(U) Unlimited Flyable', True, None,
     'Every flyable aircraft of the catalogue, for either team.  AI-only types such as transports '
     'and gliders are left out.'),
    (2, '(A)(R) Kuban 1943', False,
     (1943, ['ru', 'us:P_39', 'us:A_20', 'us:P_40'], '[Ru]', ['de'], '[De]'),
     'The air war over the Kuban bridgehead in 1943.\n'
     'Red: the Soviet air force with its lend-lease types, in service by the end of 1943.\n'
     'Blue: the Luftwaffe, in service by the end of 1943.'),
    (3, '(F)(R) Kuban 1943', True,
     (1943, ['ru', 'us:P_39', 'us:A_20', 'us:P_40'], '[Ru]', ['de'], '[De]'),
     'The Kuban set with flyable aircraft only, for dogfight arenas where every aircraft must be '
     'flown by a player.'),
    (4, '(A)(R) Okinawa 1945', False,
     (1945, OKINAWA_RED, '[UN]', ['ja'], '[IN]'),
     'The battle for Okinawa in 1945.\n'
     'Red: the aircraft of the US Navy and Marine Corps.\n'
     'Blue: Japanese aircraft.'),
    (5, '(F)(R) Okinawa 1945', True,
     (1945, OKINAWA_RED, '[UN]', ['ja'], '[IN]'),
     'The Okinawa set with flyable aircraft only.'),
]

GENERIC_NOTE = [
    '',
    '(A) sets hold AI and flyable aircraft, (F) sets flyable aircraft only.',
    '(U) sets let any aircraft fly for either team; (R) sets give each team its own aircraft.',
    'With "Enable Rules & DB When Editing Objects" ticked, the flight editor offers the current '
    'set\'s aircraft of the flight\'s side; random clone flights always take theirs from it.',
]


def read_classes(path):
    """{class: (country, year in service)} of the game's aircraft list."""
    classes = {}
    with open(path, encoding='utf-8') as f:
        header = f.readline().rstrip('\n').split('\t')
        col = {name: i for i, name in enumerate(header)}
        for line in f:
            cells = line.rstrip('\n').split('\t')
            name = cells[col['class']]
            if not cells[col['yearService']]:
                continue   # a class without a year fits no set of a year
            origin = cells[col['originCountry']].split()[0]
            via = cells[col['originCountry']]
            family = via.split('(via ')[-1].rstrip(')') if '(via ' in via else name[4:]
            classes[name[4:] if name.startswith('air.') else name] = (origin, float(cells[col['yearService']]), family)
    return classes


def catalogue(md):
    """(display name, [classes]) of fd_Aircraft.ini, in file order."""
    entries = []
    for _, members in md.GROUPS:
        for a in members:
            entries.append((a[0], [a[1]]))
    for _, members in md.COMBO_GROUPS:
        for c in members:
            entries.append((c[0], [c[5][0], c[5][4]]))
    return entries


def country_units(md):
    """{country prefix: the first unit of that country} on each side of fd_Regiments.ini, as the
    flight editor's unit list of the side holds them (up to the end record "0")."""
    path = os.path.join(md.DATA, 'fd_Regiments.ini')
    with open(path, 'rb') as f:
        records = [next(csv.reader([line])) for line in f.read().decode('cp1252').split('\r\n') if line]
    units = {}
    for column, countries in ((0, md.RED_COUNTRIES), (2, md.BLUE_COUNTRIES)):
        names = []
        for record in records:
            if record[column] == '0':
                break
            names.append(record[column])
        for prefix, *_ in countries:
            unit = next(n for n in names if n.startswith(prefix + ' '))
            # A set's records are plain comma-separated fields.
            if ',' in unit or unit.startswith('"'):
                raise SystemExit('a rule set cannot name the unit ' + unit)
            units[prefix] = unit
    return units


def fits(cls, classes, year, allowed):
    if cls not in classes:
        return False
    origin, service, family = classes[cls]
    if service >= year + 1:
        return False
    for entry in allowed:
        country, _, fam = entry.partition(':')
        if origin == country and (not fam or family == fam):
            return True
    return False


def records(entries, classes, flyable_only, restriction, units):
    lines = []
    for name, pair in entries:
        if ',' in name or name.startswith('"'):
            raise ValueError('a rule-set name cannot hold a comma or begin with a quote: ' + name)
        if flyable_only and '(F)' not in name:
            continue
        if restriction is None:
            lines.append(name + ',notused,temp,a')
            continue
        year, red, red_unit, blue, blue_unit = restriction
        if all(fits(c, classes, year, red) for c in pair):
            lines.append(name + ',notused,' + units[red_unit] + ',1')
        elif all(fits(c, classes, year, blue) for c in pair):
            lines.append(name + ',notused,' + units[blue_unit] + ',2')
    return lines


def write(md):
    classes = read_classes(os.path.join(md.REFERENCE, 'game-classes', 'aircraft.tsv'))
    entries = catalogue(md)
    units = country_units(md)
    titles, numbers, descriptions = [], [], []
    for number, title, flyable_only, restriction, text in SETS:
        lines = records(entries, classes, flyable_only, restriction, units)
        if restriction is not None:
            for team in ('1', '2'):
                served = [l for l in lines if l.endswith(',' + team)]
                if len([l for l in served if '(F)' in l]) < 2:
                    raise SystemExit('set %d has fewer than two flyable aircraft for team %s' % (number, team))
        md.write_lines('RandomSets/rnd_set%d.ini' % number, lines)
        titles.append(title)
        numbers.append(str(number))
        descriptions.append((number, "Title:  '" + title + "'\n" + '-' * 96 + '\n' + text))
    block_lines = md.blocks(descriptions)
    for merged, lines in (('rnd_titles', titles), ('trans_Set', numbers), ('rnd_descriptions', block_lines)):
        md.write_lines('RandomSets/%s_sys.ini' % merged, lines)
        md.write_lines('RandomSets/%s.ini' % merged, lines)
    # In the order of the aircraft database's country list, whose first entry names no country.
    # The entry of a country is the unit that the wizard writes into a set's records: the
    # country's first unit, on its side.
    countries = [('All Countries', 'a')] + [(units[c[0]], '1') for c in md.RED_COUNTRIES] + \
        [(units[c[0]], '2') for c in md.BLUE_COUNTRIES]
    md.write_lines('RandomSets/countries.ini', [md.q(entry) + ',' + team for entry, team in countries])
    md.write_lines('RandomSets/rnd_genericnote.ini', GENERIC_NOTE)
