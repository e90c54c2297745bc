#pragma once
// Read-only registry. The game usually runs under Wine here, so its values come from the Wine
// prefix's registry files, and "C:\..." paths map through the prefix's drive letters.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace files {
class PathMap;
}

namespace platform {

enum class Hive { LocalMachine, CurrentUser };

class Registry {
public:
  virtual ~Registry() = default;
  // The string value of a key, or nothing when the key or the value is missing.
  virtual std::optional<std::string> readString(Hive hive, std::string_view key,
                                                std::string_view value) const = 0;
  // Makes the drive letters of the Windows paths it holds the file layer's drive mapping.
  virtual void mapDrives(files::PathMap& paths) const = 0;
};

class WineRegistry : public Registry {
public:
  // The prefix folder: WINEPREFIX when set, else ~/.wine.
  static std::filesystem::path defaultPrefix();

  explicit WineRegistry(std::filesystem::path prefix);
  // Reads system.reg (local machine) or user.reg (current user). Key names compare regardless
  // of case; a 32-bit program's view (Wow6432Node) is tried when the plain key is missing.
  std::optional<std::string> readString(Hive hive, std::string_view key,
                                        std::string_view value) const override;
  // The prefix's dosdevices drive letters.
  void mapDrives(files::PathMap& paths) const override;

private:
  std::filesystem::path prefix_;
};

} // namespace platform
