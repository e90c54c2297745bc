#pragma once
// The names of the files that several parts of the program read or write, each named here once.
// A file that one part alone reads is named in that part's folder; a catalogue with a typed
// reader names its file in its record (catalogues.h); a map's files in mapfolder.h.
namespace app {

// ---- The ini folder: the machine's settings and marker files
inline constexpr const char* kGameFolderFile = "dir_il2location.ini";   // the game's folder
inline constexpr const char* kUnicodeMarker = "UNICODE.ini";   // menu folders named in plain letters
inline constexpr const char* kNoMessageMarker = "NO_MESSAGE.ini";   // no message missions delivered
inline constexpr const char* kCacheSizeFile = "savedfilescache.ini";   // the played-mission cache's size

// ---- The data folder
inline constexpr const char* kMapList = "Map.ini";            // the maps' names, as the map list shows them
inline constexpr const char* kMapTitles = "trans_Map.ini";    // the maps' names in the mission files
inline constexpr const char* kMapNumbers = "trans_MapNo.ini"; // the maps' numbers, which name their folders

} // namespace app
