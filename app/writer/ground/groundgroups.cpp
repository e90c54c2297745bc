// The ground group copier: named runs of ready-made mission lines in the map's group files,
// found through the mission type's group index, with the objective placeholders of a group's
// first line filled, placeholder lines and the scenery of absent flights left out, and night
// lights written only by night (fires and smoke also in bad weather).
#include "app/common/filehelpers.h"
#include "app/common/missionkinds.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/flights/plan.h"
#include "app/writer/ground/groundsections.h"
#include "platform/files/paths.h"

namespace app {

namespace {


// Where a group lies: its file's base name, its first line and its line count.
struct GroupRecord {
  std::string file;
  int first = 0;
  int count = 0;
};

[[noreturn]] void damaged(const std::string& index, int record) {
  throw platform::RuntimeError(platform::errTypeMismatch,
                               "record " + std::to_string(record) + " of '" + index + "' is damaged");
}

// An index as far as its records are whole: a record that is short or long ends the reading.
GroundGroupFiles::Index readIndex(const std::string& path) {
  GroundGroupFiles::Index index;
  if (!FileExists(path)) return index;
  files::TextInput in(path);
  index.readable = true;
  for (int record = 1; in.moreRecords(); ++record) {
    std::array<std::string, 4> fields;
    for (int f = 0; f < 4; ++f) {
      if (in.atEnd() || (f > 0 && in.fieldEndedLine())) {
        index.damagedRecord = record;
        return index;
      }
      fields[f] = in.readText();
    }
    if (!in.fieldEndedLine()) {
      index.damagedRecord = record;
      return index;
    }
    index.records.push_back(std::move(fields));
  }
  return index;
}

// The first record of the index that names the group; none when no record does. A missing
// index, a damaged record before the group's and a record without whole numbers are failures.
std::optional<GroupRecord> findGroup(const std::string& path, const GroundGroupFiles::Index& index,
                                     const std::string& group) {
  if (!index.readable) throw platform::RuntimeError(platform::errFileNotFound, "no group index '" + path + "'");
  for (std::size_t r = 0; r < index.records.size(); ++r) {
    const std::array<std::string, 4>& fields = index.records[r];
    if (fields[0] != group) continue;
    const int record = static_cast<int>(r) + 1;
    GroupRecord found{fields[3], 0, 0};
    try {
      found.first = wholeNumber(fields[1]);
      found.count = wholeNumber(fields[2]);
    } catch (const platform::RuntimeError&) {
      damaged(path, record);
    }
    if (found.first < 0 || found.count < 0) damaged(path, record);
    return found;
  }
  if (index.damagedRecord != 0) damaged(path, index.damagedRecord);
  return std::nullopt;
}

std::optional<std::vector<std::string>> readGroupFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  std::vector<std::string> lines;
  files::TextInput in(path);
  while (!in.atEnd()) lines.push_back(in.readLine());
  return lines;
}

// The objective placeholders of a group's first line.
std::string fillPlaceholders(const MissionRequest& request, const std::string& group, std::string line,
                             const std::string& objective) {
  if (ContainsAny(group, {"ObjDestroyAir", "ObjDefendAir"})) line = ReplaceAll(line, "0 AIRTARGET", objective);
  if (ContainsAny(group, {"ObjDestroyGround", "ObjDefendGround"})) line = ReplaceAll(line, "GROUNDTARGET", objective);
  const std::string& type = request.frmMain.cmbMissionType.Text;
  // A location group serves attack and defence alike: its placeholder stays where no
  // objective belongs.
  const bool location = IsMissionKind(type, MissionKind::Defending) ||
                        (IsMissionKind(type, MissionKind::BothSides) && objective.size() > 1);
  if (location && IsInString("ObjLocationPrimary", group)) line = ReplaceAll(line, "1 0 0 0 750", objective);
  if (location && IsInString("ObjLocationSecondary", group)) line = ReplaceAll(line, "1 1 0 0 1000", objective);
  if (IsInString("ObjBridge", group)) {
    line = ReplaceAll(line, "2 0 0 0 500", objective);
    line = ReplaceAll(line, "1 0 0 0 250", objective);
  }
  return line;
}

// The first line of a one-line value file; an empty or missing file has none.
std::string firstLine(const std::string& path) {
  if (!FileExists(path)) return "";
  files::TextInput in(path);
  return in.atEnd() ? "" : in.readLine();
}

bool nightLight(const std::string& line) {
  return ContainsAny(line, {"Campfire$", "Searchlight$", "Smoke$Smoke12", "Smoke$Smoke13", "Smoke$Smoke14",
                            "Smoke$Smoke15"}) &&
         !IsInString("_firebypass", line);
}

void handleLine(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                files::TextOutput& file, const std::string& group, std::string line, GroundGroupFiles& read) {
  const MainWindowValues& main = request.frmMain;
  if (main.chkAllGround == 0) line = FilterSceneryGroup(context, request, plan, group, line, read);
  if (TrimBlanks(line) == kNothing) return;
  if (!nightLight(line)) {
    WriteLine(file, line);
    return;
  }
  if (!IsInString("Searchlight$", line) && main.cmbWeather.ListIndex > 2) {
    WriteLine(file, line);
    return;
  }
  const std::string& map = main.cmbMap.Text;
  const int hour = main.cmbHour.ListIndex;
  if (IsInString("Summer", map) && (hour <= 5 || hour >= 19)) WriteLine(file, line);
  if (IsInString("Winter", map) && (hour <= 6 || hour >= 17)) WriteLine(file, line);
}

} // namespace

bool mwWriteGroundGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                        files::TextOutput& file, const std::string& group, const std::string& objective) {
  GroundGroupFiles read;
  return mwWriteGroundGroup(context, request, plan, file, group, objective, read);
}

bool mwWriteGroundGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                        files::TextOutput& file, const std::string& group, const std::string& objective,
                        GroundGroupFiles& read) {
  return SkipOnError([&] {
    const std::string folder = context.mapFolder();
    if (read.index.empty()) {
      std::string index = folder + std::to_string(MissionTypeNumber(context, request)) + "_groundassign.ini";
      read.index = FileExists(index) ? index : folder + "0_groundassign.ini";
    }
    const std::string& index = read.index;
    if (!read.indexes.count(index)) read.indexes[index] = readIndex(index);
    const std::optional<GroupRecord> found = findGroup(index, read.indexes[index], group);
    if (!found || found->first == 0 || found->count == 0) return;
    if (!files::isPlainName(found->file))
      throw platform::RuntimeError(platform::errBadFileName, "group file '" + found->file + "'");

    const std::string path = folder + found->file + ".ini";
    if (!read.groups.count(path)) read.groups[path] = readGroupFile(path);
    const std::optional<std::vector<std::string>>& lines = read.groups[path];
    if (!lines) throw platform::RuntimeError(platform::errFileNotFound, "no group file '" + path + "'");
    // The group's lines as far as the file has them; a group that runs past its end fails
    // there, after the lines before.
    auto line = [&](int n) -> const std::string& {
      if (n > static_cast<int>(lines->size()))
        throw platform::RuntimeError(platform::errPastEndOfFile, "'" + path + "' ends before the group");
      return (*lines)[n - 1];
    };
    handleLine(context, request, plan, file, group,
               fillPlaceholders(request, group, line(found->first), objective), read);
    for (int n = 2; n <= found->count; ++n)
      handleLine(context, request, plan, file, group, line(found->first + n - 1), read);
  });
}

std::string GetGroundIndexName(const CreationContext& context, const MissionRequest& request, bool own) {
  GroundGroupFiles read;
  return GetGroundIndexName(context, request, own, read);
}

std::string GetGroundIndexName(const CreationContext& context, const MissionRequest& request, bool own,
                               GroundGroupFiles& read) {
  if (!read.groundIndex) {
    const std::string folder = context.mapFolder();
    std::string value = firstLine(folder + std::to_string(MissionTypeNumber(context, request)) + "_groundindex.ini");
    if (value.empty()) value = firstLine(folder + "0_groundindex.ini");
    read.groundIndex = std::move(value);
  }
  const bool red = request.frmMain.optRed;
  return (own == red ? "_rm_" : "_bm_") + *read.groundIndex;
}

std::string FilterSceneryGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                               const std::string& group, const std::string& line) {
  GroundGroupFiles read;
  return FilterSceneryGroup(context, request, plan, group, line, read);
}

std::string FilterSceneryGroup(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan,
                               const std::string& group, const std::string& line, GroundGroupFiles& read) {
  if (group != "GenSceneryStaticRed" && group != "GenSceneryStaticBlue" && group != "GenSceneryMoveRedDef" &&
      group != "GenSceneryMoveBlueDef")
    return line;
  std::string result = line;
  TrappedWith(
      [&] {
        const std::string text = TrimBlanks(line);
        const std::size_t blank = text.find(' ');
        const std::string word = blank == std::string::npos ? "" : TrimBlanks(text.substr(0, blank + 1));
        if (word.empty() || word[0] < '0' || word[0] > '9') return;
        const int d = word[0] - '0';
        const std::string ownTag = word.substr(0, 1) + GetGroundIndexName(context, request, true, read);
        const std::string enemyTag = word.substr(0, 1) + GetGroundIndexName(context, request, false, read);

        const std::string& type = request.frmMain.cmbMissionType.Text;
        enum { kOther, kAttack, kDefence, kBoth } kind = kOther;
        if (IsMissionKind(type, MissionKind::MovingAttack)) kind = kAttack;
        if (IsMissionKind(type, MissionKind::MovingDefence)) kind = kDefence;
        if (IsMissionKind(type, MissionKind::MovingBoth)) kind = kBoth;
        if (kind == kOther) return;

        // The line lives only while the flight that attacks it has a wing.
        auto check = [&](int row) {
          if (row > FlightPlan::kWingRows) return line;
          return plan.Cell(row, kTrakReg).empty() ? std::string(kNothing) : line;
        };
        if (kind == kAttack && word == enemyTag) result = check(d + 1);
        if (kind == kDefence && word == ownTag) result = check(d + 1 + FlightPlan::kOtherSideOffset);
        if (kind == kBoth) {
          if (word == enemyTag) result = check(d + 1);
          if (word == ownTag) result = check(d + 1 + FlightPlan::kOtherSideOffset);
        }
      },
      [&](const std::exception&) { result = line; });
  return result;
}

} // namespace app
