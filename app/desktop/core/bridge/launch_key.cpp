/*
 * Collects 16 random bytes over as many getrandom calls as it takes, then hands the full buffer to
 * z85_encode.
 */
#include "launch_key.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "z85.h"

namespace alv {

std::string make_launch_key() {
  std::uint8_t raw[16];
  std::size_t got = 0;
  while (got < sizeof raw) {
    ssize_t n = getrandom(raw + got, sizeof raw - got, 0);
    if (n < 0) {
      // A signal interrupted the call before it gave a byte; got is unchanged, so the same request
      // is repeated.
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("a fonte de números aleatórios falhou: ") + std::strerror(errno));
    }
    got += static_cast<std::size_t>(n);
  }
  auto key = z85_encode(raw);
  return *key;  // 16 is a multiple of 4
}

}  // namespace alv
