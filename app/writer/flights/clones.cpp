// Clone wing names, the clone limit and the reset of the clone columns.
#include "app/writer/flights/clones.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/catalogues.h"
#include "app/common/filehelpers.h"
#include "app/common/staging.h"
#include "app/common/traps.h"
#include "app/writer/creationreads.h"
#include "app/writer/flights/plan.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/rewrite.h"

namespace app {

namespace {

// Record i (counted from 0); a search that runs past the catalogue's end fails.
const RegimentRecord& unitAt(CatalogueRecords<RegimentRecord>& records, std::size_t i) {
  if (!records.has(i))
    throw platform::RuntimeError(platform::errPastEndOfFile,
                                 std::string("Input past end of file (") + RegimentRecord::kFile + ")");
  return records.at(i);
}

// The regiment code of record i in the side's column.
const std::string& codeAt(CatalogueRecords<RegimentRecord>& records, std::size_t i, bool red) {
  return unitAt(records, i).code(red);
}

// A code column that ends its side's list.
bool endsList(const std::string& code) { return code == kEndOfUnits; }

// Where each regiment code of a side's column first stands, found as far as a search went: the
// search for a code goes on from there, so the catalogue is read through once for all clones.
class FirstRecords {
public:
  FirstRecords(CatalogueRecords<RegimentRecord>& records, bool red) : records_(records), red_(red) {}
  // A code the side does not hold reads past the end.
  std::size_t of(const std::string& code) {
    for (auto found = first_.find(code); found == first_.end(); found = first_.find(code)) {
      first_.emplace(codeAt(records_, searched_, red_), searched_);
      ++searched_;
    }
    return first_.at(code);
  }

private:
  CatalogueRecords<RegimentRecord>& records_;
  bool red_;
  std::map<std::string, std::size_t> first_;
  std::size_t searched_ = 0;
};

// Whether a wing name is taken already: a seed's, or a clone's named before.
bool IsRegimentUsed(const std::set<std::string>& taken, const std::string& name) { return taken.count(name) != 0; }

// The free wing name for the next clone, searched from the current regiment: its sixteen names
// first, then the first name of each following regiment of the side, from the top again after
// the side's last one. Every regiment is visited once at most; "" when no name is left. The
// regiment where the name was found becomes the current one.
std::string findFreeName(CatalogueRecords<RegimentRecord>& records, FirstRecords& first, bool red,
                         std::string& current, const std::set<std::string>& taken) {
  std::size_t i = first.of(current);
  for (int squadron = 0; squadron <= 3; ++squadron)
    for (int flight = 0; flight <= 3; ++flight) {
      const std::string name = WingName(current, squadron, flight);
      if (!IsRegimentUsed(taken, name)) return name;
    }
  std::set<std::size_t> visited{i};
  for (;;) {
    ++i;
    if (!records.has(i) || endsList(codeAt(records, i, red))) i = 0;
    if (!visited.insert(i).second) return "";
    // A clone takes the regiment's code into its name.
    const std::string& code = unitAt(records, i).wingCode(red);
    const std::string name = WingName(code, 0, 0);
    if (!IsRegimentUsed(taken, name)) {
      current = code;
      return name;
    }
  }
}

bool hasClones(const std::string& count) { return !count.empty() && count != "0"; }

} // namespace

std::string SeedCloneFile(const CreationContext& context, int planRow) {
  return context.staging() + "Seed" + std::to_string(planRow) + "Clone.ini";
}

bool HasCloneFlights(const FlightPlan& plan) {
  for (int row = 1; row <= FlightPlan::kWingRows; ++row)
    if (hasClones(plan.Cell(row, kTrakAdd))) return true;
  return false;
}

CreationStep MakeCloneWingFiles(const CreationContext& context, const MissionRequest& request, const FlightPlan& plan) {
  const std::string staging = context.staging();
  // The work files change together, the earlier creation's going as the new ones come. The
  // names found until a failure stay in them: the later steps read what is there. Only this
  // creation's later steps read them.
  files::FileSet work(files::Durability::Work);
  bool placed = false;
  auto place = [&] {
    if (placed) return;
    placed = true;
    work.commit();
  };
  return FileStep(kFileHandling, "Main->MakeCloneWingFiles", [&] {
    try {
      // The creation reads the work files anew once they are written.
      for (const char* name : {kCloneUsedFile, kTotalUsedFile}) context.reads->forget(staging + name);
      for (int row = 1; row <= FlightPlan::kWingRows; ++row) context.reads->forget(SeedCloneFile(context, row));
      for (const char* name : {kCloneUsedFile, kTotalUsedFile})
        if (FileExists(staging + name)) work.remove(staging + name);
      for (int row = 1; row <= FlightPlan::kWingRows; ++row)
        if (FileExists(SeedCloneFile(context, row))) work.remove(SeedCloneFile(context, row));

      // Every name taken so far: the seeds, which the total list begins with, then each
      // clone's the moment it is taken.
      std::vector<std::string> seeds;
      {
        files::TextInput in(staging + kSeedsUsedFile);
        while (!in.atEnd()) seeds.push_back(in.readLine());
      }
      std::set<std::string> taken(seeds.begin(), seeds.end());
      files::TextOutput& total = work.write(staging + kTotalUsedFile);
      for (const std::string& name : seeds) WriteLine(total, name);
      files::TextOutput& clones = work.write(staging + kCloneUsedFile);
      Catalogue<RegimentRecord> records(context.readers);
      FirstRecords redFirst(*records, true), blueFirst(*records, false);
      const bool red = request.frmMain.optRed;

      for (int row = 1; row <= FlightPlan::kWingRows; ++row) {
        const std::string count = plan.Cell(row, kTrakAdd);
        if (!hasClones(count)) continue;
        const int n = PlanWhole(count, "The clone flights of " + PlanRowWords(row));
        // The player's side searches its own column, the other side the other one.
        const bool redColumn = IsPlayerSideRow(row) == red;
        std::string current = plan.Cell(row, kTrakReg);
        files::TextOutput& seed = work.write(SeedCloneFile(context, row));
        for (int clone = 1; clone <= n; ++clone) {
          const std::string name =
              findFreeName(*records, redColumn ? redFirst : blueFirst, redColumn, current, taken);
          if (name.empty())
            throw platform::RuntimeError(platform::errInvalidCall, "no wing name is left for the clones of " +
                                                                       PlanRowWords(row));
          WriteLine(clones, name);
          WriteLine(total, name);
          WriteLine(seed, name);
          taken.insert(name);
        }
      }
    } catch (...) {
      place();
      throw;
    }
    place();
  });
}

CreationStep WriteCloneWing(const CreationContext& context, files::TextOutput& file) {
  return FileStep(kFileRead, "Main->WriteCloneWing", [&] {
    for (const std::string& name : context.reads->lines(context.staging() + kCloneUsedFile).all())
      WriteLine(file, "  " + name);
  });
}

std::string MistelTarget(const CreationContext& context, int planRow, long n) {
  if (n < 1) return "";
  std::string name;
  const bool found = Trapped(context, "Error: Module1->MistelTarget",
                             [&] { name = CloneName(context, planRow + FlightPlan::kSecondPartOffset, n); });
  return found ? name : "";
}

const std::string& CloneName(const CreationContext& context, int planRow, long n) {
  return context.reads->lines(SeedCloneFile(context, planRow)).line(n);
}

} // namespace app
