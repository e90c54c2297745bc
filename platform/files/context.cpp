#include "platform/files/context.h"

#include "platform/files/detail.h"

namespace files {
namespace {

// The one process-wide thing of the file layer: which program's context its functions go
// through. The state itself belongs to the context.
FileContext* inUse = nullptr;

} // namespace

FileContext::FileContext() : kept_(std::make_unique<detail::KeptTexts>()) {}

FileContext::~FileContext() = default;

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
