#include "app/writer/flights/syntax.h"

#include "app/shell/datafiles.h"

namespace app {

namespace {

std::string lineFault(const std::string& line) {
  if (line.empty()) return "an empty line";
  if (HoldsUnreadableBytes(line)) return "a control character or an undefined byte";
  if (line[0] == '[') {
    if (line.back() != ']' || line.find(' ') != std::string::npos) return "a section name that is not \"[Name]\"";
    return "";
  }
  if (line.size() < 3 || line.rfind("  ", 0) != 0 || line[2] == ' ') return "a line not indented by two blanks";
  if (line.back() == ' ') return "a trailing blank";
  return "";
}

} // namespace

std::string MissionSyntaxFault(const std::string& text) {
  if (text.empty()) return "line 1: the file is empty";
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    ++number;
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) return "line " + std::to_string(number) + ": no line end";
    const std::string fault = lineFault(text.substr(start, end - start));
    if (!fault.empty()) return "line " + std::to_string(number) + ": " + fault;
    start = end + 2;
  }
  return "";
}

} // namespace app
