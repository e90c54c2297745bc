#include "app/common/boxes.h"

#include "platform/error.h"
#include "platform/ui/dialogs.h"

namespace app {

std::string FailureCause(const std::exception& error) {
  if (const auto* runtime = dynamic_cast<const platform::RuntimeError*>(&error))
    return "Error " + std::to_string(runtime->Number()) + ": " + runtime->what();
  return error.what();
}

void FileErrorBox(Program& program, int kind, const std::string& where) {
  static const char* const words[] = {"writing", "reading", "Handling"};
  static const char* const titles[] = {"File Write Error", "File Read Error", "File Handling Error"};
  if (kind < 0 || kind > 2) kind = kFileHandling;
  ui::MsgBox(program, std::string("There was an error during File ") + words[kind] + ". Error Code: " + where,
             ui::Buttons::OK, ui::Icon::Critical, titles[kind]);
}

void FileNotFoundShutdown(Program& program, const std::string& fileName) {
  ui::MsgBox(program,
             "The File '" + fileName + "' was not found, or file data is corrupt.\r\nThis application may terminate.",
             ui::Buttons::OK, ui::Icon::Critical, "File Not Found Error");
  ++program.dataFailures;
  // A creation under way still reads these windows; they close when it ends.
  if (program.creating > 0) {
    program.pendingShutdown = fileName;
    return;
  }
  CloseForMissingFile(program);
}

void CloseForMissingFile(Program& program) {
  for (const char* name : {"frmFlight", "frmMain"})
    if (ui::Form* form = program.findLoaded(name)) form->Hide();
  for (const char* name : {"frmFlight", "frmRandom", "frmRockets", "frmTracker", "frmDB1", "frmSkin", "frmClone",
                           "frmBrief", "frmTips", "frmVXMM", "frmVXMMf", "frmVXMB", "frmArtAI", "frmGround"})
    program.UnloadByName(name);
}

} // namespace app
