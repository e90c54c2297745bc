"""The shipped set-up files of the data folder (see make_data.py): SystemMainDefaults.ini, the
set-up file that the program reads at start-up while the user has neither a last state nor
defaults of his own, and a sample in the "save" folder, where File > Open and Save begin. Its version line is the data version of ini/currentversion.ini; the first map and its
first mission type come from the data just written. The rule set, the briefing and its date,
the flight separation, the rockets and the clone and advanced grids are left to their built-in
values by one-character lines, so the defaults never replace the user's current rule set; the
briefing date is the briefing window's own (1 September 1939), so that loading the defaults
brings it back together with the empty briefing ("0" would keep the date shown).
"""

import os

TITLE = 'VXMG Default Mission'
# The date the briefing window starts with and Clear Grid goes back to.
BRIEFING_DATE = '1939/9/1'


def _first_line(path):
    with open(path, 'rb') as f:
        return f.read().decode('cp1252').split('\r\n')[0]


def _flight(aircraft, unit, number):
    # planes, skill, aircraft, loadout, unit, squadron, flight, fuel, delay, air and ground attack
    return ['1', 'Average', aircraft, 'Default', unit, '1', str(number), '75', '0', '0', '0']


def lines(root, data):
    version = _first_line(os.path.join(root, 'ini', 'currentversion.ini'))
    first_map = _first_line(os.path.join(data, 'Map.ini'))
    map_no = _first_line(os.path.join(data, 'trans_MapNo.ini'))
    first_type = _first_line(os.path.join(data, 'map' + map_no, 'MissionType.ini'))
    out = ['// Aldevrone Mission Generator File', '// DO NOT CHANGE THE CONTENTS OF THIS FILE', version,
           'True', 'False']                                        # lines 1-5: the red side
    # Lines 6-93: the program's built-in flights, each in the country of its own side.
    for n in range(1, 5):
        out += _flight('(F) P-40 E (1941)', '[US] USA (No Unit)', n)
    for n in range(1, 5):
        out += _flight('(F) A6M2 (1940)', '[Ja] Japan (No Unit)', n)
    out += ['1 (Default)', 'Position 1 - Leader (Default)', '500.0', 'None - Enemy Equal (Default)',
            first_map, first_type, 'Clear (Default)',              # lines 94-100
            '12', '00', '0', '0', '0', '0',                        # 101-106: time, packed boxes
            '1000.0', '0 (Situation:None)', '300.0', '0', '0',     # 107-111
            '0', '0', '0', TITLE,                                  # 112-115
            '0', '0', '0', '1', '0', '0', '0', '0']                # 116-123
    out += ['0'] * 16                                              # 124-139: clones, start modes
    out += ['0', '0', '1', '0', '0', '0',                          # 140-145: no briefing text
            '0', '0', '0', '0', '0', '0', BRIEFING_DATE, '0',      # 146-153: built-in values
            '021*1']                                               # 154: both editors default
    assert len(out) == 154
    return out


SAMPLE = 'save/Sample - Escort at Dawn.vxmg'
SAMPLE_BRIEFING = ('Our bombers strike the rail yards behind the front at first light. '
                   'Stay with them all the way in and bring them home.\\n\\n'
                   'Enemy fighters are reported over the lagoons.')


def sample(root, data):
    """The shipped defaults turned into a morning escort over the Kuban with a briefing."""
    out = lines(root, data)
    kuban_types = os.path.join(data, 'map1', 'MissionType.ini')
    with open(kuban_types, 'rb') as f:
        escort = next(t for t in f.read().decode('cp1252').split('\r\n') if t.startswith('Escort'))
    changes = {
        95: 'Position 1 - Leader (Default)', 98: 'Kuban 1943', 99: escort, 100: 'Good',
        101: '06', 102: '30', 107: '800.0', 109: '350.0', 115: 'Sample: Escort at Dawn',
        143: SAMPLE_BRIEFING, 152: '1943/4/29',
    }
    for number, value in changes.items():
        out[number - 1] = value
    return out


def write(md):
    md.write_lines('SystemMainDefaults.ini', lines(md.ROOT, md.DATA))
    md.write_lines(SAMPLE, sample(md.ROOT, md.DATA))
