/*
 * Records each start or open in one list, in call order; opens are marked as documents.
 */
#include "tests/doubles/launcher.h"

#include "platform/files/folders.h"

namespace platform {

void RecordingLauncher::start(const std::string& programPath, const std::vector<std::string>& args) {
  // A missing path or a folder goes to CannotStart.
  if (!files::exists(programPath) || files::isFolder(programPath)) CannotStart(programPath);
  started_.push_back({programPath, args, false});
}

void RecordingLauncher::open(const std::string& documentOrAddress) {
  started_.push_back({documentOrAddress, {}, true});
}

} // namespace platform
