#pragma once
// Unicode text to the escaped text that the game's briefings read.
#include <string>
#include <string_view>

namespace glyphcode {

// Every character of code 161 to 65535 becomes "\u" and its code in four upper-case hex
// digits; codes 0 to 160 (line breaks and the no-break space too) stay. A character beyond
// 16 bits is escaped as its two UTF-16 halves. One pass; the result has nothing left to escape.
std::string ConvertToEscaped(std::string_view text);

} // namespace glyphcode
