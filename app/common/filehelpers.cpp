/*
 * Small file helpers for one-line value files, line tables, text blocks and a folder named in the
 * registry. Most read or write through files::TextInput and TextOutput. The helpers that trap
 * their failures run the work inside TrappedWith and, on a failure, hand back an empty or zero
 * result. They tell of the failure through FileErrorBox on the application or through a
 * FileFaultTeller, so callers without a window can pass their own. TableLine and VXTextBlock throw
 * instead and leave the choice to their callers.
 */
#include "app/common/filehelpers.h"

#include <optional>

#include "app/common/boxes.h"
#include "app/common/datafiles.h"
#include "app/common/text.h"
#include "app/common/traps.h"
#include "platform/files/ansi.h"
#include "platform/files/folders.h"
#include "platform/files/valuefile.h"

namespace app {

bool FileExists(const std::string& path) { return files::exists(path); }

std::int16_t CountFiles(const std::string& pattern) {
  return static_cast<std::int16_t>(files::listNames(pattern).size());
}

// Writing returns the value written; reading a missing file gives an empty string rather than an
// error.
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
  if (!FileExists(path)) return "";
  return files::readValue(path);
}

std::string ReadLine(files::TextInput& file) { return file.readLine(); }

// A missing file calls use for no line at all; otherwise use gets each line in order, the last one
// included.
void EachLineOf(const std::string& path, const std::function<void(const std::string&)>& use) {
  if (!FileExists(path)) return;
  files::TextInput in(path);
  while (!in.atEnd()) use(in.readLine());
  in.close();
}

void WriteLine(files::TextOutput& file, const std::string& text) { file.writeLine(text); }

// fileName is taken relative to the data folder.
void LoadListFromFile(Program& program, ui::ListControl& list, const std::string& fileName) {
  std::string path = program.gDataFolder + fileName;
  TrappedWith(
      [&] {
        files::TextInput in(path);
        // Every line is an item, the blank ones too, up to the file's last line.
        while (!in.atEnd()) list.AddItem(in.readLine());
      },
      // Only a list that is not there is missing; one that stands but cannot be read (a folder)
      // is named with its reason, once.
      [&](const std::exception& error) { ReportDataFailure(program, path, error); });
}

// The returned teller keeps a reference to app, so it must not be called after app is gone.
FileFaultTeller FileErrorBoxes(ui::Application& app) {
  return [&app](int kind, const std::string& where, const std::exception& error) {
    FileErrorBox(app, kind, where, error);
  };
}

std::string TableLine(const std::string& file, int index) {
  if (index < 0) return "";
  files::TextInput in(file);
  std::string line;
  for (int i = 0; i <= index; ++i) {
    if (in.atEnd()) throw DamagedData(file, 0, "", "it has no line " + std::to_string(index + 1) + ".");
    line = in.readLine();
  }
  return line;
}

// Any failure, a missing line included, empties the result and shows a file-read box.
std::string LoadTranslation(ui::Application& app, const std::string& file, int index) {
  std::string line;
  TrappedWith([&] { line = TableLine(file, index); },
              [&](const std::exception& error) {
                line.clear();
                FileErrorBox(app, kFileRead, "Module1->LoadTranslation", error);
              });
  return line;
}

// Gives the 0-based number of the first line equal to value; on a failure it gives 0 and shows a
// box.
std::int16_t InverseLoadTranslation(Program& program, const std::string& file, const std::string& value) {
  std::int16_t found = 0;
  TrappedWith(
      [&] {
        files::TextInput in(file);
        for (std::int16_t i = 0;; ++i) {
          if (in.readLine() == value) {
            found = i;
            return;
          }
        }
      },
      [&](const std::exception& error) {
        found = 0;
        FileErrorBox(program, kFileRead, "Module1->InverseLoadTranslation", error);
      });
  return found;
}

// The block is the lines after the line equal to VXMG followed by n, up to the next line starting
// with VXMG or the end, joined by CRLF. For n = 3 and the lines VXMG3, a, b, VXMG4 it is "a\r\nb".
// Without its marker line the block is empty, and the exact match keeps VXMG1 from taking VXMG12.
std::string VXTextBlock(const std::string& file, int n) {
  const std::string marker = "VXMG" + std::to_string(n);
  std::string text;
  files::TextInput in(file);
  bool found = false;
  while (!found && !in.atEnd()) found = in.readLine() == marker;
  bool first = true;
  while (found && !in.atEnd()) {
    std::string line = in.readLine();
    if (line.compare(0, 4, "VXMG") == 0) break;
    if (!first) text += "\r\n";
    text += line;
    first = false;
  }
  return text;
}

std::string GetVXText(ui::Application& app, const std::string& file, int n) {
  return GetVXText(FileErrorBoxes(app), file, n);
}

// Failures give an empty text and go to tell as a read failure.
std::string GetVXText(const FileFaultTeller& tell, const std::string& file, int n) {
  std::string text;
  TrappedWith([&] { text = VXTextBlock(file, n); },
              [&](const std::exception& error) {
                text.clear();
                tell(kFileRead, "Module1->GetVXText", error);
              });
  return text;
}

void MakeEmptyFile(ui::Application& app, const std::string& path) { MakeEmptyFile(FileErrorBoxes(app), path); }

// Opens the file for output and closes it with nothing written; a failure goes to tell as a write
// failure.
void MakeEmptyFile(const FileFaultTeller& tell, const std::string& path) {
  TrappedWith(
      [&] {
        files::TextOutput out(path);
        out.close();
      },
      [&](const std::exception& error) { tell(kFileWrite, "Module1->MakeEmptyFile", error); });
}

std::string RegistryFolder(Program& program, const std::string& key) {
  std::string result = kNothing;
  TrappedWith(
      [&] {
        auto value = program.registry().readString(platform::Hive::LocalMachine, key, "directory");
        if (!value) return;
        // The stand-in gives the text without the terminating NUL of the stored value; a value
        // stored with a NUL in its text loses that and nothing more.
        while (!value->empty() && value->back() == '\0') value->pop_back();
        // Counts UTF-8 characters by skipping continuation bytes, so a two-byte letter counts once
        // toward the limit.
        std::size_t characters = 0;
        for (unsigned char c : *value)
          if ((c & 0xC0) != 0x80) ++characters;
        // An empty value, one of 256 characters or more, or one naming nothing that exists leaves
        // the result kNothing, as does any failure.
        if (value->empty() || characters >= 256) return;
        if (!FileExists(*value)) return;
        result = *value;
      },
      [&](const std::exception&) { result = kNothing; });
  return result;
}

} // namespace app
