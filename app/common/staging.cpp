/*
 * Builds the staging folder's path under the current data folder.
 */
#include "app/common/staging.h"

namespace app {

std::string StagingFolder(Program& program) { return program.gDataFolder + "staging\\"; }

} // namespace app
