// The host's configuration record, fixed at build time from alvorim.conf.json.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace alv {

struct WindowRecord {
  std::string label;
  std::string start_page;
  std::string title;
  int width = 0, height = 0, min_width = 0, min_height = 0;
  bool center = true;
  bool resizable = true;
  std::string background;  // "#rrggbb"
  bool browser_accelerator_keys = true;
  bool drag_drop_to_page = false;  // false: the host takes dropped files
};

struct UpdateSettings {
  std::vector<std::string> endpoints;  // https addresses, tried in order
  std::string pubkey_base64;           // base64 of a minisign public-key file
  bool allow_downgrade = false;
  bool require_signed_version = false;
  unsigned max_download_mib = 512;  // the largest update file accepted
};

struct Config {
  std::string product_name;
  std::string version;
  std::string description;
  std::string package_name;
  std::string public_origin;  // https origin of the public site
  std::string identifier;     // reverse-domain identifier, e.g. br.com.alvorim.app
  std::string dev_url;        // used only by development builds
  WindowRecord window;
  UpdateSettings updater;
  // window label -> granted operations
  std::vector<std::pair<std::string, std::vector<std::string>>> permissions;
};

// The record compiled into this executable.
const Config& build_config();

// "https://alvorim.com.br" -> "br.com.alvorim.app". Empty when the origin has no host.
std::string identifier_from_origin(std::string_view origin);

// origin + "/" + path, with exactly one slash between them.
std::string join_url(std::string_view origin, std::string_view path);

}  // namespace alv
