// The top-level window: its size and place on the screen, its background before the first paint,
// its icons, when it is shown, and the page's full screen.
#include "gtk_host.h"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <string_view>

#include "start_trace.h"

namespace alv {
namespace {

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

bool manager_does_full_screen(GdkDisplay* display) {
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(display))
    return gdk_x11_screen_supports_net_wm_hint(gdk_display_get_default_screen(display),
                                               gdk_atom_intern_static_string("_NET_WM_STATE_FULLSCREEN"));
#endif
  (void)display;
  return true;
}

}  // namespace

void GtkPlatform::make_window(const GdkRGBA& background) {
  const auto& w = spec_.record;
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), w.title.c_str());
  place_window(w);
  GdkGeometry geo{};
  geo.min_width = w.min_width;
  geo.min_height = w.min_height;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &geo, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(GTK_WINDOW(window_), w.resizable);
  paint_background(background);
  set_icons(spec_.icon_files);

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
}

// The window is shown once its first page is asked for: the web process then starts while
// the window maps and draws its background.
void GtkPlatform::show_window() {
  if (shown_) return;
  shown_ = true;
  gtk_widget_show_all(window_);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
  gtk_window_present(GTK_WINDOW(window_));
  start_mark("janela: mostrada");
}

// The first window fits the monitor's work area, centred in it.
void GtkPlatform::place_window(const WindowRecord& w) {
  Rect area{0, 0, w.width, w.height};
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
  if (!monitor && display && gdk_display_get_n_monitors(display) > 0)
    monitor = gdk_display_get_monitor(display, 0);
  if (monitor) {
    GdkRectangle wa{};
    gdk_monitor_get_workarea(monitor, &wa);
    area = Rect{wa.x, wa.y, wa.width, wa.height};
  }
  Rect r = fit_window(w.width, w.height, w.min_width, w.min_height, area);
  gtk_window_set_default_size(GTK_WINDOW(window_), r.width, r.height);
  if (w.center) gtk_window_move(GTK_WINDOW(window_), r.x, r.y);
}

// The window background before the first paint, from the window record's colour.
void GtkPlatform::paint_background(const GdkRGBA& bg) {
  GPtr<GtkCssProvider> css(gtk_css_provider_new());
  char* colour = gdk_rgba_to_string(&bg);
  std::string rule = std::string("window { background-color: ") + colour + "; }";
  g_free(colour);
  gtk_css_provider_load_from_data(css.get(), rule.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window_), GTK_STYLE_PROVIDER(css.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// The window icon: PNG files when the window settings name them, else the images built into the
// executable from icons/.
void GtkPlatform::set_icons(const std::vector<std::string>& files) {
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
        if (auto* pix = gdk_pixbuf_loader_get_pixbuf(loader.get()))
          list = g_list_append(list, g_object_ref(pix));
    }
  if (list) gtk_window_set_icon_list(GTK_WINDOW(window_), list);
  g_list_free_full(list, g_object_unref);
}

// A page's full-screen request (the presentation mode): WebKit's own handler asks the window
// manager to make the window full screen. Where no manager answers that request (a bare X
// server, some kiosks), the window is laid over its monitor here and put back where it was
// when the page leaves full screen.
void GtkPlatform::follow_page_full_screen() {
  g_signal_connect(view_, "enter-fullscreen", G_CALLBACK(+[](WebKitWebView*, gpointer p) -> gboolean {
                     static_cast<GtkPlatform*>(p)->cover_monitor(true);
                     return FALSE;  // WebKit goes on to full screen
                   }),
                   this);
  g_signal_connect(view_, "leave-fullscreen", G_CALLBACK(+[](WebKitWebView*, gpointer p) -> gboolean {
                     static_cast<GtkPlatform*>(p)->cover_monitor(false);
                     return FALSE;
                   }),
                   this);
}

void GtkPlatform::cover_monitor(bool on) {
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

}  // namespace alv
