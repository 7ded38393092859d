/*
 * Takes a page message through its checks to the one handler registered for its operation, and
 * sends results, refusals and thrown errors back through the same reply.
 */
#include "bridge.h"

#include <exception>

#include "bridge_call.h"
#include "external_links.h"

namespace alv {

void Bridge::handle(const std::string& window_label, const std::string& json, const Reply& reply) const {
  auto call = check_call(json, key_, window_label, table_);
  if (!call) return reply(false, call.error());
  auto it = handlers_.find(call->op);
  if (it == handlers_.end()) return reply(false, "Call refused: unknown operation `" + call->op + "`");
  try {
    // The catch below covers only what the handler throws before it returns; a callback it leaves
    // for later runs outside this try.
    it->second(call->args, reply);
  } catch (const std::exception& e) {
    reply(false, e.what());
  }
}

void add_outside_addresses(Bridge& bridge, Platform& platform) {
  bridge.add(ops::kOpenExternal, [&platform](const nlohmann::json& args, Reply reply) {
    auto url = args.find("url");
    std::string address = url != args.end() && url->is_string() ? url->get<std::string>() : "";
    if (!is_allowed_external(address)) return reply(false, not_allowed_text(address));
    auto reader = args.find("reader");
    // Only a JSON true counts: a missing `reader`, 1 or "true" all pass false to the platform.
    if (!platform.allow_outside_action(reader != args.end() && *reader == true))
      return reply(false, not_allowed_text(address) + ": no action of the reader asked for it");
    platform.open_with_default_handler(address, [reply](Result<void> opened) {
      if (!opened) return reply(false, opened.error());
      reply(true, "null");
    });
  });
}

}  // namespace alv
