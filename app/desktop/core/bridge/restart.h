// Restarting the application: the same executable with the same arguments, then exit.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "../result.h"
#include "bridge.h"

namespace alv {

struct AppImageLaunch;

// The file to start again: the running AppImage when there is one (a trusted $APPIMAGE), else
// /proc/self/exe.
std::string relaunch_target(const AppImageLaunch& launch);

// Starts `program` with `args` (argv[0] first) and the current environment but the variables
// named in `drop`, without a shell.
Result<void> spawn_detached(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::string>& drop = {});

// "relaunch": starts the application again (relaunch_target of `launch`, the AppImage launch as
// the updater sees it), runs `before_exit` (which stops the workers) and ends the process with
// status 0. Answers only when the start failed.
void add_restart(Bridge& bridge, Platform& platform, std::vector<std::string> args,
                 const AppImageLaunch& launch, std::function<void()> before_exit);

}  // namespace alv
