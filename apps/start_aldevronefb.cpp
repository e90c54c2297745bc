/*
 * Wires the program to the system's clock, random source, launcher and Wine registry and to the
 * window host, then runs its start-up with what preparing the user's folder found.
 */
#include "apps/start_aldevronefb.h"

#include <utility>

#include "app/shell/startup.h"
#include "apps/userfolder.h"

namespace apps {

AldevroneFB::AldevroneFB(const std::string& programFolder)
    : registry_(platform::WineRegistry::defaultPrefix()),
      program_({host_, dialogs_, clock_, random_, launcher_, registry_}, programFolder) {
  host_.attach(program_);
}

bool AldevroneFB::start(const std::vector<Notice>& notices, std::vector<app::PlaceAway> away) {
  program_.placesAway = std::move(away);
  // The teller carries the given notices together with the file context's own, set before the
  // start-up runs.
  program_.tellStart = StartTeller(dialogs_, notices, program_.fileContext().takeNotices());
  app::Main(program_);
  return !program_.Ended();
}

} // namespace apps
