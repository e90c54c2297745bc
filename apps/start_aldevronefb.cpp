#include "apps/start_aldevronefb.h"

#include "app/shell/startup.h"

namespace apps {

AldevroneFB::AldevroneFB(const std::string& programFolder)
    : registry_(platform::WineRegistry::defaultPrefix()),
      program_({host_, dialogs_, clock_, random_, launcher_, registry_}, programFolder) {
  host_.attach(program_);
}

bool AldevroneFB::start() {
  app::Main(program_);
  return !program_.Ended();
}

} // namespace apps
