#include "app/common/cloneplaces.h"

namespace app {

namespace {

// The unit direction of the p-th place of a ring (1 to 8).
struct Direction {
  int x, y;
};
constexpr Direction kPlaces[8] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};

} // namespace

CloneOffset CloneRingOffset(std::int64_t n, std::int64_t stepX, std::int64_t stepY, std::int64_t height1,
                            std::int64_t height2) {
  const std::int64_t ring = (n + 7) / 8;
  const std::int64_t place = (n - 1) % 8 + 1;
  const Direction d = kPlaces[place - 1];
  return {d.x * stepX * ring, d.y * stepY * ring, (ring - 1) * height2 + height1 * place};
}

} // namespace app
