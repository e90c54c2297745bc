#include "app/writer/flights/clones.h"

#include "app/writer/flights/frmTracker.h"
#include "app/writer/flights/plansteps.h"

namespace app {

bool HasCloneFlights(Program& program) {
  for (int row = 1; row <= frmTracker::kWingRows; ++row) {
    const std::string clones = plan::Cell(program, row, kTrakAdd);
    if (!clones.empty() && clones != "0") return true;
  }
  return false;
}

// The clone writer fills these three. Until it does, a mission holds the seed flights only:
// no clone names, no clone sections.
void MakeCloneWingFiles(Program&) {}
void WriteCloneWing(Program&, files::TextOutput&) {}
void mwWriteCloneFlights(Program&, files::TextOutput&) {}

} // namespace app
