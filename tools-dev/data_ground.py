"""The ground objects editor's data (see make_data.py): the fourteen object catalogues, the two
country lists, the country-prefix table, the suggestion sets and the editor's help file.

Catalogue records are name, class, type code, side code and the two picture fields. The class is
what the game's mission lines carry: [Chiefs] column names for moving objects (Vehicles., Armor.,
Ships., Trains.), [NStationary] classes for static objects and [Buildings] names for the pylons.
Every class is one the game knows (the shared reference's game-classes lists and the reference
missions); tests/data checks it.

A suggestion set has three lines (periods up to 1941, 1942-1943, 1944 on) for each country of the
red list after its first line, then the same for the blue list. Each entry names the object of the
country and period for one slot kind: the country's own object, else one that serves either side,
else an ally's, else the earliest one of the side, else "Default".
"""

RED = ['[nn] No Country (Default)', '[ru] Soviet Union', '[us] United States', '[gb] Great Britain']
BLUE = ['[nn] No Country (Default)', '[de] Germany', '[fi] Finland', '[it] Italy', '[ro] Romania',
        '[hu] Hungary', '[sk] Slovakia', '[ja] Japan']

# Unit name prefixes of fd_Regiments.ini and their countries; the countries without ground
# objects of their own in this catalogue (France, Poland, the Netherlands) take their allies'.
PREFIXES = [('[Ru]', 'ru'), ('[US]', 'us'), ('[UN]', 'us'), ('[UM]', 'us'), ('[GB]', 'gb'),
            ('[RN]', 'gb'), ('[RA]', 'gb'), ('[RZ]', 'gb'), ('[De]', 'de'), ('[Fi]', 'fi'),
            ('[It]', 'it'), ('[Ro]', 'ro'), ('[Hu]', 'hu'), ('[Sk]', 'sk'), ('[Ja]', 'ja'),
            ('[IN]', 'ja'), ('[Fr]', 'gb'), ('[Pl]', 'gb'), ('[DU]', 'us')]

# Whose objects a country takes when it has none of its own, nearest first.
ALLIES = {'ru': ['us', 'gb'], 'us': ['gb', 'ru'], 'gb': ['us', 'ru'], 'de': ['it', 'ja'],
          'fi': ['de'], 'it': ['de'], 'ro': ['de'], 'hu': ['de'], 'sk': ['de'], 'ja': ['de']}
SIDE = {c: '1' for c in ('ru', 'us', 'gb')}
SIDE.update({c: '2' for c in ('de', 'fi', 'it', 'ro', 'hu', 'sk', 'ja')})

PERIOD_END = [1941, 1943, 1947]

# Slot kinds of each category, in slot order (one slot of each half).
KINDS = {
    0: ['vv', 'aa', 'ac', 'cc', 'ca'],
    1: ['tl', 'tm', 'th', 'ag', 'aa'],
    2: ['lv', 'sb', 'su', 'dd', 'ca', 'bb', 'cv'],
    3: ['tt', 'aa'],
    4: ['ff', 'ga', 'bb', 'gg', 'ss', 'tt', 'rr'],
    5: ['tl', 'tm', 'th', 'ag', 'aa', 'fa', 'ac', 'rl'],
    6: ['pp', 'lv', 'sb', 'su', 'dd', 'ca', 'bb', 'cv'],
    7: ['ww', 'vv', 'fa', 'aa', 'ac', 'ag', 'ba', 'ta'],
}

FILES = ['g_mcar', 'g_mtank', 'g_mship', 'g_mtrain', 'g_sairplane', 'g_sartillery', 'g_sship',
         'g_sobjects', 'g_ssiren', 'g_ssearch', 'g_slight', 'g_ssmoke', 'g_sfire', 'g_sbuilding']

# (name, class, type code, country or '' for either side, first year)
MOVING_VEHICLES = [
    ('GAZ-67 Jeep', 'Vehicles.GAZ67', 'vv', 'ru', 1943),
    ('GAZ-AA Truck', 'Vehicles.GAZ_AA', 'vv', 'ru', 1936),
    ('ZIS-5 Truck', 'Vehicles.ZIS5_PC', 'vv', 'ru', 1936),
    ('Willys MB Jeep', 'Vehicles.WillisMB_US', 'vv', 'us', 1941),
    ('Studebaker Truck', 'Vehicles.StudebeckerTruck', 'vv', 'us', 1942),
    ('Opel Kadett', 'Vehicles.OpelKadett', 'vv', 'de', 1936),
    ('Opel Blitz Truck', 'Vehicles.OpelBlitz6700A', 'vv', 'de', 1937),
    ('Kurogane Scout Car', 'Vehicles.Kurogane', 'vv', 'ja', 1936),
    ('Type 94 Truck', 'Vehicles.Truck_Type94', 'vv', 'ja', 1936),
    ('ZIS-5 with AA Guns', 'Armor.1-ZIS5_AA', 'aa', 'ru', 1941),
    ('Opel Blitz Maultier AA', 'Armor.1-OpelBlitzMaultierAA', 'aa', 'de', 1942),
    ('BA-10 Armoured Car', 'Armor.1-BA_10', 'ac', 'ru', 1938),
    ('BA-64 Armoured Car', 'Armor.1-BA_64', 'ac', 'ru', 1942),
    ('M8 Greyhound', 'Armor.1-M8_Greyhound', 'ac', 'us', 1943),
    ('SdKfz 251 Half-track', 'Armor.1-SdKfz251', 'ac', 'de', 1939),
    ('Panzergrenadier Company (1942)', 'Vehicles.PzGren_Kp_1942', 'ac', 'de', 1942),
    ('Soviet Truck Column', 'Vehicles.RussiaCarsColumnE', 'cc', 'ru', 1936),
    ('US Supply Company', 'Vehicles.US_Supply_Cpy', 'cc', 'us', 1942),
    ('German Supply Column', 'Vehicles.Nachschubkp', 'cc', 'de', 1936),
    ('German Truck Column', 'Vehicles.GrKolonne', 'cc', 'de', 1936),
    ('Panzergrenadier Battalion Staff (1942)', 'Vehicles.PzGren_Bt_Stab_1942', 'cc', 'de', 1942),
    ('GAZ-AA with Quad Maxim', 'Armor.1-MaximeGAZ', 'ca', 'ru', 1936),
    ('SdKfz 6 with Flak 37', 'Armor.1-SdKfz6Flak37', 'ca', 'de', 1939),
]

MOVING_ARMOR = [
    ('BT-7', 'BT7', 'tl', 'ru', 1936), ('T-60', 'T60', 'tl', 'ru', 1941),
    ('T-70M', 'T70M', 'tl', 'ru', 1942), ('M3A1 Stuart', 'M3A1Stuart', 'tl', 'us', 1941),
    ('M5A1 Stuart', 'M5A1Stuart', 'tl', 'us', 1943), ('Valentine II', 'ValentineII', 'tl', 'gb', 1940),
    ('Pz II F', 'PzIIF', 'tl', 'de', 1941), ('Pz 38(t)', 'LT_38', 'tl', 'de', 1939),
    ('Ha-Go', 'HaGo', 'tl', 'ja', 1936),
    ('T-34', 'T34', 'tm', 'ru', 1941), ('T-34-85', 'T34_85', 'tm', 'ru', 1944),
    ('M4A2 Sherman', 'M4A2_US', 'tm', 'us', 1942), ('Matilda II', 'MatildaMkII_UK', 'tm', 'gb', 1939),
    ('Pz III J', 'PzIIIJ', 'tm', 'de', 1941), ('Pz IV F2', 'PzIVF2', 'tm', 'de', 1942),
    ('Pz IV J', 'PzIVJ', 'tm', 'de', 1944), ('Chi-Ha', 'ChiHa', 'tm', 'ja', 1938),
    ('KV-1', 'KV1', 'th', 'ru', 1939), ('IS-2', 'IS2', 'th', 'ru', 1944),
    ('Tiger I', 'PzVIE', 'th', 'de', 1942), ('Panther', 'PzVA', 'th', 'de', 1943),
    ('Tiger II', 'PzVIB', 'th', 'de', 1944),
    ('SU-76M', 'SU76M', 'ag', 'ru', 1943), ('SU-85', 'SU85', 'ag', 'ru', 1943),
    ('ISU-152', 'ISU152', 'ag', 'ru', 1944), ('M3 75mm GMC', 'M3_75mm_GMC', 'ag', 'us', 1942),
    ('StuG III G', 'StuGIIIG', 'ag', 'de', 1942), ('Marder III', 'MarderIII', 'ag', 'de', 1942),
    ('Ho-Ro', 'HoRo', 'ag', 'ja', 1942),
    ('M16 AA Half-track (Lend-Lease)', 'M16', 'aa', 'ru', 1943), ('ZSU-37', 'ZSU37', 'aa', 'ru', 1945),
    ('M16 AA Half-track', 'M16_US', 'aa', 'us', 1942), ('Flak Half-track (Demag)', 'DemagFlak', 'aa', 'de', 1940),
    ('Wirbelwind', 'Wirbelwind', 'aa', 'de', 1944),
]

SHIPS_MOVING = [
    ('LCVP Landing Craft', 'LCVP', 'lv', 'us', 1942), ('DUKW Amphibian', 'DUKW_WAT', 'lv', 'us', 1943),
    ('Daihatsu Landing Craft', 'DaihatsuLC', 'lv', '', 1937), ('MFP Landing Barge', 'MFP', 'lv', 'de', 1941),
    ('MO-4 Patrol Boat', 'MO4', 'sb', 'ru', 1937), ('G-5 Torpedo Boat', 'G5', 'sb', 'ru', 1936),
    ('Motor Boat', 'MBoat', 'sb', 'de', 1939), ('Minesweeper', 'Tral', 'sb', 'de', 1939),
    ('MAS 501 Torpedo Boat', 'MAS501', 'sb', 'it', 1936),
    ('Shch Submarine', 'Shuka', 'su', 'ru', 1936), ('Type VIIC U-Boat', 'SubTypeVIIC_Srf', 'su', 'de', 1940),
    ('Gato Submarine', 'USSGatoSS212_Srf', 'su', 'us', 1941), ('Submarine', 'Submarine', 'su', '', 1936),
    ('Type 7 Destroyer', 'Destroyer_USSR_Type7', 'dd', 'ru', 1938), ('Tashkent Destroyer Leader', 'Tashkent', 'dd', 'ru', 1939),
    ('Fletcher Destroyer', 'USSFletcherDD445', 'dd', 'us', 1942), ('Kagero Destroyer', 'IJNKageroDD41', 'dd', 'ja', 1941),
    ('Akizuki Destroyer', 'IJNAkizukiDD42', 'dd', 'ja', 1942), ('Cargo Steamer', 'Tramp', 'dd', '', 1936),
    ('Tanker', 'Tanker', 'dd', '', 1936),
    ('Kirov Cruiser', 'Kirov', 'ca', 'ru', 1938), ('Indianapolis Cruiser', 'USSIndianapolisCA35', 'ca', 'us', 1936),
    ('Niobe Flak Ship', 'Niobe', 'ca', 'de', 1936),
    ('Marat Battleship', 'Marat', 'bb', 'ru', 1936), ('US Battleship', 'USSBBGeneric', 'bb', 'us', 1936),
    ('Tirpitz Battleship', 'Tirpitz', 'bb', 'de', 1941), ('Japanese Battleship', 'IJNBBGeneric', 'bb', 'ja', 1936),
    ('Lexington Carrier', 'USSLexingtonCV2', 'cv', 'us', 1936), ('Essex Carrier', 'USSEssexCV9', 'cv', 'us', 1943),
    ('Akagi Carrier', 'IJNAkagiCV', 'cv', 'ja', 1936), ('Shokaku Carrier', 'IJNShokakuCV', 'cv', 'ja', 1941),
]

TRAINS = [
    ('Soviet Armoured Train', 'Trains.USSR_ArmorTrainOB3', 'tt', 'ru', 1936),
    ('German Cargo Train', 'Trains.Germany_CargoTrain', 'tt', 'de', 1936),
    ('Soviet Train with AA Wagon', 'Trains.USSR_MBV2/AA', 'aa', 'ru', 1936),
    ('Soviet Equipment Train with AA', 'Trains.USSR_EquipmentATrain/AA', 'aa', 'ru', 1936),
    ('German Cargo Train with AA', 'Trains.Germany_CargoTrain/AA', 'aa', 'de', 1936),
]

# Parked aircraft: every aircraft of the flight editor's catalogue, named exactly as that
# catalogue writes it, so that matching finds a flight's aircraft here. An aircraft parks as the
# game's static twin of its class; a class without one (an ace's own aircraft, a docking part)
# as the twin of the nearest class of its family, a combination as its leading aircraft. Filled
# by parked_aircraft from the catalogue: (name, class, type code, country, first year).
AIRCRAFT = []

# The type of parked aircraft by class (ff fighter, ga ground attack, bb bomber, gg glider,
# ss seaplane, tt transport, rr reconnaissance); a class not listed takes the type of the first
# entry of FAMILY_TYPES that its class or family begins with, else fighter.
TYPES = {
    'A6M2': 'ff',
    'A6M2N': 'ss',
    'A6M2_21': 'ff',
    'A6M5': 'ff',
    'AR_196A3': 'ss',
    'A_20G': 'bb',
    'B5N2': 'bb',
    'BF_109E4': 'ff',
    'BF_109G2': 'ff',
    'BF_109G6': 'ff',
    'BF_110G2': 'ff',
    'C_47': 'tt',
    'D3A1': 'ga',
    'F4F4': 'ff',
    'F4U1A': 'ff',
    'F6F5': 'ff',
    'FW_189A2': 'rr',
    'FW_190A5': 'ff',
    'FW_190A8': 'ff',
    'G4M1_11': 'bb',
    'G_11': 'gg',
    'HE_111H2': 'bb',
    'HE_111H6': 'bb',
    'HE_111Z': 'tt',
    'HS_129B2': 'ga',
    'IL_2MLate': 'ga',
    'I_16TYPE24': 'ff',
    'JU_52_3MG4E': 'tt',
    'JU_87D5': 'ga',
    'JU_88A4': 'bb',
    'KI_46_RECCE': 'rr',
    'L2D': 'tt',
    'LAGG_3SERIES66': 'ff',
    'LA_5F': 'ff',
    'LA_5FN': 'ff',
    'LI_2': 'tt',
    'MBR_2AM34': 'ss',
    'ME_321': 'gg',
    'PBN1': 'ss',
    'PE_2SERIES110': 'bb',
    'P_39Q1': 'ff',
    'P_40E': 'ff',
    'R_5': 'rr',
    'SBD3': 'ga',
    'TB_3_4M_17': 'bb',
    'TB_3_4M_34R': 'bb',
    'YAK_1': 'ff',
    'YAK_9T': 'ff',
}
FAMILY_TYPES = [
    ('tt', ['C_47', 'LI_2', 'JU_52', 'L2D', 'ME_323', 'HE_111Z']),
    ('bb', ['B_17', 'B_24', 'B_25', 'B_29', 'BLENHEIM', 'CantZ1007', 'Do217', 'FW_200', 'G4M', 'HE_111',
            'IL_4', 'JU_88', 'KI_21', 'PE_2', 'PE_8', 'SB_2', 'SM79', 'TB_3', 'TU_2', 'B5N', 'B6N', 'TBF', 'TBM',
            'AR_234', 'MOSQUITO']),
    ('ga', ['IL_2', 'IL_10', 'HS_129', 'JU_87', 'SU_2', 'SBD', 'D3A', 'A_20', 'R_10', 'ME_210', 'Swordfish']),
    ('rr', ['FW_189', 'KI_46', 'R_5', 'FI_156', 'U_2VS']),
]
# Countries of the catalogue that the ground editor's lists do not hold park for either side.
PARK_COUNTRIES = {'ru', 'us', 'gb', 'de', 'fi', 'it', 'ro', 'hu', 'sk', 'ja'}


def parked_type(md, cls):
    p = md.PLANES[cls]
    if p.glider:
        return 'gg'
    if p.seaplane:
        return 'ss'
    if cls in TYPES:
        return TYPES[cls]
    for kind, families in FAMILY_TYPES:
        if any(cls.startswith(f) or p.family.startswith(f) for f in families):
            return kind
    return 'ff'


def twin_of(md, cls):
    p = md.PLANES[cls]
    if p.twin:
        return p.twin
    kin = [q for q in md.PLANES.values() if q.twin and q.family == p.family and not q.docking]
    kin = kin or [q for q in md.PLANES.values() if q.twin and not q.docking]

    def shared(q):
        n = 0
        while n < min(len(cls), len(q.cls)) and cls[n] == q.cls[n]:
            n += 1
        return n
    best = max(kin, key=shared)
    if shared(best) < 4:
        raise SystemExit('%s: no static twin of its kind' % cls)
    return best.twin


def parked_aircraft(md):
    def year(name):
        return int(name.rstrip(')').rsplit('(', 1)[1])
    rows = []
    leads = [(name, cls) for _, members in md.GROUPS for name, cls, *_ in members]
    leads += [(c[0], c[5][4] if '(Drone)' in c[0] else c[5][0]) for _, members in md.COMBO_GROUPS for c in members]
    for name, cls in leads:
        k = md.PLANES[cls].country
        rows.append((name, twin_of(md, cls), parked_type(md, cls), k if k in PARK_COUNTRIES else '', year(name)))
    AIRCRAFT[:] = rows


ARTILLERY = [
    ('BT-7', 'BT7', 'tl', 'ru', 1936), ('T-60', 'T60', 'tl', 'ru', 1941), ('T-70M', 'T70M', 'tl', 'ru', 1942),
    ('M3A1 Stuart', 'M3A1Stuart', 'tl', 'us', 1941), ('M5A1 Stuart', 'M5A1Stuart', 'tl', 'us', 1943),
    ('Pz II F', 'PzIIF', 'tl', 'de', 1941), ('Pz 38(t)', 'LT_38', 'tl', 'de', 1939), ('Ha-Go', 'HaGo', 'tl', 'ja', 1936),
    ('T-34', 'T34', 'tm', 'ru', 1941), ('T-34-85', 'T34_85', 'tm', 'ru', 1944), ('M4A2 Sherman', 'M4A2_US', 'tm', 'us', 1942),
    ('Matilda II', 'MatildaMkII_UK', 'tm', 'gb', 1939), ('Pz III J', 'PzIIIJ', 'tm', 'de', 1941),
    ('Pz IV F2', 'PzIVF2', 'tm', 'de', 1942), ('Chi-Ha', 'ChiHa', 'tm', 'ja', 1938),
    ('KV-1', 'KV1', 'th', 'ru', 1939), ('IS-2', 'IS2', 'th', 'ru', 1944), ('Tiger I', 'PzVIE', 'th', 'de', 1942),
    ('Panther', 'PzVA', 'th', 'de', 1943),
    ('SU-76M', 'SU76M', 'ag', 'ru', 1943), ('SU-85', 'SU85', 'ag', 'ru', 1943), ('StuG III G', 'StuGIIIG', 'ag', 'de', 1942),
    ('Marder III', 'MarderIII', 'ag', 'de', 1942), ('M3 75mm GMC', 'M3_75mm_GMC', 'ag', 'us', 1942),
    ('Ho-Ro', 'HoRo', 'ag', 'ja', 1942),
    ('37mm AA Gun 61-K', 'Zenit61K', 'aa', 'ru', 1939), ('25mm AA Gun 1940', 'Zenit25mm_1940', 'aa', 'ru', 1940),
    ('85mm AA Gun 1939', 'Zenit85mm_1939', 'aa', 'ru', 1939), ('Bofors 40mm (US)', 'Bofors_40mm_US', 'aa', 'us', 1941),
    ('Bofors 40mm (UK)', 'Bofors_40mm_UK', 'aa', 'gb', 1938), ('Flak 18 88mm', 'Flak18_88mm', 'aa', 'de', 1936),
    ('Flak 38 20mm', 'Flak38_20mm', 'aa', 'de', 1939), ('Flak 18 37mm', 'Flak18_37mm', 'aa', 'de', 1936),
    ('Type 98 20mm AA', 'Type98_20mm_JA', 'aa', 'ja', 1938), ('Twin 25mm AA', 'Twin25mm_JA', 'aa', 'ja', 1936),
    ('ZIS-3 76mm Gun', 'ZIS3', 'fa', 'ru', 1941), ('ML-20 152mm Howitzer', 'ML20', 'fa', 'ru', 1937),
    ('M-30 122mm Howitzer', 'M30_122mm', 'fa', 'ru', 1938), ('M2A1 105mm Howitzer', 'M2A1_105mm', 'fa', 'us', 1941),
    ('150mm Howitzer', 'Howitzer_150mm', 'fa', 'de', 1936), ('PaK 38 50mm', 'PaK38', 'fa', 'de', 1940),
    ('PaK 40 75mm', 'PaK40', 'fa', 'de', 1942), ('Type 91 105mm Howitzer', 'Type91_105mm', 'fa', 'ja', 1936),
    ('Type 38 75mm Gun', 'Type38_75mm', 'fa', 'ja', 1936),
    ('BA-10 Armoured Car', 'BA_10', 'ac', 'ru', 1938), ('BA-64 Armoured Car', 'BA_64', 'ac', 'ru', 1942),
    ('M8 Greyhound', 'M8_Greyhound', 'ac', 'us', 1943), ('SdKfz 251 Half-track', 'SdKfz251', 'ac', 'de', 1939),
    ('Katyusha BM-13', 'Katyusha', 'rl', 'ru', 1941), ('Katyusha on Studebaker', 'StudebeckerRocket', 'rl', 'ru', 1943),
    ('Opel Blitz Maultier Rockets', 'OpelBlitzMaultierRocket', 'rl', 'de', 1942),
]

SHIPS_STATIC = [
    ('Pilot in the Water (US)', 'PilotWater_US', 'pp', 'us', 1936),
    ('Pilot Boat (US)', 'PilotBoatWater_US', 'pp', 'us', 1936),
    ('Pilot in the Water (Japan)', 'PilotWater_JA', 'pp', 'ja', 1936),
] + [r for r in SHIPS_MOVING] + [
    ('MFP-2 Landing Barge', 'MFP2', 'lv', 'de', 1942),
    ('Type 7U Destroyer (1944)', 'Destroyer_USSR_Type7_44', 'dd', 'ru', 1944),
    ('Wickes Destroyer Ward', 'USSWardDD139', 'dd', 'us', 1936),
    ('Aurora Cruiser', 'Aurora', 'ca', 'ru', 1936),
    ('Ilmarinen Coastal Defence Ship', 'Illmarinen', 'ca', 'fi', 1936),
    ('King George V Battleship', 'HMSKingGeorgeVBB', 'bb', 'gb', 1940),
    ('Casablanca Escort Carrier', 'USSCasablancaCVE55', 'cv', 'us', 1943),
    ('Illustrious Carrier', 'HMSIllustriousCV', 'cv', 'gb', 1940),
    ('Steel Runway', 'RwySteel', 'cv', '', 1936),
]

STATIC_VEHICLES = [('Train Wagon %d' % n, 'Wagon%d' % n, 'ww', '', 1936) for n in range(1, 14)] + [
    ('GAZ-67 Jeep', 'GAZ67', 'vv', 'ru', 1943), ('GAZ-AA Truck', 'GAZ_AA', 'vv', 'ru', 1936),
    ('ZIS-5 Truck', 'ZIS5_PC', 'vv', 'ru', 1936), ('ZIS-6 Fuel Truck', 'ZIS6_fuel', 'vv', 'ru', 1936),
    ('Willys MB Jeep', 'WillisMB_US', 'vv', 'us', 1941), ('Studebaker Truck', 'StudebeckerTruck', 'vv', 'us', 1942),
    ('Opel Kadett', 'OpelKadett', 'vv', 'de', 1936), ('Opel Blitz Truck', 'OpelBlitz6700A', 'vv', 'de', 1937),
    ('Opel Blitz Fuel Truck', 'OpelBlitz6700A_fuel', 'vv', 'de', 1937), ('Kettenkrad', 'Kettenkrad', 'vv', 'de', 1941),
    ('Kurogane Scout Car', 'Kurogane', 'vv', 'ja', 1936), ('Type 94 Truck', 'Truck_Type94', 'vv', 'ja', 1936),
    ('ZIS-3 76mm Gun', 'ZIS3', 'fa', 'ru', 1941), ('ML-20 152mm Howitzer', 'ML20', 'fa', 'ru', 1937),
    ('M2A1 105mm Howitzer', 'M2A1_105mm', 'fa', 'us', 1941), ('PaK 40 75mm', 'PaK40', 'fa', 'de', 1942),
    ('150mm Howitzer', 'Howitzer_150mm', 'fa', 'de', 1936), ('Type 91 105mm Howitzer', 'Type91_105mm', 'fa', 'ja', 1936),
    ('37mm AA Gun 61-K', 'Zenit61K', 'aa', 'ru', 1939), ('25mm AA Gun 1940', 'Zenit25mm_1940', 'aa', 'ru', 1940),
    ('DShK AA Machine Gun', 'DShK', 'aa', 'ru', 1938), ('Bofors 40mm (US)', 'Bofors_40mm_US', 'aa', 'us', 1941),
    ('Flak 18 88mm', 'Flak18_88mm', 'aa', 'de', 1936), ('Flak 38 20mm', 'Flak38_20mm', 'aa', 'de', 1939),
    ('Type 98 20mm AA', 'Type98_20mm_JA', 'aa', 'ja', 1938), ('Triple 25mm AA', 'Trip25mm_JA', 'aa', 'ja', 1936),
    ('BA-10 Armoured Car', 'BA_10', 'ac', 'ru', 1938), ('BA-64 Armoured Car', 'BA_64', 'ac', 'ru', 1942),
    ('M3 Half-track', 'M3_Halftrack', 'ac', 'us', 1941), ('M8 Greyhound', 'M8_Greyhound', 'ac', 'us', 1943),
    ('SdKfz 251 Half-track', 'SdKfz251', 'ac', 'de', 1939),
    ('SU-76M', 'SU76M', 'ag', 'ru', 1943), ('M3 75mm GMC', 'M3_75mm_GMC', 'ag', 'us', 1942),
    ('StuG III G', 'StuGIIIG', 'ag', 'de', 1942), ('Marder III', 'MarderIII', 'ag', 'de', 1942),
    ('Ho-Ro', 'HoRo', 'ag', 'ja', 1942),
    ('T-60', 'T60', 'ta', 'ru', 1941), ('T-34', 'T34', 'ta', 'ru', 1941), ('KV-1', 'KV1', 'ta', 'ru', 1939),
    ('M4A2 Sherman', 'M4A2_US', 'ta', 'us', 1942), ('Pz III J', 'PzIIIJ', 'ta', 'de', 1941),
    ('Pz IV F2', 'PzIVF2', 'ta', 'de', 1942), ('Tiger I', 'PzVIE', 'ta', 'de', 1942),
    ('Ha-Go', 'HaGo', 'ta', 'ja', 1936), ('Chi-Ha', 'ChiHa', 'ta', 'ja', 1938),
]
BALLOONS = [('Barrage Balloon %d m' % h, 'BarrageBalloon_%dm' % h, 'ba', '', 1936) for h in (600, 1200, 1800, 2400)] + \
           [('Observation Balloon %d m' % h, 'ObservBalloon_%dm' % h, 'ba', '', 1936) for h in (30, 60, 90)]

# Effects: the texts are this program's names for them.
SMOKES = [('Smoke %d' % n if n != 7 else 'Smoke 7 - Thin Short White', 'Smoke%d' % n) for n in range(4, 16)]
FIRES = [('Fire 1 - Large', 'Smoke1'), ('Fire 2 - Medium', 'Smoke2'), ('Fire 3 - Small', 'Smoke3')]


def side_of(country):
    return SIDE[country] if country else '0'


def records():
    """The fourteen catalogues: lists of (name, class, type code, side code, country, year)."""
    def moving(rows, prefix=''):
        return [(n, prefix + c, t, side_of(k), k, y) for n, c, t, k, y in rows]

    def stationary(rows, prefix):
        return [(n, prefix + c, t, side_of(k), k, y) for n, c, t, k, y in rows]

    planes = stationary(AIRCRAFT, 'vehicles.planes.Plane$')
    return [
        moving(MOVING_VEHICLES),
        moving(MOVING_ARMOR, 'Armor.1-'),
        moving(SHIPS_MOVING, 'Ships.'),
        moving(TRAINS),
        planes,
        stationary(ARTILLERY, 'vehicles.artillery.Artillery$'),
        stationary(SHIPS_STATIC, 'ships.Ship$'),
        stationary(STATIC_VEHICLES, 'vehicles.stationary.Stationary$') +
        stationary(BALLOONS, 'vehicles.aeronautics.Aeronautics$'),
        [('Air Raid Siren', 'vehicles.stationary.Siren$SirenCity', 'ss', '0', '', 1936)],
        [('Search Light', 'vehicles.lights.Searchlight$SL_ManualBlue', 'sl', '0', '', 1936)],
        [('Light 4 - Bright White', 'vehicles.stationary.Campfire$CampfireAirfield', 'll', '0', '', 1936)],
        [(n, 'vehicles.stationary.Smoke$' + c, 'sm', '0', '', 1936) for n, c in SMOKES],
        [(n, 'vehicles.stationary.Smoke$' + c, 'ff', '0', '', 1936) for n, c in FIRES],
        [('Pole (Pylon Marker)', 'House$FurniturePole', 'op', '0', '', 1936)],
    ]


def choose(catalogue, kind, country, period):
    """The set entry for one slot kind of a country in a period (see the module's text)."""
    side = SIDE[country]
    fits = [r for r in catalogue if r[2] == kind and r[3] in ('0', side)]
    in_time = [r for r in fits if r[5] <= PERIOD_END[period]]
    tiers = [[r for r in in_time if r[4] == country], [r for r in in_time if r[3] == '0']]
    tiers += [[r for r in in_time if r[4] == ally] for ally in ALLIES[country]]
    tiers.append(in_time)
    for tier in tiers:
        if tier:
            return max(tier, key=lambda r: r[5])[0]   # the newest of the period; the first on a tie
    if fits:
        return min(fits, key=lambda r: r[5])[0]
    return 'Default'


def set_lines(catalogue, kinds):
    lines = []
    for countries in (RED[1:], BLUE[1:]):
        for entry in countries:
            code = entry[1:3]
            for period in range(3):
                lines.append(','.join(choose(catalogue, k, code, period) for k in kinds))
    return lines


HELP = {
    0: """
GROUND OBJECTS EDITOR

The maps' own ground objects (vehicles, tanks, ships, trains, parked aircraft, guns, static
vehicles and the lights, smokes and fires) go into every mission you create. This editor lets you
keep them, remove them or replace them, kind by kind and side by side.

Use Default Mission Settings: every object stays as the map has it. This is the setting until you
change it, and the tabs cannot be used.

Define Custom Parameters Above: the tabs open. Each list stands for one kind of object of one
side: Default keeps those objects, Remove takes them out of the mission, and any other entry puts
that object in their place.

OK keeps your choices and closes the editor. Cancel closes it and brings back the choices you
last kept with OK. Default All puts every list of every tab back to Default.

Your choices are kept while the program runs, in the set-up files you save, and in the last state
when that option is on.
""",
    1: """
MOVING VEHICLES

The columns of cars and trucks that drive along the map's roads: single vehicles, vehicles with
anti-aircraft guns, armoured cars and whole convoys. The upper list of each row is the red side's,
the lower one the blue side's.
""",
    2: """
MOVING ARMOR

The tank columns of the map: light, medium and heavy tanks, self-propelled guns and anti-aircraft
tanks. The upper list of each row is the red side's, the lower one the blue side's.
""",
    3: """
MOVING SHIPS

The ships that sail on the map: landing craft, small boats, submarines, destroyers and other
medium ships, cruisers, battleships and carriers. A carrier that a flight takes off from or lands
on stays where the map has it; choose another carrier here only when no flight uses it.
""",
    4: """
MOVING TRAINS

The trains of the map's railways, with and without anti-aircraft wagons.
""",
    5: """
STATIC AIRCRAFT

The parked aircraft of the airfields, by type: fighters, ground-attack aircraft, bombers,
gliders, seaplanes, transports and reconnaissance aircraft.

The countries and the year on this tab decide which aircraft the suggestions choose for each
side. The year follows the briefing date; Change Yr. sets both.
""",
    6: """
STATIC ARTILLERY AND ARMOR

Guns and armour that stand still and fight: tanks, self-propelled guns, anti-aircraft batteries,
field guns, armoured cars and rocket launchers.
""",
    7: """
STATIC SHIPS

Ships at anchor and in harbour, pilots in the water and the runways that stand in the sea.
""",
    8: """
STATIC VEHICLES

Objects that stand on the ground without fighting: railway wagons, trucks and cars, guns,
anti-aircraft guns, armoured cars, self-propelled guns, balloons and tanks.
""",
    9: """
OTHER OBJECTS

Air raid sirens and search lights for each side, and the lights, smokes, fires and air racing
pylons that serve both sides: each of these has one list for all teams.
""",
}


def write(md):
    parked_aircraft(md)
    write_all(md.write_lines, md.q, md.blocks)


def write_all(write_lines, q, blocks):
    catalogues = records()
    for number, (name, rows) in enumerate(zip(FILES, catalogues)):
        names = [r[0] for r in rows]
        classes = [r[1] for r in rows]
        if len(set(names)) != len(names) or (number != 4 and len(set(classes)) != len(classes)):
            raise ValueError('a name or class is listed twice in ' + name)
        write_lines('database/%s.ini' % name,
                    [','.join([q(r[0]), q(r[1]), q(r[2]), q(r[3]), q(''), q('')]) for r in rows])
    write_lines('database/g_cred.ini', RED)
    write_lines('database/g_cblue.ini', BLUE)
    entry = {e[1:3]: e for e in RED + BLUE}
    write_lines('database/g_csub.ini', ['%s,%s' % (q(p), q(entry[c])) for p, c in PREFIXES])
    write_lines('database/g_cset.ini', set_lines(catalogues[4], KINDS[4]))
    for tab in (0, 1, 2, 3, 5, 6, 7):
        write_lines('database/g_cset(%d).ini' % tab, set_lines(catalogues[tab], KINDS[tab]))
    write_lines('missionDefaults/GEHelp.ini', blocks(sorted(HELP.items())))
