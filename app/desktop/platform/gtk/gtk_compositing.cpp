// How the view draws: accelerated compositing only where a GPU serves (or as ALVORIM_COMPOSITING
// forces), decided once at start for every page (core/render_policy.h).
#include "gl_probe.h"
#include "gtk_host.h"

namespace alv {
namespace {

// Turns a WebKit feature off by its identifier, when this WebKit has it; false when it has not.
bool disable_feature(WebKitSettings* settings, const char* id) {
  WebKitFeatureList* all = webkit_settings_get_all_features();
  bool found = false;
  for (gsize i = 0; all && i < webkit_feature_list_get_length(all); ++i) {
    WebKitFeature* f = webkit_feature_list_get(all, i);
    if (g_strcmp0(webkit_feature_get_identifier(f), id) != 0) continue;
    webkit_settings_set_feature_enabled(settings, f, FALSE);
    found = true;
    break;
  }
  if (all) webkit_feature_list_unref(all);
  return found;
}

}  // namespace

// Sets a switch of our own unless the reader set it already, and remembers it as ours.
// `what` says it in the debug log.
void GtkPlatform::set_own_environment(const char* name, const char* value, const char* what) {
  if (g_getenv(name)) return;
  g_setenv(name, value, FALSE);
  own_environment_.emplace_back(name);
  g_log("alvorim", G_LOG_LEVEL_DEBUG, "%s (%s=%s)", what, name, value);
}

// Before GTK opens the display and before the web process starts: both read our environment.
void GtkPlatform::choose_view_compositing() {
  compositing_ = choose_compositing();
  if (paints_on_cpu(compositing_))
    set_own_environment(kCpuPaintingEnv, "1", "camadas compostas pintadas na CPU");
  if (!compositing_.accelerated) set_own_environment(kGdkGlEnv, "disable", "GL do GTK desligado");
}

// Programs we start get the environment they would have had: our own switches for drawing are
// not theirs.
std::vector<std::string> GtkPlatform::own_environment() const { return own_environment_; }

GAppLaunchContext* GtkPlatform::launch_context() const {
  GAppLaunchContext* context = g_app_launch_context_new();
  for (const auto& name : own_environment()) g_app_launch_context_unsetenv(context, name.c_str());
  return context;
}

// The view's settings before the view is made, so that WebKit starts in the chosen mode.
void GtkPlatform::apply_compositing(WebKitSettings* settings) {
  if (!compositing_.accelerated)
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // With tiles painted on the CPU, a box scrolled on the scrolling thread (a side panel under
  // the wheel) moved its scroll bar but kept showing its old tiles: boxes scroll on the page's
  // own thread there, which repaints them as it goes.
  if (paints_on_cpu(compositing_)) {
    const bool off = disable_feature(settings, "AsyncOverflowScrolling");
    g_log("alvorim", G_LOG_LEVEL_DEBUG, "rolagem de caixas na linha da página: %s",
          off ? "sim" : "recurso ausente neste WebKit");
  }
}

}  // namespace alv
