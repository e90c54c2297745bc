#pragma once
// The kinds of line each section of a mission holds, as the game reads them: the words a line
// has, in the counts the game's releases write, and which of them must be numbers. One table
// serves every check of a mission file: the creation's check of the missions it stages and the
// mission manager's check of a mission it is given.
//
// A copy stopped part way cuts the file's last line only, and leaves it without its line end:
// such a line must have one of the shapes the game's releases write, or it is cut short. A line
// the file goes on after (any line but the last, or a last line with its line end) is cut by
// nothing: releases and mods write other counts than the table knows, so such a line is refused
// only where it lacks what the game needs to read it at all - fewer words than the least any
// release writes for its kind, or a word where the game reads a number - and any count above
// that passes.
//
// Only what the game reads is checked. A section the table does not know (a later release's, a
// mod's) holds any lines, and so does a key of a section of keys that the game does not read,
// with a value or none.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// What a word of a line must be.
enum class WordKind {
  Word,       // any word
  Number,     // a decimal number: a sign, digits with or without a point, an exponent
  Whole,      // a whole number: a minus and digits (a side too: a mod may have more than two)
  Country,    // a country code: two lower-case letters
};

struct LineWord {
  const char* name;   // as a fault names it ("army", "x"); nullptr: only counted
  WordKind kind;
};

// What may follow the words a kind of line has.
enum class Beyond {
  Anything,
  Numbers,     // numbers only: the game reads on in numbers
  NothingYet,  // no release writes more; a later one may, so only a cut last line is held to it
  Nothing,     // nothing: the game reads the words after the first as one value, which more
               // words would change
};

// A kind of line: its words in order, then what may follow them. A cut last line is whole only
// at one of the kind's shorter forms, with all of that form's words: an older release's born
// place of four or five numbers, a rocket site without its target; between two forms it is cut
// short. A line the file goes on after needs the kind's least words only.
struct LineKind {
  const char* what;                   // "a stationary object", as a fault names the line; a key's
                                      // line is named by its key and its value instead
  const LineWord* words;
  int wordCount;
  const int* shorter = nullptr;       // the word counts of the shorter forms, rising
  int shorterCount = 0;
  Beyond beyond = Beyond::Anything;
  int least = 0;                      // the fewest words any release writes; 0: the shortest form's

  int leastWords() const { return least ? least : shorterCount ? shorter[0] : wordCount; }
};

// A key of a section of keys ([MAIN], a wing's section): the key and the kind of line it opens.
struct LineKey {
  std::string_view key;
  bool numbered;   // followed by a digit ("Skill0", "skin3")
  LineKind kind;   // its words, the key first
};

// How the lines of a section are read: each by one kind, or by its first word, a key.
class SectionLines {
public:
  // The lines of the section named (without its brackets); listedWing: whether the mission's
  // wing list names it. Nothing when the game reads the section's lines any way.
  static std::optional<SectionLines> Of(std::string_view section, bool listedWing);

  // What keeps a line (its text without the blanks and tabs around it) from being a line of
  // this section, in words that name the section and the line; nothing when it is one. ended:
  // whether the line's end follows it, so that the file goes on after it; a line without (the
  // file's last) may be a copy stopped part way.
  std::optional<std::string> fault(std::string_view line, bool ended) const;

  // A section whose lines are of a second kind where a line shows it (a static plane among the
  // stationary objects): that kind and the test.
  struct Other {
    const LineKind* kind;
    bool (*holds)(std::string_view line);
  };

private:
  SectionLines(std::string_view section, const LineKind* kind, const LineKey* keys, int keyCount, Other other)
      : section_(section), kind_(kind), keys_(keys), keyCount_(keyCount), other_(other) {}

  std::string_view section_;
  const LineKind* kind_;   // every line's, when not read by keys
  const LineKey* keys_;
  int keyCount_;
  Other other_;
};

// Whether the game reads a section, named without its brackets; listedWing: whether the
// mission's wing list names it. It reads those whose lines the table knows, and [RespawnTime],
// [Bridge] and [House], whose lines it takes any way; a section of any other name (a mod's, a
// later release's) it passes by, whatever it holds and however often it stands.
bool GameReadsSection(std::string_view section, bool listedWing);

// Whether a second copy of a section holds the same lines as the first, each copy its lines
// after its head: the game reads only the first section of a name, so such a copy loses
// nothing. A line is its words, whatever blanks and tabs stand around and between them and
// whatever ended it.
bool SameSectionLines(const std::vector<std::string_view>& first, const std::vector<std::string_view>& second);
// The first of a line's words, as the game reads words (between blanks and tabs); empty for a
// blank line.
std::string_view FirstWord(std::string_view line);

} // namespace app
