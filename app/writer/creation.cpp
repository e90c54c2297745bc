#include "app/writer/creation.h"

#include <filesystem>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/mapfolder.h"
#include "app/common/randompick.h"
#include "platform/error.h"

namespace app {

DeliveryContext::DeliveryContext(Program& program)
    : programFolder(program.Path()), dataFolder(program.gDataFolder), gameFolder(program.gGameFolder),
      unicodeNames(program.gUnicodeNames), clock(program.clock()), boxes(program) {}

bool CreationContext::dataFailed() const { return watch.failed(); }

std::string CreationContext::mapFolder() const { return dataFolder + MapFolderName(mapNo); }

std::int16_t CreationContext::randomIndex(int count, int lo, int hi) const {
  return RandomIndex(clock, random, count, lo, hi);
}

CreationContext CreationContextOf(Program& program, CreationWatch& watch) {
  return CreationContext{DeliveryContext(program), program.gMapNo, program.gRuleSetNo, program.gCloneVar,
                         program.random(), watch, program};
}

CreationFault ToldAlready(const std::string& step) {
  return CreationFault{Fault{"", step, "told where it was met"}, CreationFault::Told::Already, nullptr};
}

CreationFault FileFault(bool reading, const std::string& where, const std::exception& error) {
  std::string file;
  if (const auto* failed = dynamic_cast<const platform::FileError*>(&error)) file = failed->File().string();
  if (const auto* host = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) file = host->path1().string();
  return CreationFault{Fault{file, where, FailureCause(error)},
                       reading ? CreationFault::Told::FileRead : CreationFault::Told::FileWrite,
                       std::current_exception()};
}

CreationFault NotCreated(const std::string& reason) {
  return CreationFault{Fault{"", "", reason}, CreationFault::Told::NotCreated, nullptr};
}

CreationFault StepFailed(const std::string& boxText, const std::exception& error) {
  return CreationFault{Fault{"", boxText, FailureCause(error)}, CreationFault::Told::StepBox, std::current_exception()};
}

void TellCreationFault(Program& program, const CreationFault& fault) {
  switch (fault.told) {
  case CreationFault::Told::Already:
    return;
  case CreationFault::Told::NotCreated:
    ui::MsgBox(program, "The mission was NOT created.  " + fault.fault.reason, ui::Buttons::OK, ui::Icon::Critical,
               "VXMG Error");
    return;
  case CreationFault::Told::FileRead:
  case CreationFault::Told::FileWrite:
  case CreationFault::Told::StepBox:
    break;
  }
  try {
    std::rethrow_exception(fault.error);
  } catch (const DamagedData& damage) {
    // A damaged data file names itself, its record and field instead.
    DamagedDataBox(program, damage);
  } catch (const std::exception& error) {
    if (fault.told == CreationFault::Told::StepBox)
      FailureBox(program, fault.fault.record, error, ui::Icon::None);
    else
      FileErrorBox(program, fault.told == CreationFault::Told::FileRead ? kFileRead : kFileWrite, fault.fault.record,
                   error);
  }
}

} // namespace app
