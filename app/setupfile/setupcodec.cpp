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

std::string NumberEntry(const std::string& entry) { return PlainValue(entry) + ".0"; }

std::string ReadNumberEntry(const std::string& line) {
  const std::size_t count = characters(line);
  if (count < 2) mismatch();
  return line.substr(0, charactersEnd(line, count - 2));
}

std::string PackedLine(const std::string& first, bool second) { return PlainValue(first) + (second ? "*" : ""); }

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
    for (const std::string& cell : row) PlainValue(cell, "=/");
    rowTexts.push_back(joined(row, '='));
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

namespace {

// The code of the escape "\u" and four upper-case hexadecimal digits at byte i, or -1.
long briefingEscapeAt(const std::string& line, std::size_t i) {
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

} // namespace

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
    const long code = briefingEscapeAt(line, i);
    // Control characters never came from a briefing box; their escapes stay as they stand.
    if (code < 0x20) {
      out += line[i++];
      continue;
    }
    char32_t c = static_cast<char32_t>(code);
    std::size_t length = 6;
    if (code >= 0xD800 && code <= 0xDFFF) {
      // A character beyond 16 bits is its two halves; a half alone stays as it stands.
      const long low = code <= 0xDBFF ? briefingEscapeAt(line, i + 6) : -1;
      if (low < 0xDC00 || low > 0xDFFF) {
        out.append(line, i, 6);
        i += 6;
        continue;
      }
      c = static_cast<char32_t>(0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
      length = 12;
    }
    files::appendUtf8(out, c);
    i += length;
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
