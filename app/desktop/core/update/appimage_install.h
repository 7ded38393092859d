// Installation on Linux: the release is an AppImage that replaces the running AppImage.
#pragma once
#include <optional>
#include <string>

#include "installer.h"

namespace alv {

// What the AppImage runtime tells a process it started: $APPIMAGE, the AppImage file, and
// $APPDIR, the folder it mounted the AppImage's contents on.
struct AppImageLaunch {
  std::optional<std::string> appimage;
  std::optional<std::string> appdir;
  std::string self_exe = "/proc/self/exe";  // the running executable
};

// $APPIMAGE and $APPDIR of this process.
AppImageLaunch appimage_launch_from_env();

// The running AppImage: $APPIMAGE is trusted only when the running executable lies inside
// $APPDIR and $APPIMAGE names (through any symlinks) a regular file that is an AppImage. Returns
// that file's real path, or nullopt with the reason.
std::optional<std::string> running_appimage(const AppImageLaunch& launch, std::string& error);

// Writes the installer into a new folder of `temp_dir` (as "<product>-<version>-installer.AppImage"),
// atomically replaces `target` with it (a copy beside `target`, then rename; the new file keeps
// the target's mode, at most 0755) and removes the temporary folder again. False with the
// reason on failure; `target` is then intact.
bool install_appimage(const Installer& installer, const std::string& target, const std::string& temp_dir,
                      const std::string& product, const std::string& version, std::string& error);

}  // namespace alv
