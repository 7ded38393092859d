#include "appimage_install.h"

#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace alv {

namespace {

// The new folder of the temporary directory, removed with what it holds once the installation
// is over, whether it went through or not: nothing is left behind.
struct TempFolder {
  std::string path;
  explicit TempFolder(std::string p) : path(std::move(p)) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

std::string dir_of(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> real_path(const std::string& p) {
  char* r = ::realpath(p.c_str(), nullptr);
  if (!r) return std::nullopt;
  std::string out(r);
  std::free(r);
  return out;
}

// An ELF file with the AppImage type-2 mark ("AI" 02 at offset 8).
bool is_appimage_file(const std::string& path) {
  Fd f(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  unsigned char head[11] = {};
  if (f.fd < 0 || ::read(f.fd, head, sizeof head) != static_cast<ssize_t>(sizeof head)) return false;
  return std::memcmp(head, "\x7f" "ELF", 4) == 0 && head[8] == 'A' && head[9] == 'I' && head[10] == 2;
}

}  // namespace

AppImageLaunch appimage_launch_from_env() {
  AppImageLaunch l;
  if (const char* a = std::getenv("APPIMAGE")) l.appimage = a;
  if (const char* d = std::getenv("APPDIR")) l.appdir = d;
  return l;
}

std::optional<std::string> running_appimage(const AppImageLaunch& launch, std::string& error) {
  const std::string not_started =
      "this copy of the application was not started from an AppImage, so it cannot replace "
      "itself; download the new version from the site";
  if (!launch.appimage || launch.appimage->empty() || (*launch.appimage)[0] != '/' || !launch.appdir ||
      launch.appdir->empty()) {
    error = not_started;
    return std::nullopt;
  }
  // The running executable must come from the AppImage's own mounted folder: otherwise
  // $APPIMAGE is just a variable of the environment and may name any file.
  auto appdir = real_path(*launch.appdir);
  auto self = real_path(launch.self_exe);
  if (!appdir || !self || *appdir == "/" || self->rfind(*appdir + "/", 0) != 0) {
    error = not_started;
    return std::nullopt;
  }
  auto file = real_path(*launch.appimage);
  struct stat st {};
  if (!file || ::stat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !is_appimage_file(*file)) {
    error = "the file named by APPIMAGE is not an AppImage, so it is not replaced; download the new "
            "version from the site";
    return std::nullopt;
  }
  return file;
}

bool install_appimage(const Installer& installer, const std::string& target, const std::string& temp_dir,
                      const std::string& product, const std::string& version, std::string& error) {
  if (installer.kind != InstallerKind::AppImage) { error = kInvalidUpdater; return false; }
  auto made = make_temp_folder(temp_dir, product + "-update-", error);
  if (!made) return false;
  TempFolder folder(*made);
  std::string file = folder.path + "/" + installer_file_name(product, version, installer.extension);
  {
    Fd out(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0755));
    if (out.fd < 0 || !write_all(out.fd, installer.bytes) || ::fsync(out.fd) != 0) {
      error = sys_error("could not write " + file);
      return false;
    }
  }

  // The copy beside the target lies on the same file system, so the rename is atomic.
  std::string next_tmpl = dir_of(target) + "/." + product + "-next-XXXXXX";
  std::vector<char> nbuf(next_tmpl.begin(), next_tmpl.end());
  nbuf.push_back('\0');
  Fd next(::mkostemp(nbuf.data(), O_CLOEXEC));
  if (next.fd < 0) { error = sys_error("could not write beside " + target); return false; }
  std::string next_path(nbuf.data());
  struct stat st {};
  // The target's permissions, owner-executable, never more than 0755 (no set-id bits, no
  // writing by others).
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? ((st.st_mode & 0755) | 0100) : 0755;
  if (!write_all(next.fd, installer.bytes) || ::fchmod(next.fd, mode) != 0 || ::fsync(next.fd) != 0 ||
      ::rename(next_path.c_str(), target.c_str()) != 0) {
    error = sys_error("could not replace " + target);
    ::unlink(next_path.c_str());
    return false;
  }
  Fd dir(::open(dir_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
  return true;
}

}  // namespace alv
