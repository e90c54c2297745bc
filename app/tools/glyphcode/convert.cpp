/*
 * Escaping is done wholly by files::EncodeUnicodeEscapes.
 */
#include "app/tools/glyphcode/convert.h"

#include "platform/files/escapes.h"

namespace glyphcode {

std::string ConvertToEscaped(std::string_view text) { return files::EncodeUnicodeEscapes(text); }

} // namespace glyphcode
