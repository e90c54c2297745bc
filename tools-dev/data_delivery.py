"""The files that a delivery copies into the game besides the created missions: the reset
missions of the play and create menus, the message missions of the 'USSR' and coop '1' lists,
the menu background, and the list of data files that the QMT update copies.

Called from make_data.py: write(md).

Every mission here is a small, complete mission of the game on the Kuban map: one flight of
Yak-1 of the 9th IAP flying a short patrol over the Krymskaya field, so that choosing one of
these entries in the game loads a valid mission instead of an empty menu.
"""

# The patrol route: the Krymskaya field, the front and back (coordinates of the Kuban map).
_ROUTE = [
    'NORMFLY 110786.20 105034.00 1000.0 300.0',
    'NORMFLY 112000.00 112000.00 1000.0 300.0',
    'NORMFLY 116000.00 128000.00 1000.0 300.0',
    'NORMFLY 112000.00 112000.00 1000.0 300.0',
    'LANDING 109977.00 100390.00 0 0',
]

_WING = '9IAP00'


def _mission(player):
    """A mission file's lines: the header, the one wing and its route. With player the wing is
    the player's (single play); without it nobody is named (coop, where players choose)."""
    lines = ['[MAIN]', '  MAP Kuban/load.ini', '  TIME 12.0', '  CloudType 0', '  CloudHeight 1500.0']
    if player:
        lines.append('  player ' + _WING)
    lines += ['  army 1', '  playerNum 0',
              '[Wing]', '  ' + _WING,
              '[' + _WING + ']', '  Planes 2', '  Skill 1', '  Class air.YAK_1', '  Fuel 100', '  weapons default',
              '[' + _WING + '_Way]']
    lines += ['  ' + point for point in _ROUTE]
    return lines


def _briefing(name, short, description):
    """A briefing file: the menu name, the summary and the briefing, each on its one line with
    "\\n" where a line break belongs."""
    for text in (name, short, description):
        if '\n' in text or any(ord(c) > 126 for c in text):
            raise ValueError('a briefing value must be one line of plain text: ' + text)
    return ['Name ' + name, 'Short ' + short, 'Description ' + description]


_CREATE_HOW = ('Missions of this menu are made by AldevroneFB, outside the game: choose the map, the '
               'mission type, the flights and the ground objects there, then press "Create Mission Now". '
               'The new mission then waits in the menu (Play Aldevrone Mission).')

# Reset missions: the entry that stays in each play and create menu beside the created mission.
_RESETS = [
    ('single/Z_VXMGSingleReset', True,
     ('~ AldevroneFB: practice patrol',
      'A quiet patrol over Krymskaya, kept here until a mission is created.',
      'This entry stays in the menu beside the mission created last.\\n\\n' + _CREATE_HOW)),
    ('single/Z_VXMGCreateReset', True,
     ('~ AldevroneFB: how to create a mission',
      'Start AldevroneFB and press "Create Mission Now".',
      _CREATE_HOW + '\\n\\nThe saved copies of earlier missions are in the menu (Saved Aldevrone Missions).')),
    ('coop/Z_VXMGCoopReset', False,
     ('~ AldevroneFB: practice patrol',
      'A quiet patrol over Krymskaya, kept here until a mission is created.',
      'This entry stays in the menu beside the mission created last.\\n\\n' + _CREATE_HOW)),
    ('coop/Z_VXMGCreateReset', False,
     ('~ AldevroneFB: how to create a mission',
      'Start AldevroneFB and press "Create Mission Now".',
      _CREATE_HOW)),
]

# Message missions: their names are the messages, shown one under the other in the list.
_MESSAGES = [
    ('message/0_VXMessage1', True,
     ('AldevroneFB: your missions are not here',
      'Single play: choose the country None, then (Play Aldevrone Mission).',
      'AldevroneFB puts the mission it created last into the menu (Play Aldevrone Mission) of the '
      'country None, and a copy into (Saved Aldevrone Missions).')),
    ('message/0_VXMessage2', True,
     ('AldevroneFB: choose the country None',
      'Then (Play Aldevrone Mission), (Create Aldevrone Mission) or (Saved Aldevrone Missions).',
      'The country None holds the three menus of AldevroneFB.')),
    ('message/0_VXMessage3', True,
     ('AldevroneFB: to remove these messages',
      "Tools menu of AldevroneFB: Add/Remove Aldevrone 'USSR' Messages.",
      "The same command brings them back.")),
    ('coopmessage/0_1VXCoopMessage', False,
     ('AldevroneFB: your coop missions are in (Play Aldevrone Mission)',
      'Choose the mission type (Play Aldevrone Mission) when you create the server.',
      'AldevroneFB puts the mission it created last into (Play Aldevrone Mission), and a copy into '
      '(Saved Aldevrone Missions).')),
    ('coopmessage/0_2VXCoopMessage', False,
     ('AldevroneFB: to remove these messages',
      "Tools menu of AldevroneFB: Add/Remove Aldevrone 'USSR' Messages.",
      'The same command brings them back.')),
]

_BACKGROUND_MAT = [
    '[ClassInfo]',
    '  ClassName TMaterial',
    '[General]',
    '  tfDoubleSide 0',
    '  tfShouldSort 0',
    '  tfDropShadow 0',
    '[LightParams]',
    '  Ambient 1.0',
    '  Diffuse 0.0',
    '  Specular 0.0',
    '  SpecularPow 0.0',
    '  Shine 0.0',
    '[Layer0]',
    '  TextureName background.tga',
    '  tfWrapX 0',
    '  tfWrapY 0',
    '  tfMinLinear 1',
    '  tfMagLinear 1',
    '  ColorScale 1.0',
]


def _background_tga(width=128, height=128):
    """An uncompressed 24-bit picture: a dark slate gradient, lighter towards the top."""
    header = bytes([0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    width & 0xFF, width >> 8, height & 0xFF, height >> 8, 24, 0])
    pixels = bytearray()
    for y in range(height):          # bottom row first
        shade = 24 + (y * 40) // height
        for x in range(width):
            edge = abs(x - width // 2) * 8 // width
            pixels += bytes([shade + 20 - edge, shade + 8 - edge, shade - edge])   # blue, green, red
    return header + bytes(pixels)


# Data files that QMT reads too: the aircraft and weapon catalogues.
QMT_FILES = ['fd_Aircraft.ini', 'fd_Weapons.ini', 'fd_SpecialWeapons.ini']


def write(md):
    write_lines = md.write_lines
    for base, player, texts in _RESETS + _MESSAGES:
        write_lines('staging/' + base + '.mis', _mission(player))
        write_lines('staging/' + base + '.properties', _briefing(*texts))
    write_lines('staging/background/background.mat', _BACKGROUND_MAT)
    md.write_bytes('staging/background/background.tga', _background_tga())
    write_lines('QMT_ini_files.ini', QMT_FILES)
