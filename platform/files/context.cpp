#include "platform/files/context.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files/detail.h"
#include "platform/files/samefiles.h"

namespace files {
namespace {

// The one process-wide thing of the file layer: which program's context its functions go
// through, that of the latest Use alive. The state itself belongs to the contexts.
struct InUse {
  const FileContext::Use* use;
  FileContext* context;
};
std::vector<InUse> uses;   // in the order made
FileContext* inUse = nullptr;

} // namespace

FileContext::FileContext()
    : kept_(std::make_unique<detail::KeptTexts>()), same_(std::make_unique<detail::SameFiles>()) {}

FileContext::~FileContext() = default;

void FileContext::keepChangesIn(std::string_view winFolder, const std::vector<std::string>& writtenFolders) {
  const std::filesystem::path folder = paths_.hostPath(winFolder);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    journal_.reset();
    return;
  }
  std::vector<std::filesystem::path> written;
  for (const std::string& each : writtenFolders) written.push_back(paths_.hostPath(each));
  journal_ = std::make_unique<detail::Journal>(folder / "changes.~journal", std::move(written));
  journal_->recover();
  kept_->drop();
}

RecoveryNotices FileContext::takeNotices() { return journal_ ? journal_->takeNotices() : RecoveryNotices(); }

detail::KeptTexts& FileContext::kept() { return *kept_; }

// Kept reads are by the program's own paths, which another context takes elsewhere; and the
// context that comes back may have missed changes made meanwhile.
FileContext::Use::Use(FileContext& context) {
  uses.push_back({this, &context});
  inUse = &context;
  context.kept().drop();
}

// A Use that ends before a later one changes nothing in use.
FileContext::Use::~Use() {
  const auto mine = std::find_if(uses.begin(), uses.end(), [this](const InUse& u) { return u.use == this; });
  const bool latest = mine + 1 == uses.end();
  uses.erase(mine);
  if (!latest) return;
  inUse = uses.empty() ? nullptr : uses.back().context;
  if (inUse) inUse->kept().drop();
}

FileContext* detail::contextInUse() { return inUse; }

} // namespace files
