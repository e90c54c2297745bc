#include "platform/files/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/files/ansi.h"
#include "platform/files/context.h"
#include "platform/files/detail.h"
#include "platform/files/paths.h"

namespace files {
namespace fs = std::filesystem;
using platform::RuntimeError;

namespace {

// A file open for reading, with the failures the run time gives: a missing folder on the way is
// error 76, a missing file 53, a folder 75, a file that may not be read 70. Only a name where
// nothing stands is a missing file: a link that leads nowhere or to itself stands, and is error
// 75 with the system's reason, as a folder is, so that a box says why the file cannot be read.
struct OpenForReading {
  int fd = -1;
  std::uintmax_t size = 0;

  explicit OpenForReading(const fs::path& host) {
    fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      const int why = errno;
      detail::requireParentFolder(host);
      std::error_code ec;
      if (fs::is_directory(host, ec)) detail::fail(std::make_error_code(std::errc::is_a_directory), host);
      struct stat standing {};
      if (::lstat(host.c_str(), &standing) != 0) detail::fail(platform::errFileNotFound, host);
      if (why == EACCES || why == EPERM) detail::fail(platform::errPermissionDenied, host);
      detail::fail(std::error_code(why, std::generic_category()), host, platform::errPathFileAccess);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
      const std::error_code why = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                                          : std::error_code(errno, std::generic_category());
      ::close(fd);
      detail::fail(why, host);
    }
    size = static_cast<std::uintmax_t>(status.st_size);
  }
  ~OpenForReading() { ::close(fd); }
  OpenForReading(const OpenForReading&) = delete;
  OpenForReading& operator=(const OpenForReading&) = delete;
};

// A failure of opening a file to read or of reading it, known for what it is: the file layer's
// error as it stands.
class ReadingFailed : public platform::FileError {
public:
  explicit ReadingFailed(const platform::FileError& error) : platform::FileError(error) {}
};

// The whole file's bytes.
std::string readBytes(const fs::path& host) {
  try {
    const OpenForReading in(host);
    std::string bytes;
    // Sized to the file and a little more, so that neither reading nor decoding in place copies
    // the text (room never written costs no memory); a file that grows meanwhile is read to its
    // end all the same.
    bytes.reserve(static_cast<std::size_t>(in.size + in.size / 32 + 64));
    char block[16384];
    for (;;) {
      const ssize_t got = ::read(in.fd, block, sizeof block);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) detail::fail(platform::errPathFileAccess, host);
      if (got == 0) break;
      bytes.append(block, static_cast<std::size_t>(got));
    }
    return bytes;
  } catch (const platform::FileError& error) {
    throw ReadingFailed(error);
  }
}

[[noreturn]] void notOpen() {
  throw RuntimeError(platform::errBadFileName, detail::describe(platform::errBadFileName));
}

// The number at the start of a field's text as the run time reads it into an integer:
// sign, digits, fraction and exponent; no digits read as 0. Rounded half to even. The decimal
// point is read the same on every machine (strtod would follow the locale's).
std::int16_t toInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string number = negative ? "-" : "";
  bool digits = false;
  auto takeDigits = [&] {
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      number += text[i++];
      digits = true;
    }
  };
  takeDigits();
  // Digits of the whole part without leading zeros: the size of the number, with the exponent.
  const std::size_t firstDigit = number.find_first_not_of("-0");
  const long wholeDigits = firstDigit == std::string::npos ? 0 : static_cast<long>(number.size() - firstDigit);
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    takeDigits();
  }
  if (!digits) return 0;
  long exponentValue = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
      number += exponent;
      const std::string exponentDigits = exponent.substr(exponent.find_first_of("0123456789"));
      exponentValue = exponentDigits.size() > 6 ? 999999 : std::stol(exponentDigits);
      if (exponent[1] == '-') exponentValue = -exponentValue;
    }
  }
  double parsed = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
  // Out of range: a number too small to hold reads as 0, one too large overflows.
  if (result.ec == std::errc::result_out_of_range && wholeDigits + exponentValue > 0)
    throw RuntimeError(platform::errOverflow, detail::describe(platform::errOverflow));
  const double value = std::nearbyint(parsed);
  if (!(value >= -32768.0 && value <= 32767.0))
    throw RuntimeError(platform::errOverflow, detail::describe(platform::errOverflow));
  return static_cast<std::int16_t>(value);
}

// The path as lexically_normal gives it. The host paths of this file layer are mostly plain
// already (no "." or ".." name, no doubled separator), and such a one is its own normal form:
// it is taken as it is, which spares a parse of every name.
fs::path plainPath(const fs::path& host) {
  const std::string& text = host.native();
  bool plain = !text.empty() && text.compare(0, 2, "//") != 0;
  for (std::size_t start = 0; plain && start < text.size();) {
    const std::size_t end = std::min(text.find('/', start), text.size());
    const std::string_view name(text.data() + start, end - start);
    // An empty name is plain only at the very start (the root) or at the end (a folder path).
    if ((name.empty() && start != 0 && end != text.size()) || name == "." || name == "..") plain = false;
    start = end + 1;
  }
  return plain ? host : host.lexically_normal();
}

} // namespace

// ---- KeptTexts, KeptReads

std::shared_ptr<const std::string> detail::KeptTexts::find(std::string_view winPath) {
  std::lock_guard guard(lock_);
  const auto found = texts_.find(winPath);
  if (found == texts_.end()) return nullptr;
  return found->second.text;
}

std::shared_ptr<void> detail::KeptTexts::findWork(std::string_view winPath, const std::string* text) {
  std::lock_guard guard(lock_);
  const auto found = texts_.find(winPath);
  if (found == texts_.end() || found->second.text.get() != text) return nullptr;
  return found->second.work;
}

bool detail::KeptTexts::keepWork(std::string_view winPath, const std::string* text, std::shared_ptr<void> work) {
  std::lock_guard guard(lock_);
  const auto found = texts_.find(winPath);
  if (found == texts_.end() || found->second.text.get() != text) return false;
  found->second.work = std::move(work);
  return true;
}

std::optional<bool> detail::KeptTexts::findPresence(std::string_view winPath) {
  std::lock_guard guard(lock_);
  const auto found = presence_.find(winPath);
  if (found == presence_.end()) return std::nullopt;
  return found->second;
}

void detail::KeptTexts::keepPresence(std::string_view winPath, bool present) {
  std::lock_guard guard(lock_);
  if (spans_ > 0) presence_.emplace(std::string(winPath), present);
}

bool detail::KeptTexts::keep(std::string_view winPath, const fs::path& host,
                             const std::shared_ptr<const std::string>& text) {
  std::lock_guard guard(lock_);
  if (spans_ == 0 || std::find(writing_.begin(), writing_.end(), host) != writing_.end()) return false;
  const auto placed = texts_.emplace(std::string(winPath), Kept{text, plainPath(host), nullptr});
  return placed.first->second.text == text;
}

void detail::KeptTexts::startWriting(const fs::path& host) {
  dropFile(host);
  std::lock_guard guard(lock_);
  writing_.push_back(host);
}

void detail::KeptTexts::dropFile(const fs::path& host) {
  const fs::path plain = plainPath(host);
  std::lock_guard guard(lock_);
  std::erase_if(texts_, [&](const auto& kept) { return kept.second.host == plain; });
  // A file that comes or goes may be the one a name of any case, or a pattern, stood for.
  presence_.clear();
}

void detail::KeptTexts::endWriting(const fs::path& host) {
  std::lock_guard guard(lock_);
  writing_.erase(std::find(writing_.begin(), writing_.end(), host));
}

void detail::KeptTexts::startSpan() {
  std::lock_guard guard(lock_);
  ++spans_;
}

void detail::KeptTexts::endSpan() {
  std::lock_guard guard(lock_);
  if (--spans_ == 0) {
    texts_.clear();
    presence_.clear();
  }
}

void detail::KeptTexts::drop() {
  std::lock_guard guard(lock_);
  texts_.clear();
  presence_.clear();
}

void detail::dropKeptReads() {
  if (FileContext* context = detail::contextInUse()) context->kept().drop();
}

void detail::dropKeptRead(const fs::path& host) {
  if (FileContext* context = detail::contextInUse()) context->kept().dropFile(host);
}

KeptReads::KeptReads(FileContext& context) : context_(context) { context_.kept().startSpan(); }

KeptReads::~KeptReads() { context_.kept().endSpan(); }

// ---- TextInput: the whole file is read and closed at once; reading works on the text.

struct TextInput::Impl {
  // UTF-8; never a constant text (see readAll).
  std::shared_ptr<const std::string> held = std::make_shared<std::string>();
  detail::KeptTexts* kept = nullptr;   // where the text is kept, if it is
  std::string keptPath;
  const std::string& text() const { return *held; }
  std::size_t pos = 0;
  bool open = true;
  bool fieldEndedLine = false;   // the field read last ended its line or the file
  LineEnds ends = LineEnds::Data;
  std::string firstLineEnd;
  bool lastLineEnded = false;

  bool atEnd() const { return pos >= text().size(); }
  char at() const { return text()[pos]; }

  // After a field: its comma, or its line end (CR LF or a lone CR), is consumed.
  void skipSeparator() {
    if (atEnd()) return;
    if (at() == ',') {
      ++pos;
    } else if (at() == '\r') {
      ++pos;
      if (!atEnd() && at() == '\n') ++pos;
    }
  }

  // Fields are short: a plain loop is quicker than searching twice.
  std::size_t fieldEnd(std::size_t from) const {
    const std::string& t = text();
    std::size_t end = from;
    while (end < t.size() && t[end] != ',' && t[end] != '\r') ++end;
    return end;
  }

  // Where the next CR and the next LF stand from `from` on (the text's size when there is none).
  // Each search goes on where the last one found its character, never again over what it
  // passed, so that reading a file line by line costs one pass whatever ends its lines: a file
  // without CR would otherwise be searched to its end for a CR on every line.
  struct NextOf {
    char c;
    std::size_t searchedFrom = 0;
    std::size_t at = std::string::npos;   // npos: not searched yet
  };
  mutable NextOf nextCr{'\r'}, nextLf{'\n'};

  std::size_t next(NextOf& n, std::size_t from) const {
    const std::string& t = text();
    if (from >= t.size()) return t.size();
    if (n.at == std::string::npos || from < n.searchedFrom || n.at < from) {
      const void* found = std::memchr(t.data() + from, n.c, t.size() - from);
      n.searchedFrom = from;
      n.at = found ? static_cast<std::size_t>(static_cast<const char*>(found) - t.data()) : t.size();
    }
    return n.at;
  }

  // Where the line that starts at `from` ends: at the first CR or LF for a user's file, at the
  // first CR for a data file.
  std::size_t lineEndFrom(std::size_t from) const {
    const std::size_t cr = next(nextCr, from);
    return ends == LineEnds::Any ? std::min(cr, next(nextLf, from)) : cr;
  }

  void setText(std::shared_ptr<const std::string> t) {
    held = std::move(t);
    nextCr = NextOf{'\r'};
    nextLf = NextOf{'\n'};
  }
};

TextInput::TextInput(std::string_view winPath, LineEnds ends) : impl_(std::make_unique<Impl>()) {
  impl_->ends = ends;
  // A file that the change under way gives a new content is read as it will be.
  if (detail::gathering()) {
    const fs::path host = hostPath(winPath);
    const detail::Pending pending = detail::pendingOf(host);
    if (pending.kind == detail::Pending::Removed)
      throw ReadingFailed(platform::FileError(platform::errFileNotFound, detail::describe(platform::errFileNotFound), host));
    if (pending.kind == detail::Pending::New) {
      std::string text = *pending.bytes;
      decodeAnsi(text);
      impl_->held = std::make_shared<std::string>(std::move(text));
      return;
    }
  }
  FileContext* context = detail::contextInUse();
  if (context) {
    if (std::shared_ptr<const std::string> text = context->kept().find(winPath)) {
      impl_->setText(std::move(text));
      impl_->kept = &context->kept();
      impl_->keptPath = winPath;
      return;
    }
  }
  const fs::path host = hostPath(winPath);
  std::string bytes = readBytes(host);
  decodeAnsi(bytes);
  impl_->setText(std::make_shared<std::string>(std::move(bytes)));
  if (context && context->kept().keep(winPath, host, impl_->held)) {
    impl_->kept = &context->kept();
    impl_->keptPath = winPath;
  }
}

bool TextInput::kept() const { return impl_->kept != nullptr; }

std::shared_ptr<void> TextInput::keptWork() const {
  return impl_->kept ? impl_->kept->findWork(impl_->keptPath, impl_->held.get()) : nullptr;
}

void TextInput::keepWork(std::shared_ptr<void> work) {
  if (impl_->kept) impl_->kept->keepWork(impl_->keptPath, impl_->held.get(), std::move(work));
}

TextInput::~TextInput() = default;

bool TextInput::atEnd() const { return !impl_->open || impl_->atEnd(); }

bool TextInput::moreRecords() const {
  return !atEnd() && impl_->text().find_first_not_of(" \t\r\n", impl_->pos) != std::string::npos;
}

std::string TextInput::readLine() { return std::string(readLineView()); }

std::string_view TextInput::readLineView() {
  Impl& f = *impl_;
  if (!f.open) notOpen();
  if (f.atEnd())
    throw RuntimeError(platform::errPastEndOfFile, detail::describe(platform::errPastEndOfFile));
  const std::string_view text = f.text();
  const std::size_t end = f.lineEndFrom(f.pos);
  const std::string_view line = text.substr(f.pos, end - f.pos);
  if (end == text.size()) {
    f.pos = text.size();
    f.lastLineEnded = false;
    return line;
  }
  const std::size_t length = text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
  if (f.firstLineEnd.empty()) f.firstLineEnd = text.substr(end, length);
  f.pos = end + length;
  f.lastLineEnded = true;
  return line;
}

std::size_t TextInput::textSize() const { return impl_->text().size(); }

void TextInput::setLineEnds(LineEnds ends) { impl_->ends = ends; }

const std::string& TextInput::lineEnd() const { return impl_->firstLineEnd; }

bool TextInput::lastLineEnded() const { return impl_->lastLineEnded; }

UserLines ReadUserLines(std::string_view winPath) {
  TextInput in(winPath, LineEnds::Any);
  return ReadUserLines(in);
}

UserLines ReadUserLines(TextInput& in) {
  UserLines read;
  while (!in.atEnd()) read.lines.push_back(in.readLine());
  read.lineEnd = in.lineEnd();
  read.lastLineEnded = in.lastLineEnded();
  return read;
}

std::string TextInput::readAll() {
  Impl& f = *impl_;
  if (!f.open) notOpen();
  // A text that this input alone holds, read from its start, is handed over as it is: a
  // mission of many thousand wings is tens of megabytes. Only a kept text is shared.
  if (f.pos == 0 && !f.atEnd() && f.held.use_count() == 1 && !f.kept) {
    std::string all = std::move(const_cast<std::string&>(*f.held));
    f.setText(std::make_shared<std::string>());
    f.pos = 0;
    return all;
  }
  std::string rest = f.atEnd() ? std::string() : f.text().substr(f.pos);
  f.pos = f.text().size();
  return rest;
}

std::string TextInput::readText() { return std::string(readField()); }

std::string_view TextInput::readField() {
  Impl& f = *impl_;
  if (!f.open) notOpen();
  const std::string_view text = f.text();
  while (!f.atEnd() && (f.at() == ' ' || f.at() == '\t')) ++f.pos;
  if (f.atEnd())
    throw RuntimeError(platform::errPastEndOfFile, detail::describe(platform::errPastEndOfFile));
  std::string_view value;
  if (f.at() == '"') {
    const auto close = text.find('"', f.pos + 1);
    if (close == std::string_view::npos) {
      value = text.substr(f.pos + 1);
      f.pos = text.size();
      f.fieldEndedLine = true;
      return value;
    }
    value = text.substr(f.pos + 1, close - f.pos - 1);
    f.pos = f.fieldEnd(close + 1);   // what follows the closing quote is skipped
  } else {
    const auto end = f.fieldEnd(f.pos);
    value = text.substr(f.pos, end - f.pos);
    const auto last = value.find_last_not_of(' ');
    value = value.substr(0, last == std::string_view::npos ? 0 : last + 1);
    f.pos = end;
  }
  f.fieldEndedLine = f.atEnd() || f.at() == '\r';
  f.skipSeparator();
  return value;
}

bool TextInput::fieldEndedLine() const { return impl_->fieldEndedLine; }

std::int16_t TextInput::readInteger() { return toInteger(readText()); }

void TextInput::close() {
  impl_->open = false;
  impl_->setText(std::make_shared<std::string>());
}

std::string FailureReason(const std::exception& error) {
  if (const auto* file = dynamic_cast<const platform::FileError*>(&error)) return file->Reason();
  if (const auto* host = dynamic_cast<const std::system_error*>(&error)) return host->code().message();
  return error.what();
}

fs::path FailedFile(const std::exception& error) {
  if (const auto* file = dynamic_cast<const platform::FileError*>(&error)) return file->File();
  if (const auto* host = dynamic_cast<const fs::filesystem_error*>(&error)) return host->path1();
  return {};
}

bool FileNotThere(const std::exception& error) {
  const auto* file = dynamic_cast<const platform::FileError*>(&error);
  return file && (file->Number() == platform::errFileNotFound || file->Number() == platform::errPathNotFound);
}

std::string SystemReason(const std::exception& error) {
  const auto* file = dynamic_cast<const platform::FileError*>(&error);
  if (!file) return FailureReason(error);
  // The system's reason follows the description in brackets (detail::fail).
  const std::string opening = detail::describe(file->Number()) + " (";
  const std::string& reason = file->Reason();
  if (reason.size() > opening.size() + 1 && reason.compare(0, opening.size(), opening) == 0 && reason.back() == ')')
    return reason.substr(opening.size(), reason.size() - opening.size() - 1);
  return reason;
}

bool FailedReading(const std::exception& error) { return dynamic_cast<const ReadingFailed*>(&error) != nullptr; }

std::string FailureNamingFile(const std::exception& error) {
  const fs::path file = FailedFile(error);
  if (file.empty()) return FailureReason(error);
  return FailureReason(error) + ": " + shownPath(file.string());
}

// ---- TextOutput: the text goes into a new file beside the file (detail::NewFile).

struct TextOutput::Impl {
  fs::path host;                              // the file written
  detail::KeptTexts* kept = nullptr;          // of the context in use when it was opened
  std::unique_ptr<detail::NewFile> owned;     // its new content, unless a FileSet holds it
  detail::NewFile* file = nullptr;
  bool open = false;
  bool inRecord = false;   // a field has been written on the current line

  void put(std::string_view utf8) {
    if (!open) notOpen();
    // A mission's lines are mostly ASCII, which both encodings write alike.
    if (isAscii(utf8))
      file->write(utf8);
    else
      file->write(toAnsi(utf8));
  }

  void separate() {
    if (inRecord) put(",");
    inRecord = true;
  }

  void start(detail::NewFile& newFile) {
    file = &newFile;
    host = newFile.target();
    if (FileContext* context = detail::contextInUse()) {
      kept = &context->kept();
      kept->startWriting(host);
    }
    open = true;
  }

  void endWriting() {
    if (kept) kept->endWriting(host);
  }
};

TextOutput::TextOutput(std::string_view winPath, Mode mode) : impl_(std::make_unique<Impl>()) {
  impl_->owned = std::make_unique<detail::NewFile>(hostPath(winPath));
  detail::NewFile& file = *impl_->owned;
  if (mode == Mode::Append) {
    const detail::Pending pending = detail::pendingOf(file.target());
    if (pending.kind == detail::Pending::New)
      file.write(*pending.bytes);
    else if (pending.kind == detail::Pending::None && file.targetExisted())
      file.append(file.target());
  }
  impl_->start(file);
}

TextOutput::TextOutput(detail::NewFile& file) : impl_(std::make_unique<Impl>()) { impl_->start(file); }

TextOutput::~TextOutput() {
  if (impl_->open) impl_->endWriting();
}

void TextOutput::writeLine(std::string_view text) {
  impl_->put(text);
  impl_->put("\r\n");
  impl_->inRecord = false;
}

void TextOutput::write(std::string_view text) { impl_->put(text); }

void TextOutput::reserve(std::size_t bytes) {
  if (!impl_->open) notOpen();
  impl_->file->reserve(bytes);
}

void TextOutput::writeText(std::string_view field) {
  impl_->separate();
  std::string quoted;
  quoted.reserve(field.size() + 2);
  quoted += '"';
  quoted += field;
  quoted += '"';
  impl_->put(quoted);
}

void TextOutput::writeInteger(long value) {
  impl_->separate();
  impl_->put(std::to_string(value));
}

void TextOutput::endRecord() {
  impl_->put("\r\n");
  impl_->inRecord = false;
}

void TextOutput::close() {
  if (!impl_->open) return;
  impl_->open = false;
  impl_->endWriting();
  if (impl_->owned)
    detail::placeAlone(std::move(impl_->owned));
  else
    impl_->file->close();
}

} // namespace files
