/*
 * Writes a Debian package into a temporary folder of its own, turns its path into a URI for the
 * desktop's handler, and deletes that folder again. Giving each package its own folder is what
 * lets both the failure path and remove_package_folder delete the whole folder.
 */
#include "package_install.h"

#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace alv {

Result<std::string> write_package(const Installer& package, const std::string& temp_dir,
                                  const std::string& product, const std::string& version) {
  if (package.kind != InstallerKind::Deb) return fail(kInvalidUpdater);
  auto folder = make_temp_folder(temp_dir, "alvorim-update-");
  if (!folder) return folder;
  std::string path = *folder + "/" + installer_file_name(product, version, package.extension);
  std::optional<Failure> failure;
  {
    // O_EXCL refuses a file that already exists. The block closes the descriptor before the folder
    // is removed below.
    Fd out(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd < 0 || !write_all(out.fd, package.bytes) || ::fsync(out.fd) != 0)
      failure = Failure{sys_error("could not write " + path)};  // errno before the descriptor closes
  }
  if (failure) {
    std::error_code ignored;
    std::filesystem::remove_all(*folder, ignored);
    return *failure;
  }
  return path;
}

std::string file_uri(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file://";
  // The unsigned type keeps bytes above 127 from becoming negative indexes into `hex`. A space
  // (0x20) becomes "%20".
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
  // Without a folder part there is nothing to remove. Otherwise the whole parent folder goes, so
  // pass only paths that write_package returned.
  if (slash == std::string::npos || slash == 0) return;
  std::error_code ignored;
  std::filesystem::remove_all(path.substr(0, slash), ignored);
}

}  // namespace alv
