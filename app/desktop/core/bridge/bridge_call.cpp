/*
 * Turns the raw text of a page message into a BridgeCall, or into the refusal that goes back to
 * the page.
 */
#include "bridge_call.h"

#include <sodium.h>

namespace alv {

namespace {

// Constant-time, so that a page cannot find the key a character at a time.
bool same_key(const std::string& given, std::string_view key) {
  // sodium_memcmp reads key.size() bytes from both sides, so the lengths must match first. An
  // empty key matches nothing, not even an empty `k`.
  return !key.empty() && given.size() == key.size() && sodium_memcmp(given.data(), key.data(), key.size()) == 0;
}

}  // namespace

Result<BridgeCall> check_call(std::string_view text, std::string_view key, const std::string& label,
                              const PermissionTable& table) {
  using nlohmann::json;
  // The final false turns parse exceptions off; bad text comes back as a discarded value instead.
  auto msg = json::parse(text.begin(), text.end(), nullptr, false);
  if (msg.is_discarded() || !msg.is_object()) return fail(kRefusedMalformed);
  auto k = msg.find("k");
  if (k == msg.end() || !k->is_string() || !same_key(k->get<std::string>(), key)) return fail(kRefusedKey);
  auto op = msg.find("op");
  if (op == msg.end() || !op->is_string()) return fail(kRefusedMalformed);
  BridgeCall call{op->get<std::string>(), json::object()};
  // The script sends null for calls without arguments, so null and absent both leave the empty
  // object.
  if (auto a = msg.find("a"); a != msg.end() && !a->is_null()) {
    if (!a->is_object()) return fail(kRefusedMalformed);
    call.args = *a;
  }
  if (auto allowed = check_permission(table, label, call.op); !allowed) return fail(allowed.error());
  return call;
}

}  // namespace alv
