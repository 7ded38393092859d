/*
 * Reads the input four bytes at a time as a 32-bit number and writes each as five base-85 digits,
 * which suffice because 85^5 exceeds 2^32.
 */
#include "z85.h"

namespace alv {

namespace {
constexpr char kAlphabet[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
}

std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size() / 4 * 5);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t v = (std::uint32_t{bytes[i]} << 24) | (std::uint32_t{bytes[i + 1]} << 16) |
                      (std::uint32_t{bytes[i + 2]} << 8) | std::uint32_t{bytes[i + 3]};
    char group[5];
    // Remainders come lowest digit first, so the group fills from its end: v = 86 gives 1, then 1,
    // then zeros, hence "00011".
    for (int j = 4; j >= 0; --j) {
      group[j] = kAlphabet[v % 85];
      v /= 85;
    }
    out.append(group, 5);
  }
  return out;
}

}  // namespace alv
