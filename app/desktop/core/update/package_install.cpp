#include "package_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace alv {

namespace {

struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { if (fd >= 0) ::close(fd); }
};

std::string sys_error(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::optional<std::string> write_package(const Installer& package, const std::string& temp_dir,
                                         const std::string& product, const std::string& version,
                                         std::string& error) {
  if (package.kind != InstallerKind::Deb) {
    error = kInvalidUpdater;
    return std::nullopt;
  }
  const std::string pattern = temp_dir + "/alvorim-update-XXXXXX";
  std::vector<char> tmpl(pattern.begin(), pattern.end());
  tmpl.push_back('\0');
  if (!::mkdtemp(tmpl.data())) {
    error = sys_error("could not create a temporary folder in " + temp_dir);
    return std::nullopt;
  }
  std::string folder(tmpl.data());
  std::string path = folder + "/" + installer_file_name(product, version, package.extension);
  bool ok = false;
  {
    Fd out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd < 0) {
      error = sys_error("could not write " + path);
    } else {
      std::size_t done = 0;
      while (done < package.bytes.size()) {
        ssize_t n = ::write(out.fd, package.bytes.data() + done, package.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      if (done != package.bytes.size() || ::fsync(out.fd) != 0) error = sys_error("could not write " + path);
      else ok = true;
    }
  }
  if (!ok) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return std::nullopt;
  }
  return path;
}

std::string file_uri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void remove_package_folder(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return;
  std::error_code ignored;
  std::filesystem::remove_all(path.substr(0, slash), ignored);
}

}  // namespace alv
