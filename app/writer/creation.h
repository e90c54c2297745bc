#pragma once
// A creation ("Create Mission Now") as its steps see it: what they read of the program, fixed
// when it starts; how a step fails; and what the creation produces for the program to keep.
// Only the top of the command reads the program and writes back to it, and only it shows the
// boxes of the faults its steps give.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/filehelpers.h"
#include "app/common/outcome.h"
#include "app/common/program.h"
#include "app/common/traps.h"
#include "app/writer/flights/flightplan.h"
#include "app/writer/request.h"

namespace app {

// A fault met in a creation or a delivery: the step, the file and the reason, and how the top
// tells it.
struct CreationFault {
  enum class Told {
    Already,       // its box was told already
    FileBox,       // the file error box of fileKind at fault.record, naming the error
    NotCreated,    // "The mission was NOT created.  " and the reason, a sentence of its own
    StepBox,       // the step's own box: its text in fault.record, then the error it names (a
                   // damaged data file names itself, its record and field instead)
    TextBox,       // a box of the step's own words, in fault.record
  };
  Fault fault;
  Told told = Told::Already;
  std::exception_ptr error;   // the error the box names
  FileErrorKind fileKind = kFileRead;
  // The step's own box's icon and title; an empty title is the program's.
  ui::Icon icon = ui::Icon::None;
  std::string title;
};

// How the steps of a creation or a delivery hand the top what it shows: each fault they go on
// after is told at once, through the top's own routine, so that its box comes where it was met
// and before whatever the steps show later. The dialog layer is only for the questions a
// delivery asks. No value of the program can be written through it.
class CreationBoxes {
public:
  explicit CreationBoxes(Program& program) : program_(program) {}
  // The dialog layer that ui::MsgBox and ui::InputBox take, for a question whose answer the
  // step needs.
  ui::Application& dialogs() const { return program_; }
  // Tells a fault the step goes on after, as the top tells the fault that stops a creation.
  void tell(const CreationFault& fault) const;
  // The same for the shared readers' file errors.
  FileFaultTeller files() const;

private:
  Program& program_;
};

// What a delivery into the game's menus reads of the program, in a creation or in a command of
// its own: the folders, the spelling of the menu folders, the clock a delivered mission is named
// by, and the boxes. A command outside a creation delivers with the program's values as they are.
struct DeliveryContext {
  // A command outside a creation delivers with the program's values as they stand.
  explicit DeliveryContext(Program& program);

  std::string programFolder;   // the folder of the program file, without a final separator
  std::string dataFolder;      // ending in "\"
  std::string gameFolder;      // ending in "\"
  bool unicodeNames = false;
  platform::Clock& clock;
  CreationBoxes boxes;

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
  // The creation's span: the data files that failed in it, the catalogues read once for it.
  // The one thing the steps tell it: a failure they went on after, whose box was told.
  CreationWatch& watch;
  // The program as the shared data readers take it (the data folder, the catalogues read once
  // for the creation, the random source and the clock): read only.
  const Program& readers;
  // What the creation's steps read again and again, read once for the creation
  // (app/writer/creationreads.h).
  std::shared_ptr<CreationReads> reads;

  // The chosen map's folder in the data folder.
  std::string mapFolder() const;
  // A random pick among count entries, as RandomIndex draws it from the random source.
  std::int16_t randomIndex(int count, int lo, int hi) const;
  // Whether a data file failed in the creation so far (its reader has told it).
  bool dataFailed() const;
};

// The context of a creation under watch.
CreationContext CreationContextOf(Program& program, CreationWatch& watch);

template <class T>
using CreationOutcome = Outcome<T, CreationFault>;
using CreationStep = CreationOutcome<std::monostate>;
inline CreationStep StepDone() { return CreationStep(std::monostate{}); }

// The fault of a step whose box was told already.
CreationFault ToldAlready(const std::string& step);
// The fault of a step stopped by the error being handled, told in the file error box of its kind
// (kFileRead, kFileWrite, kFileHandling) at where.
CreationFault FileFault(FileErrorKind kind, const std::string& where, const std::exception& error);
// The fault that keeps the mission from being created, in words: reason is one sentence or more,
// as the box tells it.
CreationFault NotCreated(const std::string& reason);
// The fault of a step stopped by the error being handled, told in the step's own box, whose text
// names the step.
CreationFault StepFailed(const std::string& boxText, const std::exception& error, ui::Icon icon = ui::Icon::None,
                         const std::string& title = "");
// A box of the step's own words: a fault that names no error, or a warning the step goes on
// after.
CreationFault BoxFault(const std::string& text, ui::Icon icon = ui::Icon::None, const std::string& title = "");

// Shows the box of a fault; none for one told already. The one routine that turns a creation's
// or a delivery's faults into boxes.
void TellCreationFault(Program& program, const CreationFault& fault);

// A step that traps its errors, as Trapped does with the program's boxes: the fault is told
// through the top, and the step goes on.
template <class Body>
bool Trapped(const CreationBoxes& boxes, const std::string& boxText, Body&& body, ui::Icon icon = ui::Icon::None) {
  return TrappedWith(std::forward<Body>(body),
                     [&](const std::exception& error) { boxes.tell(StepFailed(boxText, error, icon)); });
}
template <class Body>
bool Trapped(const CreationContext& context, const std::string& boxText, Body&& body, ui::Icon icon = ui::Icon::None) {
  return Trapped(context.boxes, boxText, std::forward<Body>(body), icon);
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
  std::optional<CreationFault> groundFault;
  std::optional<std::string> result;
};

// What a creation that succeeded leaves: a ground group that could not be copied leaves the
// mission without some of its objects.
struct CreationDone {
  bool groundWriteError = false;
};

} // namespace app
