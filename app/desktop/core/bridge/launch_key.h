// The per-launch bridge key: 16 bytes from the kernel's cryptographic random source, in Z85.
#pragma once
#include <string>

namespace alv {

// 20 characters of Z85. Throws std::runtime_error when the random source fails: the host must
// not start with a guessable key.
std::string make_launch_key();

}  // namespace alv
