#include "appimage_install.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The new folder of the temporary directory, removed with what it holds unless the installation
// went through: a failed one leaves nothing behind.
struct TempFolder {
  std::string path;
  bool keep = false;
  explicit TempFolder(std::string p) : path(std::move(p)) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    if (!keep) std::filesystem::remove_all(path, ignored);
  }
};

std::string sys_error(const std::string& what) { return what + ": " + std::strerror(errno); }

bool write_all(int fd, const std::vector<std::uint8_t>& bytes) {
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

std::string dir_of(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::optional<std::string> running_appimage(const char* env, std::string& error) {
  struct stat st {};
  if (!env || env[0] != '/' || ::stat(env, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "this copy of the application was not started from an AppImage, so it cannot replace "
            "itself; download the new version from the site";
    return std::nullopt;
  }
  return std::string(env);
}

std::optional<std::string> install_appimage(const Installer& installer, const std::string& target,
                                            const std::string& temp_dir, const std::string& product,
                                            const std::string& version, std::string& error) {
  if (installer.kind != InstallerKind::AppImage) { error = kInvalidUpdater; return std::nullopt; }
  std::string tmpl = temp_dir + "/" + product + "-update-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) { error = sys_error("could not create a temporary folder"); return std::nullopt; }
  TempFolder folder(buf.data());
  std::string file = folder.path + "/" + installer_file_name(product, version, installer.extension);
  {
    Fd out(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755));
    if (out.fd < 0 || !write_all(out.fd, installer.bytes) || ::fsync(out.fd) != 0) {
      error = sys_error("could not write " + file);
      return std::nullopt;
    }
  }

  // The copy beside the target lies on the same file system, so the rename is atomic.
  std::string next_tmpl = dir_of(target) + "/." + product + "-next-XXXXXX";
  std::vector<char> nbuf(next_tmpl.begin(), next_tmpl.end());
  nbuf.push_back('\0');
  Fd next(::mkostemp(nbuf.data(), O_CLOEXEC));
  if (next.fd < 0) { error = sys_error("could not write beside " + target); return std::nullopt; }
  std::string next_path(nbuf.data());
  struct stat st {};
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? (st.st_mode & 07777) | 0100 : 0755;
  if (!write_all(next.fd, installer.bytes) || ::fchmod(next.fd, mode) != 0 || ::fsync(next.fd) != 0 ||
      ::rename(next_path.c_str(), target.c_str()) != 0) {
    error = sys_error("could not replace " + target);
    ::unlink(next_path.c_str());
    return std::nullopt;
  }
  Fd dir(::open(dir_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
  folder.keep = true;
  return file;
}

}  // namespace alv
