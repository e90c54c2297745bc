// The clean-up of a dogfight file's born places: a born place whose aircraft section lists
// nothing could not be flown from, so it is given to neither side.
#include <vector>

#include "app/writer/ground/bornplaces.h"
#include "platform/files/rewrite.h"

namespace app {

namespace {

bool startsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// The lines with every born place of an empty aircraft section set to army 0. A [BornPlace]
// part is judged only when its born place lines are followed by exactly one aircraft section
// for each of them; any other shape is kept as it is.
std::vector<std::string> cleaned(std::vector<std::string> lines) {
  std::size_t i = 0;
  while (i < lines.size()) {
    if (lines[i++] != "[BornPlace]") continue;
    const std::size_t places = i;
    while (i < lines.size() && !startsWith(lines[i], "[")) ++i;
    const std::size_t block = i;
    std::vector<std::size_t> headers;
    while (i < lines.size() && (startsWith(lines[i], "[BornPlace") || !startsWith(lines[i], "["))) {
      if (startsWith(lines[i], "[")) headers.push_back(i);
      ++i;
    }
    const std::size_t end = i;
    if (headers.empty() || headers.size() != block - places) continue;
    for (std::size_t k = 0; k < headers.size(); ++k) {
      const std::size_t after = headers[k] + 1;
      if (after < end && !startsWith(lines[after], "[")) continue;
      std::string& place = lines[places + k];
      place = replaceAll(replaceAll(place, " 1 ", " 0 "), " 2 ", " 0 ");
    }
  }
  return lines;
}

} // namespace

void CleanDF(const std::string& misFile, files::Durability durability) {
  files::FileSet set(durability);
  files::rewriteThroughCopy(set, misFile, ".copy", [](files::TextInput& copy, files::TextOutput& out) {
    std::vector<std::string> lines;
    while (!copy.atEnd()) lines.push_back(copy.readLine());
    for (const std::string& line : cleaned(std::move(lines))) out.writeLine(line);
  });
  set.commit();
}

} // namespace app
