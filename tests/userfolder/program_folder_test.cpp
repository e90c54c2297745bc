// The programs of the program folder as a package ships them: without debug information, which
// the build keeps beside the folder, where debuggers find it.
#include <gtest/gtest.h>

#include <elf.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/build_paths.h"

namespace {

namespace fs = std::filesystem;

// The sections of an ELF file, read from their headers; their bytes on demand.
class Elf {
public:
  explicit Elf(const fs::path& file) : in_(file, std::ios::binary) {
    Elf64_Ehdr head{};
    in_.read(reinterpret_cast<char*>(&head), sizeof head);
    if (!in_ || std::memcmp(head.e_ident, ELFMAG, SELFMAG) != 0 || head.e_ident[EI_CLASS] != ELFCLASS64) return;
    std::vector<Elf64_Shdr> headers(head.e_shnum);
    in_.seekg(static_cast<std::streamoff>(head.e_shoff));
    in_.read(reinterpret_cast<char*>(headers.data()), static_cast<std::streamsize>(headers.size() * sizeof(Elf64_Shdr)));
    if (!in_ || head.e_shstrndx >= headers.size()) return;
    const std::string names = bytes(headers[head.e_shstrndx].sh_offset, headers[head.e_shstrndx].sh_size);
    for (const Elf64_Shdr& h : headers)
      if (h.sh_name < names.size()) sections_[names.c_str() + h.sh_name] = h;
  }
  bool has(const std::string& section) const { return sections_.count(section) != 0; }
  std::string contents(const std::string& section) {
    const Elf64_Shdr& h = sections_.at(section);
    return bytes(h.sh_offset, h.sh_size);
  }
  const std::map<std::string, Elf64_Shdr>& sections() const { return sections_; }

private:
  std::string bytes(std::uint64_t offset, std::uint64_t size) {
    std::string out(size, '\0');
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(offset));
    in_.read(out.data(), static_cast<std::streamsize>(size));
    return out;
  }
  std::ifstream in_;
  std::map<std::string, Elf64_Shdr> sections_;
};

// The CRC-32 by which a .gnu_debuglink names the contents of its debug file.
std::uint32_t crc32Of(const fs::path& file) {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  std::ifstream in(file, std::ios::binary);
  std::uint32_t crc = 0xFFFFFFFFu;
  std::string buffer(1 << 16, '\0');
  while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i)
      crc = table[(crc ^ static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)])) & 0xFF] ^ (crc >> 8);
  }
  return crc ^ 0xFFFFFFFFu;
}

std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Each program file of the program folder holds neither debug information nor a symbol table,
// and names its debug file by its .gnu_debuglink; that file lies beside the folder, found by the
// program's build id too, and holds the symbol table and, where the build keeps debug information
// (as it does for this test program), that.
TEST(ProgramFolder, ShipsItsProgramsWithoutDebugInformationWhichLiesBesideIt) {
  const fs::path folder = testing_support::BuiltProgramFolder();
  const fs::path debug = folder.parent_path() / "debug";
  const bool buildKeepsDebug = Elf("/proc/self/exe").has(".debug_info");
  const std::string tools = std::string("ini/") + ALDEV_DATA_VERSION + "/main/VXUtils/";
  for (const std::string& name : {std::string("AldevroneFB"), tools + "Glyphcode.exe", tools + "Parasplit.exe"}) {
    SCOPED_TRACE(name);
    Elf program(folder / name);
    ASSERT_FALSE(program.sections().empty()) << "no program file";
    for (const auto& [section, header] : program.sections()) {
      EXPECT_NE(section.rfind(".debug", 0), 0u) << section;
      EXPECT_NE(section, ".symtab");
    }
    ASSERT_TRUE(program.has(".gnu_debuglink"));
    const std::string link = program.contents(".gnu_debuglink");
    const std::string file = link.substr(0, link.find('\0'));
    const std::size_t crcAt = (file.size() + 1 + 3) / 4 * 4;
    ASSERT_EQ(link.size(), crcAt + 4);
    std::uint32_t crc = 0;
    std::memcpy(&crc, link.data() + crcAt, 4);
    EXPECT_EQ(file, fs::path(name).filename().string() + ".debug");
    ASSERT_TRUE(fs::is_regular_file(debug / file));
    EXPECT_EQ(crc32Of(debug / file), crc);
    Elf kept(debug / file);
    EXPECT_TRUE(kept.has(".symtab"));
    EXPECT_EQ(kept.has(".debug_info"), buildKeepsDebug);

    // The note: its sizes and type, "GNU", then the id.
    ASSERT_TRUE(program.has(".note.gnu.build-id"));
    const std::string id = hex(program.contents(".note.gnu.build-id").substr(16));
    const fs::path byId = debug / ".build-id" / id.substr(0, 2) / (id.substr(2) + ".debug");
    ASSERT_TRUE(fs::exists(byId)) << byId;
    EXPECT_TRUE(fs::equivalent(byId, debug / file));
  }
}

} // namespace
