/*
 * Writes a fault as one phrase: shown path, record, then reason, with separators only between the
 * parts present.
 */
#include "app/common/outcome.h"

#include "platform/files/paths.h"

namespace app {

std::string Fault::phrase() const {
  std::string out = file.empty() ? std::string() : files::shownPath(file);
  if (!record.empty()) out += (out.empty() ? "" : ", ") + record;
  if (!out.empty()) out += ": ";
  return out + reason;
}

} // namespace app
