#pragma once
// Files the advanced features tests make: small pictures in the game's PaintSchemes folders and
// short data files.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace skin_test {

// A valid 2 x 2 picture of one colour, 24 bits a pixel.
inline std::string bitmap(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::string b;
  auto put16 = [&](std::uint16_t v) { b += char(v & 0xFF), b += char(v >> 8); };
  auto put32 = [&](std::uint32_t v) { put16(std::uint16_t(v & 0xFFFF)), put16(std::uint16_t(v >> 16)); };
  const std::uint32_t rowBytes = 8;   // 2 pixels of 3 bytes, padded to 4
  b += "BM";
  put32(54 + 2 * rowBytes);
  put32(0);
  put32(54);
  put32(40);
  put32(2);
  put32(2);
  put16(1);
  put16(24);
  put32(0);
  put32(2 * rowBytes);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int row = 0; row < 2; ++row) {
    for (int px = 0; px < 2; ++px) b += char(blue), b += char(green), b += char(red);
    b += std::string(2, '\0');
  }
  return b;
}

// Writes bytes to a host path, making the folders on the way.
inline void put(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace skin_test
