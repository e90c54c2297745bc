#pragma once
// Where clone flights stand around their lead flight; the clone writer, the rocket writer and the
// clone spacing diagram all place clones by this one rule.
#include <cstdint>

namespace app {

// Where clone n (1 and up) stands from its lead: rings of eight places, the four diagonal
// corners first (north-east, north-west, south-west, south-east), then the four sides (east,
// north, west, south), each ring one X and Y step further out; the height grows by the first
// step within a ring and by the second step from ring to ring. Computed wide; callers that
// keep 16-bit values check the range.
struct CloneOffset {
  std::int64_t x = 0, y = 0, height = 0;
  bool operator==(const CloneOffset&) const = default;
};
CloneOffset CloneRingOffset(std::int64_t n, std::int64_t stepX, std::int64_t stepY, std::int64_t height1,
                            std::int64_t height2);

} // namespace app
