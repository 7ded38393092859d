#include "gtk_platform.h"

#include "gl_probe.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "../../core/nav/navigation.h"
#include "../../core/nav/action_gate.h"
#include "../../core/window_fit.h"
#include "gtk_test_hooks.h"
#include "start_trace.h"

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

GtkTestHooks& test_hooks() {
  static GtkTestHooks hooks;
  return hooks;
}

// Owning handles for GObject references.
struct GObjectUnref {
  void operator()(gpointer p) const { if (p) g_object_unref(p); }
};
template <class T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

// The window icons, placed in read-only data by window_icons.cmake.
extern "C" {
#define ALV_ICON(i) extern const unsigned char alv_window_icon_##i[], alv_window_icon_##i##_end[];
ALV_ICON(0) ALV_ICON(1) ALV_ICON(2)
#undef ALV_ICON
}
static_assert(ALV_WINDOW_ICON_COUNT == 3, "window_icons.cmake embeds three images");

std::vector<std::string_view> embedded_icons() {
  auto view = [](const unsigned char* b, const unsigned char* e) {
    return std::string_view(reinterpret_cast<const char*>(b), static_cast<std::size_t>(e - b));
  };
  return {view(alv_window_icon_0, alv_window_icon_0_end), view(alv_window_icon_1, alv_window_icon_1_end),
          view(alv_window_icon_2, alv_window_icon_2_end)};
}

struct GBytesUnref {
  void operator()(GBytes* b) const { if (b) g_bytes_unref(b); }
};

// The web process's memory budget, in MiB (see the memory-pressure settings below).
constexpr guint kMemoryLimitMiB = 300;

class GtkPlatform final : public Platform {
 public:
  GtkPlatform(int* argc, char*** argv) : argc_(argc), argv_(argv) {}

  bool init(std::string& error) override {
    if (!gtk_init_check(argc_, argv_)) {
      error = "não há uma tela disponível (verifique a variável DISPLAY ou WAYLAND_DISPLAY)";
      return false;
    }
    start_mark("gtk iniciado");
    return true;
  }

  bool create_window(const WindowSpec& spec, std::string& error) override {
    start_mark("janela: início (ponte e atualizações prontas)");
    spec_ = spec;
    const auto& w = spec.record;
    // Automation (WebDriver) is allowed only when the driver started us.
    automation_ = std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr;

    // Decided before the web process starts: it inherits the painting switch from our environment.
    compositing_ = choose_compositing();
    composited_ = compositing_.accelerated;
    start_mark("janela: composição escolhida");
    if (paints_on_cpu(compositing_) && !g_getenv(kCpuPaintingEnv)) {
      g_setenv(kCpuPaintingEnv, "1", FALSE);
      g_log("alvorim", G_LOG_LEVEL_DEBUG, "camadas compostas pintadas na CPU (%s=1)", kCpuPaintingEnv);
    }

    GPtr<WebKitWebsiteDataManager> data(webkit_website_data_manager_new(
        "base-data-directory", spec.profile_dir.c_str(), "base-cache-directory",
        spec.cache_dir.c_str(), nullptr));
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
    if (!context_) { error = "não foi possível criar o contexto do WebKit"; return false; }
    // Every page comes from the embedded store, which answers from memory at once: whole pages
    // kept for Back (the page cache, turned off with the view's settings below) would only hold
    // memory here. The memory cache stays, small: with none (the document-viewer model) a
    // script that the parser found ahead of time was dropped before it ran and asked for again,
    // so every script of a page was decoded and sent twice and the parser waited for each.
    webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
    webkit_web_context_set_automation_allowed(context_.get(), automation_);
    if (automation_)
      g_signal_connect(context_.get(), "automation-started", G_CALLBACK(on_automation_started), this);

    webkit_web_context_register_uri_scheme(context_.get(), spec.scheme.c_str(), on_scheme_request,
                                           this, nullptr);
    auto* security = webkit_web_context_get_security_manager(context_.get());
    webkit_security_manager_register_uri_scheme_as_secure(security, spec.scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, spec.scheme.c_str());
    start_mark("janela: contexto web");

    GPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
    // The bridge scripts are injected only into documents of the application's origins.
    std::vector<std::string> allow = script_allow_list(spec.app_origins);
    std::vector<const char*> allow_list;
    for (const auto& a : allow) allow_list.push_back(a.c_str());
    allow_list.push_back(nullptr);
    for (const auto& source : spec.document_start_scripts) {
      auto* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
                                            allow_list.data(), nullptr);
      webkit_user_content_manager_add_script(content.get(), script);
      webkit_user_script_unref(script);
    }
    if (!spec.message_channel.empty() && spec.on_message) {
      if (!webkit_user_content_manager_register_script_message_handler_with_reply(
              content.get(), spec.message_channel.c_str(), nullptr)) {
        error = "não foi possível registrar o canal de mensagens das páginas";
        return false;
      }
      std::string signal = "script-message-with-reply-received::" + spec.message_channel;
      g_signal_connect(content.get(), signal.c_str(), G_CALLBACK(on_script_message), this);
    }

    // Accelerated compositing only where a GPU serves (or as ALVORIM_COMPOSITING forces). The
    // view is made with its settings, so that WebKit starts in the chosen mode; on software GL
    // each navigation may change it for the page it goes to (page_takes_compositing).
    GPtr<WebKitSettings> view_settings(webkit_settings_new());
    webkit_settings_set_enable_page_cache(view_settings.get(), FALSE);
    if (!composited_)
      webkit_settings_set_hardware_acceleration_policy(view_settings.get(), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    // With tiles painted on the CPU, a box scrolled on the scrolling thread (a side panel under
    // the wheel) moved its scroll bar but kept showing its old tiles: boxes scroll on the page's
    // own thread there, which repaints them as it goes.
    if (paints_on_cpu(compositing_)) {
      const bool off = disable_feature(view_settings.get(), "AsyncOverflowScrolling");
      g_log("alvorim", G_LOG_LEVEL_DEBUG, "rolagem de caixas na linha da página: %s", off ? "sim" : "recurso ausente neste WebKit");
    }
    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "settings", view_settings.get(), "web-context", context_.get(),
                                         "user-content-manager", content.get(),
                                         "is-controlled-by-automation", automation_, nullptr));
    if (!view_) { error = "não foi possível criar a visão web"; return false; }
    start_mark("janela: visão web criada");
    auto* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_developer_extras(settings, automation_);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);

    GdkRGBA bg{};
    if (!gdk_rgba_parse(&bg, w.background.c_str())) gdk_rgba_parse(&bg, "#141416");
    bg.alpha = 1.0;
    webkit_web_view_set_background_color(view_, &bg);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), w.title.c_str());
    place_window(w);
    GdkGeometry geo{};
    geo.min_width = w.min_width;
    geo.min_height = w.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &geo, GDK_HINT_MIN_SIZE);
    gtk_window_set_resizable(GTK_WINDOW(window_), w.resizable);
    paint_background(bg);
    set_icons(spec.icon_files);
    start_mark("janela: ícones");

    // The find bar floats over the page's top-right corner: it neither moves the page nor
    // adds to the window's minimum size.
    // The bar is made at the first Ctrl+F: its entry and icons would load the icon theme,
    // the input methods and the fonts of the window at start-up.
    overlay_ = gtk_overlay_new();
    gtk_container_add(GTK_CONTAINER(overlay_), GTK_WIDGET(view_));
    gtk_container_add(GTK_CONTAINER(window_), overlay_);
    // Files dropped onto the window are taken by the host: the view must not navigate to them.
    if (!w.drag_drop_to_page) {
      gtk_drag_dest_unset(GTK_WIDGET(view_));
      gtk_drag_dest_set(window_, GTK_DEST_DEFAULT_ALL, nullptr, 0, GDK_ACTION_COPY);
    }
    g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
    g_signal_connect(view_, "close", G_CALLBACK(on_view_close), this);
    // After the page: a key the page handled (preventDefault) is no accelerator.
    if (w.browser_accelerator_keys) g_signal_connect_after(view_, "key-press-event", G_CALLBACK(on_key), this);
    g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(view_, "context-menu", G_CALLBACK(on_context_menu), this);
    g_signal_connect(context_.get(), "download-started", G_CALLBACK(on_download_started), this);
    follow_page_full_screen();
    if (start_trace_on()) trace_first_load();
    return true;
  }

  // The window is shown once its first page is asked for: the web process then starts while
  // the window maps and draws its background.
  void show_window() {
    if (shown_) return;
    shown_ = true;
    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(GTK_WIDGET(view_));
    gtk_window_present(GTK_WINDOW(window_));
    start_mark("janela: mostrada");
  }

  void navigate(const std::string& url) override {
    webkit_web_view_load_uri(view_, url.c_str());
    start_mark("navegação pedida");
    show_window();
  }

  int run() override {
    gtk_main();
    return 0;
  }

  void post(std::function<void()> task) override {
    auto* boxed = new std::function<void()>(std::move(task));  // owned by the idle source
    g_idle_add_full(
        G_PRIORITY_DEFAULT,
        [](gpointer p) -> gboolean {
          // Nothing may unwind into the GLib main loop.
          try {
            (*static_cast<std::function<void()>*>(p))();
          } catch (const std::exception& e) {
            g_warning("tarefa da janela falhou: %s", e.what());
          } catch (...) {
            g_warning("tarefa da janela falhou");
          }
          return G_SOURCE_REMOVE;
        },
        boxed, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
  }

  bool open_with_default_handler(const std::string& address, std::string& error) override {
    GError* err = nullptr;
    if (!g_app_info_launch_default_for_uri(address.c_str(), nullptr, &err)) {
      error = err ? err->message : "falha ao abrir o endereço";
      if (err) g_error_free(err);
      return false;
    }
    return true;
  }

  bool allow_outside_action(bool reader_action) override {
    return gate_.allow(ActionGate::Clock::now(), reader_action);
  }

  // _exit: static destructors must not run while WebKit's threads are still alive.
  [[noreturn]] void exit_now(int status) override {
    std::fflush(nullptr);
    _exit(status);
  }

 private:
  // A page's full-screen request (the presentation mode): WebKit's own handler asks the window
  // manager to make the window full screen. Where no manager answers that request (a bare X
  // server, some kiosks), the window is laid over its monitor here and put back where it was
  // when the page leaves full screen.
  void follow_page_full_screen() {
    g_signal_connect(view_, "enter-fullscreen", G_CALLBACK(+[](WebKitWebView*, gpointer p) -> gboolean {
      static_cast<GtkPlatform*>(p)->cover_monitor(true);
      return FALSE;  // WebKit goes on to full screen
    }), this);
    g_signal_connect(view_, "leave-fullscreen", G_CALLBACK(+[](WebKitWebView*, gpointer p) -> gboolean {
      static_cast<GtkPlatform*>(p)->cover_monitor(false);
      return FALSE;
    }), this);
  }

  static bool manager_does_full_screen(GdkDisplay* display) {
#ifdef GDK_WINDOWING_X11
    if (GDK_IS_X11_DISPLAY(display))
      return gdk_x11_screen_supports_net_wm_hint(gdk_display_get_default_screen(display),
                                                 gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN"));
#endif
    (void)display;
    return true;
  }

  void cover_monitor(bool on) {
    GtkWindow* win = GTK_WINDOW(window_);
    if (!on) {
      if (!before_full_screen_) return;
      const Rect r = *before_full_screen_;
      before_full_screen_.reset();
      gtk_window_resize(win, r.width, r.height);
      gtk_window_move(win, r.x, r.y);
      return;
    }
    GdkWindow* gw = gtk_widget_get_window(window_);
    GdkDisplay* display = gw ? gdk_window_get_display(gw) : nullptr;
    if (!display || manager_does_full_screen(display) || before_full_screen_) return;
    GdkMonitor* monitor = gdk_display_get_monitor_at_window(display, gw);
    if (!monitor) return;
    GdkRectangle g{};
    gdk_monitor_get_geometry(monitor, &g);
    Rect r;
    gtk_window_get_position(win, &r.x, &r.y);
    gtk_window_get_size(win, &r.width, &r.height);
    before_full_screen_ = r;
    gtk_window_move(win, g.x, g.y);
    gtk_window_resize(win, g.width, g.height);
  }

  // The window background before the first paint, from the window record's colour.
  void paint_background(const GdkRGBA& bg) {
    GPtr<GtkCssProvider> css(gtk_css_provider_new());
    char* colour = gdk_rgba_to_string(&bg);
    std::string rule = std::string("window { background-color: ") + colour + "; }";
    g_free(colour);
    gtk_css_provider_load_from_data(css.get(), rule.c_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(window_),
                                   GTK_STYLE_PROVIDER(css.get()),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }

  // The window icon: PNG files when the window settings name them, else the images built into the
  // executable from icons/.
  void set_icons(const std::vector<std::string>& files) {
    GList* list = nullptr;
    for (const auto& f : files)
      if (auto* pix = gdk_pixbuf_new_from_file(f.c_str(), nullptr)) list = g_list_append(list, pix);
    if (!list)
      for (const auto& png : embedded_icons()) {
        // Named as PNG: guessing the type would load the MIME database at start-up.
        GPtr<GdkPixbufLoader> loader(gdk_pixbuf_loader_new_with_type("png", nullptr));
        if (!loader) continue;
        const bool ok = gdk_pixbuf_loader_write(loader.get(), reinterpret_cast<const guchar*>(png.data()),
                                                png.size(), nullptr);
        if (gdk_pixbuf_loader_close(loader.get(), nullptr) && ok)
          if (auto* pix = gdk_pixbuf_loader_get_pixbuf(loader.get())) list = g_list_append(list, g_object_ref(pix));
      }
    if (list) gtk_window_set_icon_list(GTK_WINDOW(window_), list);
    g_list_free_full(list, g_object_unref);
  }

  // Find in page (Ctrl+F): Enter and Ctrl+G go to the next match, Shift+Enter and
  // Ctrl+Shift+G to the previous one, Escape closes the bar.
  void build_find_bar() {
    find_bar_ = gtk_search_bar_new();
    find_entry_ = gtk_search_entry_new();
    gtk_entry_set_placeholder_text(GTK_ENTRY(find_entry_), "Procurar na página");
    gtk_widget_set_size_request(find_entry_, 260, -1);
    atk_object_set_name(gtk_widget_get_accessible(find_entry_), "Procurar na página");
    gtk_container_add(GTK_CONTAINER(find_bar_), find_entry_);
    gtk_search_bar_connect_entry(GTK_SEARCH_BAR(find_bar_), GTK_ENTRY(find_entry_));
    gtk_search_bar_set_show_close_button(GTK_SEARCH_BAR(find_bar_), TRUE);
    auto* finder = webkit_web_view_get_find_controller(view_);
    g_signal_connect(find_entry_, "search-changed", G_CALLBACK(on_find_changed), this);
    g_signal_connect(find_entry_, "activate", G_CALLBACK(+[](GtkEntry*, gpointer f) {
      webkit_find_controller_search_next(WEBKIT_FIND_CONTROLLER(f)); }), finder);
    g_signal_connect(find_entry_, "next-match", G_CALLBACK(+[](GtkSearchEntry*, gpointer f) {
      webkit_find_controller_search_next(WEBKIT_FIND_CONTROLLER(f)); }), finder);
    g_signal_connect(find_entry_, "previous-match", G_CALLBACK(+[](GtkSearchEntry*, gpointer f) {
      webkit_find_controller_search_previous(WEBKIT_FIND_CONTROLLER(f)); }), finder);
    g_signal_connect(find_entry_, "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* ev, gpointer f) -> gboolean {
      if ((ev->keyval == GDK_KEY_Return || ev->keyval == GDK_KEY_KP_Enter) && (ev->state & GDK_SHIFT_MASK)) {
        webkit_find_controller_search_previous(WEBKIT_FIND_CONTROLLER(f));
        return TRUE;
      }
      return FALSE; }), finder);
    g_signal_connect(finder, "found-text", G_CALLBACK(+[](WebKitFindController*, guint, gpointer e) {
      gtk_style_context_remove_class(gtk_widget_get_style_context(GTK_WIDGET(e)), "error"); }), find_entry_);
    g_signal_connect(finder, "failed-to-find-text", G_CALLBACK(+[](WebKitFindController*, gpointer e) {
      gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(e)), "error"); }), find_entry_);
    g_signal_connect(find_bar_, "notify::search-mode-enabled", G_CALLBACK(on_find_mode), this);
  }

  void open_find_bar() {
    if (!find_bar_) {
      build_find_bar();
      gtk_widget_set_halign(find_bar_, GTK_ALIGN_END);
      gtk_widget_set_valign(find_bar_, GTK_ALIGN_START);
      gtk_overlay_add_overlay(GTK_OVERLAY(overlay_), find_bar_);
      gtk_widget_show_all(find_bar_);
    }
    gtk_search_bar_set_search_mode(GTK_SEARCH_BAR(find_bar_), TRUE);
    gtk_widget_grab_focus(find_entry_);
    gtk_editable_select_region(GTK_EDITABLE(find_entry_), 0, -1);
  }

  static void on_find_changed(GtkSearchEntry* entry, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    auto* finder = webkit_web_view_get_find_controller(me->view_);
    const char* text = gtk_entry_get_text(GTK_ENTRY(entry));
    if (!text || !*text) {
      webkit_find_controller_search_finish(finder);
      gtk_style_context_remove_class(gtk_widget_get_style_context(GTK_WIDGET(entry)), "error");
      return;
    }
    webkit_find_controller_search(finder, text,
                                  WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE | WEBKIT_FIND_OPTIONS_WRAP_AROUND,
                                  G_MAXUINT);
  }

  static void on_find_mode(GObject*, GParamSpec*, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    if (gtk_search_bar_get_search_mode(GTK_SEARCH_BAR(me->find_bar_))) return;
    webkit_find_controller_search_finish(webkit_web_view_get_find_controller(me->view_));
    gtk_widget_grab_focus(GTK_WIDGET(me->view_));
  }


  static void on_destroy(GtkWidget*, gpointer) { gtk_main_quit(); }

  // Closing the window lets the page finish first: WebKit runs its beforeunload handlers (the
  // pages save a note still being typed there) and then emits the view's "close", which ends
  // the window. A page that does not answer within two seconds does not keep it open. A
  // page's own window.close() (the same signal, but no close asked) still ends nothing.
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    if (!me->closing_) {
      me->closing_ = true;
      me->close_timeout_ = g_timeout_add(2000, [](gpointer p) -> gboolean {
        auto* m = static_cast<GtkPlatform*>(p);
        m->close_timeout_ = 0;
        m->finish_close();
        return G_SOURCE_REMOVE;
      }, me);
      webkit_web_view_try_close(me->view_);
    }
    return TRUE;
  }
  static void on_view_close(WebKitWebView*, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    if (me->closing_) me->finish_close();
  }
  void finish_close() {
    if (close_timeout_) g_source_remove(close_timeout_);
    close_timeout_ = 0;
    if (window_ && !closed_) {
      closed_ = true;
      gtk_widget_destroy(window_);
    }
  }

  static WebKitWebView* on_create_automation_view(WebKitAutomationSession*, gpointer self) {
    return static_cast<GtkPlatform*>(self)->view_;
  }

  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                    gpointer self) {
    auto* info = webkit_application_info_new();
    webkit_application_info_set_name(info, "Alvorim");
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_automation_view), self);
  }

  // Browser accelerator keys: find, print and reload, for keys the page left alone. WebKitGTK
  // has no zoom shortcuts of its own, so Ctrl with the wheel, plus or minus reaches the page
  // (whose views use them) and never zooms the browser.
  static gboolean on_key(GtkWidget*, GdkEventKey* ev, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    const bool ctrl = ev->state & GDK_CONTROL_MASK;
    if (ctrl && (ev->keyval == GDK_KEY_f || ev->keyval == GDK_KEY_F)) {
      me->open_find_bar();
      return TRUE;
    }
    if (ev->keyval == GDK_KEY_F5 || (ctrl && (ev->keyval == GDK_KEY_r || ev->keyval == GDK_KEY_R))) {
      webkit_web_view_reload(me->view_);
      return TRUE;
    }
    if (ctrl && (ev->keyval == GDK_KEY_p || ev->keyval == GDK_KEY_P)) {
      GPtr<WebKitPrintOperation> op(webkit_print_operation_new(me->view_));
      webkit_print_operation_run_dialog(op.get(), GTK_WINDOW(me->window_));
      return TRUE;
    }
    return FALSE;
  }

  // The view's "close" signal ends the window only after the window's own close (on_delete):
  // ending the application from a page is not granted. The host opens no other windows.
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

  // Every navigation of the view, in any frame, however started: the view stays on the
  // application's origin; a reader's click on an outside address goes to the default handler.
  static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
      return FALSE;
    auto* me = static_cast<GtkPlatform*>(self);
    auto* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    NavRequest r;
    const char* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const char* document = webkit_web_view_get_uri(view);
    r.target = target ? target : "";
    r.document = document ? document : "";
    r.reader_click = webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
                     webkit_navigation_action_is_user_gesture(action);
    r.new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    NavVerdict verdict = decide_navigation(r, me->spec_.app_origins);
    // A test build may show one outside origin, as a document of another origin.
    if (verdict != NavVerdict::Allow && !r.document.empty() && is_app_url(r.document, me->spec_.app_origins) &&
        is_app_url(r.target, me->spec_.foreign_test_origins) && !r.new_window)
      verdict = NavVerdict::Allow;
    switch (verdict) {
      case NavVerdict::Allow:
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) me->composite_for(r.target);
        webkit_policy_decision_use(decision);
        break;
      case NavVerdict::Download:
        // Saved only when the reader asked for it: a page alone opens no save dialog.
        if (!me->gate_.allow(ActionGate::Clock::now(), webkit_navigation_action_is_user_gesture(action))) {
          webkit_policy_decision_ignore(decision);
          if (test_hooks().on_download_refused) test_hooks().on_download_refused(r.target);
          break;
        }
        ++me->downloads_allowed_;
        webkit_policy_decision_download(decision);
        break;
      case NavVerdict::OpenOutside: {
        webkit_policy_decision_ignore(decision);
        if (!me->allow_outside_action(r.reader_click)) break;
        std::string error;
        if (!me->open_with_default_handler(r.target, error))
          g_warning("não foi possível abrir %s: %s", r.target.c_str(), error.c_str());
        break;
      }
      case NavVerdict::Refuse:
        webkit_policy_decision_ignore(decision);
        // A refusal leaves nothing in the page to see; the debug log tells when it was decided.
        g_log("alvorim", G_LOG_LEVEL_DEBUG, "navegação recusada: %s", r.target.c_str());
        break;
    }
    return TRUE;
  }

  // Downloads: only those the application's own pages start are saved, where the reader
  // chooses; every other one is cancelled before anything is written.
  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    const char* url = webkit_uri_request_get_uri(webkit_download_get_request(download));
    const char* document = webkit_web_view_get_uri(me->view_);
    WebKitWebView* from = webkit_download_get_web_view(download);
    // Only the downloads that a navigation decision let through (each once) are saved.
    if (from != me->view_ || !download_allowed(url ? url : "", document ? document : "", me->spec_.app_origins) ||
        me->downloads_allowed_ == 0) {
      webkit_download_cancel(download);
      if (test_hooks().on_download_refused) test_hooks().on_download_refused(url ? url : "");
      return;
    }
    --me->downloads_allowed_;
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), self);
  }

  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    std::string path = me->ask_save_path(suggested && *suggested ? suggested : "download");
    if (path.empty()) {
      webkit_download_cancel(download);
      return TRUE;
    }
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    webkit_download_set_allow_overwrite(download, TRUE);  // the dialog asked before replacing
    webkit_download_set_destination(download, uri ? uri : path.c_str());
    g_free(uri);
    return TRUE;
  }

  // The platform's save dialog, with the suggested name, in the reader's download folder.
  // Empty when the reader cancelled.
  std::string ask_save_path(const std::string& suggested) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        "Salvar arquivo", GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SAVE, "_Cancelar",
        GTK_RESPONSE_CANCEL, "_Salvar", GTK_RESPONSE_ACCEPT, nullptr);
    auto* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    gtk_file_chooser_set_current_folder(chooser, downloads ? downloads : g_get_home_dir());
    gtk_file_chooser_set_current_name(chooser, suggested.c_str());
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    if (test_hooks().on_save_dialog)
      g_signal_connect(dialog, "map", G_CALLBACK(+[](GtkWidget* d, gpointer) {
        test_hooks().on_save_dialog(GTK_FILE_CHOOSER(d), GTK_DIALOG(d));
      }), nullptr);
    std::string path;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
      if (char* f = gtk_file_chooser_get_filename(chooser)) {
        path = f;
        g_free(f);
      }
    }
    gtk_widget_destroy(dialog);
    return path;
  }

  // The context menu keeps what a reader uses in the page (copy, paste, select all, reload,
  // spelling) and drops what leads outside the application; the inspector only in a
  // development build.
  static gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*,
                                  WebKitHitTestResult*, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    std::vector<WebKitContextMenuItem*> drop;
    for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next) {
      auto* item = WEBKIT_CONTEXT_MENU_ITEM(l->data);
      if (!keep_menu_action(webkit_context_menu_item_get_stock_action(item), me->spec_.development))
        drop.push_back(item);
    }
    for (auto* item : drop) webkit_context_menu_remove(menu, item);
    // No separator at either end or twice in a row.
    std::vector<WebKitContextMenuItem*> extra;
    bool last_sep = true;
    for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next) {
      auto* item = WEBKIT_CONTEXT_MENU_ITEM(l->data);
      bool sep = webkit_context_menu_item_is_separator(item);
      if (sep && last_sep) extra.push_back(item);
      last_sep = sep;
    }
    for (auto* item : extra) webkit_context_menu_remove(menu, item);
    if (auto* last = webkit_context_menu_last(menu); last && webkit_context_menu_item_is_separator(last))
      webkit_context_menu_remove(menu, last);
    if (test_hooks().on_context_menu) {
      std::vector<std::string> names;
      GEnumClass* actions = G_ENUM_CLASS(g_type_class_ref(WEBKIT_TYPE_CONTEXT_MENU_ACTION));
      for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next) {
        GEnumValue* v = g_enum_get_value(actions, webkit_context_menu_item_get_stock_action(WEBKIT_CONTEXT_MENU_ITEM(l->data)));
        names.push_back(v ? v->value_nick : "?");
      }
      g_type_class_unref(actions);
      test_hooks().on_context_menu(names);
    }
    return webkit_context_menu_get_n_items(menu) == 0;  // nothing left: no menu at all
  }

  static bool keep_menu_action(WebKitContextMenuAction a, bool development) {
    switch (a) {
      case WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION:  // separators
      case WEBKIT_CONTEXT_MENU_ACTION_COPY:
      case WEBKIT_CONTEXT_MENU_ACTION_CUT:
      case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
      case WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT:
      case WEBKIT_CONTEXT_MENU_ACTION_DELETE:
      case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
      case WEBKIT_CONTEXT_MENU_ACTION_RELOAD:
      case WEBKIT_CONTEXT_MENU_ACTION_GO_BACK:
      case WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD:
      case WEBKIT_CONTEXT_MENU_ACTION_STOP:
      case WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD:
      case WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD:
      case WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS:
      case WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND:
      case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING:
      case WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING:
      case WEBKIT_CONTEXT_MENU_ACTION_IGNORE_GRAMMAR:
      case WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS:
      case WEBKIT_CONTEXT_MENU_ACTION_UNICODE:
      case WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI:
        return true;
      case WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT:
        return development;
      default:  // open in a new window, download, media windows, custom actions
        return false;
    }
  }

  // The first window fits the monitor's work area, centred in it.
  void place_window(const WindowRecord& w) {
    Rect area{0, 0, w.width, w.height};
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (!monitor && display && gdk_display_get_n_monitors(display) > 0) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) {
      GdkRectangle wa{};
      gdk_monitor_get_workarea(monitor, &wa);
      area = Rect{wa.x, wa.y, wa.width, wa.height};
    }
    Rect r = fit_window(w.width, w.height, w.min_width, w.min_height, area);
    gtk_window_set_default_size(GTK_WINDOW(window_), r.width, r.height);
    if (w.center) gtk_window_move(GTK_WINDOW(window_), r.x, r.y);
  }

  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    const char* uri = webkit_uri_scheme_request_get_uri(request);
    Answer a;
    const gint64 asked = me->tracing_requests_ ? g_get_monotonic_time() : 0;
    try {
      a = me->spec_.on_request(uri ? uri : "");
    } catch (const std::exception& e) {
      a = Answer{};
      a.status = 500;
      a.content_type = "text/plain";
      a.body = e.what();
    }
    if (me->tracing_requests_)
      start_mark("pedido %s: %" G_GINT64_FORMAT " µs, %zu bytes", a.key.c_str(), g_get_monotonic_time() - asked, a.body.size());
    // The body moves into the GBytes, which frees it when WebKit is done.
    auto* body = new std::string(std::move(a.body));
    GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                               [](gpointer p) { delete static_cast<std::string*>(p); },
                                               body);
    std::unique_ptr<GBytes, GBytesUnref> hold(bytes);
    GPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
    GPtr<WebKitURISchemeResponse> response(
        webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(bytes))));
    webkit_uri_scheme_response_set_status(response.get(), a.status, nullptr);
    webkit_uri_scheme_response_set_content_type(response.get(), a.content_type.c_str());
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [k, v] : a.headers) soup_message_headers_replace(headers, k.c_str(), v.c_str());
    webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
    webkit_uri_scheme_request_finish_with_response(request, response.get());
  }

  static gboolean on_script_message(WebKitUserContentManager*, JSCValue* value,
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
    Reply r = [settle, once](bool ok, const std::string& payload) {
      std::call_once(*once, settle, ok, payload);
    };
    try {
      me->spec_.on_message(me->spec_.record.label, text, r);
    } catch (const std::exception& e) {
      r(false, e.what());
    }
    return TRUE;
  }

  // The start-up trace of the first page: the web process's launch, the load's steps and the
  // first frame the window draws after the page is committed; requests are logged until `load`.
  void trace_first_load() {
    tracing_requests_ = true;
    g_signal_connect(context_.get(), "initialize-web-extensions", G_CALLBACK(on_trace_web_process), nullptr);
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_trace_load), this);
  }
  static void on_trace_web_process(WebKitWebContext*, gpointer) { start_mark("processo web: lançado"); }
  static void on_trace_load(WebKitWebView*, WebKitLoadEvent ev, gpointer self) {
    auto* me = static_cast<GtkPlatform*>(self);
    static const char* const names[] = {"iniciada", "redirecionada", "confirmada", "terminada"};
    start_mark("carga %s", names[ev]);
    if (ev == WEBKIT_LOAD_COMMITTED && !me->first_draw_)
      me->first_draw_ = g_signal_connect_after(me->view_, "draw", G_CALLBACK(on_trace_draw), me);
    if (ev != WEBKIT_LOAD_FINISHED) return;
    me->tracing_requests_ = false;
    g_signal_handlers_disconnect_by_func(me->view_, reinterpret_cast<gpointer>(on_trace_load), self);
  }
  static gboolean on_trace_draw(GtkWidget* view, cairo_t*, gpointer self) {
    start_mark("primeiro quadro desenhado depois da confirmação");
    g_signal_handler_disconnect(view, static_cast<GtkPlatform*>(self)->first_draw_);
    return FALSE;
  }

  // Switches the view's compositing before it loads `url`, when that page is drawn the other way.
  void composite_for(const std::string& url) {
    const bool on = page_takes_compositing(compositing_, url);
    if (on == composited_) return;
    composited_ = on;
    webkit_settings_set_hardware_acceleration_policy(
        webkit_web_view_get_settings(view_),
        on ? WEBKIT_HARDWARE_ACCELERATION_POLICY_ALWAYS : WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    const std::string page(page_name(url));
    g_log("alvorim", G_LOG_LEVEL_DEBUG, "página %s: composição %s", page.empty() ? "inicial" : page.c_str(), on ? "ligada" : "desligada");
  }

  int* argc_;
  char*** argv_;
  WindowSpec spec_;
  bool automation_ = false;
  CompositingDecision compositing_;  // what the machine or the setting chose at start
  bool composited_ = true;           // the view's compositing now
  GPtr<WebKitWebContext> context_;
  GPtr<JSCContext> reply_context_;  // builds the values of the bridge's replies
  WebKitWebView* view_ = nullptr;  // owned by window_
  GtkWidget* window_ = nullptr;    // owned by GTK until destroyed
  GtkWidget* overlay_ = nullptr;   // owned by window_
  GtkWidget* find_bar_ = nullptr;  // owned by window_, made at the first Ctrl+F
  GtkWidget* find_entry_ = nullptr;
  ActionGate gate_;  // outside launches and downloads: the reader's, a few in a row
  int downloads_allowed_ = 0;  // downloads decided for and not yet started
  std::optional<Rect> before_full_screen_;  // where the window was, while laid over its monitor
  bool closing_ = false;  // the window's close was asked; waiting for the page
  bool closed_ = false;
  guint close_timeout_ = 0;
  bool shown_ = false;
  bool tracing_requests_ = false;  // the start-up trace logs requests until the first `load`
  gulong first_draw_ = 0;
};

}  // namespace

void set_gtk_test_hooks(GtkTestHooks hooks) { test_hooks() = std::move(hooks); }

std::unique_ptr<Platform> make_gtk_platform(int* argc, char*** argv) {
  return std::make_unique<GtkPlatform>(argc, argv);
}

}  // namespace alv
