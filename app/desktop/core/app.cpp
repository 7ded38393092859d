#include "app.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "bridge/bridge.h"
#include "bridge/bridge_script.h"
#include "bridge/launch_key.h"
#include "bridge/restart.h"
#include "update/update_service.h"

namespace alv {

namespace {

// "http://localhost:5173/" -> "http://localhost:5173"
std::string origin_of(const std::string& url) {
  auto scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  return url.substr(0, url.find('/', scheme + 3));
}

UpdaterSettings updater_settings(const Config& cfg, const Launch& launch) {
  UpdaterSettings s;
  s.endpoints = cfg.updater.endpoints;
  s.pubkey_base64 = cfg.updater.pubkey_base64;
  s.current_version = cfg.version;
  s.product = cfg.product_name;
  s.platform_keys = launch.install_kind == "deb" ? platform_keys_linux_deb() : platform_keys_linux();
  s.allow_downgrade = cfg.updater.allow_downgrade;
  s.require_signed_version = cfg.updater.require_signed_version;
  s.ca_file = launch.update_ca_file;
  // Widened to 64 bits before the shift, as 4096 MiB is already 2^32 bytes and would not fit in
  // 32.
  s.max_download_bytes = std::uint64_t{cfg.updater.max_download_mib} << 20;
  return s;
}

}  // namespace

namespace {

// A copy of an environment variable, or nothing when it is unset.
std::optional<std::string> env_copy(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

}  // namespace

int run_app(Platform& platform, const Config& cfg, const Store& store, const Launch& launch,
            std::ostream& err) {
  auto fatal = [&](const std::string& why) {
    err << "não foi possível abrir o Alvorim: " << why << std::endl;
    return 1;
  };
  try {
    if (cfg.identifier.empty()) return fatal("a configuração não tem um identificador válido");
    if (auto up = platform.init(); !up) return fatal(up.error());

    // The bridge: this launch's key, then its services in order (outside addresses, updates,
    // restart). They live until the event loop ends; the updater's workers are joined first.
    Bridge bridge(make_launch_key(), cfg.permissions);
    add_outside_addresses(bridge, platform);
    std::error_code ec;
    auto temp_path = std::filesystem::temp_directory_path(ec);
    const std::string temp = ec ? "/tmp" : temp_path.string();
    // Packages handed to the system's installer by earlier runs, and folders an interrupted
    // update left; a day old, so that an installer still reading its package keeps it.
    remove_old_update_folders(temp, {"alvorim-update-", cfg.product_name + "-update-"}, 86400);
    AppImageLaunch appimage{env_copy("APPIMAGE"), env_copy("APPDIR")};
    if (!launch.mountinfo.empty()) appimage.mountinfo = launch.mountinfo;
    UpdateService updates(platform, updater_settings(cfg, launch),
                          UpdateInstallTarget{temp, appimage, launch.install_kind == "deb"});
    updates.add_to(bridge);
    add_restart(bridge, platform, launch.args, appimage, [&updates] { updates.shutdown(); });

    WindowSpec spec;
    spec.record = cfg.window;
    spec.scheme = kScheme;
    spec.profile_dir = launch.data_home + "/" + cfg.identifier;
    spec.cache_dir = launch.cache_home + "/" + cfg.identifier;
    spec.on_request = [&store](const std::string& url) { return resolve(store, url, kOrigin); };
    std::vector<std::string> origins{kOrigin};
    if (launch.dev_server) origins.push_back(origin_of(cfg.dev_url));
    spec.document_start_scripts = {bridge_script(bridge.key(), kBridgeChannel, origins), link_guard_script()};
    spec.app_origins = origins;
    spec.foreign_test_origins = launch.foreign_test_origins;
    spec.development = launch.dev_server;
    spec.message_channel = kBridgeChannel;
    spec.on_message = [&bridge](const std::string& label, const std::string& json, Reply reply) {
      bridge.handle(label, json, reply);
    };
    if (auto window = platform.create_window(spec); !window) return fatal(window.error());

    platform.navigate(launch.dev_server ? join_url(cfg.dev_url, cfg.window.start_page)
                                        : join_url(kOrigin, cfg.window.start_page));
    int status = platform.run();
    updates.shutdown();  // a download still running is abandoned: nothing is installed
    return status;
  } catch (const std::exception& e) {
    return fatal(e.what());
  }
}

}  // namespace alv
