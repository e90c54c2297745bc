#pragma once
// Briefing text between paragraphs and the one-line form with "\n" marks.
#include <string>
#include <string_view>

namespace parasplit {

// Every backslash followed by "n" becomes CR LF, left to right without looking at replaced
// text again; "\N" stays.
std::string MarksToParagraphs(std::string_view text);

// Every CR LF becomes a backslash and "n"; a lone CR or LF stays.
std::string ParagraphsToMarks(std::string_view text);

} // namespace parasplit
