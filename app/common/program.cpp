#include "app/common/program.h"

namespace app {

Program::Program(const Services& services, std::string programFolder)
    : ui::Application(services.host, services.dialogs),
      clock_(services.clock),
      random_(services.random),
      launcher_(services.launcher),
      registry_(services.registry) {
  setTitle("AldevroneFB");
  setPath(std::move(programFolder));
  // A change of files that a stopped run left half-made is finished or undone before anything
  // is read.
  files_.keepChangesIn(Path() + "\\ini\\");
}

} // namespace app
