// The mission briefer's Open and Save: the briefing file of the chosen mission in the chosen
// language, through the one briefing file reader and writer.
#include "app/briefing/frmVXMB.h"

#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/manager/missionlookups.h"
#include "app/shell/frmMain.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

// The folder of a file's path, with its final separator.
std::string folderOf(const std::string& path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

} // namespace

void frmVXMB::cmdSave_Click() {
  Program& p = program_;
  saveFailed_ = false;
  std::string target;
  TrappedWith(
      [&] {
        const std::string suffix = GetLanguageSuffix(cmbLanguage.Text());
        if (TrimBlanks(txtFile.Text()).empty()) return;
        target = BriefingSaveTarget(txtFile.Text(), suffix);
        if (!exitSave_ && FileExists(target) &&
            ui::MsgBox(p, "Overwrite?", ui::Buttons::YesNo, ui::Icon::Question, "Save") == ui::Answer::No)
          return;
        BriefingText briefing = opened_;
        briefing.name = txtName.Text();
        briefing.summary = txtShort.Text();
        for (int i = 0; i <= 4; ++i) briefing.texts[i] = txtBrief(i).Text();
        briefing.mp = chkMP.Value() == 1;
        WriteBriefingFile(target, briefing);
      },
      [&](const std::exception& error) {
        // The box names the file and why it was not written; the texts stay in the window.
        saveFailed_ = true;
        std::string text = "Error: VXMB->cmdSave";
        if (!target.empty())
          text += "\r\n\r\nThe briefing was not saved to '" + files::shownPath(target) + "': " + files::FailureReason(error) + ".";
        ui::MsgBox(p, text);
      });
}

void frmVXMB::cmdOpen_Click() {
  Program& p = program_;
  ui::CommonDialog& dialog = p.form<frmMain>().dlgFile;
  bool chosen = false;
  Trapped(p, "Error: VXMB->cmdOpen", [&] {
    const bool open = !txtFile.Text().empty();
    if (open && ui::MsgBox(p, "Save Current File Before Opening New One?", ui::Buttons::YesNo, ui::Icon::Question,
                           "Save") == ui::Answer::Yes) {
      cmdSave.Press();
      // The briefing that was not saved stays open rather than giving way to another.
      if (saveFailed_) return;
    }
    const std::string start = open ? lastFolder_ : p.gGameFolder + "Missions\\";
    if (!FileExists(start)) {
      ui::MsgBox(p, "You will not be able to perform this operation because the ''" + files::shownPath(start) + "'' folder was not found.",
                 ui::Buttons::OK, ui::Icon::Information, "VXMB - Missions Folder Not Found");
      return;
    }
    PrepareMissionDialog(dialog, start);
    chosen = true;
  });
  if (!chosen) return;

  // From the dialog on, a step that fails is passed by and the reading goes on.
  SkipOnError([&] { dialog.ShowOpen(); });
  const std::string path = dialog.FileName;
  if (path.empty()) return;
  lastFolder_ = folderOf(path);
  if (!FileExists(path)) return;

  SkipOnError([&] { cmdClearAll.Press(); });
  SkipOnError([&] { chkMP.setValue(0); });
  txtFile.setText(path);
  txtFile.setSelStart(static_cast<int>(path.size()));
  const std::string found = FindBriefingFile(path, GetLanguageSuffix(cmbLanguage.Text()));
  opened_ = BriefingText{};
  if (found.empty()) {
    ui::MsgBox(p,
               "Briefing/Properties file was not found.  You will create a new one for this mission when you save it "
               "the first time.",
               ui::Buttons::OK, ui::Icon::Information, "Briefing/Properties File Not Found");
    SkipOnError([&] { cmdClearAll.Press(); });
    SkipOnError([&] { chkMP.setValue(0); });
  } else {
    SkipOnError([&] { opened_ = ReadBriefingFile(found); });
    txtName.setText(opened_.name);
    txtShort.setText(opened_.summary);
    // Ticking the box makes the team boxes usable.
    if (opened_.mp) chkMP.setValue(1);
    for (int i = 0; i <= 4; ++i) {
      txtBrief(i).setText(opened_.texts[i]);
      txtBrief(i).setSelStart(0);
    }
  }
  GetMissionInfo(path);
}

} // namespace app
