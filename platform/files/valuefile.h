#pragma once
// One-line value files of the program's own settings (a folder, a name): the value and CR LF.
// Like every file of the program they are Windows-1252; a value that Windows-1252 cannot hold
// (a folder named in another alphabet) is written in UTF-8 after the byte-order mark instead,
// and reading knows the mark, so that such a value reads back exactly as it was written.
#include <optional>
#include <string>
#include <string_view>

namespace files {

// The first line of a file that begins with the UTF-8 byte-order mark, without its line end;
// none for any other file. Error 53 when the file is missing, 62 when the mark is all it holds.
std::optional<std::string> readMarkedValue(std::string_view winPath);

// The value of a one-line file, the file opened once where it holds no mark: the marked value,
// or else its first line read as the program's files are. Errors as a text file's reading.
std::string readValue(std::string_view winPath);

// Writes the mark, the value in UTF-8 and CR LF, in one step as every file is written.
void writeMarkedValue(std::string_view winPath, std::string_view value);

} // namespace files
