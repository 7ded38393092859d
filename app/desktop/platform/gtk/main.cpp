// Entry point of the Linux host.
#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>

#include <gdk/gdk.h>
#include <glib.h>

#include "../../core/app.h"
#include "gtk_platform.h"
#include "start_trace.h"

namespace {

std::string xdg_dir(const char* var, const char* fallback) {
  if (const char* v = std::getenv(var); v && *v) return v;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : "/tmp") + "/" + fallback;
}

}  // namespace

int main(int argc, char** argv) {
  // As gtk_init does, only sooner: the start-up trace's first lines are then written in the
  // reader's character set.
  std::setlocale(LC_ALL, "");
  alv::start_mark("main");
  alv::Launch launch;
  launch.args.assign(argv, argv + argc);
  launch.data_home = xdg_dir("XDG_DATA_HOME", ".local/share");
  launch.cache_home = xdg_dir("XDG_CACHE_HOME", ".cache");
#ifdef ALVORIM_INSTALL_KIND
  launch.install_kind = ALVORIM_INSTALL_KIND;
#endif
#ifdef ALVORIM_DEV_SERVER
  launch.dev_server = true;
#endif
  const alv::Config& config = alv::build_config();
  alv::start_mark("configuração");
  // The window's class (X11) and application id (Wayland) are the application identifier, the
  // name of the desktop entry, so docks group the window with its launcher.
  g_set_prgname(config.identifier.c_str());
  gdk_set_program_class(config.identifier.c_str());
  auto platform = alv::make_gtk_platform(&argc, &argv);
  alv::reuse_large_buffers();
  alv::Store store(alv::embedded_store());
  return alv::run_app(*platform, config, store, launch, std::cerr);
}
