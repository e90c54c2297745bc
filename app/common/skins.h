#pragma once
// Skins, pilot pictures and nose art of an aircraft: which pictures the game's PaintSchemes
// folders hold, which skin folder belongs to an aircraft, the void skins that random choices
// avoid, and whether a flight may carry nose art. The advanced features window and the wing
// writer both use these, so that the window offers exactly what the mission gets.
#include <string>
#include <vector>

#include "app/common/datareaders.h"
#include "platform/clock/clock.h"
#include "platform/ui/controls.h"

namespace app {

// The picture names of a folder (ending in "\"): every "*.bmp" file without its last four
// characters, in listing order. None when the folder does not exist.
std::vector<std::string> PictureNames(const std::string& folder);

// The skin folder of aircraft n (the 1-based line of fd_Skins.ini; 0 reads no line): the
// game folder, "PaintSchemes\Skins\", the line and "\". A line that is not one plain folder
// name (empty, "..", separators, a drive) names no folder inside the skins folder and gives "".
// A missing fd_Skins.ini, or one with fewer than n lines, is a run-time error for the caller.
std::string SkinFolder(const DataReaders& readers, int n);

// "void" and "Void", exactly: skins that make the aircraft invisible.
bool IsVoidSkin(const std::string& name);

// The index to use instead of a random skin index that lands on a void skin: drawn again over
// the whole list until the entry is not void. The draws are bounded; after the last one the
// first entry that is not void is taken.
int SkipVoid(platform::Clock& clock, platform::Random& random, const ui::ListControl& list, int index);
int SkipVoid(platform::Clock& clock, platform::Random& random, const std::vector<std::string>& list, int index);

// Whether the aircraft at list position n (0-based) flown by the unit unitName may carry nose
// art: the unit's country is "[US", "[UN" or "[UM" and line n+1 of fd_noseart.ini is "1".
// A missing or short file, or no aircraft (n < 0), allows none.
bool MyNoseArt(const DataReaders& readers, int n, const std::string& unitName);

} // namespace app
