// The V-1 launch lines of a created mission's [Rocket] section: the map's launch sites that the
// rockets editor enables, with its rocket type, timing, count and target, and clone sites in
// rings around each site.
#include <optional>
#include <vector>

#include "app/common/filehelpers.h"
#include "app/common/randompick.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "app/common/wholenumber.h"
#include "app/editors/flight/frmRockets.h"
#include "app/shell/frmMain.h"
#include "app/writer/flights/clones.h"
#include "app/writer/flights/plan.h"
#include "app/writer/ground/rockets.h"
#include "platform/files/paths.h"

namespace app {

namespace {


// Split at every blank, as the site lines are read.
std::vector<std::string> fieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t blank = line.find(' ', start);
    fields.push_back(line.substr(start, blank == std::string::npos ? blank : blank - start));
    if (blank == std::string::npos) return fields;
    start = blank + 1;
  }
}

[[noreturn]] void fail(const std::string& what) { throw platform::RuntimeError(platform::errInvalidCall, what); }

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
  const std::string file = folder + type + "_flightassign.ini";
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
  RocketWriter(Program& program, files::TextOutput& file)
      : program_(program), rk_(program.form<frmRockets>()), file_(file) {}


  void write() {
    const std::string folder = MapFolder(program_);
    const std::string type = std::to_string(MissionTypeNumber(program_));
    const bool blue = !program_.form<frmMain>().optRed.Value();
    std::string site = folder + type + "_rocket.ini";
    if (blue && FileExists(folder + type + "_rocketBlue.ini")) site = folder + type + "_rocketBlue.ini";
    if (!FileExists(site)) {
      const std::string fallback =
          blue && FileExists(folder + "0_rocketBlue.ini") ? folder + "0_rocketBlue.ini" : folder + "0_rocket.ini";
      if (FileExists(fallback)) site = fallback;
    }
    // A flight plan the slots cannot come from fails only the lines that aim at a flight.
    haveSlots_ = TrappedWith([&] { slots_ = slotTable(folder, type); },
                             [&](const std::exception& error) { slotsFault_ = error.what(); });

    std::vector<std::string> sites;
    for (int g = 0; g <= 1; ++g) {
      if (rk_.chkEnable(g).Value() != 1) continue;
      for (int p = 0; p <= 3; ++p) {
        if (rk_.chkpos(4 * g + p).Value() != 1) continue;
        if (sites.empty()) {
          files::TextInput in(site);
          while (!in.atEnd()) sites.push_back(in.readLine());
        }
        const int line = 4 * g + p + 1;
        if (line > static_cast<int>(sites.size()))
          fail("'" + site + "' has no line " + std::to_string(line) + ", the launch site of " + groupName(g) +
               " position " + std::to_string(p + 1));
        writeSite(g, p, Site{site, line, fieldsOf(TrimBlanks(sites[line - 1]))});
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
    const int clones = rk_.cmbCloneNo(g).ListIndex();
    for (int c = 1; c <= clones; ++c) {
      const CloneOffsets offsets =
          GetCloneValues(program_, rk_.cmbX(g).Text(), rk_.cmbY(g).Text(), "0", "0", std::to_string(c));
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
    if (rk_.chkRandRocket(g).Value() == 1)
      rk_.cmbCode.setListIndex(RandomIndex(program_, rk_.cmbCode, 0, 0));
    else
      rk_.cmbCode.setListIndex(rk_.cmbType(g).ListIndex());
    ui::ComboBox& target = rk_.cmbTarget(g);
    if (rk_.chkRandTarget(g).Value() == 1) target.setListIndex(RandomIndex(program_, target, 0, 0));
    const int t = target.ListIndex();
    const std::size_t needed = t != 0 ? 11u : 9u;
    if (fields.size() < needed)
      fail("line " + std::to_string(site.line) + " of '" + site.file + "' has " + std::to_string(fields.size()) +
           " fields; a launch site line needs " + std::to_string(needed) +
           (t != 0 ? " when it aims at a flight" : ""));
    fields[0] = name;
    fields[1] = rk_.cmbCode.Text();
    fields[2] = g == 0 ? "1" : "2";
    fields[6] = rk_.cmbDelay(g).Text() + ".0";
    fields[8] = rk_.cmbInterval(g).Text() + ".0";
    fields[7] = rk_.cmbNumber(g).Text();
    if (t != 0) {
      const std::optional<std::string> route = targetRoute(GetFlightAssignKey(program_, g, p, t), t == 1 || t == 3);
      if (!route) {
        dropped_ = true;
        return;
      }
      const std::vector<std::string> aim = fieldsOf(TrimBlanks(*route));
      if (aim.size() < 3)
        fail("the route line '" + TrimBlanks(*route) + "' of the flight slot " +
             GetFlightAssignKey(program_, g, p, t) + " has no place to aim at");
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
      fail("line " + std::to_string(site.line) + " of '" + site.file + "': the place '" + value + "' is no number");
    return std::to_string(*whole + SignedWhole(offset)) + (dot == std::string::npos ? "" : value.substr(dot));
  }

  Program& program_;
  frmRockets& rk_;
  files::TextOutput& file_;
  std::vector<Slot> slots_;
  bool haveSlots_ = false;
  std::string slotsFault_;
  bool dropped_ = false;
};

} // namespace

std::string GetFlightAssignKey(Program& program, int g, int p, int t) {
  if (t < 1 || t > 4) return "";
  const std::string own = program.form<frmMain>().optRed.Value() ? "Red" : "Blue";
  return std::string(g == 1 ? "Red" : "Blue") + (t >= 3 ? "Sea" : "") + own + std::to_string(p + 1);
}

namespace {

// The rocket lines of one file; the cause of a failure, or nothing when every line was written.
std::string writeRockets(Program& program, files::TextOutput& file) {
  frmRockets& rk = program.form<frmRockets>();
  if (rk.chkEnable(0).Value() != 1 && rk.chkEnable(1).Value() != 1) return "";
  const int noted[2] = {rk.cmbTarget(0).ListIndex(), rk.cmbTarget(1).ListIndex()};
  RocketWriter writer(program, file);
  std::string fault;
  TrappedWith([&] { writer.write(); }, [&](const std::exception& error) { fault = error.what(); });
  // The random target picks never stay in the editor, whatever happened.
  for (int g = 0; g <= 1; ++g)
    if (rk.cmbTarget(g).ListIndex() != noted[g]) rk.cmbTarget(g).setListIndex(noted[g]);
  return fault;
}

void showFault(Program& program, const std::string& fault) {
  ui::MsgBox(program, "Error: Main->mwWriteRocket\r\n\r\n" + fault + ".", ui::Buttons::OK);
}

} // namespace

void mwWriteRocket(Program& program, files::TextOutput& file) {
  const std::string fault = writeRockets(program, file);
  if (!fault.empty()) showFault(program, fault);
}

bool mwWriteRocket(Program& program, files::TextOutput& file, std::string& creationFault) {
  const std::string fault = writeRockets(program, file);
  if (fault.empty()) return true;
  // The staged files of a creation share their sites and settings: one box tells it.
  if (creationFault.empty()) {
    creationFault = fault;
    showFault(program, fault);
  }
  return false;
}

} // namespace app
