"""The ground war of each map (see make_data.py): the group index and group files of ready-made
mission lines, the ground index value, the always and force files (the sea map's carriers), the
dense, arena, scenery and front marker files and the landing files.

Every class is one the game knows (the shared reference's game-classes lists): moving objects by
their [Chiefs] column names (Vehicles.X, Armor.1-X, Ships.X), static objects by their
[NStationary] classes, buildings by [Buildings] names the reference missions use. Line forms
follow the game's missions: chiefs "name column army" (ships add sleep, skill and slow-fire
fields), routes "x y z" with "0 2 speed" on every point but the last, statics "name class army
x y angle 0.0" with the extra fields of artillery, ships and parked aircraft.

Chief and static numbers are unique on a map, so any choice of groups gives distinct names;
0-7 stay free for the flights' carriers ("<chief>_vxmgfc"). The general scenery chiefs are named
by their flight tag: the index of the attacking flight and the side's moving-group name
("_rm_" or "_bm_" and the ground index value), so the writer can drop those whose flight is
missing.
"""

SIDES = ('Red', 'Blue')
ARMY = {'Red': '1', 'Blue': '2'}
GROUND_INDEX = '1'
TAG = {'Red': '_rm_' + GROUND_INDEX, 'Blue': '_bm_' + GROUND_INDEX}
GROUP_FILE = 'groundgroups'

# Objects of each side's country on the two maps.
KUBAN_OBJECTS = {
    'Red': dict(truck='Vehicles.ZIS5_PC', aa_move='Armor.1-ZIS5_AA', tank='Armor.1-T34',
                column='Vehicles.RussiaCarsColumnE', aa='Zenit61K', gun='ZIS3', parked='ZIS6_fuel',
                plane='YAK_1', boat='Ships.MO4', ship='Tramp'),
    'Blue': dict(truck='Vehicles.OpelBlitz6700A', aa_move='Armor.1-OpelBlitzMaultierAA', tank='Armor.1-PzIVF2',
                 column='Vehicles.Nachschubkp', aa='Flak18_37mm', gun='PaK40', parked='OpelBlitz6700A_fuel',
                 plane='BF_109G2', boat='Ships.MBoat', ship='Tramp'),
}
OKINAWA_OBJECTS = {
    'Red': dict(truck='Vehicles.StudebeckerTruck', aa_move='Armor.1-M16_US', tank='Armor.1-M4A2_US',
                column='Vehicles.US_Supply_Cpy', aa='Bofors_40mm_US', gun='M2A1_105mm', parked='StudebeckerTruck',
                plane='F6F5', boat='Ships.USSFletcherDD445', ship='USSFletcherDD445', carrier='USSEssexCV9'),
    'Blue': dict(truck='Vehicles.Truck_Type94', aa_move=None, tank='Armor.1-ChiHa',
                 column='Vehicles.Truck_Type94', aa='Type98_20mm_JA', gun='Type91_105mm', parked='Truck_Type94',
                 plane='A6M5', boat='Ships.IJNKageroDD41', ship='IJNKageroDD41', carrier='IJNShokakuCV'),
}
HOUSES = ['House$FinlandHangar', 'House$AirdromeHangar1', 'House$AirdromeControlTowerSmall', 'House$46GunTrench']


def xy(p, dx=0.0, dy=0.0):
    return '%.2f %.2f' % (p[0] + dx, p[1] + dy)


class Names:
    """Chief and static numbers of one map, each handed out once."""

    def __init__(self):
        self.chief = 10
        self.static = 100

    def next_chief(self):
        self.chief += 1
        return '%d_Chief' % self.chief

    def next_static(self):
        self.static += 1
        return '%d_Static' % self.static


def ship_fields(column):
    return ' 0 2 1.0' if column.startswith('Ships.') else ''


def chief(name, column, side):
    return '  %s %s %s%s' % (name, column, ARMY[side], ship_fields(column))


def road(name, points, column):
    """A route section: a short run from the first point, at the chief's speed."""
    speed = '8.33' if column.startswith('Ships.') else '2.78'
    lines = ['[%s_Road]' % name]
    for i, p in enumerate(points):
        tail = '' if i == len(points) - 1 else ' 0 2 ' + speed
        lines.append('  %s 120.00%s' % (xy(p), tail))
    return lines


def run(p, heading):
    """Three route points from p, 600 m apart towards heading (dx, dy)."""
    return [(p[0] + heading[0] * 600 * k, p[1] + heading[1] * 600 * k) for k in range(3)]


def static(name, cls, side, p, angle='0.0'):
    kind, _, obj = cls.partition('$')
    extra = ''
    if kind == 'vehicles.artillery.Artillery':
        extra = ' 0 1 1'
    elif kind == 'ships.Ship':
        extra = ' 0 2 1.0'
    elif kind == 'vehicles.planes.Plane':
        extra = ' null 1 1.0 null 1'
    return '  %s %s %s %s 360.00 %s%s' % (name, cls, ARMY[side], xy(p), angle, extra)


class Groups:
    """The groups of one map, in the order they go into its group file."""

    def __init__(self):
        self.lines = []
        self.index = []

    def add(self, name, lines):
        first = len(self.lines) + 1 if lines else 0
        self.index.append((name, first, len(lines)))
        self.lines.extend(lines)

    def moving(self, name_def, name_way, units):
        """A Def group of chief lines and its Way group of route sections."""
        self.add(name_def, [chief(n, c, s) for n, c, s, _ in units])
        way = []
        for n, c, _, points in units:
            way.extend(road(n, points, c))
        self.add(name_way, way)


def other(side):
    return 'Blue' if side == 'Red' else 'Red'


def map_groups(m, objects, bases_of, sea):
    names = Names()
    g = Groups()
    heading = {'Red': (1, 0), 'Blue': (-1, 0)}
    for own in SIDES:
        # General scenery: each side's forces at its four places, named by the flight tag of
        # the flight that attacks them.
        units = []
        for side in SIDES:
            for d in range(4):
                column = objects[side]['boat' if sea else 'tank']
                units.append(('%d%s' % (d, TAG[side]), column, side, run(m.targets[side][d], heading[side])))
        g.moving('GenSceneryMove%sDef' % own, 'GenSceneryMove%sWay' % own, units)
        statics = []
        for side in SIDES:
            for d in range(4):
                p = m.targets[side][d]
                statics.append(static(names.next_static(), 'vehicles.artillery.Artillery$' + objects[side]['gun'],
                                      side, (p[0] + 150, p[1] + 150), '90.0'))
                statics.append(static(names.next_static(), 'vehicles.stationary.Stationary$' + objects[side]['parked'],
                                      side, (p[0] - 150, p[1] + 100)))
        g.add('GenSceneryStatic%s' % own, statics)

        for side in SIDES:
            front = m.front[side]
            # Extra vehicles: a random pick and a fixed column behind the side's lines.
            g.moving('%sRandomMove%sDef' % (side, own), '%sRandomMove%sWay' % (side, own),
                     [(names.next_chief(), objects[side]['truck'], side, run(front[1], heading[side]))])
            g.moving('%sMove%sDef' % (side, own), '%sMove%sWay' % (side, own),
                     [(names.next_chief(), objects[side]['column'], side, run(front[2], heading[side]))])
            aa_move = objects[side]['aa_move']
            g.moving('%sMoveAA%sDef' % (side, own), '%sMoveAA%sWay' % (side, own),
                     [(names.next_chief(), aa_move, side, run(front[3], heading[side]))] if aa_move else [])
            g.add('%sRandomStatic%s' % (side, own),
                  [static(names.next_static(), 'vehicles.stationary.Stationary$' + objects[side]['parked'], side,
                          (front[1][0] + 300, front[1][1] - 300))])
            g.add('%sStatic%s' % (side, own),
                  [static(names.next_static(), 'vehicles.artillery.Artillery$' + objects[side]['gun'], side,
                          (front[2][0] + 300, front[2][1] - 300), '45.0'),
                   'VXNOTHING'])
            g.add('%sAA%s' % (side, own),
                  [static(names.next_static(), 'vehicles.artillery.Artillery$' + objects[side]['aa'], side,
                          (front[k][0] - 400, front[k][1] - 400)) for k in range(2)])
        g.add('MiscCameras%s' % own, ['  %d %d 100 %s' % (m.targets[side][0][0] + 500, m.targets[side][0][1], ARMY[side])
                                      for side in SIDES])

    # The bases of each side: the groups do not depend on the player's side.
    for side in SIDES:
        for b in bases_of[side]:
            p = m.bases[b]
            aa_move = objects[side]['aa_move']
            g.moving('%sBaseMoveAADef%d' % (side, b), '%sBaseMoveAAWay%d' % (side, b),
                     [(names.next_chief(), aa_move, side, run((p[0] + 300, p[1] + 300), (0, 1)))] if aa_move else [])
            g.moving('%sBaseMoveDef%d' % (side, b), '%sBaseMoveWay%d' % (side, b),
                     [(names.next_chief(), objects[side]['truck'], side, run((p[0] - 300, p[1] + 300), (0, 1)))])
            g.add('%sBaseAA%d' % (side, b),
                  [static(names.next_static(), 'vehicles.artillery.Artillery$' + objects[side]['aa'], side,
                          (p[0] + dx, p[1] + dy)) for dx, dy in ((400, 400), (-400, -400))])
            g.add('%sBaseStatic%d' % (side, b), [
                static(names.next_static(), 'vehicles.planes.Plane$' + objects[side]['plane'], side,
                       (p[0] + 150, p[1] - 200), '180.0'),
                static(names.next_static(), 'vehicles.stationary.Stationary$' + objects[side]['parked'], side,
                       (p[0] + 180, p[1] - 230)),
                # Night lights: written by night or, the fire, in bad weather.
                static(names.next_static(), 'vehicles.stationary.Campfire$CampfireAirfield', side,
                       (p[0] + 200, p[1] - 180)),
                static(names.next_static(), 'vehicles.lights.Searchlight$SL_ManualBlue', side,
                       (p[0] + 250, p[1] - 250)),
            ])
            g.add('%sBaseCameras%d' % (side, b), ['  %d %d 50 %s' % (p[0] + 100, p[1] + 100, ARMY[side])])
    objective_groups(g, m, bases_of)
    return g, names


def point(p):
    return '%d %d' % (int(p[0]), int(p[1]))


def objective_groups(g, m, bases_of):
    """The default objectives of the mission types: [Target] lines whose placeholders the writer
    fills with a wing ("0 AIRTARGET"), a moving group ("GROUNDTARGET") or a defence form of a
    location ("1 0 0 0 750", "1 1 0 0 1000"). The second number is the importance: 0 primary,
    1 secondary, 2 hidden."""
    middle = {side: m.front[side][0] for side in SIDES}
    for level, importance in (('Primary', 0), ('Secondary', 1), ('Hidden', 2)):
        # Destroy and escort a wing, met over the front.
        p = point(middle['Red'])
        g.add('ObjDestroyAir' + level, ['  0 %d 0 0 500 %s 0 0 AIRTARGET %s' % (importance, p, p)])
        g.add('ObjDefendAir' + level, ['  4 %d 1 0 500 %s 0 0 AIRTARGET %s' % (importance, p, p)])
        p = point(middle['Blue'])
        g.add('ObjDefendGround' + level, ['  5 %d 1 30 500 %s 0 0 GROUNDTARGET %s' % (importance, p, p)])
        if importance < 2:
            g.add('ObjDestroyGround' + level, ['  0 %d 0 0 500 %s 0 0 GROUNDTARGET %s' % (importance, p, p)])
    for side in SIDES:
        enemy = other(side)
        goal, second = m.targets[enemy][0], m.targets[enemy][1]
        g.add('Obj%sRecon' % side, ['  3 0 1 30 500 %s 1500' % point(goal), '  3 1 1 30 500 %s 1500' % point(second)])
        g.add('ObjOpenAttack%s' % side, ['  1 0 0 0 750 %s 1500' % point(m.bases[bases_of[enemy][0]])])
        g.add('ObjOpenDefense%s' % side, ['  6 0 1 30 750 %s 1500' % point(m.bases[bases_of[side][0]])])
        # A side's own places: attacked as they stand, defended with the text the writer gives.
        g.add('ObjLocationPrimary%s' % side, ['  1 0 0 0 750 %s 1500' % point(m.targets[side][2])])
        g.add('ObjLocationSecondary%s' % side, ['  1 1 0 0 1000 %s 1000' % point(m.targets[side][3])])


def ground_objectives(m):
    """Ground-attack objectives by point of view: blocks 0-4 and 9 the red side's (no flight,
    flights 1-4, every flight), 10-14 and 99 the blue side's; each flight attacks the other side's
    place of its number."""
    lines = []
    for side, base in (('Red', 0), ('Blue', 10)):
        enemy = other(side)
        lines += ['VXMG%d' % base] + ['  1 1 0 0 500 %s 800' % point(p) for p in m.targets[enemy]]
        for f in range(1, 5):
            lines += ['VXMG%d' % (base + f), '  1 0 0 0 500 %s 800' % point(m.targets[enemy][f - 1])]
        lines += ['VXMG%d' % (9 if side == 'Red' else 99), '  1 2 0 0 250 %s 500' % point(m.front[enemy][0])]
    return lines


def rocket_sites(m):
    """Eight V-1 launch sites: lines 1-4 the red group's, 5-8 the blue group's, behind each
    side's lines and aimed at the other side's places."""
    lines = []
    for side in SIDES:
        enemy = other(side)
        for k in range(4):
            site = m.front[side][k]
            back = (-1 if side == 'Red' else 1) * 8000
            lines.append('  %d_Rocket Fi103_V1_ramp %s %.2f %.2f 360.00 1.0 3 20.0 %.2f %.2f' % (
                len(lines), ARMY[side], site[0] + back, site[1] + back, m.targets[enemy][k][0], m.targets[enemy][k][1]))
    return lines


def landing_line(p):
    return '  3 0 1 360 501 %d %d 3000' % (int(p[0]), int(p[1]))


def write_map(write_lines, q, m, objects, bases_of, sea, attack_types):
    folder = 'map%d' % m.number
    g, names = map_groups(m, objects, bases_of, sea)
    write_lines('%s/%s.ini' % (folder, GROUP_FILE), g.lines)
    write_lines('%s/0_groundassign.ini' % folder,
                ['%s,%d,%d,%s' % (q(n), first, count, q(GROUP_FILE)) for n, first, count in g.index])
    write_lines('%s/0_groundindex.ini' % folder, [GROUND_INDEX])
    for mt in attack_types:
        write_lines('%s/%d_os.ini' % (folder, mt), [])
        write_lines('%s/%d_groundobjective.ini' % (folder, mt), ground_objectives(m))
    write_lines('%s/0_rocket.ini' % folder, rocket_sites(m))

    types = [mt for mt, _, _ in m.mission_types]
    dogfight = [mt for mt, name, _ in m.mission_types if '** NONE **' in name]

    # Always files: a supply column of each side behind its lines and the AA of its main field.
    # On a map without force files (no carriers) they also make the carrier start modes fall back
    # to runway and air starts.
    for mt in types:
        for own in SIDES:
            chiefs, routes, statics = [], [], []
            for side in SIDES:
                n = '%d_Chief' % (900 + (0 if side == 'Red' else 1))
                column = objects[side]['boat' if sea else 'column']
                chiefs.append(chief(n, column, side))
                routes.extend(road(n, run(m.front[side][0], (0, -1) if side == 'Red' else (0, 1)), column))
                home = m.bases[bases_of[side][0]]
                statics.append(static('%d_Static' % (900 + len(statics)),
                                      'vehicles.artillery.Artillery$' + objects[side]['aa'], side,
                                      (home[0] - 250, home[1] + 250)))
            write_lines('%s/%d_always%s.ini' % (folder, mt, own),
                        ['[Chiefs]'] + chiefs + routes + ['[NStationary]'] + statics)
            write_lines('%s/%d_alwaysDF%s.ini' % (folder, mt, own), statics)

    # Dense files, by side; their placeholder lines are left out by the writer.
    for own in SIDES:
        enemy = other(own)
        p, e = m.targets[own][1], m.targets[enemy][1]
        n = '%d_Chief' % 950
        column = objects[enemy]['boat' if sea else 'truck']
        write_lines('%s/0_denseMove%s.ini' % (folder, own),
                    [chief(n, column, enemy), 'VXNOTHING'] + road(n, run(e, (0, 1)), column))
        write_lines('%s/0_dense%s.ini' % (folder, own), [
            static('950_Static', 'vehicles.stationary.Stationary$' + objects[own]['parked'], own, (p[0] + 60, p[1])),
            'VXNOTHING',
            static('951_Static', 'vehicles.stationary.Smoke$Smoke8', enemy, (e[0] + 60, e[1])),
        ])
        write_lines('%s/0_denseAA%s.ini' % (folder, own), [
            static('952_Static', 'vehicles.artillery.Artillery$' + objects[own]['aa'], own, (p[0] - 60, p[1])),
            static('953_Static', 'vehicles.artillery.Artillery$' + objects[enemy]['aa'], enemy, (e[0] - 60, e[1])),
        ])
        # Scenery and front markers carry their own section lines.
        write_lines('%s/0_extra%s.ini' % (folder, own), ['[Buildings]'] + [
            '  %d_bld %s 1 %s 0.00' % (k, h, xy(m.bases[bases_of[own][0]], 60 * k, -120)) for k, h in enumerate(HOUSES)])
        write_lines('%s/0_front%s.ini' % (folder, own), ['[FrontMarker]'] + [
            '  FrontMarker%d %s %s' % (k, xy(p2), ARMY[side])
            for k, (side, p2) in enumerate((s, pt) for s in SIDES for pt in m.front[s])])
    for mt in dogfight:
        write_lines('%s/%d_dfarena.ini' % (folder, mt), [
            static('%d_Static' % (960 + k), 'vehicles.artillery.Artillery$' + objects[side]['aa'], side,
                   xy_point(m.bases[bases_of[side][0]], 300, -300))
            for k, side in enumerate(SIDES)])
        write_lines('%s/%d_extra.ini' % (folder, mt), ['[Buildings]'] + [
            '  %d_bld %s 1 %s 0.00' % (k, h, xy(m.bases[bases_of['Red'][0]], 80 * k, 200)) for k, h in enumerate(HOUSES)])
    return names


def xy_point(p, dx, dy):
    return (p[0] + dx, p[1] + dy)


def landing_files(write_lines, m, carriers):
    """Landing files: the player's landing field, or the carrier, of each slot (red flights 1-4,
    then blue flights 1-4)."""
    folder = 'map%d' % m.number
    types = {0: m.assign}
    for mt, table in m.special_assign.items():
        merged = dict(m.assign)
        merged.update(table)
        types[mt] = merged
    for mt, table in types.items():
        lines = [landing_line(m.bases[table['%s%d' % (side, f)][1]]) for side in SIDES for f in range(1, 5)]
        write_lines('%s/%d_movelanding.ini' % (folder, mt), lines)
    if carriers:
        write_lines('%s/0_forcelanding.ini' % folder, [landing_line(carriers[n]) for n in range(8)])


def force_files(write_lines, m, objects):
    """The sea map's carriers: chiefs 0-3 red flights 1-4, 4-7 blue flights 1-4. The first two
    of each side sail (moving chiefs with routes), every flight has a static carrier for the
    files without chiefs. Returns each carrier's place."""
    folder = 'map%d' % m.number
    places = {}
    chiefs, routes, statics = [], [], []
    for n in range(8):
        side = 'Red' if n < 4 else 'Blue'
        f = n % 4 + 1
        base = m.bases[m.assign['%s%d' % (side, f)][0]]
        # On the flight's field, the second carrier of a field beside the first.
        p = (base[0] + 1500 * ((f - 1) % 2), base[1])
        places[n] = p
        carrier = objects[side]['carrier']
        if f <= 2:
            name = '%d_Chief' % n
            chiefs.append(chief(name, 'Ships.' + carrier, side))
            routes.extend(road(name, run(p, (0, 1)), 'Ships.' + carrier))
        statics.append(static('%d_Static' % n, 'ships.Ship$' + carrier, side, p))
    for mt, _, _ in m.mission_types:
        for own in SIDES:
            write_lines('%s/%d_force%s.ini' % (folder, mt, own),
                        ['[Chiefs]'] + chiefs + routes + ['[NStationary]'] + statics)
    return places


def write(make_data):
    """Called by make_data.py after the maps are written."""
    write_lines, q = make_data.write_lines, make_data.q
    kuban, okinawa = make_data.KUBAN, make_data.OKINAWA
    write_map(write_lines, q, kuban, KUBAN_OBJECTS, {'Red': [1, 2, 3, 4, 9], 'Blue': [5, 6, 7, 8, 10]}, False,
              [5, 9])
    landing_files(write_lines, kuban, None)
    write_map(write_lines, q, okinawa, OKINAWA_OBJECTS, {'Red': [1, 2, 3, 4], 'Blue': [5, 6, 7, 8]}, True, [12])
    landing_files(write_lines, okinawa, force_files(write_lines, okinawa, OKINAWA_OBJECTS))
