#pragma once
// The forms of the set-up file's values. A set-up file is one value a line, and the place of a
// line is its meaning (setuplayout.h); these routines turn one control's value (or a grid range, or
// the two ground editors' choices) into its line and back. The writer and the reader both go
// through them, so that the two always agree.
//
// A value is written as it stands, except the characters that its line cannot hold as they
// stand: those become the game's "\u" escapes, as in the briefing, so that every value reads
// back exactly as it was (a title in any alphabet). A value without such characters is written
// as earlier releases wrote it, byte for byte, and their files read the same. Only the editors
// line has no room for escapes: a value that holds one of its separators is refused
// (UnwritableValue).
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"

namespace app {

// A value that its line cannot keep. what() names the value and the reason.
class UnwritableValue : public platform::RuntimeError {
public:
  UnwritableValue(std::string value, std::string reason);
  const std::string& value() const { return value_; }
  // "holds "="", "holds a line break", "holds "Ж", a character that the file cannot hold"
  const std::string& reason() const { return reason_; }

private:
  std::string value_;
  std::string reason_;
};

// A value alone on its line, or a cell of a grid line (separators "=/"): line breaks and other
// control characters, characters beyond Windows-1252 and the separators become "\u" and four
// upper-case hexadecimal digits (two escapes for a character beyond 16 bits); a backslash
// becomes "\u005C" only where it and what follows would read as such an escape.
std::string KeptValue(const std::string& value, std::string_view separators = "");
// The value back from its line or cell: each escape of a character that KeptValue escapes
// becomes that character; any other "\u" stays as it stands.
std::string ReadKeptValue(const std::string& line);

// The editors line's values: refused when they hold a line break, a separator, or a character
// that the 8-bit file cannot hold.
std::string PlainValue(const std::string& value, std::string_view separators = "");

// Option state: "True" or "False". Reading takes exactly these two texts (error 13 otherwise).
std::string OptionState(bool value);
bool ReadOptionState(const std::string& line);

// Box state: the check box's value in decimal. Reading takes a whole number (error 13 otherwise).
std::string BoxState(int value);
int ReadBoxState(const std::string& line);

// Number with ".0": "500" is stored "500.0". Reading drops the last two characters, whatever
// they are (a line shorter than two characters is error 13). Values are counted in characters.
std::string NumberEntry(const std::string& entry);
std::string ReadNumberEntry(const std::string& line);

// Packed line: the first value (of a fixed width: 2 for an hour or a minute, 1 for a box state)
// followed by "*" when the second box is ticked. Reading: a line of exactly that width is the
// value with the second box unticked; a longer one gives its first characters and the second
// box ticked; a shorter one is error 13.
struct PackedValue {
  std::string first;
  bool second = false;
};
std::string PackedLine(const std::string& first, bool second);
PackedValue ReadPackedLine(const std::string& line, std::size_t width);

// Grid line: cells of a row joined by "=", rows joined by "/", each cell kept (KeptValue).
// Reading splits into at least rows x cols pieces (fewer: error 9) and reads each cell back;
// what lies beyond is not read.
using GridCells = std::vector<std::vector<std::string>>;
std::string GridLine(const GridCells& rows);
GridCells ReadGridLine(const std::string& line, int rows, int cols);

// The briefing text: "0" when empty; else every line break (CR LF, or a lone CR or LF) becomes
// "\n", a backslash "\u005C" and a character beyond the 8-bit set its "\u" escape (a text of
// "0" alone is "\u0030"). Reading: "0" is the empty text; else, in one pass, every "\n" becomes
// CR LF and every escape its character, so that any text reads back exactly as it was written.
// Files written before backslashes were escaped read the same way: their escapes were the
// characters beyond the 8-bit set, and a "\n" in them is a line break.
std::string BriefingLine(const std::string& text);
std::string ReadBriefingLine(const std::string& line);

// The briefing date: year, month and day in decimal without leading zeros, joined by "/".
struct DateValue {
  int year = 0;
  int month = 0;
  int day = 0;
};
std::string DateLine(const DateValue& date);
DateValue ReadDateLine(const std::string& line);   // error 13 for pieces that are no numbers

// Lines whose one character selects the built-in values instead of a stored value.
bool IsPlaceholder(const std::string& line);

// The editors line, the file's last: "02", then the artillery part ("1" default mode, else
// "0\" and the twenty entry texts joined by "="), then the ground part ("*1" default mode, else
// "*0" and fourteen groups, each "\" and its entry texts joined by "="). The texts are refused
// when they hold "=", "\" or "*".
struct EditorsChoice {
  bool artilleryDefault = true;
  std::vector<std::string> artillery;            // list after list, red side then blue side
  bool groundDefault = true;
  std::vector<std::vector<std::string>> ground;  // category 0-13; 4 ends with the two countries
};
std::string EditorsLine(const EditorsChoice& choice);

// The editors line taken apart as the reader applies it: the line version (the first two
// characters as a whole number), and the pieces of the rest split at "*": the artillery part
// and the ground part.
struct EditorsPieces {
  int version = 0;
  std::string artillery;   // "1", or "0\" and the values
  std::string ground;      // "1", or "0\" and the groups
  bool hasGround = false;
};
EditorsPieces ReadEditorsLine(const std::string& line);   // error 13 for a version that is no number
// The values of a custom part: its first two characters dropped, the rest split at the separator.
std::vector<std::string> SplitPart(const std::string& part, char separator);

} // namespace app
