// A page's call as it arrives over the script-message channel: {"k": key, "op": name, "a": args}.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "permissions.h"

namespace alv {

struct BridgeCall {
  std::string op;
  nlohmann::json args;  // an object (empty when the page sent none)
};

inline constexpr const char* kRefusedKey = "Call refused: the bridge key is missing or wrong";
inline constexpr const char* kRefusedMalformed = "Call refused: not a bridge call";

// Checks, in order: the form of the message, this launch's key, the operation and the window's
// permission for it. The refusal's text otherwise.
Result<BridgeCall> check_call(std::string_view json, std::string_view key, const std::string& label,
                              const PermissionTable& table);

}  // namespace alv
