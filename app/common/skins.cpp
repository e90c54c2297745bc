/*
 * Reads skin names, skin folders and nose-art flags from the data and game folders. It moves
 * random skin picks off void entries by redrawing with RandomIndex, then by scanning the list.
 */
#include "app/common/skins.h"

#include "app/common/filehelpers.h"
#include "app/common/randompick.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace app {

namespace {
// Enough redraws that a list with any real skin besides the void ones finds it.
constexpr int kVoidRedraws = 100;
} // namespace

std::vector<std::string> PictureNames(const std::string& folder) {
  std::vector<std::string> names;
  if (!FileExists(folder)) return names;
  // Drops the last four characters, the ".bmp" that the pattern matched.
  for (std::string& file : files::listNames(folder + "*.bmp"))
    names.push_back(file.substr(0, file.size() - 4));
  return names;
}

std::string SkinFolder(const DataReaders& readers, int n) {
  files::TextInput in(readers.gDataFolder + "fd_Skins.ini");
  std::string name;
  // Each pass overwrites name, so only line n is kept and the earlier lines are read and
  // discarded.
  for (int line = 1; line <= n; ++line) name = in.readLine();
  if (!files::isPlainName(name)) return "";
  return readers.gGameFolder + "PaintSchemes\\Skins\\" + name + "\\";
}

bool IsVoidSkin(const std::string& name) { return name == "void" || name == "Void"; }

int SkipVoid(platform::Clock& clock, platform::Random& random, const ui::ListControl& list, int index) {
  return SkipVoid(clock, random, list.Items(), index);
}

int SkipVoid(platform::Clock& clock, platform::Random& random, const std::vector<std::string>& list, int index) {
  const int count = static_cast<int>(list.size());
  // An entry outside the list is no skin at all.
  auto entry = [&](int i) { return i >= 0 && i < count ? list[i] : std::string(); };
  // An index outside the list reads as an empty entry, which is not void, so it comes back
  // unchanged.
  for (int draw = 0; draw < kVoidRedraws && IsVoidSkin(entry(index)); ++draw) index = RandomIndex(clock, random, count, 0, 0);
  if (!IsVoidSkin(entry(index))) return index;
  for (int i = 0; i < count; ++i)
    if (!IsVoidSkin(list[i])) return i;
  // When every entry is void, the last drawn index is returned.
  return index;
}

bool MyNoseArt(const DataReaders& readers, int n, const std::string& unitName) {
  const std::string country = unitName.substr(0, 3);
  if (country != "[US" && country != "[UN" && country != "[UM") return false;
  const std::string path = readers.gDataFolder + "fd_noseart.ini";
  if (n < 0 || !FileExists(path)) return false;
  files::TextInput in(path);
  std::string line;
  // Reads n + 1 lines, so n = 2 compares the third line; the end check before each read turns a
  // short file into false.
  for (int i = 0; i <= n; ++i) {
    if (in.atEnd()) return false;
    line = in.readLine();
  }
  return line == "1";
}

} // namespace app
