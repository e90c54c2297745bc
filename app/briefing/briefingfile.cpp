#include "app/briefing/briefingfile.h"

#include <string_view>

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
// The UTF-8 byte-order mark.
constexpr std::string_view kMarkBytes = "\xEF\xBB\xBF";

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

// A box's text as the Description holds it.
std::string boxValue(const std::string& text) { return BriefingValue(withoutTags(text)); }

std::string section(int box, const std::string& value) {
  return kOpenTags[box] + value + (box == kScript ? kCloseScriptTag : kCloseTag);
}

bool isBlank(const std::string& line) { return TrimBlanks(line).empty(); }

// The Description value of a briefing whose team texts changed: the parts of the file in their
// order, a box still as read in its own words, an edited box's text in the place of its first
// part (its other parts give way to it); a box the file lacked joins at the start (the text for
// both teams) or at the end (a section).
std::string editedDescription(const BriefingText& b) {
  const BriefingText::Read& file = b.file;
  if (!b.mp) return boxValue(b.texts[kBothTeams]);
  if (!file.read) {
    std::string value = boxValue(b.texts[kBothTeams]);
    for (int box = kNoTeam; box <= kScript; ++box) value += section(box, boxValue(b.texts[box]));
    return value;
  }
  std::array<bool, 5> changed{}, written{}, hasText{}, hasTag{};
  for (int box = kBothTeams; box <= kScript; ++box) changed[box] = b.texts[box] != file.texts[box];
  for (const BriefingText::Part& part : file.parts) (part.tag ? hasTag : hasText)[part.box] = true;
  std::string value;
  for (const BriefingText::Part& part : file.parts) {
    const int box = part.box;
    if (part.tag) {
      value += part.raw;
      // A section that the file left empty gets its new text after its opening tag.
      if (changed[box] && !hasText[box] && !written[box] && part.raw == kOpenTags[box]) {
        value += boxValue(b.texts[box]);
        written[box] = true;
      }
    } else if (!changed[box]) {
      value += part.raw;
    } else if (!written[box]) {
      value += boxValue(b.texts[box]);
      written[box] = true;
    }
  }
  if (changed[kBothTeams] && !written[kBothTeams]) value = boxValue(b.texts[kBothTeams]) + value;
  // Ticking the multiplayer box on a briefing without sections gives it every section.
  for (int box = kNoTeam; box <= kScript; ++box)
    if (!hasTag[box] && !written[box] && (!b.texts[box].empty() || !file.mp))
      value += section(box, boxValue(b.texts[box]));
  return value;
}

// The lines of a briefing that was read, with the fields that changed written anew.
std::vector<std::string> editedLines(const BriefingText& b) {
  const BriefingText::Read& file = b.file;
  std::vector<std::string> lines = file.lines;
  // The content ends before the blank lines at the end of the file.
  int content = static_cast<int>(lines.size());
  while (content > 0 && isBlank(lines[content - 1])) --content;

  const bool descriptionChanged = b.mp != file.mp || b.texts != file.texts;
  if (descriptionChanged) {
    const std::string line = "Description " + editedDescription(b);
    if (file.descriptionLine >= 0) {
      lines.erase(lines.begin() + file.descriptionLine + 1,
                  lines.begin() + file.descriptionLine + file.descriptionLines);
      lines[file.descriptionLine] = line;
    } else {
      lines.insert(lines.begin() + content, line);
    }
  }
  // The Short line, then the Name line: each where it stands, or added where the file lacks it.
  if (b.summary != file.summary) {
    const std::string line = "Short " + BriefingValue(b.summary);
    if (file.shortLine >= 0)
      lines[file.shortLine] = line;
    else
      lines.insert(lines.begin() + (file.nameLine >= 0 ? file.nameLine + 1 : 0), line);
  }
  if (b.name != file.name) {
    const std::string line = "Name " + BriefingValue(b.name);
    if (file.nameLine >= 0)
      lines[file.nameLine] = line;
    else
      lines.insert(lines.begin(), line);
  }
  return lines;
}

// Records a part of the Description; text parts that are empty hold nothing to keep.
void addPart(BriefingText& briefing, int box, std::string raw, bool tag) {
  if (raw.empty()) return;
  briefing.file.parts.push_back({box, std::move(raw), tag});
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
  briefing.file.parts.clear();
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
    std::string piece = value.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
    raw[current] += piece;
    addPart(briefing, current, std::move(piece), false);
    if (at == std::string::npos) break;
    // A closing tag belongs to the section it closes.
    addPart(briefing, opens >= 0 ? opens : current, value.substr(at, length), true);
    current = opens >= 0 ? opens : kBothTeams;
    pos = at + length;
  }
  for (int box = kBothTeams; box <= kScript; ++box) briefing.texts[box] = boxText(raw[box]);
}

BriefingText ReadBriefingFile(const std::string& path) {
  files::UserLines read = files::ReadUserLines(path);
  BriefingText briefing;
  BriefingText::Read& file = briefing.file;
  file.read = true;
  if (!read.lineEnd.empty()) briefing.lineEnd = read.lineEnd;
  briefing.lastLineEnded = read.lastLineEnded || read.lines.empty();
  std::vector<std::string>& lines = read.lines;
  if (!lines.empty() && lines.front().starts_with(files::kByteOrderMarkAsRead)) {
    briefing.byteOrderMark = true;
    lines.front().erase(0, files::kByteOrderMarkAsRead.size());
    for (std::string& line : lines) line = files::utf8OfAnsiRead(line);
  }
  // The blank lines at the end belong to no value.
  std::size_t content = lines.size();
  while (content > 0 && isBlank(lines[content - 1])) --content;

  std::size_t next = 0;
  std::string value;
  if (next < content && keyed(lines[next], "Name", value)) {
    briefing.name = files::DecodeUnicodeEscapes(value);
    file.nameLine = static_cast<int>(next++);
  }
  if (next < content && keyed(lines[next], "Short", value)) {
    briefing.summary = boxText(value);
    file.shortLine = static_cast<int>(next++);
  }
  std::string description;
  std::size_t at = next;
  while (at < content && !keyed(lines[at], "Description", value)) ++at;
  if (at < content) {
    // Lines that follow the Description line are more of its text.
    description = value;
    for (std::size_t k = at + 1; k < content; ++k) description += "\\n" + lines[k];
    file.descriptionLine = static_cast<int>(at);
    file.descriptionLines = static_cast<int>(content - at);
  } else if (next < content) {
    const std::string& last = lines[content - 1];
    description = last.size() > 12 ? last.substr(12) : last;
    file.descriptionLine = static_cast<int>(content - 1);
    file.descriptionLines = 1;
  }
  if (description.find("<ARMY") != std::string::npos) {
    briefing.mp = true;
    SplitArmyText(description, briefing);
  } else {
    briefing.texts[kBothTeams] = boxText(description);
    addPart(briefing, kBothTeams, description, false);
  }
  file.lines = std::move(lines);
  file.name = briefing.name;
  file.summary = briefing.summary;
  file.texts = briefing.texts;
  file.mp = briefing.mp;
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

void WriteBriefingFile(const std::string& path, const BriefingText& briefing) {
  std::vector<std::string> lines;
  if (briefing.file.read)
    lines = editedLines(briefing);
  else
    lines = {"Name " + BriefingValue(briefing.name), "Short " + BriefingValue(briefing.summary),
             "Description " + editedDescription(briefing)};
  std::string text = joinedLines(lines, briefing.lineEnd, briefing.lastLineEnded);
  // A file of the mark is UTF-8: its bytes go out as they are, which the 8-bit writing of
  // their 8-bit reading gives.
  if (briefing.byteOrderMark) text = files::fromAnsi(std::string(kMarkBytes) + text);
  files::rewriteWhole(path, [&](files::TextOutput& out) { out.write(text); });
}

}  // namespace app
