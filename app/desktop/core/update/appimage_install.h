// Installation on Linux: the release is an AppImage that replaces the running AppImage.
#pragma once
#include <optional>
#include <string>

#include "installer.h"

namespace alv {

// The running AppImage named by $APPIMAGE (the AppImage runtime sets it), when it is an
// absolute path to a regular file; otherwise nullopt with the reason.
std::optional<std::string> running_appimage(const char* appimage_env, std::string& error);

// Writes the installer into a new folder of `temp_dir` (as "<product>-<version>-installer.AppImage")
// and then atomically replaces `target` with it (a copy beside `target`, then rename). Returns the
// file written in the temporary folder, or nullopt with the reason; on failure `target` is intact.
std::optional<std::string> install_appimage(const Installer& installer, const std::string& target,
                                            const std::string& temp_dir, const std::string& product,
                                            const std::string& version, std::string& error);

}  // namespace alv
