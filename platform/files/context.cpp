#include "platform/files/context.h"

#include <filesystem>
#include <system_error>

#include "platform/files/detail.h"
#include "platform/files/samefiles.h"

namespace files {
namespace {

// The one process-wide thing of the file layer: which program's context its functions go
// through. The state itself belongs to the context.
FileContext* inUse = nullptr;

} // namespace

FileContext::FileContext()
    : kept_(std::make_unique<detail::KeptTexts>()), same_(std::make_unique<detail::SameFiles>()) {}

FileContext::~FileContext() = default;

void FileContext::keepChangesIn(std::string_view winFolder) {
  const std::filesystem::path folder = paths_.hostPath(winFolder);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    journal_.reset();
    return;
  }
  journal_ = std::make_unique<detail::Journal>(folder / "changes.~journal");
  journal_->recover();
  kept_->drop();
}

detail::KeptTexts& FileContext::kept() { return *kept_; }

// Kept reads are by the program's own paths, which another context takes elsewhere; and the
// context that comes back may have missed changes made meanwhile.
FileContext::Use::Use(FileContext& context) : previous_(inUse) {
  inUse = &context;
  context.kept().drop();
}

FileContext::Use::~Use() {
  inUse = previous_;
  if (previous_) previous_->kept().drop();
}

FileContext* detail::contextInUse() { return inUse; }

} // namespace files
