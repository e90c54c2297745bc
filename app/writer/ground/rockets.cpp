// The V-1 launch lines of a created mission's [Rocket] section: the map's launch sites that the
// rockets editor enables, with its rocket type, timing, count and target, and clone sites in
// rings around each site.
#include <optional>
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/mapfolder.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/writer/flights/clones.h"
#include "app/writer/flights/plan.h"
#include "app/writer/ground/rockets.h"
#include "platform/files/paths.h"

namespace app {

namespace {


[[noreturn]] void fail(const std::string& what) { throw platform::RuntimeError(platform::errInvalidCall, what); }

// The entry a list shows once it is set to an index: none for -1; an index the list does not
// hold is an invalid property value, as setting it is.
std::string entryAt(const std::vector<std::string>& list, int index) {
  if (index < -1 || index >= static_cast<int>(list.size()))
    throw platform::RuntimeError(platform::errInvalidProperty, "Invalid property value");
  return index < 0 ? std::string() : list[index];
}

// A flight slot's first and last route line.
struct Slot {
  std::string key, first, last;
};

// The 32 slots of the opposing flights, filled from the mission type's flight assignment file.
// A record that cannot be followed to its route is named with its file and number.
std::vector<Slot> slotTable(const std::string& folder, const std::string& type) {
  std::vector<Slot> slots;
  for (const char* prefix : {"RedRed", "RedBlue", "RedSeaRed", "RedSeaBlue", "BlueBlue", "BlueRed", "BlueSeaBlue",
                             "BlueSeaRed"})
    for (int n = 1; n <= 4; ++n) slots.push_back({prefix + std::to_string(n), "", ""});
  const std::string file = folder + type + kFlightAssignFile;
  files::TextInput in(file);
  for (int record = 1; in.moreRecords(); ++record) {
    try {
      std::string fields[6];
      for (std::string& field : fields) field = in.readText();
      if (!in.fieldEndedLine()) fail("it has more than six fields");
      for (Slot& slot : slots) {
        if (slot.key != fields[0]) continue;
        if (!files::isPlainName(fields[5])) fail("its template name '" + fields[5] + "' is no file of the map");
        files::TextInput route(folder + fields[5] + ".ini");
        std::string line;
        for (int k = wholeNumber(fields[1]); k >= 1; --k) line = route.readLine();
        int n = wholeNumber(fields[2]) - 1;
        while (line == kNothing) {
          line = route.readLine();
          --n;
        }
        slot.first = line;
        for (; n > 0; --n) {
          line = route.readLine();
          if (line != kNothing) slot.last = line;
        }
      }
    } catch (const platform::RuntimeError& error) {
      fail("record " + std::to_string(record) + " of '" + files::shownPath(file) + "': " + error.what());
    }
  }
  return slots;
}

class RocketWriter {
public:
  RocketWriter(const CreationContext& context, const MissionRequest& request, files::TextOutput& file)
      : context_(context), request_(request), rk_(request.frmRockets), file_(file) {}

  void write() {
    const std::string folder = context_.mapFolder();
    const std::string type = std::to_string(MissionTypeNumber(context_, request_));
    const bool blue = !request_.frmMain.optRed;
    std::string site = folder + type + kRocketFile;
    if (blue && FileExists(folder + type + kRocketBlueFile)) site = folder + type + kRocketBlueFile;
    if (!FileExists(site)) {
      const std::string fallback =
          blue && FileExists(folder + "0" + kRocketBlueFile) ? folder + "0" + kRocketBlueFile : folder + "0" + kRocketFile;
      if (FileExists(fallback)) site = fallback;
    }
    // A flight plan the slots cannot come from fails only the lines that aim at a flight.
    haveSlots_ = TrappedWith([&] { slots_ = slotTable(folder, type); },
                             [&](const std::exception& error) { slotsFault_ = error.what(); });

    std::vector<std::string> sites;
    for (int g = 0; g <= 1; ++g) {
      if (rk_.groups[g].chkEnable != 1) continue;
      for (int p = 0; p <= 3; ++p) {
        if (rk_.groups[g].chkpos[p] != 1) continue;
        if (sites.empty()) {
          files::TextInput in(site);
          while (!in.atEnd()) sites.push_back(in.readLine());
        }
        const int line = 4 * g + p + 1;
        if (line > static_cast<int>(sites.size()))
          fail("'" + site + "' has no line " + std::to_string(line) + ", the launch site of " + groupName(g) +
               " position " + std::to_string(p + 1));
        writeSite(g, p, Site{site, line, SplitAt(TrimBlanks(sites[line - 1]), ' ')});
      }
    }
    if (dropped_) fail(slotsFault_ + "; the rockets that aim at a flight were left out");
  }

private:
  // A launch site: the site file, the line of the site and its fields.
  struct Site {
    std::string file;
    int line;
    std::vector<std::string> fields;
  };

  static std::string groupName(int g) { return g == 0 ? "the red group's" : "the blue group's"; }

  void writeSite(int g, int p, const Site& site) {
    const std::string name = std::to_string(4 * g + p);
    writeLine(g, p, site, site.fields, name + "_ori");
    const RocketGroupValues& group = rk_.groups[g];
    const int clones = group.cmbCloneNo.ListIndex;
    for (int c = 1; c <= clones; ++c) {
      const CloneOffsets offsets =
          GetCloneValues(context_, group.cmbX.Text, group.cmbY.Text, "0", "0", std::to_string(c));
      if (offsets.dx.empty()) fail("clone offsets");
      // Each clone starts from the site's own fields: its place moved, its target the site's
      // unless its own choice aims it elsewhere.
      std::vector<std::string> fields = site.fields;
      if (fields.size() > 4) {
        fields[3] = moved(site, site.fields[3], offsets.dx);
        fields[4] = moved(site, site.fields[4], offsets.dy);
      }
      writeLine(g, p, site, fields, name + "_cln_" + std::to_string(c));
    }
  }

  // Type, army, timing and target into the fields, then the line.
  void writeLine(int g, int p, const Site& site, std::vector<std::string> fields, const std::string& name) {
    const RocketGroupValues& group = rk_.groups[g];
    // The rocket type's code, and the target: each the group's choice or a random one.
    const int codes = static_cast<int>(rk_.cmbCode.size());
    const std::string code =
        entryAt(rk_.cmbCode, group.chkRandRocket == 1 ? context_.randomIndex(codes, 0, 0) : group.cmbType.ListIndex);
    int t = group.cmbTarget.ListIndex;
    if (group.chkRandTarget == 1) {
      t = context_.randomIndex(static_cast<int>(group.cmbTarget.List.size()), 0, 0);
      entryAt(group.cmbTarget.List, t);
    }
    const std::size_t needed = t != 0 ? 11u : 9u;
    if (fields.size() < needed)
      fail("line " + std::to_string(site.line) + " of '" + files::shownPath(site.file) + "' has " +
           std::to_string(fields.size()) + " fields; a launch site line needs " + std::to_string(needed) +
           (t != 0 ? " when it aims at a flight" : ""));
    fields[0] = name;
    fields[1] = code;
    fields[2] = g == 0 ? "1" : "2";
    fields[6] = group.cmbDelay.Text + ".0";
    fields[8] = group.cmbInterval.Text + ".0";
    fields[7] = group.cmbNumber.Text;
    if (t != 0) {
      const std::optional<std::string> route = targetRoute(GetFlightAssignKey(request_, g, p, t), t == 1 || t == 3);
      if (!route) {
        dropped_ = true;
        return;
      }
      const std::vector<std::string> aim = SplitAt(TrimBlanks(*route), ' ');
      if (aim.size() < 3)
        fail("the route line '" + TrimBlanks(*route) + "' of the flight slot " +
             GetFlightAssignKey(request_, g, p, t) + " has no place to aim at");
      fields[9] = aim[1];
      fields[10] = aim[2];
    }
    std::string line = " ";
    for (const std::string& field : fields) line += " " + field;
    WriteLine(file_, line);
  }

  // The first or last route line of the slot; none when the flight plan gave no slots.
  std::optional<std::string> targetRoute(const std::string& key, bool first) const {
    if (!haveSlots_) return std::nullopt;
    for (const Slot& slot : slots_) {
      if (slot.key != key) continue;
      const std::string& line = first ? slot.first : slot.last;
      if (line.empty()) fail("the flight assignment file names no route for the flight slot " + key);
      return line;
    }
    fail("no flight slot " + key);
  }

  // A site coordinate with an offset added to its whole part; the decimals stay.
  static std::string moved(const Site& site, const std::string& value, const std::string& offset) {
    const std::size_t dot = value.find('.');
    const std::optional<long long> whole = CoordinateWhole(value.substr(0, dot));
    if (!whole)
      fail("line " + std::to_string(site.line) + " of '" + files::shownPath(site.file) + "': the place '" + value +
           "' is no number");
    return std::to_string(*whole + SignedWhole(offset)) + (dot == std::string::npos ? "" : value.substr(dot));
  }

  const CreationContext& context_;
  const MissionRequest& request_;
  const RocketsEditorValues& rk_;
  files::TextOutput& file_;
  std::vector<Slot> slots_;
  bool haveSlots_ = false;
  std::string slotsFault_;
  bool dropped_ = false;
};

} // namespace

std::string GetFlightAssignKey(const MissionRequest& request, int g, int p, int t) {
  if (t < 1 || t > 4) return "";
  const std::string own = OwnWord(request);
  return std::string(g == 1 ? "Red" : "Blue") + (t >= 3 ? "Sea" : "") + own + std::to_string(p + 1);
}

namespace {

// The rocket lines of one file; the cause of a failure, or nothing when every line was written.
std::string writeRockets(const CreationContext& context, const MissionRequest& request, files::TextOutput& file) {
  const RocketsEditorValues& rk = request.frmRockets;
  if (rk.groups[0].chkEnable != 1 && rk.groups[1].chkEnable != 1) return "";
  RocketWriter writer(context, request, file);
  std::string fault;
  TrappedWith([&] { writer.write(); }, [&](const std::exception& error) { fault = error.what(); });
  return fault;
}

} // namespace

void mwWriteRocket(const CreationContext& context, const MissionRequest& request, files::TextOutput& file) {
  const std::string fault = writeRockets(context, request, file);
  if (!fault.empty())
    context.faults->addFailing("Main->mwWriteRocket", TextFault("Error: Main->mwWriteRocket\r\n\r\n" + fault + "."));
}

} // namespace app
