#pragma once
// The transfer of the older game's stock missions into the game's mission folders: finding the
// older installation (registry, else a file dialog) and running the transfer script.
#include <string>

#include "app/common/program.h"
#include "platform/ui/form.h"

namespace app {

// The older game's folder from the registry, ending in "\"; "VXNOTHING" when the key or the
// value is missing, the value does not fit the registry buffer, or the folder does not exist.
// Traps its errors (they give "VXNOTHING").
std::string GetOldGameFolder(Program& program);

// The file dialog for the older game's il2.exe: the folder of the file picked, ending in "\";
// "" when cancelled or when the file picked does not exist.
std::string LocateOldGame(Program& program);

// Runs the transfer script (one record a line: source path relative to srcRoot, destination
// path relative to dstRoot; both roots end in "\"), then makes window visible again. Returns
// whether every record was transferred (the "Success" box was shown). A damaged script copies
// nothing; a failed copy or merge is named in one box; destination files that exist and differ
// are replaced only when the user agrees.
bool massCopy(Program& program, const std::string& srcRoot, const std::string& dstRoot,
              const std::string& scriptFile, ui::Form& window);

// The whole click of the manager's transfer button: the questions, the older game's folder,
// the refusal of the game's own folder, hiding the manager while the script runs. Returns the
// older game's folder ("VXNOTHING" when none was found or accepted), for the manager to keep.
std::string TransferStockMissions(Program& program, ui::Form& manager);

} // namespace app
