#pragma once
// File tests, line reading and writing, text tables, numbered text blocks, one-line value files
// and the registry's folders, used by every part of the program.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

#include "app/common/program.h"
#include "platform/files/textfile.h"
#include "platform/ui/controls.h"

namespace app {

bool FileExists(const std::string& path);
std::int16_t CountFiles(const std::string& pattern);
// The value of a one-line value file, or writes it; a value that Windows-1252 cannot hold is
// kept in UTF-8 after the byte-order mark, so that every value reads back as it was written.
std::string OneLineFile(const std::string& path, bool doWrite, const std::string& value = "");
std::string ReadLine(files::TextInput& file);
// Every line of a file that exists, in order; a missing file has none.
void EachLineOf(const std::string& path, const std::function<void(const std::string&)>& use);
void WriteLine(files::TextOutput& file, const std::string& text);
void LoadListFromFile(Program& program, ui::ListControl& list, const std::string& fileName);
// Where the readers below tell the error that kept them from their file, as the file error box
// of its kind (kFileRead, kFileWrite) at where: the windows show the box at once; a creation
// hands it to its top, which shows it there.
using FileFaultTeller = std::function<void(int kind, const std::string& where, const std::exception& error)>;
// The teller that shows the file error box at once.
FileFaultTeller FileErrorBoxes(ui::Application& app);

// Line index (counted from 0) of a text table; "" for an index below 0. A table that cannot be
// read fails as the file layer fails it, and one that ends before the line is damaged: a reader
// that cannot go on without the line stops there, never taking an empty line for it.
std::string TableLine(const std::string& file, int index);
// The same, "" (after the box) when the file cannot be read: for the windows, which go on.
std::string LoadTranslation(ui::Application& app, const std::string& file, int index);
std::int16_t InverseLoadTranslation(Program& program, const std::string& file, const std::string& value);
// The block "VXMG<n>" of a numbered text file, "" where the file holds none; a file that cannot
// be read fails as the file layer fails it.
std::string VXTextBlock(const std::string& file, int n);
// The same, "" (after the box) when the file cannot be read: for a reader that goes on without it.
std::string GetVXText(const FileFaultTeller& tell, const std::string& file, int n);
std::string GetVXText(ui::Application& app, const std::string& file, int n);
void MakeEmptyFile(const FileFaultTeller& tell, const std::string& path);
void MakeEmptyFile(ui::Application& app, const std::string& path);
// The folder that the value "directory" of a key of the local machine names, as the registry
// gives it; "VXNOTHING" when the key or the value is missing, the value does not fit the
// registry's buffer of 256 characters, or the folder does not exist. Traps its errors.
std::string RegistryFolder(Program& program, const std::string& key);

} // namespace app
