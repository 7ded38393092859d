// Startup of the host, in order, over any Platform.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "config.h"
#include "platform.h"
#include "store.h"

namespace alv {

struct Launch {
  std::vector<std::string> args;  // the process's arguments, argv[0] first
  std::string data_home;          // $XDG_DATA_HOME or ~/.local/share
  std::string cache_home;         // $XDG_CACHE_HOME or ~/.cache
  bool dev_server = false;        // load the site from the development server
  // Only the update test host sets this: a CA its updater trusts instead of the system's store.
  std::string update_ca_file;
  // Only the test host sets this: an outside origin the view may show, so that tests can see
  // what a document of another origin can and cannot do.
  std::vector<std::string> foreign_test_origins;
  // "deb" when the system's package manager installed the host (set at build time by packaging
  // builds); empty for an AppImage or a build folder.
  std::string install_kind;
  // Only the update test host sets this: the mounts it reads instead of /proc/self/mountinfo.
  std::string mountinfo;
};

// The private origin of the pages.
inline constexpr const char* kScheme = "alvorim";
inline constexpr const char* kOrigin = "alvorim://localhost";

// Builds everything and runs the window; returns the exit status. A fatal start-up failure
// writes "não foi possível abrir o Alvorim: <reason>" to `err` and returns 1.
int run_app(Platform& platform, const Config& cfg, const Store& store, const Launch& launch, std::ostream& err);

}  // namespace alv
