#pragma once
// Files the advanced features tests make: small pictures in the game's PaintSchemes folders and
// short data files.
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace skin_test {

// A valid picture of width x height, 24 bits a pixel; colour(x, y) gives red, green and blue
// of each pixel (y counted from the top).
template <class Colour>
std::string drawnBitmap(int width, int height, Colour colour) {
  std::string b;
  auto put16 = [&](std::uint16_t v) { b += char(v & 0xFF), b += char(v >> 8); };
  auto put32 = [&](std::uint32_t v) { put16(std::uint16_t(v & 0xFFFF)), put16(std::uint16_t(v >> 16)); };
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  b += "BM";
  put32(54 + height * rowBytes);
  put32(0);
  put32(54);
  put32(40);
  put32(width);
  put32(height);
  put16(1);
  put16(24);
  put32(0);
  put32(height * rowBytes);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int y = height - 1; y >= 0; --y) {   // bottom row first
    for (int x = 0; x < width; ++x) {
      const std::array<std::uint8_t, 3> rgb = colour(x, y);
      b += char(rgb[2]), b += char(rgb[1]), b += char(rgb[0]);
    }
    b += std::string(rowBytes - width * 3, '\0');
  }
  return b;
}

// A small picture of one colour.
inline std::string bitmap(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return drawnBitmap(2, 2, [&](int, int) { return std::array<std::uint8_t, 3>{red, green, blue}; });
}

// Writes bytes to a host path, making the folders on the way.
inline void put(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace skin_test
