// Z85, the ZeroMQ base-85 text encoding (each 4-byte group read big-endian, 5 characters out).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace alv {

// Encodes bytes whose length is a multiple of 4; nullopt otherwise.
std::optional<std::string> z85_encode(std::span<const std::uint8_t> bytes);

}  // namespace alv
