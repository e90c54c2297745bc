#pragma once
// The escaped text of the game's briefing files: the files are 8-bit text, so a character of
// code 161 or more is stored as "\u" and its code in four upper-case hexadecimal digits. The
// generator and Glyphcode share this one rule.
#include <string>
#include <string_view>

namespace files {

// Every character of code 161 to 65535 becomes its escape ("é" gives "\u00E9"); codes 0 to
// 160, line breaks and the no-break space included, stay. A character beyond 16 bits is
// escaped as its two UTF-16 halves. One pass: the result has nothing left to escape.
std::string EncodeUnicodeEscapes(std::string_view text);

// Every escape of code 0 to 65535 becomes its character; only upper-case digits are
// recognised ("\u00e9" stays). The escapes are decoded code after code, in ascending order,
// each over the whole text, so a backslash that "\u005C" gives forms an escape with what
// follows it, which is decoded when its code is higher ("\u005Cu00E9" gives "é", while
// "\u005Cu0041" gives "\u0041"). The two halves of a character beyond 16 bits, next to each
// other, give that character; a half on its own stays as its escape. The time grows with the
// text alone, whatever the number of distinct codes.
std::string DecodeUnicodeEscapes(std::string_view text);

} // namespace files
