"""The mission manager's transfer script mm_orimis.ini (see make_data.py): which stock missions of
the older game, IL-2 Sturmovik up to v1.2, are copied into the game's own mission folders.

One record a line, two quoted fields: the source path relative to the older game's folder and the
destination path relative to the game's folder. Both folders end with "\" (the game folder as the
program keeps it, the older one as the manager finds it), so a relative path never begins with a
separator: the program joins root and path directly. A source that is a folder has all its files
copied into the destination folder, which is made level by level; a source that is a campaign
list (all.ini) is merged into the game's list of the same folder, so the game's own campaigns stay
listed and the older ones are added after them.

The older game's single missions and net missions go into folders of their own beside the game's
menus, so none of the game's missions is replaced; its campaigns keep their folder names, which
the campaign lists name.
"""

OLD = 'IL-2 Sturmovik'

# The older game's single-mission folders, one a map, by country of the player.
SINGLE_MAPS = ('Moscow', 'Stalingrad', 'Kursk', 'Crimea', 'Smolensk', 'Berlin')
SINGLE = (('RU', SINGLE_MAPS), ('DE', SINGLE_MAPS[:4]))

# The older game's campaigns, by country: folder names as its campaign lists give them.
CAMPAIGNS = (('RU', ('IL2Fighter', 'IL2Attack')), ('DE', ('IL2Fighter',)))


def records():
    out = []
    for country, maps in SINGLE:
        for m in maps:
            out.append(('Missions\\Single\\%s\\%s' % (country, m),
                        'Missions\\Single\\%s\\%s - %s' % (country, OLD, m)))
    for country, folders in CAMPAIGNS:
        for folder in folders:
            path = 'Missions\\Campaign\\%s\\%s' % (country, folder)
            out.append((path, path))
        lst = 'Missions\\Campaign\\%s\\all.ini' % country
        out.append((lst, lst))
    for kind in ('dogfight', 'coop'):
        out.append(('Missions\\Net\\' + kind, 'Missions\\Net\\%s\\%s' % (kind, OLD)))
    return out


def write(md):
    write_lines, q = md.write_lines, md.q
    lines = []
    for source, destination in records():
        for path in (source, destination):
            parts = path.split('\\')
            if path.startswith('\\') or '' in parts or '..' in parts or ':' in path or '/' in path:
                raise ValueError('a transfer path must be relative and plain: ' + path)
        lines.append(q(source) + ',' + q(destination))
    write_lines('mm_orimis.ini', lines)
