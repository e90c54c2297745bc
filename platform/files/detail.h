#pragma once
// Shared inside platform/files: the run time's error numbers for host failures, and the
// case folding by which names are compared regardless of case.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/error.h"
#include "platform/files/context.h"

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
  // Whether a path named a file or folder when it was last looked at in the span: kept as a
  // text is, and dropped by any change made through this layer. Nothing when it was not.
  std::optional<bool> findPresence(std::string_view winPath);
  void keepPresence(std::string_view winPath, bool present);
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
  std::map<std::string, bool, std::less<>> presence_;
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

// A file's new content on its way in. It is held in memory while it is written; when its change
// is made it is written under a name beside the file, made durable (unless it is a work file)
// and put in the file's place by one rename. Until then the file is as it was, and a new
// content that never takes its place leaves nothing behind. Every failure names the file and
// the system's reason.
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
  // Where the new content waits beside the target (or the file written already).
  const std::filesystem::path& path() const { return path_; }
  // Whether the target was a file when the new content was started.
  bool targetExisted() const { return present_; }
  bool adopted() const { return adopted_; }
  bool work() const { return work_; }
  // A work file's content that is kept after all (it takes the place of a kept one).
  void keep() { work_ = false; }

  void write(std::string_view bytes);
  // Room for so many bytes of content, so that a large one is not moved as it grows.
  void reserve(std::size_t bytes);
  // Appends the bytes of a file as the program sees it now (see FileSet::gather). A copy is
  // the program's own file: a read-only source does not make it read-only.
  void append(const std::filesystem::path& source);
  // The content written so far (of a file written already: its bytes on the disk).
  std::shared_ptr<const std::string> bytes() const;
  // Nothing more is written.
  void close() { closed_ = true; }
  bool closed() const { return closed_; }
  // Written beside the target; unless it is a work file, the system starts taking it to the
  // disk, and finish() waits until it is there. Files changed together are all started before
  // any is waited for, so that the disk takes them together.
  void start();
  // Written beside the target and, unless it is a work file, flushed to the disk.
  void finish();
  bool finished() const { return finished_; }
  // Its content beside the target, if it was written and never placed, goes; nothing is open.
  void giveUp();
  // Finished and renamed over the file.
  void place();
  // Finished and put in the file's place by changing places with the file's content, which is
  // then removed where the new content waited: the name holds the old content or the new one at
  // every moment, and the new content is not sent to the disk by the move, as some file systems
  // (ext4) send a file renamed over another. Where the system cannot change two names' places,
  // as place().
  void swapIn();
  bool placed() const { return placed_; }

private:
  std::filesystem::path target_;
  std::filesystem::path path_;
  std::shared_ptr<std::string> bytes_ = std::make_shared<std::string>();
  unsigned permissions_ = 0;
  bool present_ = false;
  bool closed_ = false;
  int fd_ = -1;   // open from start() to finish()
  bool written_ = false;   // its content lies beside the target, to go unless it is placed
  bool finished_ = false;
  bool placed_ = false;
  bool adopted_ = false;
  bool work_ = false;

  void checkTarget();
};

// The bytes of a file as the program sees it now: the new content that the change under way
// gives it (see FileSet::gather), else the file on the disk. Error 53 when there is none.
std::shared_ptr<const std::string> readBytes(const std::filesystem::path& host);

// Whether two files hold the same bytes (files::sameBytes), by their host paths.
bool sameBytes(const std::filesystem::path& first, const std::filesystem::path& second);

// What the change under way (see FileSet::gather) does to a file: nothing, a new content, or
// a removal.
struct Pending {
  enum Kind { None, New, Removed } kind = None;
  std::shared_ptr<const std::string> bytes;   // of a new content
};
Pending pendingOf(const std::filesystem::path& host);
// The files that the change under way gives a new content in a folder (their names).
std::vector<std::string> pendingNamesIn(const std::filesystem::path& folder);
// Whether a change is under way in the context in use.
bool gathering();

// Puts new files in their files' places and deletes the files to remove, as one change of the
// journal of the context in use (see Journal): every new file is written and on the disk before
// any is placed; when a rename fails, the files placed already get their old content back, the
// removed ones come back, and the error passes on. A file that is not there is not removed.
void placeTogether(const std::vector<NewFile*>& files, const std::vector<std::filesystem::path>& removals);

// A new content that changes one file alone: put in its place at once, or, while a change is
// under way, handed to it.
void placeAlone(std::unique_ptr<NewFile> file);

// The record of the changes of files under way, kept in a file of the program's own folder, so
// that a change that a stopped program left half-made is finished or undone when the program
// next starts, or before the next change is made: a change whose every new content was on the
// disk is finished (each new content renamed into place, each file to remove removed), any
// other is undone (what was put in place gets its old content back, new contents and work
// copies beside the files are removed).
//
// The record acts only on files below the folders the program writes (`folders`): files in a
// folder spelt below them that is still the very folder it was when the change began, wherever a
// link of the player's takes it (another disk); and, where the record does not say which folder
// that was (a record of an earlier form), files below them as the disk resolves them
// (files::ResolvedFolders). An entry that names any other file - through a link inside those
// folders that leads out of them, or one that changed since the change began - or no absolute
// path, is left alone, and the record is set aside beside itself (".set-aside") with one line on
// the error stream saying so; so is a record of a later form than this program reads, whole.
// A folder of a change that is not there at all is no such sign: what the change has there waits
// for that very folder to be back (see recover()), and goes on waiting while another folder
// stands at its place.
// One file saved alone elsewhere (where the user chose) and stopped before its new content
// took its place leaves only that new content beside it: that alone is removed there.
class Journal {
public:
  Journal(std::filesystem::path file, std::vector<std::filesystem::path> folders)
      : file_(std::move(file)), folders_(std::move(folders)) {}
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::filesystem::path& file() const { return file_; }

  // A change starts: its number (0 when no record can be kept: the change is made without).
  int begin();
  // The records of a change: its new contents and the files it removes, with the folders they
  // lie in as the disk resolves them now (see journal.cpp for their form).
  void note(int change, const std::vector<NewFile*>& files, const std::vector<std::filesystem::path>& removals);
  // A work copy that the change makes beside a file; removed whatever becomes of the change.
  void scratch(int change, const std::filesystem::path& file);
  // Every new content of the change is on the disk: from here on the change is finished.
  void decide(int change);
  // The change could not be finished: it is undone.
  void back(int change);
  void end(int change);

  // Finishes or undoes each change that the record names and removes it, unless what is to be
  // kept of it (its copy set aside, its part that waits) cannot be written: then it stays as it
  // is. Nothing to do when there is no record. Every step is tried; a failure leaves that file
  // as it is. The part of a change in folders that are not there at all (a disk unplugged) is
  // kept in a second record (pending()) until they are back, and the player is told so once,
  // until what is said of it changes.
  void recover();
  // Before a change begins: the parts that wait, finished or undone where their folders are back.
  void settle();
  // Where a record that names files outside the folders is set aside.
  std::filesystem::path setAside() const;
  // Where the parts of changes that wait for their folders are kept.
  std::filesystem::path pending() const;
  // What the recoveries so far did that the player is to be told (a record set aside, or kept
  // where that or what of it waits could not be written; what waits); given once.
  RecoveryNotices takeNotices();

private:
  std::filesystem::path file_;
  std::vector<std::filesystem::path> folders_;
  int fd_ = -1;
  int next_ = 1;
  std::vector<int> open_;
  RecoveryNotices told_;   // since they were last taken

  void put(const std::string& text);
  // Both records acted on; a start (`atStart`) tells the player what waits.
  void recoverNow(bool atStart);
};

// The journal of the context in use; none without one.
Journal* journalInUse();

} // namespace files::detail
