// The host as built for the end-to-end tests of updates: the same application, but its updater
// uses the endpoint, release key and CA that the test hands over in the environment. The
// released executable (platform/gtk/main.cpp) has none of this.
#include <cstdlib>
#include <iostream>
#include <string>

#include "../core/app.h"
#include "../platform/gtk/gtk_platform.h"

namespace {

std::string env(const char* name, const std::string& fallback = "") {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

}  // namespace

int main(int argc, char** argv) {
  alv::Launch launch;
  launch.args.assign(argv, argv + argc);
  const char* home = std::getenv("HOME");
  std::string h = home && *home ? home : "/tmp";
  launch.data_home = env("XDG_DATA_HOME", h + "/.local/share");
  launch.cache_home = env("XDG_CACHE_HOME", h + "/.cache");
  launch.update_ca_file = env("ALV_TEST_UPDATE_CA");
  alv::Config cfg = alv::build_config();
  if (auto e = env("ALV_TEST_UPDATE_ENDPOINT"); !e.empty()) cfg.updater.endpoints = {e};
  if (auto k = env("ALV_TEST_RELEASE_PUBKEY"); !k.empty()) cfg.updater.pubkey_base64 = k;
  auto platform = alv::make_gtk_platform(&argc, &argv);
  alv::Store store(alv::embedded_store());
  return alv::run_app(*platform, cfg, store, launch, std::cerr);
}
