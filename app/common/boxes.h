#pragma once
// The boxes of failures: the file error boxes, the box of any procedure that traps its errors,
// and the shutdown for a missing data file.
#include <exception>
#include <string>

#include "app/common/program.h"
#include "platform/ui/dialogs.h"

namespace app {

// The cause of a failure as the user reads it: "Error 61: Disk full (No space left on device): "
// and the file as the platform writes it; the run time's number and description where no file
// is concerned.
std::string FailureCause(const std::exception& error);
// Whether the failure concerns a file, which its cause then names.
bool ConcernsAFile(const std::exception& error);

// The text of a failure's box: the procedure's own text and, when the failure concerns a file,
// an empty line and the cause, so that the box names the file and the system's reason.
std::string FailureText(const std::string& text, const std::exception& error);
// A box with that text (OK button, the program's title unless told otherwise).
void FailureBox(ui::Application& app, const std::string& text, const std::exception& error,
                ui::Icon icon = ui::Icon::None, const std::string& title = "");

// What the file layer decided on its own, in a change of the program's, of a record of
// unfinished changes that an earlier run left (set aside, or kept where that could not be done),
// which the player is to know of: the text of one box, each notice once; "" where there is none.
std::string FileNoticesText(Program& program);
// That text in a box of its own (OK, the exclamation icon, the program's title), where there is
// any: after a save that meets such a record, as a creation shows it among its boxes.
void TellFileNotices(Program& program);

enum FileErrorKind { kFileWrite = 0, kFileRead = 1, kFileHandling = 2 };
// The file error box of the place where (window, "->", procedure) for the failure met there;
// `headline`, where given, comes first in it (what the failure stopped).
void FileErrorBox(ui::Application& app, int kind, const std::string& where, const std::exception& error,
                  const std::string& headline = "");
void FileNotFoundShutdown(Program& program, const std::string& fileName);
// The windows that a missing data file leaves without their lists: hidden and unloaded.
void CloseForMissingFile(Program& program);

} // namespace app
