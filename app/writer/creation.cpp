/*
 * Builds the contexts a creation's steps read, keeps the fault list that collects their faults,
 * turns each fault into a message box, and reads whole files once for the creation. Faults enter
 * through add, addOnce, fail, addFailing, addShortfall or the file teller. A damaged-data error is
 * routed to fail, which marks the first failure of a gathered list as the one the creation ended
 * on. A gathered list keeps its faults until showGathered or ask shows them in order; an at-once
 * list shows each fault as it arrives. FileLines keeps the failure of opening a file and of
 * reading past its end, so later readers of the cached file meet the same errors.
 */
#include "app/writer/creation.h"

#include <filesystem>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/mapfolder.h"
#include "app/common/randompick.h"
#include "app/writer/creationreads.h"
#include "platform/error.h"
#include "platform/files/textfile.h"

namespace app {

// The list made here shows each fault at once; CreationContextOf replaces it with the list a
// creation passes in.
DeliveryContext::DeliveryContext(Program& program)
    : programFolder(program.Path()), dataFolder(program.gDataFolder), gameFolder(program.gGameFolder),
      unicodeNames(program.gUnicodeNames), clock(program.clock()), faults(FaultsShownAtOnce(program)) {}

std::string CreationContext::mapFolder() const { return dataFolder + MapFolderName(mapNo); }

std::int16_t CreationContext::randomIndex(int count, int lo, int hi) const {
  return RandomIndex(clock, random, count, lo, hi);
}

std::shared_ptr<CreationFaults> GatheredFaults(Program& program) {
  return std::make_shared<CreationFaults>(
      program, [&program](const CreationFault& fault) { ShowCreationFault(program, fault); },
      CreationFaults::Showing::Gathered);
}

std::shared_ptr<CreationFaults> FaultsShownAtOnce(Program& program) {
  return std::make_shared<CreationFaults>(
      program, [&program](const CreationFault& fault) { ShowCreationFault(program, fault); },
      CreationFaults::Showing::AtOnce);
}

CreationContext CreationContextOf(Program& program, CreationWatch&, std::shared_ptr<CreationFaults> faults) {
  // The delivery part is built from the program before its fault list is swapped for the caller's,
  // so the creation's faults never go to the at-once list.
  DeliveryContext delivery(program);
  delivery.faults = std::move(faults);
  // The steps see the program only as the data readers read it.
  const DataReaders& readers = program;
  // random and readers are held by reference into the program, so the program must outlive the
  // context; the fresh CreationReads keeps nothing from an earlier creation.
  return CreationContext{std::move(delivery), program.gMapNo, program.gRuleSetNo, program.gCloneVar,
                         program.random(),    readers,        std::make_shared<CreationReads>()};
}

namespace {

// Tells a damaged data file by rethrowing the stored error and catching it by type; a fault with
// no stored error, or any other error type, counts as undamaged.
bool isDamagedData(const CreationFault& fault) {
  if (!fault.error) return false;
  try {
    std::rethrow_exception(fault.error);
  } catch (const DamagedData&) {
    return true;
  } catch (...) {
    return false;
  }
}

} // namespace

void CreationFaults::add(CreationFault fault) {
  // A damaged data file fails the creation that meets it, wherever its steps go on.
  if (isDamagedData(fault)) {
    fail(std::move(fault));
    return;
  }
  gather(std::move(fault));
}

void CreationFaults::fail(CreationFault fault) {
  // Only a creation's list, which its top shows, makes a mission or does not; the first failure
  // is the one it ended on.
  if (!failing_ && showing_ == Showing::Gathered) fault.endedCreation = true;
  // failing_ is read above before it is set here, so only the first failure of a creation gets
  // endedCreation: the second call already sees failing_ true.
  failing_ = true;
  // A StoppedByGathered fault only marks the failure, because the faults that stopped its step are
  // already in the list.
  if (fault.told != CreationFault::Told::Gathered) gather(std::move(fault));
}

void CreationFaults::gather(CreationFault fault) {
  gathered_.push_back(std::move(fault));
  // An at-once list empties itself on every gather, so its gathered_ is empty between calls.
  if (showing_ == Showing::AtOnce) showGathered();
}

void CreationFaults::addOnce(const std::string& key, CreationFault fault) {
  // added_ is one set shared by addOnce, addFailing and addShortfall, so a key used by one of them
  // blocks the same key in the others.
  if (added_.insert(key).second) add(std::move(fault));
}

void CreationFaults::addFailing(const std::string& key, CreationFault fault) {
  if (added_.insert(key).second)
    fail(std::move(fault));
  else
    failing_ = true;
}

void CreationFaults::addShortfall(const std::string& key, CreationFault fault) {
  // A shortfall neither sets failing_ nor joins gathered_; the creation's top reads it through
  // shortfalls().
  if (added_.insert(key).second) shortfalls_.push_back(std::move(fault));
}

FileFaultTeller CreationFaults::files() {
  // The teller captures this, so the fault list must outlive every reader that holds it; kind
  // arrives as an int and is cast back to FileErrorKind.
  return [this](int kind, const std::string& where, const std::exception& error) {
    add(FileFault(static_cast<FileErrorKind>(kind), where, error));
  };
}

ui::Application& CreationFaults::ask() {
  showGathered();
  return dialogs_;
}

void CreationFaults::showGathered() {
  // A box shown may be answered by more faults of a command of its own; they come after.
  while (!gathered_.empty()) {
    // The fault is taken off the front before show_ runs, so a showGathered reached again from
    // inside show_ never shows it twice.
    const CreationFault fault = std::move(gathered_.front());
    gathered_.erase(gathered_.begin());
    show_(fault);
  }
}

FileLines::FileLines(const std::string& path) {
  try {
    files::TextInput in(path);
    while (!in.atEnd()) lines_.push_back(in.readLine());
    // What a reader that reads on past the last line meets.
    try {
      // Reads once past the last line only to keep the error that this throws, so line() can
      // rethrow exactly that error.
      in.readLine();
    } catch (...) {
      pastEnd_ = std::current_exception();
    }
  } catch (...) {
    // An error while reading the lines also lands here, and check() then fails even though some
    // lines were kept.
    failure_ = std::current_exception();
  }
}

void FileLines::check() const {
  if (failure_) std::rethrow_exception(failure_);
}

const std::string& FileLines::line(long n) const {
  check();
  // With 3 lines, line(3) returns lines_[2], while line(0) and line(4) rethrow the past-end error.
  if (n < 1 || n > static_cast<long>(lines_.size())) std::rethrow_exception(pastEnd_);
  return lines_[static_cast<std::size_t>(n - 1)];
}

const std::vector<std::string>& FileLines::all() const {
  check();
  return lines_;
}

const FileLines& CreationReads::lines(const std::string& path) {
  auto found = files_.find(path);
  // The entry is stored even when the read failed, so every later call for the same path meets the
  // same failure until forget erases it.
  if (found == files_.end()) found = files_.emplace(path, FileLines(path)).first;
  return found->second;
}

namespace {

CreationFault faultTold(CreationFault::Told told, Fault fault, std::exception_ptr error = nullptr) {
  CreationFault made;
  made.fault = std::move(fault);
  made.told = told;
  made.error = std::move(error);
  return made;
}

} // namespace

CreationFault StoppedByGathered(const std::string& step) {
  return faultTold(CreationFault::Told::Gathered, Fault{"", step, "stopped by the faults gathered"});
}

CreationFault FileFault(FileErrorKind kind, const std::string& where, const std::exception& error) {
  std::string file;
  // The file is named by a FileError or a filesystem_error; any other error leaves it empty.
  if (const auto* failed = dynamic_cast<const platform::FileError*>(&error)) file = failed->File().string();
  if (const auto* host = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) file = host->path1().string();
  CreationFault made =
      faultTold(CreationFault::Told::FileBox, Fault{file, where, FailureCause(error)}, std::current_exception());
  made.fileKind = kind;
  return made;
}

CreationFault NotCreated(const std::string& reason) {
  return faultTold(CreationFault::Told::Reason, Fault{"", "", reason});
}

CreationFault StepErrorFault(const std::string& boxText, const std::exception& error, ui::Icon icon,
                             const std::string& title) {
  CreationFault made =
      faultTold(CreationFault::Told::StepBox, Fault{"", boxText, FailureCause(error)}, std::current_exception());
  made.icon = icon;
  made.title = title;
  return made;
}

CreationFault TextFault(const std::string& text, ui::Icon icon, const std::string& title) {
  CreationFault made = faultTold(CreationFault::Told::TextBox, Fault{"", text, ""});
  made.icon = icon;
  made.title = title;
  return made;
}

void AddFileNotices(Program& program, CreationFaults& faults) {
  const std::string text = FileNoticesText(program);
  // An empty notice text adds no fault.
  if (!text.empty()) faults.add(TextFault(text, ui::Icon::Exclamation));
}

void ShowCreationFault(Program& program, const CreationFault& fault) {
  // The line of a creation that ended on the fault, in a paragraph of its own above the box's
  // text, which may begin with a heading of its own.
  const std::string headline = fault.endedCreation ? "The mission was NOT created.\r\n\r\n" : "";
  switch (fault.told) {
  case CreationFault::Told::Gathered:
    return;
  case CreationFault::Told::Reason:
    // A Reason box always uses the critical icon and the fixed title, whatever the fault's own
    // icon and title say.
    ui::MsgBox(program, headline + fault.fault.reason, ui::Buttons::OK, ui::Icon::Critical, "VXMG Error");
    return;
  case CreationFault::Told::TextBox:
    ui::MsgBox(program, headline + fault.fault.record, ui::Buttons::OK, fault.icon, fault.title);
    return;
  case CreationFault::Told::FileBox:
  case CreationFault::Told::StepBox:
    break;
  }
  try {
    // Only FileBox and StepBox faults reach this point, and each of them carries the error stored
    // by its maker.
    std::rethrow_exception(fault.error);
  } catch (const DamagedData& damage) {
    // A damaged data file names itself, its record and field instead.
    DamagedDataBox(program, damage, headline);
  } catch (const std::exception& error) {
    // The first mission of the start names no data file the start told of already.
    if (ToldAtStart(program, error)) return;
    if (fault.told == CreationFault::Told::StepBox)
      FailureBox(program, headline + fault.fault.record, error, fault.icon, fault.title);
    else
      FileErrorBox(program, fault.fileKind, fault.fault.record, error, headline);
  }
}

} // namespace app
