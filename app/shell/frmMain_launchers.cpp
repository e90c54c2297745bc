// The main window's launchers: the editors it opens and the outside programs it starts.
#include "app/shell/frmMain.h"

#include <algorithm>
#include <cctype>

#include "app/briefing/frmBrief.h"
#include "app/briefing/frmVXMB.h"
#include "app/common/filehelpers.h"
#include "app/common/traps.h"
#include "app/editors/flight/frmRockets.h"
#include "app/editors/ground/frmArtAI.h"
#include "app/editors/ground/frmGround.h"
#include "app/manager/frmVXMM.h"
#include "platform/error.h"
#include "platform/files/paths.h"

namespace app {

namespace {

// Notepad is the Windows text viewer; here a text document opens with the desktop's viewer.
bool isNotepad(const std::string& viewer) {
  std::string name = files::nameOf(viewer);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name == "notepad.exe" || name == "notepad";
}

// A Windows program, which runs through Wine, by the extension of its file.
bool isWindowsProgram(const std::string& program) {
  std::string name = files::nameOf(program);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0;
}

} // namespace

void frmMain::cmdArtAI_Click() { program_.form<frmArtAI>().Show(ui::Form::vbModal, this); }

void frmMain::cmdRockets_Click() {
  // The editor opens on its controls as they are now, so its Cancel comes back to them.
  frmRockets& rockets = program_.form<frmRockets>();
  rockets.SaveRocketGrid();
  rockets.Show(ui::Form::vbModal, this);
}

void frmMain::OpenRocketsEditor() { cmdRockets_Click(); }

void frmMain::cmdBrief_Click() {
  // Cancel in the briefing window comes back to the text as it is now.
  frmBrief& brief = program_.form<frmBrief>();
  brief.txtDeposit.setText(brief.txtBrief.Text());
  brief.Show(ui::Form::vbModeless, this);
  // The player writes from the start of the text.
  brief.txtBrief.SetFocus();
  brief.txtBrief.setSelStart(0);
}
// The mission briefer takes the main window's place until its Exit gives it back. Its text
// boxes hold any Unicode text here, so it needs no library of its own.
void frmMain::cmdVXMB_Click() {
  Hide();
  program_.form<frmVXMB>();
  // A briefer whose data file is missing was unloaded by the shutdown while it loaded.
  frmVXMB* loaded = program_.loaded<frmVXMB>();
  if (!loaded) return;
  frmVXMB& briefer = *loaded;
  briefer.cmdClearAll.Press();
  briefer.txtFile.setText("");
  briefer.chkMP.setValue(0);
  briefer.Show(ui::Form::vbModeless);
}
void frmMain::mnuToolsVXMB_Click() { cmdVXMB_Click(); }

void frmMain::cmdVXMM_Click() {
  Hide();
  program_.form<frmVXMM>();
  // A manager whose data file is missing was unloaded by the shutdown while it loaded.
  if (frmVXMM* manager = program_.loaded<frmVXMM>()) manager->Show(ui::Form::vbModal);
}
void frmMain::mnuToolsVXMM_Click() { cmdVXMM_Click(); }

void frmMain::cmdEditGround_Click() { program_.form<frmGround>().Show(ui::Form::vbModal, this); }

void frmMain::cmdTutorial_Click() {
  Program& p = program_;
  TrappedWith(
      [&] {
        const std::string viewer = OneLineFile(dataFile("tutorial\\helpapp.ini"), false);
        const std::string name = OneLineFile(dataFile("tutorial\\helpfile.ini"), false);
        // The file's name comes from a data file: it must name a file of the tutorial folder.
        if (!files::isPlainName(name)) throw platform::RuntimeError(platform::errFileNotFound, "File not found");
        const std::string document = dataFile("tutorial\\" + name);
        // The viewer gets the file by the name it reads: a Windows program the Windows path,
        // any other program the host's.
        if (isNotepad(viewer))
          p.launcher().open(document);
        else
          p.launcher().start(viewer, {isWindowsProgram(viewer) ? files::windowsPath(document)
                                                                : files::hostPath(document).string()});
      },
      [&](const std::exception&) {
        ui::MsgBox(p, "There was an error opening the VXMG Tutorial File.", ui::Buttons::OK, ui::Icon::Critical,
                   "VXMG Error");
      });
}

void frmMain::mnuAdvancedUnsP_Click() { startConverter("Parasplit.exe", "Error:  Main->mnuAdvancedUnsP"); }

void frmMain::mnuAdvancedUnsU_Click() { startConverter("Glyphcode.exe", "Error:  Main->mnuAdvancedUnsU"); }

void frmMain::startConverter(const std::string& programName, const std::string& errorText) {
  Program& p = program_;
  const std::string path = dataFile("VXUtils\\" + programName);
  Trapped(p, errorText, [&] {
    if (!FileExists(path)) {
      ui::MsgBox(p, "Error:  File Not Found.");
      return;
    }
    p.launcher().start(path, {});
  });
}

} // namespace app
