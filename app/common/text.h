#pragma once
// Text operations shared by every part of the program, done as the mission and briefing files'
// lines need them: blanks are the only white space, replacements cover every occurrence.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The program's word for a value that is not there: what a look-up gives that finds nothing,
// and a line that stands for nothing in the data files.
inline constexpr const char* kNothing = "VXNOTHING";

bool IsInString(std::string_view find, std::string_view text);
// Whether the text holds any of the words.
bool ContainsAny(const std::string& text, std::initializer_list<const char*> words);
// Every occurrence of find replaced by with; an empty find replaces nothing.
std::string ReplaceAll(std::string text, const std::string& find, const std::string& with);
// Without leading and trailing blanks (blanks only, as the mission files use them).
std::string TrimBlanks(const std::string& text);
// The first count characters of a text (UTF-8 in memory; an invalid byte counts as one
// character, as the file layer takes it), never a part of one.
std::string FirstCharacters(const std::string& text, std::size_t count);
// The text split at every separator, taken as they stand: two separators in a row give an empty
// piece, and "" gives one empty piece. As views into the text, for a reader that only looks.
std::vector<std::string> SplitAt(std::string_view text, char separator);
std::vector<std::string_view> SplitViewsAt(std::string_view text, char separator);
// The words of a text as blanks (spaces, tabs, line ends) part them: how a mission's lines hold
// their fields.
std::vector<std::string> Words(std::string_view text);
// Word n of a text, counted from 0; "" past its last word.
std::string WordAt(std::string_view text, std::size_t n);

// A value read from a file as a box quotes it: in double quotes, every character as the file
// holds it but the control characters (and the codes Windows-1252 leaves undefined), which show
// as "\x" and two hex digits; a long value is cut after `longest` characters, "..." marking it.
std::string QuotedValue(const std::string& text, std::size_t longest = 60);

} // namespace app
