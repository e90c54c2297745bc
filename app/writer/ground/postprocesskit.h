#pragma once
// Text steps of the ground post-processing: case-sensitive containment, text first as a
// mission line is read.
#include <string>

#include "app/common/text.h"

namespace app::groundkit {

inline bool contains(const std::string& text, const std::string& find) { return IsInString(find, text); }

} // namespace app::groundkit
