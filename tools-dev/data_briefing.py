"""Briefing data of the data folder (see make_data.py): the help texts of the custom briefing
window, its coop tags block and unit-name exceptions, and each map's default briefing for its
mission types (block number = mission-type number of the map's trans_mission.ini).
"""

HELP = {
    12: """
CUSTOM BRIEFING

Write the briefing of your mission in the box. It is written into the single, coop and dogfight
missions that 'Create Mission Now' makes, and the player reads it in the game's briefing screen.

'Add Typical Header' puts a header in front of your text: the side, the title, the date of the
mission, the time, weather, clouds and map, and the aircraft, load, unit and position of the
player's flight. Add your description and objectives below it.

While 'Automatically Update Header' is ticked, every mission you create gets a fresh header in
front of your text, so it always shows the settings of that mission. Adding a header by hand
unticks the box; 'Clear Text' ticks it again.

'Clear Text' cannot be undone, but 'Cancel' gives back the text as it was when you opened this
window. When the box is empty, the mission gets the header alone.

The 'Default Briefing' box of the main window adds the map's own briefing for the mission type
after your text.
""",
    13: """
COOP TAGS

In a coop mission each team can read its own part of the briefing. Put a part between tags:

<ARMY RED> ... </ARMY>   shown to the red/allied team only
<ARMY BLUE> ... </ARMY>  shown to the blue/axis team only
<ARMY NONE> ... </ARMY>  shown while no team is chosen

Text outside the tags is shown to both teams. Write the tags in capitals, exactly as above.
'Add All Coop Tags' adds the three pairs at the end of your text.

Single missions show the parts one after the other under the headings '** Red/Allied Section **'
and '** Blue/Axis Section **'; dogfight missions keep the tags.
""",
    14: """
MISSION DATE

Choose the day of the mission. 'Add Typical Header' writes it into the header as a long date,
for example 'Monday, 12 June 1944'.

When you press OK, the year of this date also becomes the year of the ground objects editor,
which suggests ground objects of that year. Clear Grid sets the date back to 1 September 1939.
""",
    31: """
UNICODE CHARACTERS

The game reads briefings as 8-bit text. Letters beyond it (accented letters, Cyrillic, Greek and
the like) are stored as escapes: a backslash, 'u' and four hexadecimal digits, such as \\u00E9
for an e with an acute accent. The program writes these escapes for you when it saves a
briefing, so you can type or paste such letters directly.

Glyphcode, in the Tools, turns any Unicode text into escaped text, for pasting into translation
or briefing files by hand. A line break in a briefing file is written as \\n.
""",
}

TAGS = """
<ARMY NONE>
Briefing while no team is chosen.
</ARMY>
<ARMY RED>
Briefing for the red/allied team only.
</ARMY>
<ARMY BLUE>
Briefing for the blue/axis team only.
</ARMY>
"""

# Marks of the unit catalogue that are no part of a unit's name.
UNIT_EXCEPTIONS = [' (No Unit)', ' (No Codes)']

KUBAN = {
    1: """Fighters of both sides patrol the front between Novorossiysk and Krymskaya.
Hold the sky over the front line and bring down every enemy aircraft you meet.""",
    2: """Enemy bombers are on their way to the port of Novorossiysk.
Find them before they reach their target and break up their formation.""",
    3: """The enemy sends fighters against our flights over the Kuban bridgehead.
Stay together, watch the sky above you and fight your way home.""",
    4: """Our bombers strike targets behind the front.
Stay close to them: the mission succeeds when they reach their target and come back.""",
    5: """Enemy columns move up to the front near Krymskaya.
Attack the vehicles and guns on the roads and keep clear of their flak.""",
    6: """Our troops hold positions near the coast and enemy aircraft are expected.
Patrol over them and stop every attack on the ground units.""",
    7: """The enemy airfield is within reach.
Strike the parked aircraft and the airfield's defences, then turn for home at low level.""",
    8: """Headquarters needs pictures of the enemy's positions.
Fly over the marked area, keep your height and return with your photographs.""",
    9: """Both armies attack on the ground along the front.
Support your troops and keep the enemy's aircraft away from them.""",
    10: """Both sides send their fighters against the other side's bombers.
Protect your own bombers and bring down the enemy's.""",
    11: """A free flight over the Kuban for the dogfight arena.""",
}

OKINAWA = {
    1: """Fighters patrol over the fleet off Okinawa.
Keep the enemy's aircraft away from the ships.""",
    2: """Enemy bombers are heading for the fleet.
Intercept them far from the ships and break up their formation.""",
    4: """Our strike aircraft attack the enemy's ships.
Stay with them until they have made their attack.""",
    12: """The enemy fleet lies off the coast.
Attack its ships and keep clear of their anti-aircraft fire.""",
    13: """Both fleets launch their aircraft against each other.
Strike the enemy's ships and defend your own.""",
    8: """The enemy fleet has been lost from sight.
Search the marked area, report what you find and come back.""",
    11: """A free flight over Okinawa for the dogfight arena.""",
}


def write(md):
    """Adds the help topics to the help texts and writes the briefing files."""
    md.data_texts.HELP.update(HELP)
    write_lines, blocks = md.write_lines, md.blocks
    write_lines('missionDefaults/briefText.ini', blocks([(0, TAGS)]))
    write_lines('missionDefaults/briefExcept.ini', UNIT_EXCEPTIONS)
    write_lines('map1/briefingdata.ini', blocks(sorted(KUBAN.items())))
    write_lines('map2/briefingdata.ini', blocks(sorted(OKINAWA.items())))
