#pragma once
// The plane counts of the main window's flight rows, and the built-in flights.
#include <string>

#include "app/common/program.h"

namespace app {

// The cell in row r, column c (1 to 13) of the built-in flights: one plane of an average pilot,
// the P-40 when firstInOwnRows is true for the player's rows 1-4 (false: the A6M2) and the other
// aircraft in rows 5-8, each under its side's country ("[US] USA (No Unit)" for the red side,
// "[Ja] Japan (No Unit)" for the blue), numbered 1 to 4 in each side, 75 per cent fuel.
std::string BuiltInFlightCell(int row, int column, bool firstInOwnRows, bool playerRed);

// The plane count column flx4 from the flight grid: for rows 1 to 8 the planes times
// (clones + 1), greyed when 0; an empty planes cell becomes "0", and the cells of a flight
// without planes take the grid's background colour as text colour. The flight grid's current
// row stays, selected from column 1 to column 13.
void UpdateFlightCountGrid(Program& program);

} // namespace app
