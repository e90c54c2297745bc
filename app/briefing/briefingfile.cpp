#include "app/briefing/briefingfile.h"

#include <algorithm>

#include "app/common/text.h"
#include "platform/files/ansi.h"
#include "platform/files/escapes.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

constexpr const char* kOpenTags[] = {"", "<ARMY NONE>", "<ARMY RED>", "<ARMY BLUE>", "<ARMY FBD>"};
constexpr const char* kCloseTag = "</ARMY>";
constexpr const char* kCloseScriptTag = "</ARMY FBD>";

// A value as a box shows it: "\n" marks become line breaks, then the escapes their characters.
std::string boxText(const std::string& value) {
  return files::DecodeUnicodeEscapes(ReplaceAll(value, "\\n", "\r\n"));
}

// Whether the line holds the key, and its value (what follows the first blank).
bool keyed(const std::string& line, const std::string& key, std::string& value) {
  if (line.compare(0, key.size(), key) != 0) return false;
  if (line.size() == key.size()) {
    value.clear();
    return true;
  }
  if (line[key.size()] != ' ') return false;
  value = line.substr(key.size() + 1);
  return true;
}

// Lines joined by the line end, with one after the last when asked.
std::string joinedLines(const std::vector<std::string>& lines, const std::string& lineEnd, bool lastLineEnded) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += lines[i];
    if (i + 1 < lines.size() || lastLineEnded) text += lineEnd;
  }
  return text;
}

// A box's text with every "<" that would open a team tag escaped: the file then holds no tag
// that the box's text did not mean.
std::string withoutTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool tag = text[i] == '<' && (text.compare(i + 1, 4, "ARMY") == 0 || text.compare(i + 1, 5, "/ARMY") == 0);
    if (tag)
      out += "\\u003C";
    else
      out += text[i];
  }
  return out;
}

void note(BriefingText& briefing, int box) {
  if (std::find(briefing.layout.begin(), briefing.layout.end(), box) == briefing.layout.end())
    briefing.layout.push_back(box);
}

std::string section(int box, const std::string& text) {
  return kOpenTags[box] + text + (box == kScript ? kCloseScriptTag : kCloseTag);
}

} // namespace

std::string GetLanguageSuffix(const std::string& languageEntry) {
  const std::string code = languageEntry.size() >= 3 ? languageEntry.substr(1, 2) : std::string();
  return code == "en" ? std::string() : "_" + code;
}

std::string BriefingPath(const std::string& missionPath, const std::string& suffix) {
  const std::size_t keep = missionPath.size() >= 4 ? missionPath.size() - 4 : 0;
  return missionPath.substr(0, keep) + suffix + ".properties";
}

std::string FindBriefingFile(const std::string& missionPath, const std::string& suffix) {
  for (const std::string& path : {BriefingPath(missionPath, suffix), BriefingPath(missionPath, "")})
    if (files::exists(path) && !files::isFolder(path)) return path;
  return {};
}

std::string BriefingSaveTarget(const std::string& missionPath, const std::string& suffix) {
  if (suffix == "_fr" || suffix == "_de") return BriefingPath(missionPath, suffix);
  // A briefing read from its language's own file goes back there, not over the default one.
  const std::string own = BriefingPath(missionPath, suffix);
  if (!suffix.empty() && files::exists(own) && !files::isFolder(own)) return own;
  return BriefingPath(missionPath, "");
}

void SplitArmyText(const std::string& value, BriefingText& briefing) {
  std::array<std::string, 5> raw;
  int current = kBothTeams;
  std::size_t pos = 0;
  while (pos <= value.size()) {
    // The next tag, opening or closing.
    std::size_t at = std::string::npos, length = 0;
    int opens = -1;
    for (int box = kNoTeam; box <= kScript; ++box) {
      const std::size_t found = value.find(kOpenTags[box], pos);
      if (found < at) at = found, length = std::char_traits<char>::length(kOpenTags[box]), opens = box;
    }
    for (const char* close : {kCloseTag, kCloseScriptTag}) {
      const std::size_t found = value.find(close, pos);
      if (found < at) at = found, length = std::char_traits<char>::length(close), opens = -1;
    }
    const std::string piece = value.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
    if (!piece.empty()) {
      raw[current] += piece;
      note(briefing, current);
    }
    if (at == std::string::npos) break;
    if (opens >= 0) {
      current = opens;
      note(briefing, current);
    } else {
      current = kBothTeams;
    }
    pos = at + length;
  }
  for (int box = kBothTeams; box <= kScript; ++box) briefing.texts[box] = boxText(raw[box]);
}

BriefingText ReadBriefingFile(const std::string& path) {
  files::UserLines read = files::ReadUserLines(path);
  BriefingText briefing;
  if (!read.lineEnd.empty()) briefing.lineEnd = read.lineEnd;
  briefing.lastLineEnded = read.lastLineEnded || read.lines.empty();
  std::vector<std::string>& lines = read.lines;
  while (!lines.empty() && TrimBlanks(lines.back()).empty()) {
    briefing.trailingLines.insert(briefing.trailingLines.begin(), lines.back());
    lines.pop_back();
  }

  std::size_t next = 0;
  std::string value;
  if (next < lines.size() && keyed(lines[next], "Name", value)) {
    briefing.name = files::DecodeUnicodeEscapes(value);
    ++next;
  }
  if (next < lines.size() && keyed(lines[next], "Short", value)) {
    briefing.summary = boxText(value);
    ++next;
  }
  std::string description;
  std::size_t at = next;
  while (at < lines.size() && !keyed(lines[at], "Description", value)) ++at;
  if (at < lines.size()) {
    // Lines that follow the Description line are more of its text.
    description = value;
    for (std::size_t k = at + 1; k < lines.size(); ++k) description += "\\n" + lines[k];
  } else if (next < lines.size()) {
    const std::string& last = lines.back();
    description = last.size() > 12 ? last.substr(12) : last;
  }
  if (description.find("<ARMY") != std::string::npos) {
    briefing.mp = true;
    SplitArmyText(description, briefing);
  } else {
    briefing.texts[kBothTeams] = boxText(description);
    briefing.layout.push_back(kBothTeams);
  }
  // The file as read, with its line end: its own bytes, or, where its lines ended in mixed
  // ways, one kind of line end, its first.
  lines.insert(lines.end(), briefing.trailingLines.begin(), briefing.trailingLines.end());
  briefing.fileText = joinedLines(lines, briefing.lineEnd, read.lastLineEnded);
  briefing.readLines = BriefingLines(briefing);
  return briefing;
}

std::string BriefingValue(const std::string& text) {
  std::string marked;
  marked.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      marked += "\\n";
    } else {
      marked += text[i];
    }
  }
  const std::string escaped = files::EncodeUnicodeEscapes(marked);
  // What is left above 127 is below 161; the few of those that have no byte in an 8-bit file
  // are escaped too.
  std::string out;
  out.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size();) {
    if (static_cast<unsigned char>(escaped[i]) < 0x80) {
      out += escaped[i++];
      continue;
    }
    char32_t c = 0;
    const std::size_t length = files::nextChar(escaped, i, c);
    if (files::holdsInAnsi(c)) {
      out.append(escaped, i, length);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    }
    i += length;
  }
  return out;
}

std::array<std::string, 3> BriefingLines(const BriefingText& b) {
  std::array<std::string, 5> texts;
  for (int box = kBothTeams; box <= kScript; ++box) texts[box] = withoutTags(b.texts[box]);
  std::string description;
  if (!b.mp) {
    description = texts[kBothTeams];
  } else if (b.layout.empty()) {
    description = texts[kBothTeams];
    for (int box = kNoTeam; box <= kScript; ++box) description += section(box, texts[box]);
  } else {
    auto laid = [&](int box) { return std::find(b.layout.begin(), b.layout.end(), box) != b.layout.end(); };
    if (!laid(kBothTeams)) description = texts[kBothTeams];
    for (int box : b.layout) description += box == kBothTeams ? texts[box] : section(box, texts[box]);
    for (int box = kNoTeam; box <= kScript; ++box)
      if (!laid(box) && !texts[box].empty()) description += section(box, texts[box]);
  }
  return {"Name " + BriefingValue(b.name), "Short " + BriefingValue(b.summary),
          "Description " + BriefingValue(description)};
}

void WriteBriefingFile(const std::string& path, const BriefingText& briefing) {
  const auto lines = BriefingLines(briefing);
  std::string text = briefing.fileText;
  if (text.empty() || lines != briefing.readLines) {
    std::vector<std::string> all(lines.begin(), lines.end());
    all.insert(all.end(), briefing.trailingLines.begin(), briefing.trailingLines.end());
    text = joinedLines(all, briefing.lineEnd, briefing.lastLineEnded);
  }
  files::rewriteWhole(path, [&](files::TextOutput& out) { out.write(text); });
}

}  // namespace app
