#pragma once
// The shared module: file tests, line reading and writing, text tables, numbered text blocks,
// random list picks and the file error boxes, used by every part of the program.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/shell/datafiles.h"
#include "app/shell/program.h"
#include "platform/error.h"
#include "platform/files/textfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

namespace app {

bool IsInString(const std::string& find, const std::string& text);
// Whether the text holds any of the words.
bool ContainsAny(const std::string& text, std::initializer_list<const char*> words);
bool FileExists(const std::string& path);
std::int16_t RandomIndex(Program& program, const ui::ListControl& list, int lo, int hi);
std::int16_t CountFiles(const std::string& pattern);
std::string MakeTimeStamp(Program& program);
// The value of a one-line value file, or writes it; a value that Windows-1252 cannot hold is
// kept in UTF-8 after the byte-order mark, so that every value reads back as it was written.
std::string OneLineFile(const std::string& path, bool doWrite, const std::string& value = "");
std::string ReadLine(files::TextInput& file);
void WriteLine(files::TextOutput& file, const std::string& text);
void LoadListFromFile(Program& program, ui::ListControl& list, const std::string& fileName);
std::string LoadTranslation(Program& program, const std::string& file, int index);
std::int16_t InverseLoadTranslation(Program& program, const std::string& file, const std::string& value);
std::string GetVXText(Program& program, const std::string& file, int n);
void MakeEmptyFile(Program& program, const std::string& path);
// The folder that the value "directory" of a key of the local machine names, as the registry
// gives it; "VXNOTHING" when the key or the value is missing, the value does not fit the
// registry's buffer of 256 characters, or the folder does not exist. Traps its errors.
std::string RegistryFolder(Program& program, const std::string& key);

// The cause of a failure as the user reads it: "Error 61: Disk full: " and the file, with the
// system's reason where the file layer gives one.
std::string FailureCause(const std::exception& error);

enum FileErrorKind { kFileWrite = 0, kFileRead = 1, kFileHandling = 2 };
void FileErrorBox(Program& program, int kind, const std::string& where);
void FileNotFoundShutdown(Program& program, const std::string& fileName);
// The windows that a missing data file leaves without their lists: hidden and unloaded.
void CloseForMissingFile(Program& program);

// A procedure that traps its errors: a run-time error in body (platform::RuntimeError, which
// the file layer throws too, or a file system error) goes to onError and leaves the procedure.
// Returns whether body ran to its end. Anything else passes: a programming error
// (std::logic_error, std::out_of_range ...), a test script's error and the end of the program
// are not the run time's to report.
template <class Body, class OnError>
bool TrappedWith(Body&& body, OnError&& onError) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const platform::RuntimeError& error) {
    std::forward<OnError>(onError)(error);
  } catch (const std::filesystem::filesystem_error& error) {
    std::forward<OnError>(onError)(error);
  }
  return false;
}

// The same showing the box boxText (OK button, no icon, the program's title, unless told
// otherwise) in place of a handler.
template <class Body>
bool Trapped(Program& program, const std::string& boxText, Body&& body, ui::Icon icon = ui::Icon::None) {
  return TrappedWith(std::forward<Body>(body),
                     [&](const std::exception& error) {
                       // A damaged data file names itself, its record and field instead.
                       if (const auto* damage = dynamic_cast<const DamagedData*>(&error))
                         DamagedDataBox(program, *damage);
                       else
                         ui::MsgBox(program, boxText, ui::Buttons::OK, icon);
                     });
}

} // namespace app
