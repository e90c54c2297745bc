#include "app/writer/ground/deliverysteps.h"

#include "app/common/boxes.h"
#include "app/common/filehelpers.h"
#include "platform/error.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/ui/dialogs.h"

namespace app::delivery {

namespace {

const char* const kUmlautWord = "Äldevrone";
const char* const kPlainWord = "Aldevrone";

// The failure of a step, described already: it unwinds the steps to run(), which gives its fault.
// It never leaves run().
struct StepStopped {
  Fault fault;
};

// A path in the box, quoted, as the host writes it: the program builds the game's menu paths the
// Windows way onto a game folder the host named.
std::string shown(const std::string& path) { return "\"" + files::shownPath(path) + "\""; }

std::string withoutFinalSeparator(std::string path) {
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

} // namespace

Done Steps::run(const std::function<void()>& body) {
  std::optional<Fault> outside;
  try {
    TrappedWith(body, [&](const std::exception& error) {
      // A failure outside the named steps (a box or a command run from here).
      outside = Fault{"", "delivering the missions", causeOf(error)};
    });
  } catch (const StepStopped& failed) {
    return failed.fault;
  }
  if (outside) return *outside;
  return Succeeded();
}

void Steps::fail(const std::string& doing, const std::exception& error) {
  throw StepStopped{Fault{"", doing, causeOf(error)}};
}

std::string Steps::causeOf(const std::exception& error) { return FailureCause(error); }

void Steps::makeFolder(const std::string& folder) {
  const std::string game = context_.gameFolder;
  const std::string target = withoutFinalSeparator(folder);
  if (FileExists(target)) return;
  const std::string doing = "creating the folder " + shown(target);
  TrappedWith([&] {
    if (!FileExists(game))
      throw platform::RuntimeError(platform::errPathNotFound,
                                   "Path not found: the game folder " + files::shownPath(game));
    // Every missing folder on the way below the game folder is made too.
    std::size_t at = target.rfind(game, 0) == 0 ? game.size() : 0;
    while (at <= target.size()) {
      std::size_t next = target.find('\\', at);
      if (next == std::string::npos) next = target.size();
      const std::string level = target.substr(0, next);
      if (next > at && !FileExists(level)) {
        TrappedWith([&] { files::makeFolder(level); }, [&](const std::exception& error) {
          spelling_ = !context_.unicodeNames && level.find(kUmlautWord) != std::string::npos &&
                      plainSpellingWorks(level);
          fail(doing, error);
        });
      }
      at = next + 1;
    }
  }, [&](const std::exception& error) { fail(doing, error); });
}

// Whether the folder can be made under its plain spelling: tried, and taken away again.
bool Steps::plainSpellingWorks(const std::string& folder) const {
  std::string plain = folder;
  for (std::size_t at = plain.find(kUmlautWord); at != std::string::npos; at = plain.find(kUmlautWord, at))
    plain.replace(at, std::string(kUmlautWord).size(), kPlainWord);
  if (FileExists(plain)) return true;
  return SkipOnError([&] {
    files::makeFolder(plain);
    files::removeFolder(plain);
  });
}

void Steps::emptyFolder(const std::string& folder) {
  const std::string path = withoutFinalSeparator(folder) + "\\";
  TrappedWith([&] { for (const std::string& name : files::listNames(path + "*.*")) removals_.push_back(path + name); },
              [&](const std::exception& error) {
                fail("emptying the folder " + shown(withoutFinalSeparator(folder)), error);
              });
}

void Steps::copy(const std::string& from, const std::string& to) {
  // Every creation brings the menus the same reset and message files: a target that holds the
  // bytes already is left as it is, which spares the disk rewriting it.
  TrappedWith([&] { files_->copyUnlessSame(from, to); },
              [&](const std::exception& error) { fail("copying " + shown(from) + " to " + shown(to), error); });
}

void Steps::remove(const std::string& file) { removals_.push_back(file); }

void Steps::commit() {
  TrappedWith([&] {
    // A file copied anew, or left as it was for it holds the bytes already, is not removed.
    for (const std::string& file : removals_) files_->remove(file);
    files_->commit();
  }, [&](const std::exception& error) { fail("putting the new files in their places", error); });
  files_ = std::make_unique<files::FileSet>();
  removals_.clear();
}

void Steps::reportFailure(const std::string& headline, const Fault& fault) const {
  context_.faults->fail(TextFault(headline + "\r\n\r\n" + told(fault), ui::Icon::Critical, "VXMG Error"));
}

std::string Steps::told(const Fault& fault) { return "The error came up while " + fault.record + ":\r\n" + fault.reason; }

} // namespace app::delivery
