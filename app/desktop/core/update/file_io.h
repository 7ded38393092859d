// Small POSIX file helpers shared by the update installers: an owned descriptor, errno's text,
// a whole-buffer write and a new folder in the temporary directory.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "../result.h"

namespace alv {

struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

inline std::string sys_error(const std::string& what) { return what + ": " + std::strerror(errno); }

inline bool write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A new folder "<temp_dir>/<prefix>XXXXXX", or the reason.
inline Result<std::string> make_temp_folder(const std::string& temp_dir, const std::string& prefix) {
  std::string tmpl = temp_dir + "/" + prefix + "XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) return fail(sys_error("could not create a temporary folder in " + temp_dir));
  return std::string(buf.data());
}

}  // namespace alv
