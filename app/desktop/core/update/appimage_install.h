// Installation on Linux: the release is an AppImage that replaces the running AppImage.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "../result.h"
#include "installer.h"

namespace alv {

// What the AppImage runtime tells a process it started: $APPIMAGE, the AppImage file, and
// $APPDIR, the folder it mounted the AppImage's contents on.
struct AppImageLaunch {
  std::optional<std::string> appimage;
  std::optional<std::string> appdir;
  std::string self_exe = "/proc/self/exe";         // the running executable
  std::string mountinfo = "/proc/self/mountinfo";  // the mounts this process sees
};

// The running AppImage: $APPIMAGE is trusted only when the running executable lies inside
// $APPDIR, $APPDIR is the mount point of that AppImage (a FUSE file system of this user whose
// source or type names the AppImage's file, as the AppImage runtime mounts it) and $APPIMAGE
// names (through any symlinks) a regular file that is an AppImage. Returns that file's real
// path, or the reason. The environment alone never decides which file is replaced.
Result<std::string> running_appimage(const AppImageLaunch& launch);

// Atomically replaces `target` with the installer: one copy, written beside `target` (as
// ".<product>-next-XXXXXX", on the same file system) and renamed over it; the new file keeps
// the target's mode, at most 0755. The reason on failure; `target` is then intact and nothing is
// left.
Result<void> install_appimage(const Installer& installer, const std::string& target,
                              const std::string& product);

// Removes the update folders of earlier runs from `temp_dir`: this user's folders whose name
// begins with one of `prefixes` and that were last changed more than `max_age_seconds` ago (a
// younger one may still be read by a package installer that a run handed it to). Symbolic links
// and other users' folders are left alone. Returns how many were removed.
int remove_old_update_folders(const std::string& temp_dir, const std::vector<std::string>& prefixes,
                              long max_age_seconds);

}  // namespace alv
