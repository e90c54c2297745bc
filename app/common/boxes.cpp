/*
 * Builds the text of failure boxes, shows notices and file errors, and shuts windows down when a
 * data file is missing. A failure counts as concerning a file when the file layer names a failed
 * file or when it is DamagedData; only then does FailureText add the cause under the procedure's
 * own text. FailureBox and FileErrorBox both show their message through that text. Notices are
 * taken from the program's file context, so each one is shown once. FileNotFoundShutdown always
 * counts the failure, then either records the file in pendingShutdown while a creation is running
 * or closes the windows at once.
 */
#include "app/common/boxes.h"

#include "app/common/datafiles.h"
#include "platform/error.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

// DamagedData is checked first and gives its own message with no error number; other failures use
// the file layer's text, prefixed with the run-time error number when there is one, as in "Error
// 61: ".
std::string FailureCause(const std::exception& error) {
  // A damaged data file names itself, its record and its field.
  if (dynamic_cast<const DamagedData*>(&error)) return error.what();
  const std::string told = files::FailureNamingFile(error);
  if (const auto* runtime = dynamic_cast<const platform::RuntimeError*>(&error))
    return "Error " + std::to_string(runtime->Number()) + ": " + told;
  return told;
}

bool ConcernsAFile(const std::exception& error) {
  return !files::FailedFile(error).empty() || dynamic_cast<const DamagedData*>(&error) != nullptr;
}

std::string FailureText(const std::string& text, const std::exception& error) {
  // Example: "Could not save." with a disk-full file error becomes "Could not save.", a blank
  // line, then "Error 61: ..." and the file; a failure not tied to a file leaves the text
  // unchanged.
  return ConcernsAFile(error) ? text + "\r\n\r\n" + FailureCause(error) : text;
}

std::string FileNoticesText(Program& program) {
  std::string text;
  // Notices are separated by a blank line; taking them empties the context's list, so a second
  // call returns "".
  for (const std::string& notice : program.fileContext().takeNotices().notices)
    text += (text.empty() ? "" : "\r\n\r\n") + notice;
  return text;
}

void TellFileNotices(Program& program) {
  const std::string text = FileNoticesText(program);
  if (!text.empty()) ui::MsgBox(program, text, ui::Buttons::OK, ui::Icon::Exclamation);
}

void FailureBox(ui::Application& app, const std::string& text, const std::exception& error, ui::Icon icon,
                const std::string& title) {
  ui::MsgBox(app, FailureText(text, error), ui::Buttons::OK, icon, title);
}

void FileErrorBox(ui::Application& app, int kind, const std::string& where, const std::exception& error,
                  const std::string& headline) {
  static const char* const words[] = {"writing", "reading", "Handling"};
  static const char* const titles[] = {"File Write Error", "File Read Error", "File Handling Error"};
  // Any kind outside 0..2 falls back to kFileHandling, which keeps the two table lookups in range.
  // Example: kind 1 with where "frmMain->Save" reads "...during File reading. Error Code:
  // frmMain->Save" under the title "File Read Error".
  if (kind < 0 || kind > 2) kind = kFileHandling;
  FailureBox(app, headline + "There was an error during File " + words[kind] + ". Error Code: " + where, error,
             ui::Icon::Critical, titles[kind]);
}

void FileNotFoundShutdown(Program& program, const std::string& fileName) {
  ui::MsgBox(program,
             "The File '" + files::shownPath(fileName) +
                 "' was not found, or file data is corrupt.\r\nThis application may terminate.",
             ui::Buttons::OK, ui::Icon::Critical, "File Not Found Error");
  // Counted in both branches, before any deferral.
  ++program.dataFailures;
  // A creation under way still reads these windows; they close when it ends.
  if (program.creating > 0) {
    program.pendingShutdown = fileName;
    return;
  }
  CloseForMissingFile(program);
}

void CloseForMissingFile(Program& program) {
  // The flight and main windows are hidden first; frmMain is only hidden and never unloaded, while
  // every window in the second list is unloaded by name.
  for (const char* name : {"frmFlight", "frmMain"})
    if (ui::Form* form = program.findLoaded(name)) form->Hide();
  for (const char* name : {"frmFlight", "frmRandom", "frmRockets", "frmTracker", "frmDB1", "frmSkin", "frmClone",
                           "frmBrief", "frmTips", "frmVXMM", "frmVXMMf", "frmVXMB", "frmArtAI", "frmGround"})
    program.UnloadByName(name);
}

} // namespace app
