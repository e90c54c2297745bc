#pragma once
// The one way the program changes a file: its new content is written beside it under another
// name, flushed to the disk, and renamed over it in one step, so that a failure, a full disk or
// a program stopped midway leaves the file as it was or whole, never cut. On failure the file is
// as it was, the new content beside it is gone, and the error names the file and the reason.
// Files that must agree are written new together and replaced only once every one is whole;
// the change is recorded while it is made (see detail::Journal), so that a program stopped in
// the middle of it leaves the files all as they were or, at its next start, all new. TextOutput
// and copyFile go through the same step.
//
// A work file, which only the later steps of the run that writes it read, is replaced in the
// same step but not flushed to the disk first: a program stopped midway still leaves it as it was
// or whole, and after a system that went down nothing reads it before it is written anew. A work
// file that becomes one that is kept is moved into its place by a set that is not one of work.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files/textfile.h"

namespace files {

namespace detail {
struct SetAccess;
}

// Whether a set's new contents are on the disk before they take their files' places (Kept), or
// are work files (Work).
enum class Durability { Kept, Work };

// Several files changed in one step. Nothing changes on the disk before commit(); a set that is
// not committed leaves every file as it was and nothing beside them.
//
// A set that gathers (gather()) is the change under way of its program: until it is committed
// or abandoned, every file that the file layer writes, copies or deletes joins it instead of
// changing on its own (a set committed meanwhile joins it whole), and every file read is read
// as the change will leave it. So a command that changes many files through many routines
// changes them all in its one step.
class FileSet {
public:
  explicit FileSet(Durability durability = Durability::Kept);
  ~FileSet();
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // The new content of a file, written through the output (Append starts it with the file's
  // present bytes). Closing the output only finishes it; commit() puts it in place. While the
  // set gathers, a new content takes the place of the one it gave the file before.
  TextOutput& write(std::string_view winPath, TextOutput::Mode mode = TextOutput::Mode::Output);
  // The bytes of `from` as the program sees them now (a set's own new contents are not there
  // before it is committed, but those of the change under way are) as the new content of `to`
  // (`from` must be a file: error 53).
  void copy(std::string_view from, std::string_view to);
  // The same, unless `to` holds those bytes already (see sameBytes): then it is left as it is,
  // and a removal of it by the set is no removal. Whether it is copied.
  bool copyUnlessSame(std::string_view from, std::string_view to);
  // A whole file already written (by this file layer) that takes the place of `to`; it is on the
  // disk before it does, however it was written.
  void move(std::string_view from, std::string_view to);
  // A file deleted once every new content is in place; a missing one is passed by.
  void remove(std::string_view winPath);

  // Every new content finished, then every file replaced and the files to remove deleted. When
  // a file cannot be replaced, those replaced already get their old content back, the deleted
  // ones come back, and the error passes on. A set committed while another set gathers joins
  // that one.
  void commit();

  // From now on the set gathers every change of files (see above). One set gathers at a time.
  void gather();
  // Gives up every change of the set: nothing of it reaches the disk, and it gathers no more.
  void abandon();

private:
  struct Impl;
  friend struct detail::SetAccess;
  std::unique_ptr<Impl> impl_;
};

// Writes a whole file anew (created when missing) in one step.
void rewriteWhole(std::string_view winPath, const std::function<void(TextOutput& out)>& write);

// Writes a file anew from a copy of it: the file is copied to its name plus a suffix (".copy",
// or ".cpy" for the rule-set catalogue), the new content is written from the copy and replaces
// the file in one step, and the copy is deleted. A missing file is error 53. A file that the
// change under way gave a new content is written anew from that content, without a copy.
void rewriteThroughCopy(std::string_view winPath, std::string_view copySuffix,
                        const std::function<void(TextInput& copy, TextOutput& out)>& write);
// The same as one change of a set: the new content waits in the set with the files it must
// agree with; the copy is deleted once the new content is written.
void rewriteThroughCopy(FileSet& set, std::string_view winPath, std::string_view copySuffix,
                        const std::function<void(TextInput& copy, TextOutput& out)>& write);

// A file made new under a name, for writing: whatever stood at the name (a file left by a
// stopped program, a link to a file elsewhere, a pipe) is removed first, and nothing is ever
// opened through it. The mode is taken less the process's mask. Returns the descriptor, or -1
// with errno set.
int createNewFile(const std::filesystem::path& file, unsigned mode);
// The permission bits that the system takes away from a new file (the process's mask).
unsigned creationMask();
// A copy of a file made new under a name (as createNewFile), with the file's permission bits;
// nothing is left at the name when it fails. Returns the system's reason for a failure.
std::error_code copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A small file of the program's own written whole in one step, outside any change: its text into
// a new file at `beside`, on the disk, then renamed over the file (whatever stands at its name is
// replaced, never followed). Returns the system's reason for a failure; the former file stands
// then, and nothing is left beside it.
std::error_code writeWholeThrough(const std::filesystem::path& file, const std::string& text,
                                  const std::filesystem::path& beside);

} // namespace files
