#pragma once
// Sequential text files as the program sees them: Windows-1252 on disk, UTF-8 in memory.
// In the program's own data files a line ends at CR LF or at a lone CR, and a lone LF stays
// part of the line; a user's file (a mission, a briefing, a set-up file) comes from any editor
// and its lines end at CR LF, LF or CR alike. Lines are written with CR LF. Files are closed by
// the destructor on every path. A file written is changed only when its output is closed, in
// one step (see rewrite.h): until then it is as it was, and an output destroyed without close()
// leaves it so.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Where a line ends when it is read.
enum class LineEnds {
  Data,   // CR LF or a lone CR: the shipped data files' strict reading
  Any,    // CR LF, LF or CR: a file of the user's or the game's, whatever wrote it
};

class FileContext;
class FileSet;
namespace detail {
class NewFile;
}

class TextInput {
public:
  // Error 53 when missing.
  explicit TextInput(std::string_view winPath, LineEnds ends = LineEnds::Data);
  ~TextInput();
  TextInput(const TextInput&) = delete;
  TextInput& operator=(const TextInput&) = delete;

  bool atEnd() const;               // EOF: nothing left to read
  // Whether another record or list line follows: blank lines at the end of a file (which any
  // text editor may leave) are no record.
  bool moreRecords() const;
  std::string readLine();           // error 62 at the end of the file
  // The same line as a view into the file's text: valid while this input is open, and no copy.
  std::string_view readLineView();
  // The size of the whole text, read or not (UTF-8).
  std::size_t textSize() const;
  std::string readAll();            // the rest, line ends included
  // How lines end from here on; a copy of a user's file opened elsewhere is read as one.
  void setLineEnds(LineEnds ends);
  // The first line end that readLine met ("\r\n", "\n" or "\r"), "" while none; and whether
  // the line read last ended in one (a file's last line may have none).
  const std::string& lineEnd() const;
  bool lastLineEnded() const;

  // Record fields (the comma-separated record format):
  // blanks and tabs before a field are skipped; a field that starts with a double quote runs
  // to the next double quote and what follows it up to the next comma or line end is skipped;
  // any other field runs to the next comma or line end, without trailing blanks. A line end
  // ends a field, so a short line lets reading go on on the next line. Past the end: error 62.
  std::string readText();
  // The same field as a view into the file's text: valid while this input is open, and no copy.
  std::string_view readField();
  std::int16_t readInteger();       // text that is not a number reads as 0; error 6 on overflow
  // Whether the field read last ended its line (or the file): a reader that needs whole
  // records can tell a short or long record from a good one.
  bool fieldEndedLine() const;

  void close();

  // Whether the text is one kept by a span of kept reads (see KeptReads).
  bool kept() const;
  // Work a reader did on a kept text (its records read and checked), kept beside the text for
  // the later readers of the span and dropped with it, so that a file changed or read anew is
  // worked on anew: what keepWork left beside this very text, nullptr when nothing. keepWork
  // does nothing for a text that is not kept (any more).
  std::shared_ptr<void> keptWork() const;
  void keepWork(std::shared_ptr<void> work);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A user's file as lines, with the line end it uses, so that it can be written back as it was.
struct UserLines {
  std::vector<std::string> lines;
  std::string lineEnd;          // the first one met; "" when no line ended
  bool lastLineEnded = false;   // whether the last line had one
};
UserLines ReadUserLines(std::string_view winPath);
// The same of an input opened with LineEnds::Any, from where it stands.
UserLines ReadUserLines(TextInput& in);

// Why a file could not be read or written, in words, without the file: the run time's
// description with the system's reason of this layer's errors ("Disk full (No space left on
// device)"), the system's reason of the standard library's ("No space left on device", never
// the library's own text); any other failure's own text.
std::string FailureReason(const std::exception& error);
// The file a failure concerns, as the host names it; empty where it concerns none.
std::filesystem::path FailedFile(const std::exception& error);
// Whether a failure is that of a file that is not there (error 53), or of a folder on its way
// that is not there (76). A name that stands but cannot be read (a folder, a link that leads
// nowhere or to itself, a file that may not be read) is none: it fails with its own reason.
bool FileNotThere(const std::exception& error);
// A failure as every box tells it: its reason, ": " and the file the way the platform writes it,
// or the reason alone where it concerns no file.
std::string FailureNamingFile(const std::exception& error);
// The system's own reason for a failure of this layer, without the run time's description
// ("Too many levels of symbolic links" of "Path/File access error (Too many levels of symbolic
// links)"); the description where the system gave none; any other failure as FailureReason
// words it.
std::string SystemReason(const std::exception& error);
// Whether a failure is one of opening a file to read it through TextInput, or of reading it: a
// file that is not there, a folder, a link that cannot be followed, one that may not be read.
bool FailedReading(const std::exception& error);

// While one lives (they nest), each file read through TextInput while the context is in use is
// read from the disk once and kept in the context: a creation reads the same data files again
// and again. A file written, put in place, moved or removed through this file layer drops what
// was kept of it, any other change made through it drops everything kept, and a file open for
// writing is never kept, so a read always gives what the disk holds.
class KeptReads {
public:
  explicit KeptReads(FileContext& context);
  ~KeptReads();
  KeptReads(const KeptReads&) = delete;
  KeptReads& operator=(const KeptReads&) = delete;

private:
  FileContext& context_;
};

class TextOutput {
public:
  // Output: the file's new content; Append: its present content and what follows.
  enum class Mode { Output, Append };
  explicit TextOutput(std::string_view winPath, Mode mode = Mode::Output);  // error 76 for a missing folder
  ~TextOutput();
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;

  void writeLine(std::string_view text);   // text and CR LF
  void write(std::string_view text);       // text as it stands
  // Room for so many bytes of the new content, for a writer that knows about how much it
  // writes: a content of megabytes is not copied over and over as it grows.
  void reserve(std::size_t bytes);

  // Record fields: a text field in double quotes, unchanged inside; an integer in decimal;
  // fields joined by single commas; endRecord() writes CR LF.
  void writeText(std::string_view field);
  void writeInteger(long value);
  void endRecord();

  // Puts the new content in the file's place (for an output of a FileSet: finishes it, and
  // the set puts it in place). A full disk is error 61, another failed write error 75.
  void close();

private:
  friend class FileSet;
  explicit TextOutput(detail::NewFile& file);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

} // namespace files
