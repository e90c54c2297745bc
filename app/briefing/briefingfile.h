#pragma once
// The briefing file of a mission (".properties" beside its ".mis"): the lines Name, Short and
// Description, each value escaped and on one line with "\n" where a line break belongs; the
// Description may carry team sections. One reader and one writer for every window that edits
// a briefing file.
#include <array>
#include <string>
#include <vector>

namespace app {

// The boxes of a briefing: the text for both teams, then the sections.
enum BriefingBox { kBothTeams = 0, kNoTeam = 1, kRedTeam = 2, kBlueTeam = 3, kScript = 4 };

struct BriefingText {
  std::string name;                    // the name in the game's menu
  std::string summary;                 // the Short value, lines joined by CR LF
  std::array<std::string, 5> texts;    // by BriefingBox, lines joined by CR LF
  bool mp = false;                     // whether the Description carries team sections

  // How the file that was read held its briefing, so that a save changes only the fields
  // edited and keeps every other line, tag and byte where it stood. A new briefing has none.
  struct Part {
    int box = kBothTeams;
    std::string raw;                   // as the file holds it, escapes and "\n" marks still in it
    bool tag = false;                  // an opening or closing tag; else text of the box
  };
  struct Read {
    bool read = false;                 // whether the briefing came from a file
    std::vector<std::string> lines;    // every line, blank ones at the end too
    int nameLine = -1;                 // where the keys stand; -1 where the file has none
    int shortLine = -1;
    int descriptionLine = -1;
    int descriptionLines = 0;          // the Description line and the lines that continue it
    std::vector<Part> parts;           // the Description's text and tags in file order
    // The values as read: a field that still holds its value is written as it stood.
    std::string name, summary;
    std::array<std::string, 5> texts;
    bool mp = false;
  } file;
  std::string lineEnd = "\r\n";        // the file's line end: its first one
  bool lastLineEnded = true;
  // Whether the file began with the UTF-8 byte-order mark, as editors of the platform save it:
  // its text is then UTF-8, and it is saved with the mark again.
  bool byteOrderMark = false;
};

// The suffix of a language entry of the briefer's list ("[de] Deutsch" gives "_de"; the
// code "en" gives "").
std::string GetLanguageSuffix(const std::string& languageEntry);

// The briefing file of a mission file for a suffix: the mission path less its extension, the
// suffix and ".properties".
std::string BriefingPath(const std::string& missionPath, const std::string& suffix);
// The file to read for a language: with its suffix, else the one without; "" when neither
// exists. Names below the game folder are found regardless of case.
std::string FindBriefingFile(const std::string& missionPath, const std::string& suffix);
// The file to save to: the suffixed file for French and German, and for any other language
// whose suffixed file exists (the one that was read); else the file without suffix.
std::string BriefingSaveTarget(const std::string& missionPath, const std::string& suffix);

// Distributes a Description value (line marks and escapes still in it) over the five boxes:
// "<ARMY NONE>", "<ARMY RED>", "<ARMY BLUE>" and "<ARMY FBD>" open a section, "</ARMY>" and
// "</ARMY FBD>" close it; text outside every section, wherever it stands, is both teams'
// text; several parts of one box are joined. Records the parts in file order.
void SplitArmyText(const std::string& value, BriefingText& briefing);

// Reads a briefing file, whatever its line ends, past a byte-order mark. The Name and Short
// lines are taken where the file begins with them; the Description is the line that begins
// "Description " (or, when no line does, the last line less 12 characters); lines after it
// that belong to no key continue it, but for blank lines at the end of the file. A value with
// team sections sets mp.
BriefingText ReadBriefingFile(const std::string& path);

// A value as the file holds it: CR LF and any lone CR or LF as "\n", every character that an
// 8-bit file cannot hold as its escape.
std::string BriefingValue(const std::string& text);

// Writes the briefing. A new one is the three lines Name, Short and Description; one that was
// read keeps its lines, line ends, byte-order mark and the Description's layout, and only the
// fields whose value changed are written anew (a field the file lacked is added only when it
// was given a value). A failure leaves the previous file.
void WriteBriefingFile(const std::string& path, const BriefingText& briefing);

} // namespace app
