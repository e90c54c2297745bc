#pragma once
// Shared inside platform/files: the run time's error numbers for host failures, and the
// case folding by which names are compared regardless of case.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/error.h"

namespace files::detail {

// Lower case for ASCII and the Latin-1 letters (UTF-8), as far as Windows folds the names
// this program meets.
std::string fold(std::string_view name);

// The run time's own description of an error number.
std::string describe(int number);

[[noreturn]] void fail(int number, const std::filesystem::path& host);
// The same for a failed host call, with the system's reason after the description.
[[noreturn]] void fail(const std::error_code& ec, const std::filesystem::path& host,
                       int missing = platform::errFileNotFound);

// The number for a failed host call: denied access is 70, a missing folder on the way is 76,
// a missing file `missing`, anything else 75.
int numberFor(const std::error_code& ec, int missing = platform::errFileNotFound);

// The texts a context keeps while reads are kept (KeptReads, which nest): each file read, by
// its path as the program wrote it, shared with the readers that take it; and the files open
// for writing now, which are never kept. Beside a text, the work a reader did on it (see
// TextInput::keepWork), dropped with it.
class KeptTexts {
public:
  std::shared_ptr<const std::string> find(std::string_view winPath);
  // The work kept beside that very text (not one read anew since); nullptr when none.
  std::shared_ptr<void> findWork(std::string_view winPath, const std::string* text);
  bool keepWork(std::string_view winPath, const std::string* text, std::shared_ptr<void> work);
  // Kept only within a span and while the file is not open for writing: whether it was.
  bool keep(std::string_view winPath, const std::filesystem::path& host, const std::shared_ptr<const std::string>& text);
  // A file open for writing and a file put in place drop only what was kept of that file:
  // no other file changed.
  void startWriting(const std::filesystem::path& host);
  void dropFile(const std::filesystem::path& host);
  void endWriting(const std::filesystem::path& host);
  void startSpan();
  void endSpan();
  void drop();

private:
  std::mutex lock_;
  int spans_ = 0;
  struct Kept {
    std::shared_ptr<const std::string> text;   // UTF-8
    std::filesystem::path host;                // as the host path is worked out, made plain
    std::shared_ptr<void> work;
  };
  std::map<std::string, Kept, std::less<>> texts_;
  std::vector<std::filesystem::path> writing_;
};

// Forgets the reads kept in the context in use: called by everything that changes files or
// folders.
void dropKeptReads();
// Forgets what the context in use kept of one file: called where only that file changed.
void dropKeptRead(const std::filesystem::path& host);

// Error 76 when the folder that would hold `host` is not there.
void requireParentFolder(const std::filesystem::path& host);

// A name beside a file for its new content or its old one: the file's name and the suffix, or,
// where that would pass the system's limit on a name or a path, the start of the name and a
// check sum of the whole, so that the name stays one the system takes and belongs to this file.
std::filesystem::path besideName(const std::filesystem::path& file, std::string_view suffix);

// A file's new content on its way in: written under a name beside the file, made durable and
// then put in the file's place by one rename. Until then the file is as it was; a new file that
// is never put in place is removed. Every failure names the file and the system's reason.
class NewFile {
public:
  // Checks the file as writing it would (its folder is there, it is no folder, it may be
  // written) and starts its new content empty: a file that is there keeps its permissions.
  // A work file's new content is not flushed to the disk (see rewrite.h).
  explicit NewFile(const std::filesystem::path& target, bool work = false);
  // A whole file written already (by this layer) as the new content; it is not removed when it
  // never takes the target's place. Unless it is a work file, it is flushed to the disk as it
  // takes that place.
  NewFile(const std::filesystem::path& target, const std::filesystem::path& written, bool work = false);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& path() const { return path_; }

  void write(std::string_view bytes);
  // Appends the bytes of a file. A copy is the program's own file: a read-only source does not
  // make it read-only.
  void append(const std::filesystem::path& source);
  // Flushed to the disk (a work file: handed to the system) and closed; nothing more can be
  // written.
  void finish();
  bool finished() const { return file_ == nullptr; }
  // A finished new content that was written before (see the second constructor) flushed to the
  // disk as well: what failed, if anything.
  std::error_code sync();
  // Finished, flushed to the disk and renamed over the file.
  void place();
  bool placed() const { return placed_; }

private:
  std::filesystem::path target_;
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  bool placed_ = false;
  bool adopted_ = false;
  bool work_ = false;
  bool synced_ = false;

  void checkTarget(bool* present, std::filesystem::perms* permissions);
};

// Puts new files in their files' places and then deletes the files to remove. Every new file is
// finished and on the disk before any is placed; when a rename fails, the files placed already
// get their old content back, the removed ones come back, and the error passes on.
void placeTogether(const std::vector<NewFile*>& files, const std::vector<std::filesystem::path>& removals);

} // namespace files::detail
