#pragma once
// The kinds of line each section of a mission holds, as the game reads them: the words a line
// has, in the counts the game's releases write, and which of them must be numbers. One table
// serves every check of a mission file: the creation's check of the missions it stages and the
// mission manager's check of a mission it is given. A line cut short (a copy stopped part way, a
// hand edit) lacks words its section's lines must have, and the game stops at it.
//
// Only what the game reads is checked. A section the table does not know (a later release's, a
// mod's) holds any lines, and so does a key of a section of keys that the game does not read,
// with a value or none; a line may hold more words than its kind needs, unless the kind says it
// holds no more: later releases add fields, and a file that holds more than it needs still opens.
#include <optional>
#include <string>
#include <string_view>

namespace app {

// What a word of a line must be.
enum class WordKind {
  Word,       // any word
  Number,     // a decimal number: a sign, digits with or without a point, an exponent
  Whole,      // a whole number: a minus and digits
  AnySide,    // a side or none: 0, 1 or 2
  Country,    // a country code: two lower-case letters
};

struct LineWord {
  const char* name;   // as a fault names it ("army", "x"); nullptr: only counted
  WordKind kind;
};

// What may follow the words a kind of line has.
enum class Beyond { Anything, Numbers, Nothing };

// A kind of line: its words in order, then what may follow them. A line of fewer words is whole
// only at one of the kind's shorter forms, with all of that form's words: an older release's
// born place of four or five numbers, a rocket site without its target. Between two forms it is
// cut short.
struct LineKind {
  const char* what;                   // "a stationary object", as a fault names the line; a key's
                                      // line is named by its key and its value instead
  const LineWord* words;
  int wordCount;
  const int* shorter = nullptr;       // the word counts of the shorter forms, rising
  int shorterCount = 0;
  Beyond beyond = Beyond::Anything;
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
  // this section, in words that name the section and the line; nothing when it is one.
  std::optional<std::string> fault(std::string_view line) const;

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

} // namespace app
