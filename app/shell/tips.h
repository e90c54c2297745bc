#pragma once
// Help texts in the help window: a numbered block of a help file, or any text.
#include <string>

#include "app/common/program.h"

namespace app {

// Block topic of helpFile (empty: the data folder's missionDefaults\mischelp.ini), shown modally.
void tips(Program& program, int topic, const std::string& helpFile);
// Any text; modeless when mode is "no" in any capitalisation, else modal.
void ShowTipText(Program& program, const std::string& text, const std::string& mode);

} // namespace app
