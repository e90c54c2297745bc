#pragma once
// Procedures that trap their errors: a run-time error leaves the procedure for its handler or
// its box.
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/program.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"

namespace app {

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

// A statement whose run-time error is passed over, as the procedures that skip failing
// statements instead of trapping them have it: the statement stops at its error and the
// procedure goes on with the next. Returns whether it ran to its end, for the few that test the
// error afterwards.
template <class Statement>
bool SkipOnError(Statement&& statement) {
  return TrappedWith(std::forward<Statement>(statement), [](const std::exception&) {});
}

// The same showing the box boxText (OK button, no icon, the program's title, unless told
// otherwise) in place of a handler; a failure of a file adds the file and the system's reason.
template <class Body>
bool Trapped(Program& program, const std::string& boxText, Body&& body, ui::Icon icon = ui::Icon::None) {
  return TrappedWith(std::forward<Body>(body),
                     [&](const std::exception& error) {
                       // A damaged data file names itself, its record and field instead.
                       if (const auto* damage = dynamic_cast<const DamagedData*>(&error))
                         DamagedDataBox(program, *damage);
                       else
                         FailureBox(program, boxText, error, icon);
                     });
}

} // namespace app
