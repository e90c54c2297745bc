#include "platform/files/rewrite.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/files/detail.h"
#include "platform/files/folders.h"
#include "platform/files/paths.h"
#include "platform/files/textfile.h"

namespace files {
namespace fs = std::filesystem;

void rewriteThroughCopy(std::string_view winPath, std::string_view copySuffix,
                        const std::function<void(TextInput& copy, TextOutput& out)>& write) {
  const std::string original(winPath);
  const std::string copy = original + std::string(copySuffix);
  copyFile(original, copy);
  try {
    TextInput in(copy);
    TextOutput out(original);
    write(in, out);
    out.close();
    in.close();
    deleteFile(copy);
  } catch (...) {
    // The copy holds the original bytes; it stays when it cannot be put back.
    try {
      copyFile(copy, original);
      deleteFile(copy);
    } catch (...) {
    }
    throw;
  }
}

void rewriteWhole(std::string_view winPath, const std::function<void(TextOutput& out)>& write) {
  const fs::path host = hostPath(winPath);
  std::optional<std::string> before;
  try {
    std::ifstream in(host, std::ios::binary);
    if (in) before.emplace((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    // The stream library's own failure (a folder where the file should be): the run time's.
    detail::fail(platform::errPathFileAccess, host);
  }
  try {
    TextOutput out(winPath);
    write(out);
    out.close();
  } catch (...) {
    detail::dropKeptReads();
    std::error_code ec;
    if (before) {
      std::ofstream back(host, std::ios::binary | std::ios::trunc);
      back.write(before->data(), static_cast<std::streamsize>(before->size()));
    } else {
      fs::remove(host, ec);
    }
    throw;
  }
}

void writeReplacing(std::string_view winPath, const std::function<void(TextOutput& out)>& write) {
  const std::string target(winPath);
  const std::string fresh = target + ".new";
  const fs::path host = hostPath(target);
  std::error_code ec;
  if (fs::is_regular_file(host, ec)) {
    const fs::perms perms = fs::status(host, ec).permissions();
    if ((perms & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) == fs::perms::none)
      detail::fail(platform::errPermissionDenied, host);
  }
  try {
    TextOutput out(fresh);
    write(out);
    out.close();
    replaceFile(fresh, target);
  } catch (...) {
    detail::dropKeptReads();
    fs::remove(hostPath(fresh), ec);
    throw;
  }
}

} // namespace files
