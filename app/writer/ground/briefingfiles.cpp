#include "app/writer/ground/briefingfiles.h"

#include <array>
#include <string>

#include "app/briefing/briefingfile.h"
#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "app/common/flightgrid.h"
#include "app/common/mapfolder.h"
#include "app/common/staging.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/writer/flights/plan.h"
#include "platform/files/rewrite.h"

namespace app {

namespace {

// A text as the briefing file holds it. The game reads a backslash there as the start of an
// escape ("\n", "\t", "\u0041"), so a backslash of the text itself is written as the escape of
// its own code; the game then shows what was typed, and so does the briefer.
std::string briefingText(const std::string& text) { return BriefingValue(ReplaceAll(text, "\\", "\\u005C")); }

// An aircraft name without its three-character mark such as "(F)".
std::string afterMark(const std::string& aircraft) { return aircraft.size() > 3 ? aircraft.substr(3) : std::string(); }

// The system's short date: month/day/year.
std::string shortDate(const platform::DateTime& now) {
  return std::to_string(now.month) + "/" + std::to_string(now.day) + "/" + std::to_string(now.year);
}

} // namespace

CreationStep CreateBriefing(const CreationContext& context, const MissionRequest& request, files::FileSet* with) {
  return FileStep(kFileRead, "Main->CreateBriefing", [&] {
    const MainWindowValues& main = request.frmMain;
    const BriefWindowValues& brief = request.frmBrief;
    const std::string side = main.optRed ? "ALLIED/RED" : "AXIS/BLUE";
    const std::string mapFolder = context.mapFolder();
    const int missionType = MissionTypeNumber(context, request);

    // Every text from the windows and the data goes into the file as the format holds it:
    // line breaks as "\n", backslashes and characters beyond 8-bit text escaped.
    std::string body;
    const std::string& custom = brief.txtBrief;
    if (custom.empty()) {
      body = briefingText(brief.cmdStatHeader);
    } else {
      body = briefingText(custom);
      if (brief.chkAutoHeader == 1) {
        const std::string header =
            ReplaceAll(brief.cmdStatHeader, " No custom briefing was written for this mission.", "");
        body = briefingText(header) + body;
      }
    }

    const std::string title = briefingText(main.lblMissionName);
    // The map's own briefing is one the mission goes on without: its box, and an empty block.
    const std::string block = briefingText(GetVXText(context.faults->files(), mapFolder + "briefingdata.ini", missionType));
    const std::string mapBriefing = "Title: '" + title + "'\\n\\n" + block;
    std::string description;
    if (main.chkBrief == 1 && body.empty())
      description = "Description " + mapBriefing;
    else if (main.chkBrief == 1)
      description = "Description " + body + "\\n\\n** Default Briefing **\\n\\n" + mapBriefing;
    else
      description = "Description " + body;

    const std::string& typeText = main.cmbMissionType.Text;
    std::string single, coop;
    if (NoMissionType(request)) {
      single = coop = "Description " + mapBriefing;
    } else {
      coop = description;
      single = ReplaceAll(ReplaceAll(description, "<ARMY NONE>", ""), "</ARMY>", "");
      single = ReplaceAll(ReplaceAll(single, "<ARMY RED>", "** Red/Allied Section **"), "<ARMY BLUE>",
                        "** Blue/Axis Section **");
    }

    const int player = main.cmbPlayFlight.ListIndex;
    const std::string playerText =
        player == 0 ? "AI/Camera Mission - Ctrl+F2"
                    : "Player: " + TrimBlanks(afterMark(main.flxVXMB(player, kGridAircraft)));
    const std::string shortLine = "Short ''" + title + "''\\n" + briefingText(playerText) + "\\n\\n''" +
                                  briefingText(typeText) + "'' mission for " + side + " army in " +
                                  briefingText(main.cmbMap.Text) +
                                  ".\\n\\nCreated by Velkarin's Aldevrone Mission Generator for IL2/FB/AEP/PF on " +
                                  shortDate(context.clock.now()) + ".";
    const std::string nameLine = "Name (     PLAY Aldevrone Mission NOW    )";

    const std::string staging = context.staging();
    const std::array<std::pair<const char*, const std::string*>, 3> files{
        {{kSingleBriefingFile, &single}, {kCoopBriefingFile, &coop}, {kDogfightBriefingFile, &description}}};
    files::FileSet own;
    files::FileSet& set = with ? *with : own;
    for (const auto& [name, line] : files) {
      files::TextOutput& out = set.write(staging + name);
      WriteLine(out, nameLine);
      WriteLine(out, shortLine);
      WriteLine(out, *line);
    }
    if (!with) own.commit();
  });
}

} // namespace app
