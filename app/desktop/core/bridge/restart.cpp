/*
 * Starts a second copy of the application and then ends this one. The handler that add_restart
 * registers picks the file with relaunch_target and starts it with spawn_detached; before_exit and
 * the exit follow only once that start succeeded, so after a failure the page gets the error and
 * the process goes on.
 */
#include "restart.h"

#include <spawn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "../update/appimage_install.h"

extern char** environ;

namespace alv {

std::string relaunch_target(const AppImageLaunch& launch) {
  if (auto a = running_appimage(launch)) return *a;
  return "/proc/self/exe";
}

Result<void> spawn_detached(const std::string& program, const std::vector<std::string>& args,
                            const std::vector<std::string>& drop) {
  std::vector<char*> argv;
  // The argument array needs writable pointers, so they point into this copy, which must not
  // change until the spawn returns. Without arguments the program's own path becomes argv[0].
  std::vector<std::string> copy = args.empty() ? std::vector<std::string>{program} : args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    const bool dropped = std::any_of(drop.begin(), drop.end(), [&](const std::string& name) {
      // The "=" must follow the name directly: dropping "GDK_GL" removes "GDK_GL=disable" but
      // keeps "GDK_GL_X=1".
      return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
             entry[name.size()] == '=';
    });
    if (!dropped) envp.push_back(*e);
  }
  envp.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data());
  // posix_spawn returns the error number instead of setting errno.
  if (rc != 0) return fail("could not start " + program + ": " + std::strerror(rc));
  return {};
}

void add_restart(Bridge& bridge, Platform& platform, std::vector<std::string> args,
                 const AppImageLaunch& launch, std::function<void()> before_exit) {
  bridge.add(ops::kRelaunch, [&platform, args = std::move(args), launch, before_exit](const nlohmann::json&,
                                                                                      Reply reply) {
    if (auto started = spawn_detached(relaunch_target(launch), args, platform.own_environment()); !started)
      return reply(false, started.error());
    if (before_exit) before_exit();
    platform.exit_now(0);
  });
}

}  // namespace alv
