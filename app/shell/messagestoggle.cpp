// Tools > "Add/Remove Aldevrone 'USSR' &Messages": the message missions in the game's 'USSR'
// single-player list and coop list "1" switched off and on.
#include "app/shell/messagestoggle.h"

#include "app/common/filehelpers.h"
#include "app/common/filenames.h"
#include "app/common/outcome.h"
#include "app/common/traps.h"
#include "app/writer/ground/delivery.h"
#include "app/writer/ground/deliverysteps.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace {

const char* const kErrorText =
    "The directory that displayed the messages about VXMG was not deleted most likely because you are using windows "
    "NT, 2000, or XP.  All message files were deleted, however you will still see '(Aldevrone Message Below)' when "
    "you select USSR single missions.\r\n"
    "\r\n"
    "Do you wish to open Windows Explorer in the 'Missions\\Single\\RU\\'directory/folder so you can delete the "
    "'(Aldevrone Message Below)' directory/folder manually?\r\n"
    "\r\n"
    "By pressing 'Yes' below you agree that you understand how to delete a directory using Windows Explorer, and "
    "that the author of this program is not liable for you deleting another directory by mistake. ";

const char* const kExplorerText =
    "When the 'Missions\\Single\\RU\\'directory/folder opens, highlight the '( Aldevrone Message Below )' "
    "directory/folder by clicking on it once, then press the 'Delete' key in the keyboard.\r\n"
    "\r\n"
    "NOTE:  VXMG will end, and you will have to re-start it.";

} // namespace

void ToggleMessages(Program& program, WriterHost& host) {
  const std::string marker = IniFolder(DeliveryContext(program)) + kNoMessageMarker;
  if (FileExists(marker)) {
    // The marker goes only once every message is in the game: a copy that failed leaves the
    // messages off, and the box says what could not be copied.
    Done added = mwCopyMessages(DeliveryContext(program));
    if (added)
      TrappedWith([&] { files::deleteFile(marker); }, [&](const std::exception& error) {
        added = Fault{"", "deleting \"" + files::shownPath(marker) + "\"", delivery::Steps::causeOf(error)};
      });
    if (!added) {
      ui::MsgBox(program,
                 "The Aldevrone Messages were not added.\r\n\r\n" + delivery::Steps::told(added.fault()) +
                     "\r\n\r\nThe messages stay off until they can be copied.",
                 ui::Buttons::OK, ui::Icon::Critical, "VXMG Error");
      return;
    }
    ui::MsgBox(program, "You will see Aldevrone Messages if you select 'USSR' in IL-2 Single Player, or '1' in Coop.",
               ui::Buttons::OK, ui::Icon::Information, "Messages Added");
    return;
  }
  // Switching off: what cannot be deleted leaves a folder the player may delete by hand.
  TrappedWith([&] {
    files::TextOutput(marker).close();
    const std::string coop = GameMenuFolders(DeliveryContext(program))[kCoopMessage] + "\\";
    for (const std::string& name : files::listNames(coop + "0_*VXCoopMessage.*")) files::deleteFile(coop + name);
    const std::string folder = MessageFolder(DeliveryContext(program)) + "\\";
    const auto names = files::listNames(folder + "*.*");
    if (!names.empty()) {
      for (const std::string& name : names) files::deleteFile(folder + name);
      files::removeFolder(folder);
    }
    ui::MsgBox(program,
               "You will no longer see Aldevrone Messages if you select 'USSR' in IL-2 FB Single Player, or '1' in "
               "Coop.",
               ui::Buttons::OK, ui::Icon::Information, "Messages Removed");
  }, [&](const std::exception&) {
    if (ui::MsgBox(program, kErrorText, ui::Buttons::YesNo, ui::Icon::Exclamation, "Error Deleting Directory") !=
        ui::Answer::Yes)
      return;
    ui::MsgBox(program, kExplorerText, ui::Buttons::OK, ui::Icon::Information);
    // The folder opens in the desktop's file manager, as Explorer opens it on Windows. When it
    // cannot, the box has told the user where to go; the program ends as it said it would.
    SkipOnError([&] { program.launcher().open(program.gGameFolder + "Missions\\Single\\RU\\"); });
    host.EndProgram();
  });
}

} // namespace app
