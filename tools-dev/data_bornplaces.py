"""The born places of each map's dogfight arena (see make_data.py): the spawn files that the
mission writer copies into the [BornPlace] section of a dogfight mission.

A born place is a line "army radius x y" at one of the map's airfields (army 1 red, 2 blue), in
the form of the game's missions; the writer may append " 0" (no parachutes). Files, in the map
folder:
  0_spawn<Own>.ini      the airfields the flights of each side use, the own side's first;
  0_spawnAll<Own>.ini   every land airfield of both sides;
  <mt>_spawn<Own>.ini   for a mission type whose flights use other airfields;
  <mt>_spawnAll.ini     for the dogfight-only type ("** NONE **"): every land airfield.
Sea bases (where seaplanes start) make no born place.

The born places' aircraft lists name the dogfight names of fd_DogfightNames.ini and
fd_DogfightNamesFly.ini; each stands for a class of the game's aircraft list
(shared/reference/game-classes/aircraft.tsv), and a flyable-only name for a class a player can
fly. This module checks that before the files are written.

Called from make_data.py: write(make_data_module, game_classes_folder).
"""
import os

SIDES = ('Red', 'Blue')
ARMY = {'Red': '1', 'Blue': '2'}
RADIUS = 3000


def flight_bases(m, side, table):
    """The airfields of a side's flights in a base table (take-off and landing), in order."""
    bases = []
    for f in range(1, 5):
        for b in table[side + str(f)]:
            if b not in bases:
                bases.append(b)
    return bases


def land_bases(m, side):
    """Every airfield of a side that its flights or gliders use, in number order."""
    found = set()
    tables = [m.assign] + list(m.special_assign.values())
    for table in tables:
        for key, pair in table.items():
            if key.startswith(side) and not key.startswith(side + 'Sea'):
                found.update(pair)
    return sorted(found)


def lines(m, order, bases_of):
    out = ['[BornPlace]']
    for side in order:
        for b in bases_of(side):
            x, y = m.bases[b]
            out.append('  %s %d %d %d' % (ARMY[side], RADIUS, round(x), round(y)))
    return out


def check_names(md, game_classes):
    """Each dogfight name stands for a class the game knows; a flyable one for a flyable class."""
    flyable = {}
    with open(os.path.join(game_classes, 'aircraft.tsv'), encoding='utf-8') as f:
        header = f.readline().rstrip('\n').split('\t')
        col = {name: i for i, name in enumerate(header)}
        for line in f:
            cells = line.rstrip('\n').split('\t')
            flyable[cells[col['class']][len('air.'):]] = cells[col['flyable_cockpitClass']] == 'yes'
    named = [(name, cls, dfn) for _, planes in md.GROUPS for name, cls, dfn, *_ in planes]
    named += [(c[0], c[5][0], c[6]) for _, combos in md.COMBO_GROUPS for c in combos if c[6]]
    for name, cls, dfn in named:
        if cls not in flyable:
            raise SystemExit('dogfight name %s: class %s is not in the game\'s list' % (dfn, cls))
        if name.startswith('(F)') and not flyable[cls]:
            raise SystemExit('dogfight name %s: class %s cannot be flown by a player' % (dfn, cls))


def write(md):
    check_names(md, os.path.join(md.REFERENCE, 'game-classes'))
    for m in md.MAPS:
        folder = 'map%d/' % m.number
        for own in SIDES:
            order = (own, md.other(own))
            md.write_lines(folder + '0_spawn%s.ini' % own,
                           lines(m, order, lambda side: flight_bases(m, side, m.assign)))
            md.write_lines(folder + '0_spawnAll%s.ini' % own,
                           lines(m, order, lambda side: land_bases(m, side)))
            for mt, table in m.special_assign.items():
                merged = dict(m.assign)
                merged.update(table)
                md.write_lines(folder + '%d_spawn%s.ini' % (mt, own),
                               lines(m, order, lambda side: flight_bases(m, side, merged)))
        for mt, name, _ in m.mission_types:
            if '** NONE **' in name:
                md.write_lines(folder + '%d_spawnAll.ini' % mt, lines(m, SIDES, lambda side: land_bases(m, side)))
