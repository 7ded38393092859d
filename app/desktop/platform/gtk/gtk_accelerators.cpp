// Browser accelerator keys: find, print and reload, for keys the page left alone. WebKitGTK
// has no zoom shortcuts of its own, so Ctrl with the wheel, plus or minus reaches the page
// (whose views use them) and never zooms the browser.
#include "gtk_host.h"

namespace alv {

void GtkPlatform::connect_accelerators() {
  // After the page: a key the page handled (preventDefault) is no accelerator.
  g_signal_connect_after(view_, "key-press-event", G_CALLBACK(on_key), this);
}

gboolean GtkPlatform::on_key(GtkWidget*, GdkEventKey* ev, gpointer self) {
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

}  // namespace alv
