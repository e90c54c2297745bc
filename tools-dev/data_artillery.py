"""Help text of the artillery and ship-gunner skill editor (see make_data.py)."""

HELP = {
    50: """
SHIP GUNNER AND ARTILLERY SKILL

'Use Default Mission Settings' keeps the gunners of ships and guns as the mission generator
places them. 'Define Custom Parameters Below' applies the values of this window to every mission
you create, each side with its own column (Red/Allies and Blue/Axis).

Ships:
- 'Applies to which type(s)?': the values change moving ships, static ships or both.
- 'Rate of Fire' (whole and tenths): how slowly the ships' guns fire, from 0.5 (fastest) to
100.0 (slowest); 1.0 is the normal rate.
- 'Gunner AI Skill': from Rookie to Ace.
- 'Hold Fire': how long after the mission starts the ships' guns stay silent.

Artillery, AAA and stationary tanks:
- 'Hold Fire': how long after the mission starts the guns stay silent.
- 'Effective Range': the range of the guns in kilometres and metres; 0 km 0 m leaves the guns
their own range.

'Strong' gives a side's gunners no delay and their best values, 'Weak' the longest delay and the
weakest values. 'Random' draws new values for both sides, 'Default' puts both sides back to the
default values. OK keeps your changes; Cancel returns to the values you kept last.
""",
}
