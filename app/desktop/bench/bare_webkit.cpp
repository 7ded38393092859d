// The floor of the start-up benchmark: the least a WebKitGTK program needs to show the site
// the way the host does. One window of the same size and a web view whose custom scheme
// answers from the site's files, read into memory uncompressed before the window opens.
// No configuration record, no store, no bridge, no find bar, no icons.
// Usage: bare_webkit (the site folder comes from ALV_BARE_SITE; WebDriver may drive it)
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::map<std::string, std::string> files;  // "/index.html" -> bytes
WebKitWebView* view;

void load_site(const std::filesystem::path& dir) {
  for (const auto& de : std::filesystem::recursive_directory_iterator(dir)) {
    if (!de.is_regular_file()) continue;
    std::ifstream in(de.path(), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    files["/" + std::filesystem::relative(de.path(), dir).generic_string()] = ss.str();
  }
}

void on_request(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  auto it = files.find(path);
  if (it == files.end()) it = files.find("/index.html");
  const std::string& body = it->second;
  GInputStream* in = g_memory_input_stream_new_from_data(body.data(), body.size(), nullptr);
  auto ends = [&](const char* x) {
    return path.size() >= strlen(x) && path.compare(path.size() - strlen(x), strlen(x), x) == 0;
  };
  const char* type = ends(".css")     ? "text/css"
                     : ends(".js")    ? "text/javascript"
                     : ends(".woff2") ? "font/woff2"
                     : ends(".ico")   ? "image/vnd.microsoft.icon"
                                      : "text/html";
  webkit_uri_scheme_request_finish(request, in, static_cast<gint64>(body.size()), type);
  g_object_unref(in);
}

WebKitWebView* on_automation_view(WebKitAutomationSession*, gpointer) { return view; }
void on_automation(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_view), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  const char* site = std::getenv("ALV_BARE_SITE");
  if (!site) {
    g_printerr("bare_webkit: defina ALV_BARE_SITE\n");
    return 2;
  }
  load_site(site);
  if (!gtk_init_check(&argc, &argv)) {
    g_printerr("bare_webkit: sem tela\n");
    return 1;
  }
  const bool automation = std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr;

  std::string data = std::string(g_get_user_data_dir()) + "/bare-webkit";
  std::string cache = std::string(g_get_user_cache_dir()) + "/bare-webkit";
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  webkit_web_context_set_automation_allowed(context, automation);
  if (automation) g_signal_connect(context, "automation-started", G_CALLBACK(on_automation), nullptr);
  webkit_web_context_register_uri_scheme(context, "alvorim", on_request, nullptr, nullptr);
  auto* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "alvorim");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "alvorim");

  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                      "is-controlled-by-automation", automation, nullptr));
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 820);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(view, "alvorim://localhost/index.html");
  gtk_main();
  g_object_unref(context);
  g_object_unref(manager);
  return 0;
}
