// The message missions: entries of the game's 'USSR' single-player list and coop list "1"
// that carry the program's messages; the Tools menu switches them off and on (app/shell).
#include "app/common/filehelpers.h"
#include "app/common/outcome.h"
#include "app/common/staging.h"
#include "app/writer/ground/delivery.h"
#include "app/writer/ground/deliverysteps.h"
#include "platform/files/folders.h"

namespace app {

namespace {

// Copies every plain file of a shipped folder into a folder of the game, making that folder
// (and the folders on the way) when it is missing.
Done copyAll(const DeliveryContext& context, const std::string& from, const std::string& to) {
  delivery::Steps steps(context);
  return steps.run([&] {
    steps.makeFolder(to);
    for (const std::string& name : files::listNames(from + "*.*")) steps.copy(from + name, to + "\\" + name);
    steps.commit();
  });
}

} // namespace

std::string MessageFolder(const DeliveryContext& context) {
  return context.gameFolder + "Missions\\Single\\RU\\( " + ProductWord(context) + " Message Below )";
}

Done mwCopyMessages(const DeliveryContext& context) {
  const std::string staging = context.staging();
  const Done single = copyAll(context, staging + "message\\", MessageFolder(context));
  if (!single) return single;
  return copyAll(context, staging + "coopmessage\\", GameMenuFolders(context)[kCoopMessage]);
}

} // namespace app
