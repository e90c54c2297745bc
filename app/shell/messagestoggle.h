#pragma once
// Tools > "Add/Remove Aldevrone 'USSR' &Messages".
#include "app/common/program.h"
#include "app/writer/writerhost.h"

namespace app {

// Switches the message missions off or on. A message folder left behind that the player chooses
// to delete by hand ends the program.
void ToggleMessages(Program& program, WriterHost& host);

} // namespace app
