#include "app.h"

#include <exception>
#include <ostream>

namespace alv {

int run_app(Platform& platform, const Config& cfg, const Store& store, const Launch& launch,
            std::ostream& err) {
  std::string error;
  auto fatal = [&](const std::string& why) {
    err << "não foi possível abrir o Alvorim: " << why << std::endl;
    return 1;
  };
  try {
    if (cfg.identifier.empty()) return fatal("a configuração não tem um identificador válido");
    if (!platform.init(error)) return fatal(error);

    WindowSpec spec;
    spec.record = cfg.window;
    spec.scheme = kScheme;
    spec.profile_dir = launch.data_home + "/" + cfg.identifier;
    spec.cache_dir = launch.cache_home + "/" + cfg.identifier;
    spec.on_request = [&store](const std::string& url) { return resolve(store, url, kOrigin); };
    if (!platform.create_window(spec, error)) return fatal(error);

    platform.navigate(launch.dev_server ? join_url(cfg.dev_url, cfg.window.start_page)
                                        : join_url(kOrigin, cfg.window.start_page));
    return platform.run();
  } catch (const std::exception& e) {
    return fatal(e.what());
  }
}

}  // namespace alv
