/*
 * Converts briefing text between "\n" marks and CR LF paragraph breaks, with one literal
 * replace-all pass in each direction.
 */
#include "app/tools/parasplit/convert.h"

namespace parasplit {

namespace {

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  // Reserves an eighth more than the input, room for the growth when "\n" becomes CR LF.
  out.reserve(text.size() + text.size() / 8);
  std::size_t from = 0;
  // The search resumes after each match, so inserted text is never searched again.
  for (std::size_t at; (at = text.find(what, from)) != std::string_view::npos; from = at + what.size()) {
    out.append(text, from, at - from);
    out += with;
  }
  out.append(text, from);
  return out;
}

} // namespace

std::string MarksToParagraphs(std::string_view text) { return replaceAll(text, "\\n", "\r\n"); }

std::string ParagraphsToMarks(std::string_view text) { return replaceAll(text, "\r\n", "\\n"); }

} // namespace parasplit
