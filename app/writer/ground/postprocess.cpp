// The ground post-processing of one staged mission file: the editors' matching and suggestions
// as the main window's boxes ask, then one walk over the file that rewrites the object lines of
// the three ground sections through a work copy.
#include "app/common/text.h"
#include "app/writer/ground/postprocess.h"

#include <set>
#include <string>

#include "app/common/filehelpers.h"
#include "app/common/missionsections.h"
#include "app/common/traps.h"
#include "app/writer/ground/groundmatch.h"
#include "app/writer/flights/syntax.h"
#include "app/writer/ground/postprocesskit.h"
#include "platform/files/rewrite.h"
#include "platform/files/textfile.h"
#include "platform/ui/dialogs.h"

namespace app {

namespace {


constexpr std::size_t kLinesShown = 10;

// One box for the lines a rewrite left out of a file: why, then the lines by number.
void reportFaults(const CreationContext& context, const std::string& place, const std::string& fileName,
                  const std::vector<LineFaults::Fault>& faults) {
  if (faults.empty()) return;
  std::string text = "Error: " + place + "\r\n\r\n";
  std::vector<std::string> reasons;
  for (const LineFaults::Fault& fault : faults) {
    bool known = false;
    for (const std::string& reason : reasons) known = known || reason == fault.reason;
    if (!known) reasons.push_back(fault.reason);
  }
  for (const std::string& reason : reasons) text += reason + ".\r\n";
  text += "\r\nThese lines were left out of " + fileName + ":";
  for (std::size_t i = 0; i < faults.size() && i < kLinesShown; ++i)
    text += "\r\nline " + std::to_string(faults[i].lineNo) + ": " + faults[i].line;
  if (faults.size() > kLinesShown) text += "\r\nand " + std::to_string(faults.size() - kLinesShown) + " more.";
  context.faults->fail(TextFault(text));
}

bool isGroundSection(const std::string& section) {
  return section == kStationarySection || section == kChiefsSection || section == kBuildingsSection;
}

// The name of an object line: its first word.
std::string objectName(const std::string& line) {
  const std::string trimmed = TrimBlanks(line);
  return trimmed.substr(0, trimmed.find(' '));
}

// The ground objects editor matches and suggests as its own buttons do, with their boxes.
void matchAndSuggest(CreationFaults& faults, const MainWindowValues& main, GroundEditorAfter& after, bool match,
                     bool suggest) {
  if (match) {
    after.custom = true;
    after.editor.optCustom = true;
    // The countries come from the mission's flights, not from the editor's lists.
    after.editor.chkMatch = 0;
    GroundMatch matched = MatchWithPlanes(std::move(after.editor), main);
    after.editor = std::move(matched.editor);
    if (!matched.suggestFault.empty())
      faults.add(TextFault(GroundFaultsText(kAircraftSuggestFaultLine, {matched.suggestFault})));
    if (!matched.fault.empty()) faults.add(TextFault(GroundFaultsText(kMatchFaultLine, {matched.fault})));
  }
  if (suggest) {
    GroundSuggestion suggested = SuggestAllGround(std::move(after.editor));
    after.editor = std::move(suggested.editor);
    if (!suggested.faults.empty())
      faults.add(TextFault(GroundFaultsText(kSuggestAllGroundFaultLine, suggested.faults)));
  }
}

} // namespace

MissionText KeepRoutesWithTheirChiefs(const std::string& path, files::Durability durability) {
  MissionText mission(files::TextInput(path).readAll());
  const std::set<std::string> routes = mission.routesWithoutChief();
  if (routes.empty()) return mission;
  mission.leaveOut(routes);
  files::FileSet set(durability);
  set.write(path).write(mission.text());
  set.commit();
  return mission;
}

CreationStep ProcessGround(const CreationContext& context, const MissionRequest& request,
                           std::optional<GroundEditorAfter>& editor, const std::string& path,
                           files::Durability durability) {
  const MainWindowValues& main = request.frmMain;
  const ArtilleryEditorValues& art = request.frmArtAI;
  const std::size_t slash = path.find_last_of('\\');
  std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
  // The writer hands over its new files; the player knows them by their staged names.
  if (fileName.size() > 4 && fileName.compare(fileName.size() - 4, 4, ".new") == 0)
    fileName.resize(fileName.size() - 4);

  const bool match = main.chkMatch == 1, suggest = main.chkMatch2 == 1;
  LineFaults faults;
  const bool walked = TrappedWith(
      [&] {
        const auto moving = [&](int side) {
          const int type = art.sides[side].cmbType.ListIndex;
          return type == 0 || type == 1;
        };
        const bool movingShips = moving(0) || moving(1);
        // The ground objects editor matches and suggests as its own buttons do, before each
        // file; its choices then are the ones that apply.
        if (match || suggest) {
          if (!editor) editor = GroundEditorAfter{request.frmGround};
          matchAndSuggest(*context.faults, main, *editor, match, suggest);
        }
        const GroundEditorValues& ground = match || suggest ? editor->editor : request.frmGround;
        const bool skills = art.optCustom;
        const bool objects = ground.optCustom;
        if (!skills && !objects) return;
        // The carriers that flights take off from or land on, and the objects that objectives
        // name, stay in the mission whatever their slots say: "Remove" applies to the others.
        std::set<std::string> needed;
        if (objects) {
          files::TextInput in(path);
          needed = NamesReferredTo(in.readAll());
        }
        files::FileSet set(durability);
        files::rewriteThroughCopy(set, path, ".copy", [&](files::TextInput& copy, files::TextOutput& out) {
          std::string section;
          for (int lineNo = 1; !copy.atEnd(); ++lineNo) {
            std::string line = copy.readLine();
            const std::string trimmed = TrimBlanks(line);
            if (!trimmed.empty() && trimmed[0] == '[') section = trimmed;
            if (isGroundSection(section) && line != section) {
              if (skills && (section == kStationarySection || (section == kChiefsSection && movingShips)))
                line = ProcessGSkill(context, art, line, section, &faults, lineNo);
              if (objects)
                line = ProcessGObjects(context, ground, line, section, &faults, lineNo,
                                       needed.count(objectName(line)) == 0);
            }
            if (!TrimBlanks(line).empty()) WriteLine(out, line);
          }
        });
        set.commit();
      },
      [&](const std::exception&) {
        context.faults->fail(TextFault("Error:  Module1->ProcessGround"));
      });
  reportFaults(context, "Module1->ProcessGSkill", fileName, faults.skill);
  reportFaults(context, "Module1->ProcessGObjects", fileName, faults.objects);
  // With both matching boxes ticked the editor is put back into default mode, whatever the
  // walk did.
  if (match && suggest && editor) {
    editor->editor = DefaultGroundChoices(std::move(editor->editor));
    editor->editor.optCustom = false;
    editor->backToDefault = true;
  }
  if (walked && faults.skill.empty() && faults.objects.empty()) return StepDone();
  return StoppedByGathered("the ground objects of " + fileName);
}

} // namespace app
