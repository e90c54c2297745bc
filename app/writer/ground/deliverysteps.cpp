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

std::string withoutFinalSeparator(std::string path) {
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  return path;
}

} // namespace

bool Steps::run(const std::function<void()>& body) {
  try {
    body();
    return true;
  } catch (const StepFailed&) {
    return false;
  } catch (const std::exception& error) {
    // A failure outside the named steps (a box or a command run from here).
    doing_ = "delivering the missions";
    cause_ = causeOf(error);
    return false;
  }
}

void Steps::fail(const std::string& doing, const std::exception& error) {
  doing_ = doing;
  cause_ = causeOf(error);
  throw StepFailed();
}

std::string Steps::causeOf(const std::exception& error) { return FailureCause(error); }

void Steps::makeFolder(const std::string& folder) {
  const std::string game = program_.gGameFolder;
  const std::string target = withoutFinalSeparator(folder);
  if (FileExists(target)) return;
  try {
    if (!FileExists(game))
      throw platform::RuntimeError(platform::errPathNotFound, "Path not found: the game folder " + game);
    // Every missing folder on the way below the game folder is made too.
    std::size_t at = target.rfind(game, 0) == 0 ? game.size() : 0;
    while (at <= target.size()) {
      std::size_t next = target.find('\\', at);
      if (next == std::string::npos) next = target.size();
      const std::string level = target.substr(0, next);
      if (next > at && !FileExists(level)) {
        try {
          files::makeFolder(level);
        } catch (const std::exception&) {
          spelling_ = !program_.gUnicodeNames && level.find(kUmlautWord) != std::string::npos &&
                      plainSpellingWorks(level);
          throw;
        }
      }
      at = next + 1;
    }
  } catch (const std::exception& error) {
    fail("creating the folder \"" + target + "\"", error);
  }
}

// Whether the folder can be made under its plain spelling: tried, and taken away again.
bool Steps::plainSpellingWorks(const std::string& folder) const {
  std::string plain = folder;
  for (std::size_t at = plain.find(kUmlautWord); at != std::string::npos; at = plain.find(kUmlautWord, at))
    plain.replace(at, std::string(kUmlautWord).size(), kPlainWord);
  if (FileExists(plain)) return true;
  try {
    files::makeFolder(plain);
    files::removeFolder(plain);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Steps::emptyFolder(const std::string& folder) {
  const std::string path = withoutFinalSeparator(folder) + "\\";
  try {
    for (const std::string& name : files::listNames(path + "*.*")) removals_.push_back(path + name);
  } catch (const std::exception& error) {
    fail("emptying the folder \"" + withoutFinalSeparator(folder) + "\"", error);
  }
}

void Steps::copy(const std::string& from, const std::string& to) {
  try {
    // Every creation brings the menus the same reset and message files: a target that holds
    // the bytes already is left as it is, which spares the disk rewriting it.
    if (files::sameBytes(from, to)) {
      unchanged_.insert(files::hostPath(to).string());
      return;
    }
    files_->copy(from, to);
  } catch (const std::exception& error) {
    fail("copying \"" + from + "\" to \"" + to + "\"", error);
  }
}

void Steps::remove(const std::string& file) { removals_.push_back(file); }

void Steps::commit() {
  try {
    for (const std::string& file : removals_)
      if (!unchanged_.count(files::hostPath(file).string())) files_->remove(file);
    files_->commit();
  } catch (const std::exception& error) {
    fail("putting the new files in their places", error);
  }
  files_ = std::make_unique<files::FileSet>();
  unchanged_.clear();
  removals_.clear();
}

void Steps::commit(files::FileSet& change) {
  try {
    change.commit();
  } catch (const std::exception& error) {
    changeError_ = std::current_exception();
    fail("putting the new files in their places", error);
  }
}

void Steps::optional(const std::string& what, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    skipped_.emplace_back(what, causeOf(error));
  }
}

void Steps::reportOptional() const {
  for (const auto& [what, cause] : skipped_)
    ui::MsgBox(program_,
               "The mission is in the game's menus, but " + what + " could not be copied.\r\n\r\n" + cause +
                   "\r\n\r\nYou can switch them off with 'Add/Remove Aldevrone 'USSR' Messages' in the 'Tools' menu.",
               ui::Buttons::OK, ui::Icon::Exclamation, "VXMG Error");
}

void Steps::reportFailure(const std::string& headline) const {
  ui::MsgBox(program_, headline + "\r\n\r\nThe error came up while " + doing_ + ":\r\n" + cause_, ui::Buttons::OK,
             ui::Icon::Critical, "VXMG Error");
}

} // namespace app::delivery
