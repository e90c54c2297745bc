#pragma once
// A check's first fault as the part of a sentence its box shows ("line N: what"), or "" when the
// check found none, so that a table of cases can give the expected text beside its input.
#include <optional>
#include <string>

#include "app/common/outcome.h"

namespace testing_support {

inline std::string phrase(const std::optional<app::Fault>& fault) { return fault ? fault->phrase() : std::string(); }

} // namespace testing_support
