// Entry point of the Linux host.
#include <cstdlib>
#include <iostream>
#include <string>

#include "../../core/app.h"
#include "gtk_platform.h"

namespace {

std::string xdg_dir(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && *v) return v;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/" + fallback;
}

}  // namespace

int main(int argc, char** argv) {
  alv::Launch launch;
  launch.args.assign(argv, argv + argc);
  launch.data_home = xdg_dir("XDG_DATA_HOME", ".local/share");
  launch.cache_home = xdg_dir("XDG_CACHE_HOME", ".cache");
#ifdef ALVORIM_DEV_SERVER
  launch.dev_server = true;
#endif
  auto platform = alv::make_gtk_platform(&argc, &argv);
  alv::reuse_large_buffers();
  alv::Store store(alv::embedded_store());
  return alv::run_app(*platform, alv::build_config(), store, launch, std::cerr);
}
