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
  for (std::string& file : files::listNames(folder + "*.bmp"))
    names.push_back(file.substr(0, file.size() - 4));
  return names;
}

std::string SkinFolder(Program& program, int n) {
  files::TextInput in(program.gDataFolder + "fd_Skins.ini");
  std::string name;
  for (int line = 1; line <= n; ++line) name = in.readLine();
  if (!files::isPlainName(name)) return "";
  return program.gGameFolder + "PaintSchemes\\Skins\\" + name + "\\";
}

bool IsVoidSkin(const std::string& name) { return name == "void" || name == "Void"; }

int SkipVoid(Program& program, const ui::ListControl& list, int index) {
  for (int draw = 0; draw < kVoidRedraws && IsVoidSkin(list.List(index)); ++draw)
    index = RandomIndex(program, list, 0, 0);
  if (!IsVoidSkin(list.List(index))) return index;
  for (int i = 0; i < list.ListCount(); ++i)
    if (!IsVoidSkin(list.List(i))) return i;
  return index;
}

bool MyNoseArt(Program& program, int n, const std::string& unitName) {
  const std::string country = unitName.substr(0, 3);
  if (country != "[US" && country != "[UN" && country != "[UM") return false;
  const std::string path = program.gDataFolder + "fd_noseart.ini";
  if (n < 0 || !FileExists(path)) return false;
  files::TextInput in(path);
  std::string line;
  for (int i = 0; i <= n; ++i) {
    if (in.atEnd()) return false;
    line = in.readLine();
  }
  return line == "1";
}

} // namespace app
