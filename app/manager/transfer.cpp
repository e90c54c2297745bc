// The transfer of the older game's stock missions.
#include "app/manager/transfer.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/shell/frmMain.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kOldGameKey = "SOFTWARE\\Ubi Soft\\IL-2 Sturmovik";
constexpr const char* kScriptName = "mm_orimis.ini";
// A box names at most this many files; the rest are counted.
constexpr std::size_t kNamesShown = 10;

// A file that may not be written, as Windows refuses to copy onto a read-only file.
void requireWritable(const std::string& winPath) {
  const fs::path host = files::hostPath(winPath);
  std::error_code ec;
  if (!fs::is_regular_file(host, ec)) return;
  const fs::perms perms = fs::status(host, ec).permissions();
  if ((perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none)
    throw platform::RuntimeError(platform::errPermissionDenied, "the file is read-only");
}

// A path of the script: relative, every part of it a plain name, so that nothing it names lies
// outside the root it is joined to.
void checkRelative(const RecordReader& reader, const std::string& path, const std::string& field) {
  if (path.empty()) reader.damaged(field, "the path is empty.");
  for (const std::string& part : SplitAt(path, '\\'))
    if (!files::isPlainName(part))
      reader.damaged(field, "'" + path + "' is not a path inside the folder (it must not begin with '\\', "
                            "name a drive or hold '..', '/' or an empty part).");
}

struct ScriptRecord {
  std::string source, destination;
};

// What one record of the script does, worked out before anything is written.
struct Step {
  enum Kind { Folder, Merge, Copy } kind;
  std::string from;                     // the source file or folder
  std::string to;                       // the destination file or folder
  std::vector<std::string> names;       // Folder: the files to copy
};

std::string listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += "\r\n" + names[i];
  if (names.size() > kNamesShown)
    text += "\r\n... and " + std::to_string(names.size() - kNamesShown) + " more.";
  return text;
}

// Appends to the destination all.ini every line of the source's list (its first line is the
// list's heading) that the destination lacks, once each, in source order. A list that lacks
// nothing is left untouched.
void mergeList(const std::string& source, const std::string& destination) {
  // The game's lists come with any line end; the destination keeps its own.
  const files::UserLines kept = files::ReadUserLines(destination);
  std::set<std::string> present(kept.lines.begin(), kept.lines.end());
  std::vector<std::string> additions;
  {
    const files::UserLines read = files::ReadUserLines(source);
    for (std::size_t i = 1; i < read.lines.size(); ++i) {
      const std::string& line = read.lines[i];
      // A blank line is no entry of the list.
      if (!line.empty() && present.insert(line).second) additions.push_back(line);
    }
  }
  if (additions.empty()) return;
  requireWritable(destination);
  const std::string lineEnd = kept.lineEnd.empty() ? "\r\n" : kept.lineEnd;
  files::rewriteThroughCopy(destination, ".copy", [&](files::TextInput& copy, files::TextOutput& out) {
    copy.setLineEnds(files::LineEnds::Any);
    while (!copy.atEnd()) out.write(copy.readLine() + lineEnd);
    for (const std::string& line : additions) out.write(line + lineEnd);
  });
}

// Creates each missing level of folder, from its first two parts on.
void makeLevels(const std::string& folder) {
  const std::vector<std::string> parts = SplitAt(folder, '\\');
  std::string path = parts.front();
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    path += "\\" + parts[i];
    if (files::isFolder(path)) continue;
    if (files::exists(path))
      throw platform::RuntimeError(platform::errPathFileAccess, "a file has the name of the folder " + path);
    files::makeFolder(path);
  }
}

// What each record does; a source missing in the older installation is passed by.
std::vector<Step> planSteps(const std::vector<ScriptRecord>& records, const std::string& srcRoot,
                            const std::string& dstRoot) {
  std::vector<Step> steps;
  for (const ScriptRecord& record : records) {
    const std::string from = srcRoot + record.source;
    const std::string to = dstRoot + record.destination;
    if (!FileExists(from)) continue;
    if (FileExists(from + "\\")) steps.push_back({Step::Folder, from, to, files::listNames(from + "\\*.*")});
    else if (IsInString("all.ini", record.source) && FileExists(to)) steps.push_back({Step::Merge, from, to, {}});
    else steps.push_back({Step::Copy, from, to, {}});
  }
  return steps;
}

// The game's files that the steps would not change: those that already hold the source's bytes,
// and those that differ when the user (asked once) keeps them.
std::set<std::string> filesToKeep(Program& program, const std::vector<Step>& steps) {
  std::vector<std::string> differing;
  std::set<std::string> keep;
  auto look = [&](const std::string& from, const std::string& to) {
    if (!files::exists(to) || files::isFolder(to)) return;
    if (files::sameBytes(from, to)) keep.insert(to);
    else differing.push_back(to);
  };
  for (const Step& step : steps) {
    if (step.kind == Step::Copy) look(step.from, step.to);
    if (step.kind == Step::Folder)
      for (const std::string& name : step.names) look(step.from + "\\" + name, step.to + "\\" + name);
  }
  if (differing.empty()) return keep;
  const ui::Answer replace = ui::MsgBox(
      program,
      "These files of the original Il-2 Sturmovik already exist in Il-2 FB/AEP with a different content:\r\n" +
          listed(differing) +
          "\r\n\r\nDo you wish to replace them?  If you answer ''No'', they are kept as they are and only the "
          "other missions are copied.",
      ui::Buttons::YesNo, ui::Icon::Question, "Replace Existing Missions?", 2);
  if (replace != ui::Answer::Yes) keep.insert(differing.begin(), differing.end());
  return keep;
}

// Runs every step; returns what failed, each with its reason.
std::vector<std::string> runSteps(const std::vector<Step>& steps, const std::set<std::string>& keep) {
  std::vector<std::string> failed;
  auto attempt = [&](const std::string& what, const auto& body) {
    return TrappedWith(body, [&](const std::exception& error) { failed.push_back(what + "  (" + files::FailureReason(error) + ")"); });
  };
  auto copy = [&](const std::string& from, const std::string& to) {
    if (keep.count(to)) return;
    attempt(to, [&] {
      requireWritable(to);
      files::copyFile(from, to);
    });
  };
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::Folder:
        if (!attempt(step.to, [&] { makeLevels(step.to); })) break;
        for (const std::string& name : step.names) copy(step.from + "\\" + name, step.to + "\\" + name);
        break;
      case Step::Merge:
        attempt(step.to, [&] { mergeList(step.from, step.to); });
        break;
      case Step::Copy:
        copy(step.from, step.to);
        break;
    }
  }
  return failed;
}

} // namespace

std::string GetOldGameFolder(Program& program) {
  const std::string folder = RegistryFolder(program, kOldGameKey);
  // The script's paths follow the folder directly.
  return folder == kNothing ? folder : files::withFinalSeparator(folder);
}

std::string LocateOldGame(Program& program) {
  ui::CommonDialog& dialog = program.form<frmMain>().dlgFile;
  dialog.FileName.clear();
  dialog.Filter = "IL-2 Sturmovik Executable (il2.exe)|il2.exe";
  dialog.FilterIndex = 1;
  dialog.DialogTitle = "Please Indicate Location of IL-2 Program then select 'il2.exe'";
  if (FileExists("c:\\Program Files\\Ubi Soft\\IL2 Sturmovik")) dialog.InitDir = "c:\\Program Files\\Ubi Soft\\IL2 Sturmovik";
  else if (FileExists("c:\\progra~1")) dialog.InitDir = "c:\\progra~1";
  else dialog.InitDir = "c:\\";
  dialog.Flags = 0;
  dialog.ShowOpen();
  if (dialog.FileName.empty() || !FileExists(dialog.FileName)) return "";
  return files::folderOf(dialog.FileName);
}

bool massCopy(Program& program, const std::string& srcRoot, const std::string& dstRoot,
              const std::string& scriptFile, ui::Form& window) {
  bool success = false;
  TrappedWith(
      [&] {
        if (!FileExists(scriptFile)) {
          ui::MsgBox(program,
                     "Module1->massCopy:  Mission Transfer Failed.  Mission Transfer Script file ''" + files::shownPath(scriptFile) +
                         "'' is missing.",
                     ui::Buttons::OK, ui::Icon::Critical, "Mission Transfer Failed");
          return;
        }
        // The whole script is read and checked first: a damaged record copies nothing.
        std::vector<ScriptRecord> records;
        CreationWatch watch(program);
        const bool read = TrappedWith(
            [&] {
              RecordReader reader(scriptFile);
              while (reader.more()) {
                Record record = reader.next(2);
                checkRelative(reader, record[0], "source");
                checkRelative(reader, record[1], "destination");
                records.push_back({record[0], record[1]});
              }
            },
            [&](const std::exception& error) { ReportDataFailure(program, scriptFile, error); });
        if (!read) return;

        const std::vector<Step> steps = planSteps(records, srcRoot, dstRoot);
        const std::vector<std::string> failed = runSteps(steps, filesToKeep(program, steps));
        if (!failed.empty()) {
          ui::MsgBox(program,
                     "The mission transfer is not complete.  These could not be transferred:\r\n" + listed(failed),
                     ui::Buttons::OK, ui::Icon::Critical, "Mission Transfer Failed");
          return;
        }
        ui::MsgBox(program,
                   "Missions Transfered Successfully.  After you click ''Ok'', please wait a few seconds while your "
                   "PC completes the copying procedure.",
                   ui::Buttons::OK, ui::Icon::Information, "Success");
        success = true;
      },
      [&](const std::exception& error) { FileErrorBox(program, kFileHandling, "Module1->massCopy", error); });
  window.Show();
  return success;
}

std::string TransferStockMissions(Program& program, ui::Form& manager) {
  std::string folder = kNothing;
  TrappedWith(
      [&] {
        const ui::Answer proceed = ui::MsgBox(program,
                                              "VXMM will attempt to copy all stock missions from the original Il-2\r\n"
                                              "Sturmovik into Il-2 FB/AEP.\r\n\r\nDo you wish to proceed?",
                                              ui::Buttons::YesNo, ui::Icon::Question, "Proceed?");
        if (proceed != ui::Answer::Yes) return;

        folder = GetOldGameFolder(program);
        // An older-game entry that names the game's own folder is no older game: ask instead.
        if (folder != kNothing && files::sameFolder(folder, program.gGameFolder)) folder = kNothing;
        const bool fromRegistry = folder != kNothing;
        if (!fromRegistry) {
          folder = LocateOldGame(program);
          if (folder.empty()) folder = kNothing;
          if (folder != kNothing && files::sameFolder(folder, program.gGameFolder)) {
            ui::MsgBox(program,
                       "You selected the IL-2 FB / AEP location!  You must select the location of the ORIGINAL Il-2 "
                       "Sturmovik.  The mission transfer cannot be performed.",
                       ui::Buttons::OK, ui::Icon::Critical, "Cannot Perform Mission Transfer");
            folder = kNothing;
          }
        }
        if (folder == kNothing) return;
        // The older game is a game folder too: its names are found regardless of case.
        program.paths().addCaseInsensitiveRoot(folder);

        manager.Hide();
        const ui::Answer go = ui::MsgBox(
            program,
            std::string(fromRegistry ? "Windows Registry Check was successful.  " : "") +
                "Il-2 Sturmovik was found in your system and the mission transfer can be done.\r\n\r\n"
                "Do you wish to proceed?\r\n\r\n"
                "NOTE:  If you proceed, VXMM will disappear momentarily, and will return when the operation is "
                "complete.",
            ui::Buttons::YesNo, ui::Icon::Question, "Il-2 Sturmovik Found");
        if (go == ui::Answer::Yes) massCopy(program, folder, program.gGameFolder, program.gDataFolder + kScriptName, manager);
        else manager.Show();
      },
      [&](const std::exception& error) {
        FileErrorBox(program, kFileHandling, "VXMM->cmdTransfer", error);
        manager.Show();
      });
  return folder;
}

} // namespace app
