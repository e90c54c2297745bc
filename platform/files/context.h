#pragma once
// What the file layer holds for one program: how its Windows paths reach the host, the texts
// it keeps while reads are kept (KeptReads), the record of its changes of files under way, the
// change that gathers every other (FileSet::gather) and the pairs of files it found the same
// (SameFiles). The program owns its context and puts it in
// use; the file layer's functions take only a path, so they go through the context in use.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/paths.h"

namespace files {

class FileSet;

// What the look at the changes a stopped program left has to tell the player: one line each, as
// the error stream had them, and whether one of them tells of something done on the player's
// behalf - a record set aside - rather than only of what was found and left as it was.
struct RecoveryNotices {
  std::vector<std::string> notices;
  bool recordSetAside = false;
};

namespace detail {
class Journal;
class KeptTexts;
class SameFiles;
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
  detail::SameFiles& sameFiles() { return *same_; }

  // The program's changes of several files are recorded in this folder while they are made
  // (see detail::Journal); a change that a stopped program left half-made there is finished or
  // undone now, as far as it lies below the folders the program writes (`writtenFolders`).
  // Without such a folder (or when it is not there) changes are made unrecorded.
  void keepChangesIn(std::string_view winFolder, const std::vector<std::string>& writtenFolders);
  detail::Journal* journal() { return journal_.get(); }
  // What that finishing or undoing did that the player is to be told (a record of changes set
  // aside, naming its files, or kept where writing failed; what waits for folders that are away),
  // each given once. The error stream has them too. The start tells them, and so does a command
  // whose change met them.
  RecoveryNotices takeNotices();
  // The set that gathers every change made in this context, if one does.
  FileSet* gathering = nullptr;

  // While a Use lives, the file layer reads and writes through this context, unless a Use made
  // later lives too: the context of the latest Use still alive is in use. Uses may end in any
  // order (programs in one process destroyed in another order than made); none ever brings
  // back a context whose Uses have all ended.
  class Use {
  public:
    explicit Use(FileContext& context);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
  };

private:
  PathMap paths_;
  std::unique_ptr<detail::KeptTexts> kept_;
  std::unique_ptr<detail::Journal> journal_;
  std::unique_ptr<detail::SameFiles> same_;
};

namespace detail {
// The context in use; none where no program object owns one (the converters, the file layer's
// own tests): then no drive is mapped, names are exact and no read is kept.
FileContext* contextInUse();
} // namespace detail

} // namespace files
