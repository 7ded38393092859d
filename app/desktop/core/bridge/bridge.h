// The host side of the page bridge: checks every call (key, window, permission) and hands it to
// the service registered for its operation.
#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "../platform.h"
#include "permissions.h"

namespace alv {

// Name of the script-message channel the bridge script talks over.
inline constexpr const char* kBridgeChannel = "alvorim";

// Runs on the window thread; settles `reply` once, now or later.
using OpHandler = std::function<void(const nlohmann::json& args, Reply reply)>;

class Bridge {
 public:
  Bridge(std::string key, PermissionTable table) : key_(std::move(key)), table_(std::move(table)) {}
  void add(const std::string& op, OpHandler handler) { handlers_[op] = std::move(handler); }
  void handle(const std::string& window_label, const std::string& json, const Reply& reply) const;
  const std::string& key() const { return key_; }

 private:
  std::string key_;
  PermissionTable table_;
  std::map<std::string, OpHandler> handlers_;
};

// Outside addresses: "open-external" {url}.
void add_outside_addresses(Bridge& bridge, Platform& platform);

}  // namespace alv
