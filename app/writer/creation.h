#pragma once
// A creation ("Create Mission Now") as its steps see it: what they read of the program, fixed
// when it starts; how a step fails; and what the creation produces for the program to keep.
// Only the top of the command reads the program and writes back to it, and only it shows the
// boxes of the faults its steps give.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/datareaders.h"
#include "app/common/filehelpers.h"
#include "app/common/outcome.h"
#include "app/common/traps.h"
#include "app/writer/flightplan.h"
#include "app/writer/request.h"

namespace app {

// A fault met in a creation or a delivery: the step, the file and the reason, and how the top
// shows it.
struct CreationFault {
  enum class Told {
    Gathered,      // no box of its own: the faults that stopped the step are in the fault list
    FileBox,       // the file error box of fileKind at fault.record, naming the error
    Reason,        // the reason a mission cannot be made, in fault.reason: sentences of their own
    StepBox,       // the step's own box: its text in fault.record, then the error it names (a
                   // damaged data file names itself, its record and field instead)
    TextBox,       // a box of the step's own words, in fault.record
  };
  Fault fault;
  Told told = Told::Gathered;
  // The fault a creation ended on: its box says first that the mission was not created. Only the
  // creation's fault list marks it (CreationFaults::fail), once a creation.
  bool endedCreation = false;
  std::exception_ptr error;   // the error the box names
  FileErrorKind fileKind = kFileRead;
  // The step's own box's icon and title; an empty title is the program's.
  ui::Icon icon = ui::Icon::None;
  std::string title;
};

// The faults a creation or a delivery goes on after, in the order they were met. Its steps only
// add to the list; the command's top shows them through the one routine that turns faults into
// boxes (ShowCreationFault), when the steps are done, and first of all before anything else
// comes up on the screen meanwhile (a question a step needs answered, the end of the program),
// so that every box stands where its fault was met. A command of its own that is no creation (a
// delivery from a menu, the cache's size) shows each fault as it is met: the command's top is
// the delivery's own, and no mission is made or not made there.
//
// A creation's failure is one value: the first fault that fails it, wherever it was met (a step's
// that ends the writing, a damaged data file's that its steps go on after), is marked as the one
// the creation ended on, and only its box says that the mission was not created.
class CreationFaults {
public:
  using Show = std::function<void(const CreationFault&)>;
  enum class Showing { Gathered, AtOnce };
  CreationFaults(ui::Application& dialogs, Show show, Showing showing)
      : dialogs_(dialogs), show_(std::move(show)), showing_(showing) {}

  // A fault the step goes on after; a damaged data file's fails the creation (fail).
  void add(CreationFault fault);
  // A fault added once in a command: one met again (the cooperative file repeats the single
  // one's routes) is not added again.
  void addOnce(const std::string& key, CreationFault fault);
  // A fault that fails the creation: a step's that ends it, or one its steps go on after (a
  // route line that could not be checked, rocket lines left out). A step's fault that stands for
  // the faults gathered before it (StoppedByGathered) adds no box of its own.
  void fail(CreationFault fault);
  // The same, added once.
  void addFailing(const std::string& key, CreationFault fault);
  // The shared readers' file errors, added as file faults.
  FileFaultTeller files();
  // Whether a fault that fails the creation was added so far: the creation then delivers nothing
  // and shows no result.
  bool holdsFailure() const { return failing_; }

  // A shortfall the creation goes on after without failing (a ground group left out): shown once,
  // after the delivery's notes, where the creation succeeded, in place of its result.
  void addShortfall(const std::string& key, CreationFault fault);
  const std::vector<CreationFault>& shortfalls() const { return shortfalls_; }

  // The dialog layer for a question whose answer the step needs: the faults gathered before it
  // are shown first.
  ui::Application& ask();
  // The faults gathered so far, shown in their order: by the top when the steps are done, and
  // before the program ends or an action of the windows may show its own boxes.
  void showGathered();

private:
  void gather(CreationFault fault);

  ui::Application& dialogs_;
  Show show_;
  Showing showing_;
  std::vector<CreationFault> gathered_;
  std::vector<CreationFault> shortfalls_;
  std::set<std::string> added_;   // the keys of the faults added once
  bool failing_ = false;
};

// What a delivery into the game's menus reads of the program, in a creation or in a command of
// its own: the folders, the spelling of the menu folders, the clock a delivered mission is named
// by, and the fault list.
struct DeliveryContext {
  // A command outside a creation delivers with the program's values as they stand, and shows
  // each fault as it is met.
  explicit DeliveryContext(Program& program);

  std::string programFolder;   // the folder of the program file, without a final separator
  std::string dataFolder;      // ending in "\"
  std::string gameFolder;      // ending in "\"
  bool unicodeNames = false;
  platform::Clock& clock;
  std::shared_ptr<CreationFaults> faults;

  // The folder the missions are staged in before their delivery.
  std::string staging() const { return dataFolder + "staging\\"; }
};

// What a delivery leaves its command to do once it has returned, in this order: the played-
// mission cache's delete command, where the player chose it at the overflow warning, then the
// notes of what was to go with the missions but could not be copied. The missions are in the
// game's menus by then.
struct DeliveryFollowUp {
  bool deleteCachedMissions = false;
  std::vector<CreationFault> notes;
};

struct CreationReads;

// What the writer reads of the program, fixed for the whole creation.
struct CreationContext : DeliveryContext {
  int mapNo = 0;
  int ruleSetNo = 0;
  std::array<std::int16_t, 5> cloneVar{};
  platform::Random& random;
  // The program as the shared data readers take it (the data and game folders, the map, the
  // catalogues read once for the creation): read only.
  const DataReaders& readers;
  // What the creation's steps read again and again, read once for the creation
  // (app/writer/creationreads.h).
  std::shared_ptr<CreationReads> reads;

  // The chosen map's folder in the data folder.
  std::string mapFolder() const;
  // A random pick among count entries, as RandomIndex draws it from the random source.
  std::int16_t randomIndex(int count, int lo, int hi) const;
};

// The fault lists of a command: gathered for its top to show, or shown as they are met.
std::shared_ptr<CreationFaults> GatheredFaults(Program& program);
std::shared_ptr<CreationFaults> FaultsShownAtOnce(Program& program);

// The context of a creation, made inside its watch (the span that reads the catalogues once and
// keeps the windows loaded), its faults going to the list given.
CreationContext CreationContextOf(Program& program, CreationWatch& watch, std::shared_ptr<CreationFaults> faults);

template <class T>
using CreationOutcome = Outcome<T, CreationFault>;
using CreationStep = CreationOutcome<std::monostate>;
[[nodiscard]] inline CreationStep StepDone() { return CreationStep(std::monostate{}); }

// The fault of a step stopped by faults it added to the fault list: it shows nothing more.
CreationFault StoppedByGathered(const std::string& step);
// The fault of a step stopped by the error being handled, shown in the file error box of its kind
// (kFileRead, kFileWrite, kFileHandling) at where.
CreationFault FileFault(FileErrorKind kind, const std::string& where, const std::exception& error);
// The fault that keeps the mission from being created, in words: reason is one sentence or more,
// as the box tells it after the line that says so.
CreationFault NotCreated(const std::string& reason);
// The fault of a step stopped by the error being handled, shown in the step's own box, whose text
// names the step.
CreationFault StepErrorFault(const std::string& boxText, const std::exception& error,
                             ui::Icon icon = ui::Icon::None, const std::string& title = "");
// A box of the step's own words: a fault that names no error, or a warning the step goes on
// after.
CreationFault TextFault(const std::string& text, ui::Icon icon = ui::Icon::None, const std::string& title = "");

// Shows the box of a fault; none for one whose faults are in the list. The one routine that
// turns a creation's or a delivery's faults into boxes, and the one that writes the line that
// says a mission was not created, first in the box of the fault the creation ended on.
void ShowCreationFault(Program& program, const CreationFault& fault);

// What the file layer decided on its own in the command's change of a record of unfinished
// changes that an earlier run left (set aside, or kept where that could not be done), which the
// player is to know of: one box of its words, added to the command's faults.
void AddFileNotices(Program& program, CreationFaults& faults);

// A step that traps its errors, as Trapped does with the program's boxes: the fault goes to the
// fault list, and the step goes on.
template <class Body>
bool Trapped(CreationFaults& faults, const std::string& boxText, Body&& body, ui::Icon icon = ui::Icon::None) {
  return TrappedWith(std::forward<Body>(body),
                     [&](const std::exception& error) { faults.add(StepErrorFault(boxText, error, icon)); });
}
template <class Body>
bool Trapped(const CreationContext& context, const std::string& boxText, Body&& body, ui::Icon icon = ui::Icon::None) {
  return Trapped(*context.faults, boxText, std::forward<Body>(body), icon);
}

// A step that traps its errors and gives the fault of the file error box of its kind at where.
template <class Body>
CreationStep FileStep(FileErrorKind kind, const std::string& where, Body&& body) {
  std::optional<CreationFault> fault;
  TrappedWith(std::forward<Body>(body), [&](const std::exception& error) { fault = FileFault(kind, where, error); });
  return fault ? CreationStep(*fault) : StepDone();
}

// The ground objects editor as the main window's matching boxes left it in a creation, for its
// window to show: the matching puts it in custom mode, matching and suggesting put it back into
// default mode after each file.
struct GroundEditorAfter {
  GroundEditorValues editor;
  bool custom = false;
  bool backToDefault = false;
};

// What a creation produces for the program to keep, whether or not it succeeded.
struct CreationProducts {
  // The skin folder random skins were last drawn from, as the skin window's preview reads it.
  std::optional<std::string> skinFolder;
  // The name under which the delivery put the missions into the game's menus.
  std::optional<std::string> cacheName;
  // The ground objects editor where the matching boxes had it match or suggest.
  std::optional<GroundEditorAfter> groundEditor;
  // The flight plan as the creation left it, for the Planner; none where it built none.
  std::optional<FlightPlan> plan;
  // What the delivery left to do, which comes first.
  DeliveryFollowUp delivery;
  // The box of a creation that succeeded but left some ground objects out, which comes next;
  // then the text of a creation that succeeded, for the help window. Neither where it shows no
  // result.
  std::vector<CreationFault> shortfalls;
  std::optional<std::string> result;
};

} // namespace app
