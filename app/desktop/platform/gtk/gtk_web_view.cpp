// The web context (the profile's folders, the web process's memory budget, automation) and the
// one web view.
#include "gtk_host.h"

namespace alv {
namespace {

// The web process's memory budget, in MiB (see the memory-pressure settings below).
constexpr guint kMemoryLimitMiB = 300;

}  // namespace

Result<void> GtkPlatform::make_context() {
  GPtr<WebKitWebsiteDataManager> data(
      webkit_website_data_manager_new("base-data-directory", spec_.profile_dir.c_str(), "base-cache-directory",
                                      spec_.cache_dir.c_str(), nullptr));
  // The web process releases its caches and collects garbage once it passes a third of
  // kMemoryLimitMiB, harder past half, checking every few seconds: WebKit's default limit is
  // the machine's memory, so a long session kept growing (measured with
  // app/desktop/bench/memory.js).
  std::unique_ptr<WebKitMemoryPressureSettings, decltype(&webkit_memory_pressure_settings_free)> pressure(
      webkit_memory_pressure_settings_new(), webkit_memory_pressure_settings_free);
  webkit_memory_pressure_settings_set_memory_limit(pressure.get(), kMemoryLimitMiB);
  webkit_memory_pressure_settings_set_conservative_threshold(pressure.get(), 0.33);
  webkit_memory_pressure_settings_set_strict_threshold(pressure.get(), 0.5);
  webkit_memory_pressure_settings_set_poll_interval(pressure.get(), 5);
  context_.reset(WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data.get(),
                                                 "memory-pressure-settings", pressure.get(), nullptr)));
  if (!context_) return fail("não foi possível criar o contexto do WebKit");
  // Every page comes from the embedded store, which answers from memory at once: whole pages
  // kept for Back (the page cache, turned off with the view's settings below) would only hold
  // memory here. The memory cache stays, small: with none (the document-viewer model) a
  // script that the parser found ahead of time was dropped before it ran and asked for again,
  // so every script of a page was decoded and sent twice and the parser waited for each.
  webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  webkit_web_context_set_automation_allowed(context_.get(), automation_);
  if (automation_)
    g_signal_connect(context_.get(), "automation-started", G_CALLBACK(on_automation_started), this);
  return {};
}

Result<void> GtkPlatform::make_view(WebKitUserContentManager* content, const GdkRGBA& background) {
  // The view is made with its settings, so that WebKit starts in the chosen drawing mode.
  GPtr<WebKitSettings> view_settings(webkit_settings_new());
  webkit_settings_set_enable_page_cache(view_settings.get(), FALSE);
  apply_compositing(view_settings.get());
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "settings", view_settings.get(), "web-context",
                                       context_.get(), "user-content-manager", content,
                                       "is-controlled-by-automation", automation_, nullptr));
  if (!view_) return fail("não foi possível criar a visão web");
  auto* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_enable_developer_extras(settings, automation_);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_web_view_set_background_color(view_, &background);
  return {};
}

WebKitWebView* GtkPlatform::on_create_automation_view(WebKitAutomationSession*, gpointer self) {
  return static_cast<GtkPlatform*>(self)->view_;
}

void GtkPlatform::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  auto* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "Alvorim");
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_automation_view), self);
}

}  // namespace alv
