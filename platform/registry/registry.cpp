/*
 * Reads string values from a Wine prefix's text registry files and turns its dosdevices links into
 * drive mappings. readString picks system.reg or user.reg, normalizes the key and lowercases the
 * value name, then findValue scans the file line by line. A section line decides whether the lines
 * after it belong to the wanted key, and the first value line with the wanted name decides the
 * result. Quoted texts in section names and value lines both go through readQuoted, which undoes
 * the file's escapes. Every lookup opens and scans the file again.
 */
#include "platform/registry/registry.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/files/ansi.h"
#include "platform/files/paths.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Folds ASCII letters only; other bytes, UTF-8 ones included, stay as they are, so non-ASCII names
// compare exactly.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

// The -1 for a non-hex character is what ends the \x loop below.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text of the registry file at s[i] == '"' with Wine's escapes (\\ \" \n \r
// \t, \0 to \777 octal, \x and up to four hex digits); i ends after the closing quote.
// Without a closing quote the text is not read.
bool readQuoted(std::string_view s, std::size_t& i, std::string& out) {
  out.clear();
  for (++i; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') {
      ++i;
      return true;
    }
    // A backslash that is the text's last character is kept as it is.
    if (c != '\\' || i + 1 >= s.size()) {
      out += c;
      continue;
    }
    c = s[++i];
    switch (c) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        unsigned v = 0;
        int n = 0;
        // At most four digits are taken: "\x41" gives 0x41, and "\x12345" takes 0x1234 and leaves
        // the "5" as a plain character.
        while (n < 4 && i + 1 < s.size() && hexDigit(s[i + 1]) >= 0) {
          v = v * 16 + unsigned(hexDigit(s[++i]));
          ++n;
        }
        // "\x" followed by no hex digit keeps the x and drops the backslash.
        if (n == 0) out += 'x';
        else files::appendUtf8(out, v);
        break;
      }
      default:
        if (c >= '0' && c <= '7') {
          unsigned v = unsigned(c - '0');
          // Up to three octal digits: "\101" gives 65, and "\777" gives 511, which appendUtf8
          // writes as more than one byte.
          for (int n = 1; n < 3 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7'; ++n)
            v = v * 8 + unsigned(s[++i] - '0');
          files::appendUtf8(out, v);
        } else {
          out += c;   // \\ and \" and any other escaped character stand for themselves
        }
    }
  }
  return false;
}

// The key name of a section line "[Software\\Ubi Soft\\...] 1234567890".
bool sectionName(std::string_view line, std::string& key) {
  if (line.empty() || line.front() != '[') return false;
  const auto close = line.rfind(']');
  if (close == std::string_view::npos) return false;
  // The name is wrapped in quotes so that readQuoted undoes its escapes. rfind takes the last ']',
  // so the number after it is skipped: "[A\\\\B] 12" gives the key "A\\B".
  std::string quoted = "\"" + std::string(line.substr(1, close - 1)) + "\"";
  std::size_t i = 0;
  return readQuoted(quoted, i, key);
}

// A key as the caller writes it ("SOFTWARE\Ubi Soft\X"), lower case, single separators.
std::string normalKey(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '/') c = '\\';
    if (c == '\\' && (out.empty() || out.back() == '\\')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == '\\') out.pop_back();
  return lower(out);
}

std::optional<std::string> findValue(const fs::path& file, const std::string& wantedKey,
                                     const std::string& wantedValue) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  bool inKey = false;
  std::string line, key, name, text;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() == '[') {
      // Every section line sets inKey again, so only the lines up to the next section are searched
      // under a matching key.
      inKey = sectionName(line, key) && normalKey(key) == wantedKey;
      continue;
    }
    if (!inKey || line.empty()) continue;
    std::size_t i = 0;
    // '@' is the key's default value, which an empty value name finds.
    if (line.front() == '@') {
      name.clear();
      i = 1;
    } else if (line.front() != '"' || !readQuoted(line, i, name)) {
      continue;
    }
    if (lower(name) != wantedValue || i >= line.size() || line[i] != '=') continue;
    std::string_view data = std::string_view(line).substr(i + 1);
    if (data.starts_with("str(2):")) data.remove_prefix(7);   // an expandable text
    // The first value with the wanted name settles the lookup: a value that is not a text (a
    // dword, say) gives nothing, and the file is not searched any further.
    if (data.empty() || data.front() != '"') return std::nullopt;   // not a text value
    std::size_t j = 0;
    if (readQuoted(data, j, text)) return text;
    return std::nullopt;
  }
  return std::nullopt;
}

} // namespace

fs::path WineRegistry::defaultPrefix() {
  // An empty WINEPREFIX counts as unset; without HOME the path is the relative ".wine".
  if (const char* prefix = std::getenv("WINEPREFIX"); prefix && *prefix) return prefix;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "") / ".wine";
}

WineRegistry::WineRegistry(fs::path prefix) : prefix_(std::move(prefix)) {}

std::optional<std::string> WineRegistry::readString(Hive hive, std::string_view key,
                                                    std::string_view value) const {
  const fs::path file = prefix_ / (hive == Hive::LocalMachine ? "system.reg" : "user.reg");
  const std::string wanted = normalKey(key);
  const std::string valueName = lower(value);
  if (auto found = findValue(file, wanted, valueName)) return found;
  // A 32-bit program's keys below "Software" live in the Wow6432Node view on 64-bit systems.
  if (wanted.starts_with("software\\") && !wanted.starts_with("software\\wow6432node\\"))
    return findValue(file, "software\\wow6432node\\" + wanted.substr(9), valueName);
  return std::nullopt;
}

void WineRegistry::mapDrives(files::PathMap& paths) const {
  const fs::path devices = prefix_ / "dosdevices";
  std::error_code ec;
  fs::directory_iterator it(devices, ec);
  // A missing or unreadable dosdevices folder maps nothing; an error while stepping through it
  // keeps the letters mapped so far.
  if (ec) return;
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    // Only names of the form "c:" count; "c::" and "com1" are skipped.
    if (name.size() != 2 || name[1] != ':') continue;
    const char letter = name[0];
    if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) continue;
    std::error_code linkEc;
    fs::path target = fs::read_symlink(it->path(), linkEc);
    if (linkEc) continue;
    // Relative link targets are taken from dosdevices: "../drive_c" becomes the prefix's drive_c
    // once normalized.
    if (target.is_relative()) target = devices / target;
    paths.setDriveMapping(letter, target.lexically_normal());
  }
}

} // namespace platform
