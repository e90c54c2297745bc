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

  // How the file that was read laid out its parts, so that saving it again keeps them where
  // they stood: the boxes in the order they first appear in the Description, and the file's
  // line end. A new briefing has no layout: both teams' text first, then the four sections.
  std::vector<int> layout;
  std::string lineEnd = "\r\n";
  bool lastLineEnded = true;
  // Blank lines after the last line of text, which belong to no value.
  std::vector<std::string> trailingLines;

  // The file as it was read and its lines as this program writes them: a briefing saved
  // without edits is written back byte for byte. Empty for a new briefing.
  std::string fileText;
  std::array<std::string, 3> readLines;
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
// text; several parts of one box are joined. Records the layout.
void SplitArmyText(const std::string& value, BriefingText& briefing);

// Reads a briefing file, whatever its line ends. The Description is the line that begins
// "Description " (or, when no line does, the last line less 12 characters); lines after it
// that belong to no key continue it, but for blank lines at the end of the file. A value with
// team sections sets mp.
BriefingText ReadBriefingFile(const std::string& path);

// The three lines of a briefing, escaped, line breaks as "\n": what a briefing file holds. A
// text of a box that would read as a team tag ("<ARMY RED>", "</ARMY>") has its "<" escaped, so
// that it comes back in its own box.
std::array<std::string, 3> BriefingLines(const BriefingText& briefing);
// A value as the file holds it: CR LF and any lone CR or LF as "\n", every character that an
// 8-bit file cannot hold as its escape.
std::string BriefingValue(const std::string& text);

// Writes the three lines with the briefing's line end and its blank lines at the end, or, when
// its values are still those the file gave, the file as it was read; a failure leaves the
// previous file.
void WriteBriefingFile(const std::string& path, const BriefingText& briefing);

} // namespace app
