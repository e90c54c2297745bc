"""The mission briefer's data (see make_data.py): its language list, the mission types and the
word tables of each language, its sample arena script and its help texts.

Word tables are addressed by line number; the briefer takes from them the labels, weekday and
month names, weather, side and position names of the mission information it inserts. Entries of
a language's own files are written as escaped text, as the game's briefings hold them.
"""

LANGUAGES = [
    ('en', 'English'),
    ('de', 'Deutsch'),
    ('fr', 'Fran\u00e7ais'),
    ('pl', 'Polski'),
    ('ru', 'Russian'),
]

# One row a table index: the base word, then German, French, Polish and Russian.
WORDS = [
    ('Aircraft', 'Flugzeug', 'Avion', 'Samolot', 'Самолёт'),
    ('Date', 'Datum', 'Date', 'Data', 'Дата'),
    ('Sunday', 'Sonntag', 'Dimanche', 'Niedziela', 'Воскресенье'),
    ('Monday', 'Montag', 'Lundi', 'Poniedziałek', 'Понедельник'),
    ('Tuesday', 'Dienstag', 'Mardi', 'Wtorek', 'Вторник'),
    ('Wednesday', 'Mittwoch', 'Mercredi', 'Środa', 'Среда'),
    ('Thursday', 'Donnerstag', 'Jeudi', 'Czwartek', 'Четверг'),
    ('Friday', 'Freitag', 'Vendredi', 'Piątek', 'Пятница'),
    ('Saturday', 'Samstag', 'Samedi', 'Sobota', 'Суббота'),
    ('January', 'Januar', 'janvier', 'stycznia', 'января'),
    ('February', 'Februar', 'février', 'lutego', 'февраля'),
    ('March', 'März', 'mars', 'marca', 'марта'),
    ('April', 'April', 'avril', 'kwietnia', 'апреля'),
    ('May', 'Mai', 'mai', 'maja', 'мая'),
    ('June', 'Juni', 'juin', 'czerwca', 'июня'),
    ('July', 'Juli', 'juillet', 'lipca', 'июля'),
    ('August', 'August', 'août', 'sierpnia', 'августа'),
    ('September', 'September', 'septembre', 'września', 'сентября'),
    ('October', 'Oktober', 'octobre', 'października', 'октября'),
    ('November', 'November', 'novembre', 'listopada', 'ноября'),
    ('December', 'Dezember', 'décembre', 'grudnia', 'декабря'),
    ('Mission Type', 'Einsatzart', 'Type de mission', 'Rodzaj misji', 'Тип задания'),
    ('Author', 'Verfasser', 'Auteur', 'Autor', 'Автор'),
    ('Blue/Axis Army', 'Blaue Seite/Achse', 'Camp bleu/Axe', 'Strona niebieska/Oś', 'Синие/Ось'),
    ('Red/Allied Army', 'Rote Seite/Alliierte', 'Camp rouge/Alliés', 'Strona czerwona/Alianci',
     'Красные/Союзники'),
    ('Title', 'Titel', 'Titre', 'Tytuł', 'Название'),
    ('Time', 'Uhrzeit', 'Heure', 'Godzina', 'Время'),
    ('Weather', 'Wetter', 'Météo', 'Pogoda', 'Погода'),
    ('Cloud Height', 'Wolkenhöhe', 'Plafond nuageux', 'Wysokość chmur', 'Высота облаков'),
    ('Map', 'Karte', 'Carte', 'Mapa', 'Карта'),
    ('Winter', 'Winter', 'Hiver', 'Zima', 'Зима'),
    ('Summer', 'Sommer', 'Été', 'Lato', 'Лето'),
    ('Autumn', 'Herbst', 'Automne', 'Jesień', 'Осень'),
    ('Aircraft Type', 'Flugzeugtyp', "Type d'avion", 'Typ samolotu', 'Тип самолёта'),
    ('Load', 'Bewaffnung', 'Armement', 'Uzbrojenie', 'Вооружение'),
    ('Unit', 'Einheit', 'Unité', 'Jednostka', 'Часть'),
    ('DESCRIPTION', 'BESCHREIBUNG', 'DESCRIPTION', 'OPIS', 'ОПИСАНИЕ'),
    ('OBJECTIVES', 'ZIELE', 'OBJECTIFS', 'CELE', 'ЦЕЛИ'),
    ('ENEMY ACTIVITY', 'FEINDLICHE AKTIVITÄT', 'ACTIVITÉ ENNEMIE', 'DZIAŁANIA NIEPRZYJACIELA',
     'ДЕЙСТВИЯ ПРОТИВНИКА'),
    ('NOTES', 'HINWEISE', 'REMARQUES', 'UWAGI', 'ПРИМЕЧАНИЯ'),
    ('Briefing written by', 'Einsatzbesprechung von', 'Briefing rédigé par', 'Odprawę przygotował',
     'Брифинг составил'),
    ('Clear', 'Klar', 'Dégagé', 'Bezchmurnie', 'Ясно'),
    ('Good', 'Gut', 'Beau', 'Dobra', 'Хорошая'),
    ('Hazy', 'Dunstig', 'Brumeux', 'Mgliście', 'Дымка'),
    ('Poor', 'Schlecht', 'Médiocre', 'Słaba', 'Плохая'),
    ('Blind', 'Blindflug', 'Sans visibilité', 'Brak widoczności', 'Нулевая видимость'),
    ('Rain/Snow', 'Regen/Schnee', 'Pluie/Neige', 'Deszcz/Śnieg', 'Дождь/Снег'),
    ('Thunder', 'Gewitter', 'Orage', 'Burza', 'Гроза'),
    ('Flight Leader', 'Schwarmführer', 'Chef de patrouille', 'Dowódca klucza', 'Ведущий звена'),
    ('Wingman', 'Rottenflieger', 'Ailier', 'Skrzydłowy', 'Ведомый'),
    ('Element Leader', 'Rottenführer', "Chef d'élément", 'Dowódca pary', 'Ведущий пары'),
    ('Element Wingman', 'Zweiter Rottenflieger', "Ailier d'élément", 'Skrzydłowy pary', 'Ведомый пары'),
    ('in a flight of', 'im Schwarm mit', 'dans une patrouille de', 'w kluczu liczącym', 'в звене из'),
    (' aircraft', ' Flugzeugen', ' avions', ' samoloty', ' самолётов'),
    (', Sq. ', ', Staffel ', ', Escadrille ', ', Eskadra ', ', эскадрилья '),
    (', Flt. ', ', Schwarm ', ', Patrouille ', ', Klucz ', ', звено '),
]

# The first entry stands for no type: the summary leaves the type out while it is chosen.
MISSION_TYPES = [
    ('(No Mission Type)', '(Keine Einsatzart)', '(Aucun type de mission)', '(Brak rodzaju misji)',
     '(Без типа задания)'),
    ('Free Flight', 'Freier Flug', 'Vol libre', 'Lot swobodny', 'Свободный полёт'),
    ('Patrol', 'Patrouille', 'Patrouille', 'Patrol', 'Патрулирование'),
    ('Intercept', 'Abfangeinsatz', 'Interception', 'Przechwytywanie', 'Перехват'),
    ('Escort', 'Begleitschutz', 'Escorte', 'Eskorta', 'Сопровождение'),
    ('Ground Attack', 'Bodenangriff', 'Attaque au sol', 'Atak na cele naziemne', 'Штурмовка'),
    ('Naval Attack', 'Angriff auf Schiffe', 'Attaque navale', 'Atak na okręty', 'Удар по кораблям'),
    ('Bombing Raid', 'Bombenangriff', 'Bombardement', 'Bombardowanie', 'Бомбардировка'),
    ('Reconnaissance', 'Aufklärung', 'Reconnaissance', 'Rozpoznanie', 'Разведка'),
    ('Scramble', 'Alarmstart', 'Décollage sur alerte', 'Start alarmowy', 'Вылет по тревоге'),
    ('Training', 'Übung', 'Entraînement', 'Szkolenie', 'Учебный полёт'),
    ('Dogfight Arena', 'Dogfight-Arena', 'Arène de combat', 'Arena walk powietrznych', 'Арена воздушного боя'),
    ('Cooperative', 'Kooperativ', 'Coopérative', 'Kooperacja', 'Кооператив'),
]

# The arena script's sample: comment lines only, for the user to fill in.
FBD_SAMPLE = [
    '// Sample arena script',
    '// Lines between the FBDaemon tags are read by the arena server tool, not by the game.',
    '// Write one setting a line below and check its syntax in the tool\'s own manual.',
    '// The briefing keeps these lines for every team.',
]

HELP = {
    0: """
MISSION BRIEFER

The briefer writes the briefing of any mission of the game, in several languages.

1. 'Open Brief' asks for a mission file (.mis) and reads its briefing for the language chosen.
2. Write the name of the mission in the game's menu, the summary shown before the briefing and
   the briefing text. Letters beyond plain text (accents, Cyrillic ...) can be typed directly.
3. 'Save Brief' writes the briefing file beside the mission file.

The tools insert lines, the mission information (side, date, time, weather, clouds, map, the
player's aircraft, load, unit and position, read from the mission file) and a summary, at the
caret of the box you last clicked. 'Clear Text' empties that box, 'Clear All Text' every box.
A right click in a box offers Copy, Cut, Paste and Select All.
""",
    1: """
MISSION FILE

The mission whose briefing you edit. 'Open Brief' fills it; the briefing file lies beside it
with the same name and the extension .properties.
""",
    2: """
MISSION NAME

The name under which the game's mission menu lists the mission.
""",
    3: """
SUMMARY

A few lines the player reads before the briefing. 'Insert Summary' writes the title, the
player's aircraft, the date, the mission type and the author into it.
""",
    4: """
BRIEFING TEXT

The briefing that both teams read. 'Ins. Mission Info' writes a header with the facts of the
mission at the caret; add the description and objectives below its headings.
""",
    5: """
MULTIPLAYER BRIEFING

Tick the box to give a multiplayer mission separate texts: one shown while no team is chosen,
one for the red/allied team and one for the blue/axis team. The briefing for both teams is shown
to everybody. Unticked, only the briefing for both teams is saved.
""",
    6: """
FBDAEMON CODE

Dogfight arenas run by the arena server tool FBDaemon can carry a script in the briefing. The
game shows nobody this text. 'Sample' puts a sample in the box, 'Expand Window' gives it more
room and 'Shrink' takes it back.
""",
    7: """
BRIEFING LANGUAGE

The language decides which briefing file is read and written (French and German have files of
their own, the other languages use the default file), the mission types offered, and the words
of the inserted mission information and summary. Changing the language keeps the texts you
wrote: 'Save Brief' then writes them for the new language.
""",
    8: """
MISSION INFORMATION

The title, mission type, author and date go into the inserted information and summary. The
author's name is kept for the next time you open the briefer.
""",
}


def escaped(text):
    """Escaped text: every character of code 161 or more as \\u and four upper-case hex digits."""
    return ''.join(c if ord(c) < 161 else '\\u%04X' % ord(c) for c in text)


def write(md):
    write_lines, blocks = md.write_lines, md.blocks
    write_lines('mb_language.ini', ['[%s] %s' % (code, name) for code, name in LANGUAGES])
    write_lines('mb_translate.ini', [row[0] for row in WORDS])
    write_lines('mb_mistype.ini', [row[0] for row in MISSION_TYPES])
    for column, (code, _) in enumerate(LANGUAGES[1:], start=1):
        write_lines('mb_translate_%s.ini' % code, [escaped(row[column]) for row in WORDS])
        write_lines('mb_mistype_%s.ini' % code, [escaped(row[column]) for row in MISSION_TYPES])
    write_lines('mb_FBDSample.ini', ['\\n'.join(FBD_SAMPLE)])
    write_lines('missionDefaults/VXMBHelp.ini', blocks(sorted(HELP.items())))
