#pragma once
// Whether a file lies below a folder as the disk resolves both: every link on the way to the
// file's folder followed, and a folder that is itself reached through a link (one the user made)
// taken where it lies. What a stopped program's record of changes and the start's record of the
// shipped files name is acted on only there, so that a link put inside a folder the program
// writes never leads it to change a file elsewhere.
//
// The check and the act are one: the file's folder is reached from the folder it lies below one
// step at a time, never through a link, and held open; the file is renamed or removed through
// that held folder. A link put on the way after the file's folder was reached is not followed.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace files {

// A folder held open, and its path as the disk resolved it when it was reached.
struct HeldFolder {
  HeldFolder(int fd, std::filesystem::path resolved) : fd(fd), resolved(std::move(resolved)) {}
  ~HeldFolder();
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  // The folder that a path names, the links on its way followed (the user chose it): nothing
  // where it cannot be opened.
  static std::shared_ptr<const HeldFolder> open(const std::filesystem::path& folder);

  // Whether it is the folder of that device and file number.
  bool is(unsigned long long device, unsigned long long number) const;

  int fd;
  std::filesystem::path resolved;
};

// Which folder a path names at one moment, every link on its way followed: what it is (its
// device and file number), and where it lies. Nothing where no folder is there, or it cannot be
// looked at.
struct FolderSeen {
  std::filesystem::path resolved;
  unsigned long long device = 0, number = 0;
};
std::optional<FolderSeen> seeFolder(const std::filesystem::path& folder);

// A name in a held folder. Nothing it does follows a link at the name: a link there is renamed
// or removed itself. Without a folder (it was not there) there is nothing at the name.
struct Place {
  std::shared_ptr<const HeldFolder> folder;
  std::string name;

  // The path as the disk resolves it.
  std::filesystem::path path() const;
  // Whether anything stands at the name, and whether that is a plain file.
  bool present() const;
  bool isFile() const;
  // Whether both names stand for one file.
  bool sameFileAs(const Place& other) const;
  // The system's calls; errno is set where they fail.
  bool renameTo(const Place& to) const;
  bool remove() const;
  // Another name in the same folder.
  Place beside(std::string other) const { return {folder, std::move(other)}; }
};

// Whether a path, as it is spelt, is a folder or names something below it (no link looked at),
// and the names of it below the folder (none for the folder itself).
bool spelledBelow(const std::filesystem::path& path, const std::filesystem::path& folder);
std::optional<std::filesystem::path> partBelow(const std::filesystem::path& path, const std::filesystem::path& folder);

// Folders as the disk resolves them, each held open (one that is not there is none of them).
class ResolvedFolders {
public:
  explicit ResolvedFolders(const std::vector<std::filesystem::path>& folders);

  // Where a file lies, when it lies below one of the folders: its folder as the disk resolves it
  // is one of them or lies in one, reached without a link. A folder on the way that is not there
  // gives a place without a folder. Nothing for a file that lies elsewhere or cannot be told to
  // lie below: a relative path, one with "." or "..", a folder on the way that cannot be looked
  // at, a link swapped in after the folder was resolved.
  std::optional<Place> place(const std::filesystem::path& file);

private:
  struct Root {
    std::filesystem::path resolved;
    std::shared_ptr<const HeldFolder> held;
  };
  std::vector<Root> roots_;
  // By the folder as it is spelt: the folder held (none: not there), or nothing where it lies
  // below none of them. A record names the same folders again and again.
  std::map<std::string, std::optional<std::shared_ptr<const HeldFolder>>> folders_;
  // By the folder as resolved, each folder reached.
  std::map<std::string, std::shared_ptr<const HeldFolder>> reached_;

  std::optional<std::shared_ptr<const HeldFolder>> reach(const std::filesystem::path& folder);
};

// A link that leads nowhere: to a place that is not there (a disk that is away) or round in a
// circle, back through a link on its way. It is the player's: what stands behind it is looked for
// again once it leads somewhere.
struct DanglingLink {
  std::filesystem::path link;
  std::filesystem::path target;   // where it leads, taken from the folder it stands in
  bool circle = false;
};

// The link as a notice names it: "\"<link>\" is a link to \"<target>\", a place that is not there",
// or "..., which leads round in a circle".
std::string described(const DanglingLink& link);

// The link at a path that a status call following links found not there, or found leading round
// in a circle (`error`, the system's number): nothing for any other error, or where no link
// stands at the path itself.
std::optional<DanglingLink> danglingLinkAt(const std::filesystem::path& path, int error);

} // namespace files
