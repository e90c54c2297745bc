#pragma once
// Run-time errors. A procedure that traps its errors catches RuntimeError at its top and shows
// its own box; one that does not lets it pass. Other exceptions are programming errors and are
// never trapped.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// The error numbers the program's procedures meet, with the run time's own meanings.
enum ErrorNumber : int {
  errInvalidCall = 5,        // invalid procedure call or argument
  errOverflow = 6,
  errSubscript = 9,          // subscript out of range
  errTypeMismatch = 13,
  errBadFileName = 52,
  errFileNotFound = 53,
  errFileAlreadyOpen = 55,
  errPastEndOfFile = 62,
  errFileExists = 58,
  errDiskFull = 61,
  errPermissionDenied = 70,
  errPathFileAccess = 75,
  errPathNotFound = 76,
  errInvalidProperty = 380,  // invalid property value
  errInvalidIndex = 381,     // invalid property array index (list item, grid row or column)
  errPropertyReadOnly = 383, // e.g. a drop-down list's Text set to a text that is not an item
  errFormShown = 400,        // form already displayed; can't show modally
  errCancel = 32755,         // a common dialog cancelled while CancelError is set
};

class RuntimeError : public std::runtime_error {
public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

private:
  int number_;
};

// A run-time error about one file: the run time's description with the system's reason where
// the host gave one ("Disk full (No space left on device)"), and the file as the host names it.
// what() is the reason, ": " and the file.
class FileError : public RuntimeError {
public:
  FileError(int number, const std::string& reason, std::filesystem::path file)
      : RuntimeError(number, reason + ": " + file.string()), reason_(reason), file_(std::move(file)) {}
  const std::string& Reason() const { return reason_; }
  const std::filesystem::path& File() const { return file_; }

private:
  std::string reason_;
  std::filesystem::path file_;
};

// Ends the program where it stands, as the run time's End statement does. It is not a
// std::exception, so no procedure's error trap catches it; the host catches it at the top.
struct EndProgram {};

} // namespace platform
