#pragma once
// The user's program folder. The build's program folder holds only what ships; the program runs
// on a folder of the user's own (the platform's place for a user's application data), so that a
// rebuild, a deleted build tree or a fresh checkout loses nothing the user made or changed. Each
// start brings the shipped files into it the way a package manager treats configuration files:
// - a shipped file the user's copy of which was never changed follows what ships now;
// - a copy the program changed stays; where what ships differs from what was brought last (a
//   later build's, or an earlier one's when the player goes back to it), the version the started
//   program ships goes beside it as "<name>.shipped", and a notice says so, naming that program's
//   build (for the rule-set catalogue, which the program builds from its shipped and user halves,
//   the marker that has the program rebuild it at its start instead);
// - a shipped file missing from the user's folder is brought back;
// - a file that no longer ships is removed where the user's copy was never changed;
// - every other file (what the program made: set-ups, rule sets, defaults, last state, staged
//   missions, the game folder's location) is never touched;
// - a link that leads nowhere (to a disk that is away, or round in a circle), at a shipped file's
//   name or a folder's on the way to it, is the player's: it stays as it stands, nothing is brought through it, and a
//   notice names it and where it leads.
// What was brought last is kept in the user's folder ("installed-files.txt"): for each shipped
// file the fingerprint of its content, and the sizes and times by which an unchanged file is
// known without reading it again.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/placeaway.h"
#include "platform/files/context.h"

namespace ui {
class Dialogs;
}

namespace apps {

// The list of shipped files in the shipped program folder, one path a line, relative to it; its
// last line is the number of files it lists ("# 372 files listed"), so that a list cut short or
// emptied is known as one. Its first line may give the time the build assembled the folder
// ("# built 2026-12-17 01:54:39 UTC"), by which the notices name the build whose files they tell of.
inline constexpr const char* kShippedList = "shipped-files.txt";
inline constexpr std::string_view kShippedListBuilt = "# built ";
// What was brought into the user's program folder, kept there.
inline constexpr const char* kInstalledList = "installed-files.txt";
// Beside a changed file: the version that the started program ships.
inline constexpr const char* kShippedSuffix = ".shipped";

// The last line of a list of shipped files of `count` files.
std::string ShippedListEnd(std::size_t count);

// The platform's folder for a user's application data followed by "AldevroneFB": on Linux
// $XDG_DATA_HOME/AldevroneFB, by default (XDG_DATA_HOME not set, empty or relative)
// ~/.local/share/AldevroneFB. Throws, naming HOME, where HOME is needed and not set or not an
// absolute path.
std::filesystem::path UserProgramFolder();

// A line for the player: what the start did on their behalf (`changed`: it changed or added a
// file of theirs), or found and left as it was.
struct Notice {
  std::string text;
  bool changed = false;
};

// What bringing the shipped files in has to say, one line a notice.
struct Brought {
  // For the player: what this start did, or found, that no start before it told.
  std::vector<Notice> notices;
  // For the error output alone, which keeps every line: what the start before found as this one
  // does, and told (the shipped files left as they were behind a link that leads out of the folder).
  std::vector<std::string> toldBefore;
  // The places of the folder that are away, found in the one look at the shipped files' names,
  // in the order of their names.
  std::vector<app::PlaceAway> away;
};

// Brings the shipped files listed in the shipped program folder into the user's program folder
// (made when missing), as described above, and says what it did. Throws, naming the file and
// the system's reason, when a file cannot be read or written or the list is damaged; nothing is
// removed then, and nothing is left half-written. Where only the record of what was brought
// cannot be written, the files are there all the same: a notice says so.
Brought BringShippedFiles(const std::filesystem::path& shipped, const std::filesystem::path& user);

// One program at a time on a user's program folder, which it holds while it runs: two would
// undo each other's changes. The system lets go of a folder held by a program that ended in any
// way, killed too.
class UserFolderLock {
public:
  enum class Outcome { Held, HeldElsewhere, NoLocks };
  // Holds the folder, which must be there; HeldElsewhere: another program holds it; NoLocks: the
  // folder's file system holds no locks (nothing is held).
  explicit UserFolderLock(const std::filesystem::path& folder);
  ~UserFolderLock();
  UserFolderLock(UserFolderLock&& other) noexcept;
  UserFolderLock& operator=(UserFolderLock&& other) noexcept;
  UserFolderLock(const UserFolderLock&) = delete;
  UserFolderLock& operator=(const UserFolderLock&) = delete;

  Outcome outcome() const { return outcome_; }

private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::NoLocks;
};

// The user's program folder a program runs on, held while it lives.
struct UserFolder {
  std::filesystem::path path;
  UserFolderLock lock;
  // What bringing the shipped files in did on the player's behalf (BringShippedFiles), for the
  // player to be told, and the places away it found, for the program, which need not look again.
  std::vector<Notice> notices;
  std::vector<app::PlaceAway> away;
};

// The program's judgement of its own data: whether it works without the places of the user's
// program folder `folder` that are away (links that lead nowhere).
using AwayJudge = std::function<bool(const std::filesystem::path& folder, const std::vector<app::PlaceAway>& away)>;

// The program's start: the user's program folder, held, with the shipped files brought in; the
// notices go to the stream, those told at a start before too. Nothing when the program cannot
// run on it (another program runs on it, HOME is not usable, the shipped files cannot be
// brought, or a shipped file's place is away, a link that leads nowhere, and `worksWithout` says
// the program cannot work without it: then nothing is brought): a box of `dialogs` has said
// why, and the stream has the same text. Without `worksWithout` the program works without any.
std::optional<UserFolder> PrepareUserProgramFolder(const std::filesystem::path& shipped, ui::Dialogs& dialogs,
                                                   std::ostream& notices, const AwayJudge& worksWithout = {});

// Tells the player, in one box of `dialogs`, what the start did on their behalf and what they
// would otherwise find only on the error output: the notices of the bring-in (UserFolder) and
// those of the start's look at the changes a stopped program left (files::FileContext,
// `recovered`: records set aside or kept where that failed, changes that wait for folders that
// are away), each naming its file. No box when there is nothing to tell; a box says the program
// did something only where a notice tells of a change (of the look's: a record set aside). Each
// notice comes from what this start did or found and no start before it told, so a box says
// nothing that a start before it said, unless it happened again.
void TellWhatTheStartDid(ui::Dialogs& dialogs, const std::vector<Notice>& notices,
                         const files::RecoveryNotices& recovered = {});

// The same box as the program shows it at its start, once it has read the last state or the
// defaults: the program's own lines (of the maps it does not offer) follow the notices.
std::function<void(const std::vector<std::string>& lines)> StartTeller(ui::Dialogs& dialogs, std::vector<Notice> notices,
                                                                       files::RecoveryNotices recovered = {});

} // namespace apps
