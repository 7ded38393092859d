// What the files of the GTK host share: the one window class, whose methods each file defines
// for its own concern, and the owning handles for GObject references. Internal to platform/gtk;
// the rest of the host sees only gtk_platform.h.
//
//   gtk_platform.cpp      start, event loop, tasks, outside launches, and create_window's order
//   gtk_web_view.cpp      the web context (profile, memory budget, automation) and the view
//   gtk_window.cpp        the top-level window: size and place, background, icons, full screen
//   gtk_compositing.cpp   how the view draws, chosen once at start
//   gtk_scheme.cpp        the application origin's requests, answered from the store
//   gtk_messages.cpp      the bridge scripts and the pages' script messages
//   gtk_navigation.cpp    where the view may go (decide-policy) and new windows
//   gtk_downloads.cpp     which downloads are saved, and the save dialog
//   gtk_context_menu.cpp  the context menu, filtered (what is kept: core/nav/context_menu.h)
//   gtk_find_bar.cpp      find in page
//   gtk_accelerators.cpp  the browser's keys (find, reload, print)
//   gtk_close.cpp         the close handshake with the page
//   gtk_load_trace.cpp    the start-up trace of the first page's load
#pragma once
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../core/nav/action_gate.h"
#include "../../core/platform.h"
#include "../../core/render_policy.h"
#include "../../core/window_fit.h"
#include "gtk_test_hooks.h"

namespace alv {

// Owning handles for GObject references.
struct GObjectUnref {
  void operator()(gpointer p) const {
    if (p) g_object_unref(p);
  }
};
template <class T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

// The hooks a test build installed (gtk_test_hooks.h); empty in the released executable.
GtkTestHooks& test_hooks();

class GtkPlatform final : public Platform {
 public:
  GtkPlatform(int* argc, char*** argv) : argc_(argc), argv_(argv) {}

  Result<void> init() override;
  Result<void> create_window(const WindowSpec& spec) override;
  void navigate(const std::string& url) override;
  int run() override;
  void post(std::function<void()> task) override;
  void open_with_default_handler(const std::string& address, Launched done) override;
  bool allow_outside_action(bool reader_action) override;
  [[noreturn]] void exit_now(int status) override;
  std::vector<std::string> own_environment() const override;

 private:
  // gtk_web_view.cpp
  Result<void> make_context();
  Result<void> make_view(WebKitUserContentManager* content, const GdkRGBA& background);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_create_automation_view(WebKitAutomationSession*, gpointer self);

  // gtk_window.cpp
  void make_window(const GdkRGBA& background);
  void show_window();
  void place_window(const WindowRecord& w);
  void paint_background(const GdkRGBA& bg);
  void set_icons(const std::vector<std::string>& files);
  void follow_page_full_screen();
  void cover_monitor(bool on);

  // gtk_compositing.cpp
  void choose_view_compositing();
  void set_own_environment(const char* name, const char* value, const char* what);
  GAppLaunchContext* launch_context() const;  // a new one, for the programs we open
  void apply_compositing(WebKitSettings* settings);

  // gtk_scheme.cpp
  void register_scheme();
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);

  // gtk_messages.cpp
  Result<void> add_page_scripts(WebKitUserContentManager* content);
  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer self);

  // gtk_navigation.cpp
  void connect_navigation();
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer);
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);

  // gtk_downloads.cpp
  void connect_downloads();
  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self);
  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self);
  std::string ask_save_path(const std::string& suggested);

  // gtk_context_menu.cpp
  void connect_context_menu();
  static gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                                  gpointer self);

  // gtk_find_bar.cpp
  void build_find_bar();
  void open_find_bar();
  static void on_find_changed(GtkSearchEntry* entry, gpointer self);
  static void on_find_mode(GObject*, GParamSpec*, gpointer self);

  // gtk_accelerators.cpp
  void connect_accelerators();
  static gboolean on_key(GtkWidget*, GdkEventKey* ev, gpointer self);

  // gtk_close.cpp
  void connect_close();
  static void on_destroy(GtkWidget*, gpointer);
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
  static void on_view_close(WebKitWebView*, gpointer self);
  void finish_close();

  // gtk_load_trace.cpp
  void trace_first_load();
  static void on_trace_web_process(WebKitWebContext*, gpointer);
  static void on_trace_load(WebKitWebView*, WebKitLoadEvent ev, gpointer self);
  static gboolean on_trace_draw(GtkWidget* view, cairo_t*, gpointer self);

  int* argc_;
  char*** argv_;
  WindowSpec spec_;
  bool automation_ = false;
  CompositingDecision compositing_;           // what the machine or the setting chose at start
  std::vector<std::string> own_environment_;  // the switches we set, not the reader's
  GPtr<WebKitWebContext> context_;
  GPtr<JSCContext> reply_context_;  // builds the values of the bridge's replies
  WebKitWebView* view_ = nullptr;   // owned by window_
  GtkWidget* window_ = nullptr;     // owned by GTK until destroyed
  GtkWidget* overlay_ = nullptr;    // owned by window_
  GtkWidget* find_bar_ = nullptr;   // owned by window_, made at the first Ctrl+F
  GtkWidget* find_entry_ = nullptr;
  ActionGate gate_;                         // outside launches and downloads: the reader's, a few in a row
  int downloads_allowed_ = 0;               // downloads decided for and not yet started
  std::optional<Rect> before_full_screen_;  // where the window was, while laid over its monitor
  bool closing_ = false;                    // the window's close was asked; waiting for the page
  bool closed_ = false;
  guint close_timeout_ = 0;
  bool shown_ = false;
  bool tracing_requests_ = false;  // the start-up trace logs requests until the first `load`
  gulong first_draw_ = 0;
};

}  // namespace alv
