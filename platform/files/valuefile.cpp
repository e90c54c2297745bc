/*
 * Reads and writes one-line value files whose value may follow the mark. readValue first reads the
 * file's first line through the program's text reader. Only when that line begins with the mark as
 * that reader renders it does it open the file again, in binary, through readMarkedValue, and
 * return the bytes after the mark unchanged. writeMarkedValue builds the whole file in a
 * detail::NewFile and hands it to placeAlone.
 */
#include "platform/files/valuefile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/files/ansi.h"
#include "platform/files/detail.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace files {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

} // namespace

std::optional<std::string> readMarkedValue(std::string_view winPath) {
  const fs::path host = hostPath(winPath);
  std::error_code ec;
  if (fs::is_directory(host, ec)) detail::fail(platform::errPathFileAccess, host);
  if (!fs::is_regular_file(host, ec)) detail::fail(platform::errFileNotFound, host);
  std::ifstream in(host, std::ios::binary);
  if (!in) detail::fail(platform::errPathFileAccess, host);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file without the mark, including an empty one, gives nothing, so the caller keeps its text
  // reading.
  if (bytes.compare(0, kMark.size(), kMark) != 0) return std::nullopt;
  if (bytes.size() == kMark.size()) detail::fail(platform::errPastEndOfFile, host);
  // The value stops at the first CR or LF after the mark, or at the file's end: the mark then
  // "ab\r\n" gives "ab", and the mark then "ab" also gives "ab".
  const std::size_t end = bytes.find_first_of("\r\n", kMark.size());
  return bytes.substr(kMark.size(), end == std::string::npos ? std::string::npos : end - kMark.size());
}

std::string readValue(std::string_view winPath) {
  std::string line = TextInput(winPath).readLine();
  // The mark as it reads in Windows-1252: the value is UTF-8, read again as it was written.
  static const std::string markRead = fromAnsi(kMark);
  if (line.starts_with(markRead))
    if (std::optional<std::string> marked = readMarkedValue(winPath)) return *marked;
  return line;
}

void writeMarkedValue(std::string_view winPath, std::string_view value) {
  auto file = std::make_unique<detail::NewFile>(hostPath(winPath));
  file->write(kMark);
  file->write(value);
  file->write("\r\n");
  detail::placeAlone(std::move(file));
}

} // namespace files
