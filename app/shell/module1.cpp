/*
 * Shared helpers for the whole program: substring tests, file checks and counts, one-line value
 * files, text tables read by line index, numbered "VXMG" text blocks, a clock-stirred random pick,
 * a registry folder lookup and the file error boxes. Most readers open a files::TextInput inside
 * TrappedWith, so a run-time or file system error becomes a FileErrorBox and a neutral result (""
 * or 0) instead of leaving the call. LoadListFromFile sends a failure to FileNotFoundShutdown
 * instead. That either closes the windows at once or, while program.creating is above zero, leaves
 * the file name in program.pendingShutdown.
 */
#include "app/shell/module1.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/files/ansi.h"
#include "platform/files/folders.h"
#include "platform/files/valuefile.h"

namespace app {

bool IsInString(const std::string& find, const std::string& text) {
  // An empty find would be found in any text; here it matches nothing, so ContainsAny passes over
  // empty words.
  if (find.empty()) return false;
  return text.find(find) != std::string::npos;
}

bool ContainsAny(const std::string& text, std::initializer_list<const char*> words) {
  for (const char* word : words)
    if (IsInString(word, text)) return true;
  return false;
}

bool FileExists(const std::string& path) { return files::exists(path); }

std::int16_t RandomIndex(Program& program, const ui::ListControl& list, int lo, int hi) {
  platform::DateTime now = program.clock().now();
  // The generator is stirred from the clock on every call, before the one draw below.
  program.random().stir(now.secondsOfDay() + static_cast<double>(now.dayNumber()));
  double r = program.random().next();
  double result;
  // Both bounds zero picks an index of the list: with 5 items and r = 0.99, floor(5.95) - 1 = 4.
  if (lo == 0 && hi == 0) {
    result = std::floor(list.ListCount() * r + 1) - 1;
  } else if (lo != 0 && hi != 0) {
    result = std::floor((hi - lo + 1) * r + lo);
  } else if (lo != 0) {
    result = std::floor(list.ListCount() * r + lo + 1) - 1;
  } else {
    result = std::floor((hi + 1) * r + 1) - 1;
  }
  // The double is cut to 16 bits.
  return static_cast<std::int16_t>(result);
}

std::int16_t CountFiles(const std::string& pattern) {
  return static_cast<std::int16_t>(files::listNames(pattern).size());
}

std::string MakeTimeStamp(Program& program) {
  platform::DateTime now = program.clock().now();
  char stamp[32];
  // Year, month, day, hour, minute and second as fixed-width zero-padded digits, so stamps of
  // four-digit years sort as text in time order.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  return stamp;
}

std::string OneLineFile(const std::string& path, bool doWrite, const std::string& value) {
  if (doWrite) {
    // A value beyond Windows-1252 (a folder named in another alphabet) would come back with
    // "?" in its letters; it is kept in UTF-8 after the byte-order mark instead.
    if (!files::holdsTextInAnsi(value)) {
      files::writeMarkedValue(path, value);
      return value;
    }
    files::TextOutput out(path);
    out.writeLine(value);
    out.close();
    return value;
  }
  // A missing file reads as "", without an error box.
  if (!FileExists(path)) return "";
  // A value kept in the marked UTF-8 form is read as such; otherwise the file's first line is the
  // value.
  if (std::optional<std::string> marked = files::readMarkedValue(path)) return *marked;
  files::TextInput in(path);
  return in.readLine();
}

std::string ReadLine(files::TextInput& file) { return file.readLine(); }

void WriteLine(files::TextOutput& file, const std::string& text) { file.writeLine(text); }

void LoadListFromFile(Program& program, ui::ListControl& list, const std::string& fileName) {
  std::string path = program.gDataFolder + fileName;
  TrappedWith(
      [&] {
        files::TextInput in(path);
        while (in.moreRecords()) list.AddItem(in.readLine());
      },
      [&](const std::exception&) { FileNotFoundShutdown(program, path); });
}

std::string LoadTranslation(Program& program, const std::string& file, int index) {
  // A negative index returns "" without opening the file.
  if (index < 0) return "";
  std::string line;
  TrappedWith(
      [&] {
        files::TextInput in(file);
        // Reads index + 1 lines and keeps the last, so index 0 is the first line.
        for (int i = 0; i <= index; ++i) line = in.readLine();
      },
      [&](const std::exception&) {
        line.clear();
        FileErrorBox(program, kFileRead, "Module1->LoadTranslation");
      });
  return line;
}

std::int16_t InverseLoadTranslation(Program& program, const std::string& file, const std::string& value) {
  std::int16_t found = 0;
  TrappedWith(
      [&] {
        files::TextInput in(file);
        // The loop has no end test: it stops on the first matching line or on an error that the
        // trap catches.
        for (std::int16_t i = 0;; ++i) {
          if (in.readLine() == value) {
            found = i;
            return;
          }
        }
      },
      [&](const std::exception&) {
        // A failure gives 0, the same result as a match on the first line.
        found = 0;
        FileErrorBox(program, kFileRead, "Module1->InverseLoadTranslation");
      });
  return found;
}

// The block is the lines after a line exactly "VXMG<n>", up to the next line starting with "VXMG"
// or the end, joined with CR LF. For n = 3, the lines "VXMG3", "A", "B", "VXMG4" give "A\r\nB". A
// missing marker gives "".
std::string GetVXText(Program& program, const std::string& file, int n) {
  const std::string marker = "VXMG" + std::to_string(n);
  std::string text;
  TrappedWith(
      [&] {
        files::TextInput in(file);
        bool found = false;
        while (!in.atEnd()) {
          if (in.readLine() == marker) {
            found = true;
            break;
          }
        }
        bool first = true;
        while (found && !in.atEnd()) {
          std::string line = in.readLine();
          // compare on a line shorter than four characters compares the whole line, so "VXM" does
          // not end the block.
          if (line.compare(0, 4, "VXMG") == 0) break;
          if (!first) text += "\r\n";
          text += line;
          first = false;
        }
      },
      [&](const std::exception&) { FileErrorBox(program, kFileRead, "Module1->GetVXText"); });
  return text;
}

void MakeEmptyFile(Program& program, const std::string& path) {
  TrappedWith(
      [&] {
        // Opening the path for output and closing it at once leaves an empty file there.
        files::TextOutput out(path);
        out.close();
      },
      [&](const std::exception&) { FileErrorBox(program, kFileWrite, "Module1->MakeEmptyFile"); });
}

std::string RegistryFolder(Program& program, const std::string& key) {
  std::string result = "VXNOTHING";
  TrappedWith(
      [&] {
        auto value = program.registry().readString(platform::Hive::LocalMachine, key, "directory");
        if (!value) return;
        // The stand-in gives the text without the terminating NUL of the stored value; a value
        // stored with a NUL in its text loses that and nothing more.
        while (!value->empty() && value->back() == '\0') value->pop_back();
        // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx), so
        // a two-byte letter counts once against the 256 limit.
        std::size_t characters = 0;
        for (unsigned char c : *value)
          if ((c & 0xC0) != 0x80) ++characters;
        // An empty value, or one of 256 characters or more, leaves "VXNOTHING".
        if (value->empty() || characters >= 256) return;
        if (!FileExists(*value)) return;
        result = *value;
      },
      [&](const std::exception&) { result = "VXNOTHING"; });
  return result;
}

std::string FailureCause(const std::exception& error) {
  // A run-time error adds its number in front of its text; any other exception gives its text
  // alone.
  if (const auto* runtime = dynamic_cast<const platform::RuntimeError*>(&error))
    return "Error " + std::to_string(runtime->Number()) + ": " + runtime->what();
  return error.what();
}

void FileErrorBox(Program& program, int kind, const std::string& where) {
  static const char* const words[] = {"writing", "reading", "Handling"};
  static const char* const titles[] = {"File Write Error", "File Read Error", "File Handling Error"};
  // The word and title tables follow FileErrorKind; a kind outside 0 to 2 is shown as a handling
  // error.
  if (kind < 0 || kind > 2) kind = kFileHandling;
  ui::MsgBox(program, std::string("There was an error during File ") + words[kind] + ". Error Code: " + where,
             ui::Buttons::OK, ui::Icon::Critical, titles[kind]);
}

void FileNotFoundShutdown(Program& program, const std::string& fileName) {
  ui::MsgBox(program,
             "The File '" + fileName + "' was not found, or file data is corrupt.\r\nThis application may terminate.",
             ui::Buttons::OK, ui::Icon::Critical, "File Not Found Error");
  // Counted on every call, whether the close happens now or is deferred.
  ++program.dataFailures;
  // A creation under way still reads these windows; they close when it ends.
  if (program.creating > 0) {
    // A later missing file during the same creation replaces the name that is kept.
    program.pendingShutdown = fileName;
    return;
  }
  CloseForMissingFile(program);
}

void CloseForMissingFile(Program& program) {
  // frmMain is only hidden, not unloaded; findLoaded only hides forms that are already loaded.
  for (const char* name : {"frmFlight", "frmMain"})
    if (ui::Form* form = program.findLoaded(name)) form->Hide();
  for (const char* name : {"frmFlight", "frmRandom", "frmRockets", "frmTracker", "frmDB1", "frmSkin", "frmClone",
                           "frmBrief", "frmTips", "frmVXMM", "frmVXMMf", "frmVXMB", "frmArtAI", "frmGround"})
    program.UnloadByName(name);
}

} // namespace app
