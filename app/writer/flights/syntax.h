#pragma once
// The game's mission syntax as far as a line goes: every line ends in CR LF and is a section
// name "[Name]" or a key line indented by two blanks; no control character or undefined byte,
// no blank line, no trailing blank. The game stops at a mission that breaks it.
#include <string>

namespace app {

// The first fault of the mission text, as "line N: what", or nothing for a sound mission.
std::string MissionSyntaxFault(const std::string& text);

} // namespace app
