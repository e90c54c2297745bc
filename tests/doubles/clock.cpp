/*
 * Hands out scripted draws oldest first; an empty list throws UnscriptedDraw instead of answering.
 */
#include "tests/doubles/clock.h"

namespace platform {

double ScriptedRandom::next() {
  if (draws_.empty()) throw UnscriptedDraw{"ScriptedRandom: a draw that the test did not script"};
  const double r = draws_.front();
  draws_.pop_front();
  return r;
}

} // namespace platform
