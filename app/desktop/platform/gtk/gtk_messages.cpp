// The scripts run at the creation of every document (the bridge), and the pages' messages over
// the script-message channel, each settled exactly once.
#include <mutex>

#include "../../core/nav/navigation.h"
#include "gtk_host.h"

namespace alv {

Result<void> GtkPlatform::add_page_scripts(WebKitUserContentManager* content) {
  // The bridge scripts are injected only into documents of the application's origins.
  std::vector<std::string> allow = script_allow_list(spec_.app_origins);
  std::vector<const char*> allow_list;
  for (const auto& a : allow) allow_list.push_back(a.c_str());
  allow_list.push_back(nullptr);
  for (const auto& source : spec_.document_start_scripts) {
    auto* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list.data(), nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
  }
  if (!spec_.message_channel.empty() && spec_.on_message) {
    if (!webkit_user_content_manager_register_script_message_handler_with_reply(
            content, spec_.message_channel.c_str(), nullptr))
      return fail("não foi possível registrar o canal de mensagens das páginas");
    std::string signal = "script-message-with-reply-received::" + spec_.message_channel;
    g_signal_connect(content, signal.c_str(), G_CALLBACK(on_script_message), this);
  }
  return {};
}

gboolean GtkPlatform::on_script_message(WebKitUserContentManager*, JSCValue* value,
                                        WebKitScriptMessageReply* reply, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  char* json = jsc_value_to_json(value, 0);
  std::string text = json ? json : "null";
  g_free(json);
  webkit_script_message_reply_ref(reply);
  // One context for the whole window: a context is a whole JavaScript machine.
  if (!me->reply_context_) me->reply_context_.reset(jsc_context_new());
  JSCContext* ctx = me->reply_context_.get();
  auto settle = [reply, ctx](bool ok, const std::string& payload) {
    if (ok) {
      JSCValue* v = jsc_value_new_from_json(ctx, payload.c_str());
      webkit_script_message_reply_return_value(reply, v);
      g_object_unref(v);
    } else {
      webkit_script_message_reply_return_error_message(reply, payload.c_str());
    }
    webkit_script_message_reply_unref(reply);
  };
  // The reply must be settled exactly once, whatever the handler does.
  auto once = std::make_shared<std::once_flag>();
  Reply r = [settle, once](bool ok, const std::string& payload) { std::call_once(*once, settle, ok, payload); };
  try {
    me->spec_.on_message(me->spec_.record.label, text, r);
  } catch (const std::exception& e) {
    r(false, e.what());
  }
  return TRUE;
}

}  // namespace alv
