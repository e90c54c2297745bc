#pragma once
// Parasplit's start in real windows (apps/start_converter.h).
#include "apps/start_converter.h"

namespace apps {

class Parasplit : public Converter {
public:
  Parasplit();
};

} // namespace apps
