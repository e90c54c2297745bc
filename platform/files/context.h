#pragma once
// What the file layer holds for one program: how its Windows paths reach the host, and the
// texts it keeps while reads are kept (KeptReads). The program owns its context and puts it in
// use; the file layer's functions take only a path, so they go through the context in use.
#include <memory>

#include "platform/files/paths.h"

namespace files {

namespace detail {
class KeptTexts;
}

class FileContext {
public:
  FileContext();
  ~FileContext();
  FileContext(const FileContext&) = delete;
  FileContext& operator=(const FileContext&) = delete;

  PathMap& paths() { return paths_; }
  const PathMap& paths() const { return paths_; }
  detail::KeptTexts& kept();

  // While a Use lives, the file layer reads and writes through this context; the context in
  // use before comes back after it.
  class Use {
  public:
    explicit Use(FileContext& context);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

  private:
    FileContext* previous_;
  };

private:
  PathMap paths_;
  std::unique_ptr<detail::KeptTexts> kept_;
};

namespace detail {
// The context in use; none where no program object owns one (the converters, the file layer's
// own tests): then no drive is mapped, names are exact and no read is kept.
FileContext* contextInUse();
} // namespace detail

} // namespace files
