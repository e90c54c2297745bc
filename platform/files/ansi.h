#pragma once
// The program's texts are UTF-8 in memory; its files are 8-bit Windows-1252.
#include <string>
#include <string_view>

namespace files {

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same code, so all
// 256 bytes survive a round trip.
std::string fromAnsi(std::string_view bytes);
// The same in place: the bytes of a file, as read, become its text without a second buffer
// (room the string has beyond its size is used; it grows only when that is short).
void decodeAnsi(std::string& text);

// The inverse. A character that Windows-1252 cannot hold is written as "?", as the system's
// conversion does. Invalid UTF-8 bytes are taken as Windows-1252 bytes unchanged.
std::string toAnsi(std::string_view utf8);

// Whether every byte of a text is ASCII, which both encodings write alike.
bool isAscii(std::string_view text);

// Whether Windows-1252 has a byte for the character.
bool holdsInAnsi(char32_t c);
// Whether Windows-1252 has a byte for every character of a text.
bool holdsTextInAnsi(std::string_view utf8);

// The UTF-8 byte-order mark as a file read as 8-bit text gives it ("ï»¿"): a user's file that
// begins with it was saved as UTF-8 by an editor of the platform.
inline constexpr std::string_view kByteOrderMarkAsRead = "\xC3\xAF\xC2\xBB\xC2\xBF";
// The text that bytes read as 8-bit text spell as UTF-8; a byte that is no UTF-8 stays the 8-bit
// character it was read as.
std::string utf8OfAnsiRead(std::string_view read);

// Appends one character, given by its code point, in UTF-8.
void appendUtf8(std::string& out, char32_t c);

// The character that starts at byte i of a UTF-8 text, and its length in bytes. A byte that is
// not valid UTF-8 counts as one Windows-1252 character, as toAnsi takes it.
std::size_t nextChar(std::string_view utf8, std::size_t i, char32_t& c);

} // namespace files
