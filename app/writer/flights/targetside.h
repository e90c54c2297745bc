#pragma once
// An objective line of a mission's [Target] section turned into the other side's objective:
// an attack becomes the defence of the same thing, a defence the attack, an escort an attack
// on the escorted flight. The objective writer and the mission manager's conversions use it.
#include <string>

namespace app {

// The converted line with its indentation kept, or "VXNOTHING" when the line is no objective
// that the other side can take over (the callers drop such lines).
std::string SwapTargetSide(const std::string& line);

} // namespace app
