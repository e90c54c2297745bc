// Leaving the program.
#include "app/shell/frmMain.h"

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/setupfile/setupreader.h"

namespace app {

void frmMain::cmdExit_Click() {
  setMousePointer(ui::vbHourglass);
  // The writer is told the file itself, so the user's "MyMainDefaults.ini" is never moved
  // aside for the last state. A failed save has shown its box; the exit goes on. What the save
  // decided of a record of unfinished changes is told here, as no event ends after the end.
  if (FileExists(dataFile(kLastStateFile))) SaveSetupSilently(kLastStateFile, mAwayMapKept ? &*mAwayMapKept : nullptr);
  setMousePointer(ui::vbDefault);
  TellFileNotices(program_);
  unloadAllAndEnd();
}

void frmMain::mnuFileExit_Click() { cmdExit_Click(); }

void frmMain::mwExitProgram() {
  setMousePointer(ui::vbDefault);
  unloadAllAndEnd();
}

void frmMain::cmdMyMinimize_Click() { setWindowState(vbMinimized); }

void frmMain::unloadAllAndEnd() {
  Program& p = program_;
  for (const char* name : {"frmFlight", "frmRandom", "frmRockets", "frmTracker", "frmDB1", "frmSkin", "frmClone",
                           "frmBrief", "frmTips", "frmVXMM", "frmVXMMf", "frmArtAI", "frmGround"})
    p.UnloadByName(name);
  // This window may be gone once it is unloaded; only the program is used after it.
  p.Unload(*this);
  p.End();
}

} // namespace app
