#pragma once
// Glyphcode's start in real windows (apps/start_converter.h).
#include "apps/start_converter.h"

namespace apps {

class Glyphcode : public Converter {
public:
  Glyphcode();
};

} // namespace apps
