#pragma once
// The running program: its windows (through the window run time it extends), the services it
// takes from the platform, and the module-wide values that every subsystem shares. A test
// builds a fresh Program in a temporary program folder; nothing of it is global.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/common/datareaders.h"
#include "app/common/placeaway.h"
#include "platform/clock/clock.h"
#include "platform/files/context.h"
#include "platform/process/process.h"
#include "platform/registry/registry.h"
#include "platform/ui/application.h"

namespace app {

struct Services {
  ui::Host& host;
  ui::Dialogs& dialogs;
  platform::Clock& clock;
  platform::Random& random;
  platform::Launcher& launcher;
  const platform::Registry& registry;
};

// The program's version, as the splash window and the About box show it.
struct Version {
  static constexpr int Major = 5;
  static constexpr int Minor = 0;
  static constexpr int Revision = 32;
  // "5.0.32"
  static std::string Text() {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
  }
};

// The clone limit when the regiment catalogue gives none, and the clone spacing a flight starts
// with: east-west and north-south, then the height steps within a ring and from ring to ring.
inline constexpr std::int16_t kDefaultCloneLimit = 340;
inline constexpr std::array<std::int16_t, 4> kDefaultCloneSpacing{150, 150, 30, 20};

// What the file layer holds for a program, in use while it lives. A base of Program, so that
// it outlives the windows: a window may hold a file open for writing until it is destroyed.
struct ProgramFiles {
  files::FileContext files_;
  files::FileContext::Use filesInUse_{files_};
};

class Program : private ProgramFiles, public ui::Application, public DataReaders {
public:
  // programFolder: the folder of the program file, without a final separator.
  Program(const Services& services, std::string programFolder);

  // The window of type F, loaded on first reference as a window is.
  template <class F>
  F& form() {
    return ui::Application::form<F>(*this);
  }

  platform::Clock& clock() const { return clock_; }
  platform::Random& random() const { return random_; }
  platform::Launcher& launcher() const { return launcher_; }
  const platform::Registry& registry() const { return registry_; }
  // What the file layer holds for this program (how its Windows paths reach the host, the data
  // files kept during a creation); it is in use while the program lives.
  files::FileContext& fileContext() { return files_; }
  files::PathMap& paths() { return files_.paths(); }

  // ---- Module-wide values of the shell and the mission writer
  // gDataFolder, gGameFolder, gMapNo and the catalogues read once: DataReaders.
  int gRuleSetNo = 0;
  // The clone limit and the default clone spacing.
  std::array<std::int16_t, 5> gCloneVar{kDefaultCloneLimit, kDefaultCloneSpacing[0], kDefaultCloneSpacing[1],
                                        kDefaultCloneSpacing[2], kDefaultCloneSpacing[3]};
  bool gUnicodeNames = false;
  bool gInteractive = false;        // False while code drives the flight editor
  bool gFlightsByCode = false;      // True while code presses the flight editor's OK
  bool gRulesOn = false;
  bool gBriefForMission = false;   // True only while a creation has the briefing header made for it
  std::string gSavedFltSep;        // the flight separation as the flight grid click found it
  std::string gSkinFolder;
  std::string gCacheName;          // the name under which the last delivery put its missions

  // Data files that failed to read: a creation that met one does not succeed, and a damaged
  // record is shown once (again at the next creation), not at every read of the file.
  int dataFailures = 0;
  std::set<std::string> reportedDamage;
  // While the program starts (StartWatch), the data files whose failure a box told: the start
  // shows no other box of them.
  int starting = 0;
  std::set<std::string> toldAtStart;
  // While a mission is being created, the windows it reads stay loaded: a shutdown for a
  // missing file waits for the creation's end.
  int creating = 0;
  std::string pendingShutdown;

  // The data places of the program folder that its start found away, handed on by whoever
  // started the program: the program does not look for them again.
  std::vector<PlaceAway> placesAway;
  // The start's one box, as whoever started the program tells it, with the program's own lines
  // after its own: shown once the start-up has read the last state or the defaults, which the
  // box may have to tell of (TellTheStart).
  std::function<void(const std::vector<std::string>& lines)> tellStart;
  // Shows the start's box, once; the lines of the program (none where the start-up ended before).
  void TellTheStart(const std::vector<std::string>& lines) {
    if (const auto tell = std::exchange(tellStart, nullptr)) tell(lines);
  }

  // After each event: what a change of files of the event decided of a record of unfinished
  // changes that an earlier run left, told in a box of its own (TellFileNotices). A creation or
  // a conversion under way (its change gathers the others) tells it among its own boxes.
  void afterEvent() override;

private:
  platform::Clock& clock_;
  platform::Random& random_;
  platform::Launcher& launcher_;
  const platform::Registry& registry_;
};

} // namespace app
