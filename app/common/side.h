#pragma once
// The side a flight row belongs to, as its colour marks it.

namespace app {

enum class Side { None, Red, Blue };

} // namespace app
