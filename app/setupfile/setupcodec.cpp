#include "app/setupfile/setupcodec.h"

#include "app/common/text.h"
#include "app/common/wholenumber.h"
#include "platform/files/ansi.h"
#include "platform/files/escapes.h"

namespace app {

namespace {

[[noreturn]] void mismatch() { throw platform::RuntimeError(platform::errTypeMismatch, "Type mismatch"); }

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Why the value can't stand in its line, or "" when it can.
std::string refusal(const std::string& value, std::string_view separators) {
  for (std::size_t i = 0; i < value.size();) {
    char32_t c = 0;
    const std::size_t length = files::nextChar(value, i, c);
    if (c == U'\r' || c == U'\n') return "holds a line break";
    if (c < 0x80 && separators.find(static_cast<char>(c)) != std::string_view::npos)
      return "holds " + inQuotes(std::string(1, static_cast<char>(c)));
    if (!files::holdsInAnsi(c)) return "holds " + inQuotes(value.substr(i, length)) + ", a character that the file cannot hold";
    i += length;
  }
  return "";
}

// Where the first `count` characters of the text end, and how many it has up to there: a value
// is counted in characters, whatever bytes they take in memory.
std::size_t charactersEnd(const std::string& text, std::size_t count, std::size_t* counted = nullptr) {
  std::size_t i = 0, n = 0;
  for (char32_t c = 0; n < count && i < text.size(); ++n) i += files::nextChar(text, i, c);
  if (counted) *counted = n;
  return i;
}

std::size_t characters(const std::string& text) {
  std::size_t n = 0;
  charactersEnd(text, text.size(), &n);
  return n;
}

// The code of the escape "\u" and four upper-case hexadecimal digits at byte i, or -1.
long escapeAt(std::string_view line, std::size_t i) {
  if (i + 6 > line.size() || line.compare(i, 2, "\\u") != 0) return -1;
  long code = 0;
  for (std::size_t k = i + 2; k < i + 6; ++k) {
    const char c = line[k];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    if (digit < 0) return -1;
    code = code * 16 + digit;
  }
  return code;
}

bool isHighHalf(long code) { return code >= 0xD800 && code <= 0xDBFF; }
bool isLowHalf(long code) { return code >= 0xDC00 && code <= 0xDFFF; }

// Characters that no line holds as they stand: line breaks and other control characters, and
// those beyond Windows-1252 (the halves of a character beyond 16 bits among them).
bool unkeptAsItStands(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || !files::holdsInAnsi(c); }

// The characters whose escapes a kept value reads back: the unkept ones, the separators of the
// grid lines, and the backslash.
bool escapedInValues(long code) {
  return code >= 0 && (unkeptAsItStands(static_cast<char32_t>(code)) || code == '=' || code == '/' || code == '\\');
}

// Appends the character of the escape of that code at byte i, the two escapes of a character
// beyond 16 bits joined into it; gives the bytes taken. A half alone is no character: it stays
// as it stands.
std::size_t appendEscaped(std::string& out, std::string_view line, std::size_t i, long code) {
  if (isHighHalf(code) && isLowHalf(escapeAt(line, i + 6))) {
    files::appendUtf8(out, static_cast<char32_t>(0x10000 + ((code - 0xD800) << 10) + (escapeAt(line, i + 6) - 0xDC00)));
    return 12;
  }
  if (isHighHalf(code) || isLowHalf(code))
    out.append(line, i, 6);
  else
    files::appendUtf8(out, static_cast<char32_t>(code));
  return 6;
}

constexpr char kHex[] = "0123456789ABCDEF";

void appendEscape(std::string& out, char32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// A character as its escape: two, its halves, for one beyond 16 bits.
void appendEscapes(std::string& out, char32_t c) {
  if (c > 0xFFFF) {
    appendEscape(out, 0xD800 + ((c - 0x10000) >> 10));
    appendEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
  } else {
    appendEscape(out, c);
  }
}

std::string joined(const std::vector<std::string>& values, char separator) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += separator;
    out += values[i];
  }
  return out;
}

} // namespace

UnwritableValue::UnwritableValue(std::string value, std::string reason)
    : platform::RuntimeError(platform::errInvalidProperty, inQuotes(value) + " " + reason),
      value_(std::move(value)), reason_(std::move(reason)) {}

std::string KeptValue(const std::string& value, std::string_view separators) {
  std::string out;
  for (std::size_t i = 0; i < value.size();) {
    char32_t c = 0;
    const std::size_t length = files::nextChar(value, i, c);
    if (c == U'\\' ? escapedInValues(escapeAt(value, i))
                    : unkeptAsItStands(c) || (c < 0x80 && separators.find(static_cast<char>(c)) != std::string_view::npos))
      appendEscapes(out, c);
    else
      out.append(value, i, length);
    i += length;
  }
  return out;
}

std::string ReadKeptValue(const std::string& line) {
  // Only a backslash can begin an escape; a value without one is its line as it stands.
  if (line.find('\\') == std::string::npos) return line;
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    const long code = escapeAt(line, i);
    if (!escapedInValues(code)) {
      out += line[i++];
      continue;
    }
    i += appendEscaped(out, line, i, code);
  }
  return out;
}

std::string PlainValue(const std::string& value, std::string_view separators) {
  const std::string why = refusal(value, separators);
  if (!why.empty()) throw UnwritableValue(value, why);
  return value;
}

std::string OptionState(bool value) { return value ? "True" : "False"; }

bool ReadOptionState(const std::string& line) {
  if (line == "True") return true;
  if (line == "False") return false;
  mismatch();
}

std::string BoxState(int value) { return std::to_string(value); }

int ReadBoxState(const std::string& line) { return wholeNumber(line); }

std::string NumberEntry(const std::string& entry) { return KeptValue(entry) + ".0"; }

std::string ReadNumberEntry(const std::string& line) {
  const std::size_t count = characters(line);
  if (count < 2) mismatch();
  return line.substr(0, charactersEnd(line, count - 2));
}

std::string PackedLine(const std::string& first, bool second) { return KeptValue(first) + (second ? "*" : ""); }

PackedValue ReadPackedLine(const std::string& line, std::size_t width) {
  std::size_t counted = 0;
  const std::size_t end = charactersEnd(line, width, &counted);
  if (counted < width) mismatch();
  return {line.substr(0, end), end < line.size()};
}

bool IsPlaceholder(const std::string& line) { return !line.empty() && characters(line) == 1; }

std::string GridLine(const GridCells& rows) {
  std::vector<std::string> rowTexts;
  for (const std::vector<std::string>& row : rows) {
    std::vector<std::string> cells;
    for (const std::string& cell : row) cells.push_back(KeptValue(cell, "=/"));
    rowTexts.push_back(joined(cells, '='));
  }
  return joined(rowTexts, '/');
}

GridCells ReadGridLine(const std::string& line, int rows, int cols) {
  const std::vector<std::string> rowPieces = SplitAt(line, '/');
  if (static_cast<int>(rowPieces.size()) < rows)
    throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
  GridCells cells;
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> pieces = SplitAt(rowPieces[r], '=');
    if (static_cast<int>(pieces.size()) < cols)
      throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
    pieces.resize(cols);
    for (std::string& cell : pieces) cell = ReadKeptValue(cell);
    cells.push_back(std::move(pieces));
  }
  return cells;
}

std::string BriefingLine(const std::string& text) {
  if (text.empty()) return "0";
  // A text of "0" alone would read back as the empty text.
  if (text == "0") return "\\u0030";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    char32_t c = 0;
    const std::size_t length = files::nextChar(text, i, c);
    if (c == U'\r' || c == U'\n') {
      // CR LF is one break; a lone CR or LF is one too, so no break ever reaches the file.
      if (c == U'\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == U'\\') {
      // A backslash of the text is its escape, so that a typed "\n" or "\u0041" stays text.
      out += "\\u005C";
    } else if (!files::holdsInAnsi(c)) {
      out += files::EncodeUnicodeEscapes(text.substr(i, length));
    } else {
      out.append(text, i, length);
    }
    i += length;
  }
  return out;
}

std::string ReadBriefingLine(const std::string& line) {
  if (line == "0") return "";
  // One pass from left to right: what an escape gives is text, never the start of another.
  std::string out;
  for (std::size_t i = 0; i < line.size();) {
    if (line.compare(i, 2, "\\n") == 0) {
      out += "\r\n";
      i += 2;
      continue;
    }
    const long code = escapeAt(line, i);
    // Control characters never came from a briefing box; their escapes stay as they stand.
    if (code < 0x20) {
      out += line[i++];
      continue;
    }
    i += appendEscaped(out, line, i, code);
  }
  return out;
}

std::string DateLine(const DateValue& date) {
  return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

DateValue ReadDateLine(const std::string& line) {
  const std::vector<std::string> pieces = SplitAt(line, '/');
  if (pieces.size() < 3) throw platform::RuntimeError(platform::errSubscript, "Subscript out of range");
  return {wholeNumber(pieces[0]), wholeNumber(pieces[1]), wholeNumber(pieces[2])};
}

std::string EditorsLine(const EditorsChoice& choice) {
  constexpr std::string_view kSeparators = "=\\*";
  std::string line = "02";
  if (choice.artilleryDefault) {
    line += "1";
  } else {
    for (const std::string& value : choice.artillery) PlainValue(value, kSeparators);
    line += "0\\" + joined(choice.artillery, '=');
  }
  if (choice.groundDefault) return line + "*1";
  line += "*0";
  for (const std::vector<std::string>& group : choice.ground) {
    for (const std::string& value : group) PlainValue(value, kSeparators);
    line += "\\" + joined(group, '=');
  }
  return line;
}

EditorsPieces ReadEditorsLine(const std::string& line) {
  EditorsPieces pieces;
  pieces.version = wholeNumber(line.substr(0, 2));
  const std::vector<std::string> parts = SplitAt(line.substr(2), '*');
  pieces.artillery = parts[0];
  if (parts.size() > 1) {
    pieces.ground = parts[1];
    pieces.hasGround = true;
  }
  return pieces;
}

std::vector<std::string> SplitPart(const std::string& part, char separator) {
  return SplitAt(part.size() > 2 ? part.substr(2) : std::string(), separator);
}

} // namespace app
