#include "appimage_install.h"

#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace alv {

namespace {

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
  return std::memcmp(head, "\177ELF", 4) == 0 && head[8] == 'A' && head[9] == 'I' && head[10] == 2;
}

std::string base_name(const std::string& p) {
  auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

// A field of /proc/self/mountinfo, whose spaces, tabs, newlines and backslashes are written as
// octal escapes ("\040").
std::string unescape_mount_field(const std::string& f) {
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (f[i] == '\\' && i + 3 < f.size() && f[i + 1] >= '0' && f[i + 1] <= '3' && f[i + 2] >= '0' &&
        f[i + 2] <= '7' && f[i + 3] >= '0' && f[i + 3] <= '7') {
      out.push_back(static_cast<char>((f[i + 1] - '0') * 64 + (f[i + 2] - '0') * 8 + (f[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(f[i]);
    }
  }
  return out;
}

// Whether `mountinfo` shows `appdir` as the mount point of the AppImage `names` (its file name as
// given and as resolved): a FUSE mount of this user, whose source or subtype is that name. Of
// mounts stacked on one point the last is the one seen there.
bool mounted_appimage(const std::string& mountinfo, const std::string& appdir,
                      const std::vector<std::string>& names) {
  std::ifstream in(mountinfo);
  const std::string user = "user_id=" + std::to_string(::getuid());
  bool ours = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::vector<std::string> f;
    for (std::string x; fields >> x;) f.push_back(x);
    // id parent major:minor root mount-point options [optional fields] - type source super-options
    auto dash = std::find(f.begin(), f.end(), "-");
    if (f.size() < 5 || dash == f.end() || f.end() - dash < 4 || unescape_mount_field(f[4]) != appdir) continue;
    const std::string type = unescape_mount_field(dash[1]), source = unescape_mount_field(dash[2]);
    std::string super = "," + dash[3] + ",";
    ours = false;
    if (type.rfind("fuse", 0) != 0 || super.find("," + user + ",") == std::string::npos) continue;
    for (const auto& n : names) ours = ours || (!n.empty() && (base_name(source) == n || type == "fuse." + n));
  }
  return ours;
}

}  // namespace

int remove_old_update_folders(const std::string& temp_dir, const std::vector<std::string>& prefixes,
                              long max_age_seconds) {
  int removed = 0;
  std::error_code ec;
  const auto now = std::chrono::system_clock::now();
  // Never throws: a folder that cannot be read is simply left as it is.
  for (std::filesystem::directory_iterator it(temp_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const auto& de = *it;
    const std::string name = de.path().filename().string();
    bool ours = false;
    for (const auto& p : prefixes) ours = ours || name.rfind(p, 0) == 0;
    struct stat st {};
    if (!ours || ::lstat(de.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
      continue;
    const auto changed = std::chrono::system_clock::from_time_t(st.st_mtime);
    if (now - changed < std::chrono::seconds(max_age_seconds)) continue;
    std::error_code ignored;
    if (std::filesystem::remove_all(de.path(), ignored) > 0) ++removed;
  }
  return removed;
}

Result<std::string> running_appimage(const AppImageLaunch& launch) {
  const std::string not_started =
      "this copy of the application was not started from an AppImage, so it cannot replace "
      "itself; download the new version from the site";
  if (!launch.appimage || launch.appimage->empty() || (*launch.appimage)[0] != '/' || !launch.appdir ||
      launch.appdir->empty())
    return fail(not_started);
  // The running executable must come from the AppImage's own mounted folder: otherwise
  // $APPIMAGE is just a variable of the environment and may name any file.
  auto appdir = real_path(*launch.appdir);
  auto self = real_path(launch.self_exe);
  if (!appdir || !self || *appdir == "/" || self->rfind(*appdir + "/", 0) != 0) return fail(not_started);
  auto file = real_path(*launch.appimage);
  struct stat st {};
  if (!file || ::stat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !is_appimage_file(*file))
    return fail("the file named by APPIMAGE is not an AppImage, so it is not replaced; download the new "
                "version from the site");
  // ... and from that AppImage's own mount, not from a folder that merely looks like one.
  if (!mounted_appimage(launch.mountinfo, *appdir, {base_name(*launch.appimage), base_name(*file)}))
    return fail("APPDIR is not the mounted AppImage that APPIMAGE names, so nothing is replaced; download "
                "the new version from the site");
  return std::move(*file);
}

Result<void> install_appimage(const Installer& installer, const std::string& target,
                              const std::string& product) {
  if (installer.kind != InstallerKind::AppImage) return fail(kInvalidUpdater);
  // The copy beside the target lies on the same file system, so the rename is atomic.
  std::string next_tmpl = dir_of(target) + "/." + product + "-next-XXXXXX";
  std::vector<char> nbuf(next_tmpl.begin(), next_tmpl.end());
  nbuf.push_back('\0');
  Fd next(::mkostemp(nbuf.data(), O_CLOEXEC));
  if (next.fd < 0) return fail(sys_error("could not write beside " + target));
  std::string next_path(nbuf.data());
  struct stat st {};
  // The target's permissions, owner-executable, never more than 0755 (no set-id bits, no
  // writing by others).
  mode_t mode = ::stat(target.c_str(), &st) == 0 ? ((st.st_mode & 0755) | 0100) : 0755;
  if (!write_all(next.fd, installer.bytes) || ::fchmod(next.fd, mode) != 0 || ::fsync(next.fd) != 0 ||
      ::rename(next_path.c_str(), target.c_str()) != 0) {
    Failure failure{sys_error("could not replace " + target)};  // errno before unlink changes it
    ::unlink(next_path.c_str());
    return failure;
  }
  Fd dir(::open(dir_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd >= 0) ::fsync(dir.fd);
  return {};
}

}  // namespace alv
