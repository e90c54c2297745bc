#pragma once
// A data place of the program folder that the start found away.
#include "platform/files/resolved.h"

namespace app {

// A link that leads nowhere at the name of a file that ships, or at a folder on the way to one:
// the player keeps that place on a disk that is not there. `toldBefore`: a start before told of
// it and it held still, so that this start does not tell of it again.
struct PlaceAway {
  files::DanglingLink link;
  bool toldBefore = false;
};

} // namespace app
