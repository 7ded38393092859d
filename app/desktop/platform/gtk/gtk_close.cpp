// Closing the window lets the page finish first: WebKit runs its beforeunload handlers (the
// pages save a note still being typed there) and then emits the view's "close", which ends
// the window. A page that does not answer within two seconds does not keep it open. A
// page's own window.close() (the same signal, but no close asked) still ends nothing.
#include "gtk_host.h"

namespace alv {

void GtkPlatform::connect_close() {
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(view_, "close", G_CALLBACK(on_view_close), this);
}

void GtkPlatform::on_destroy(GtkWidget*, gpointer) { gtk_main_quit(); }

gboolean GtkPlatform::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  if (!me->closing_) {
    me->closing_ = true;
    me->close_timeout_ = g_timeout_add(
        2000,
        [](gpointer p) -> gboolean {
          auto* m = static_cast<GtkPlatform*>(p);
          m->close_timeout_ = 0;
          m->finish_close();
          return G_SOURCE_REMOVE;
        },
        me);
    webkit_web_view_try_close(me->view_);
  }
  return TRUE;
}

void GtkPlatform::on_view_close(WebKitWebView*, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  if (me->closing_) me->finish_close();
}

void GtkPlatform::finish_close() {
  if (close_timeout_) g_source_remove(close_timeout_);
  close_timeout_ = 0;
  if (window_ && !closed_) {
    closed_ = true;
    gtk_widget_destroy(window_);
  }
}

}  // namespace alv
