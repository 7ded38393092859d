// Writes COUNT files of SIZE bytes each into DIR: a JPEG signature followed by
// pseudo-random bytes, as incompressible as the site's photographs.
// Usage: make_jpeg_like DIR COUNT SIZE
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "uso: make_jpeg_like PASTA QUANTIDADE TAMANHO\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const long count = std::atol(argv[2]), size = std::atol(argv[3]);
  std::filesystem::create_directories(dir / "img");
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (long i = 0; i < count; ++i) {
    std::string b(static_cast<std::size_t>(size), '\0');
    b[0] = '\xFF';
    b[1] = '\xD8';
    b[2] = '\xFF';
    b[3] = '\xE0';
    for (std::size_t j = 4; j < b.size(); ++j) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      b[j] = static_cast<char>(x >> 24);
    }
    const auto p = dir / "img" / ("foto-" + std::to_string(i) + ".jpg");
    std::ifstream old(p, std::ios::binary | std::ios::ate);
    if (old && old.tellg() == size) continue;  // same content as last time
    std::ofstream(p, std::ios::binary) << b;
  }
  return 0;
}
