// The start-up trace of the first page: the web process's launch, the load's steps and the
// first frame the window draws after the page is committed; requests are logged until `load`
// (gtk_scheme.cpp).
#include "gtk_host.h"
#include "start_trace.h"

namespace alv {

void GtkPlatform::trace_first_load() {
  tracing_requests_ = true;
  g_signal_connect(context_.get(), "initialize-web-extensions", G_CALLBACK(on_trace_web_process), nullptr);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_trace_load), this);
}

void GtkPlatform::on_trace_web_process(WebKitWebContext*, gpointer) { start_mark("processo web: lançado"); }

void GtkPlatform::on_trace_load(WebKitWebView*, WebKitLoadEvent ev, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  static const char* const names[] = {"iniciada", "redirecionada", "confirmada", "terminada"};
  start_mark("carga %s", names[ev]);
  if (ev == WEBKIT_LOAD_COMMITTED && !me->first_draw_)
    me->first_draw_ = g_signal_connect_after(me->view_, "draw", G_CALLBACK(on_trace_draw), me);
  if (ev != WEBKIT_LOAD_FINISHED) return;
  me->tracing_requests_ = false;
  g_signal_handlers_disconnect_by_func(me->view_, reinterpret_cast<gpointer>(on_trace_load), self);
}

gboolean GtkPlatform::on_trace_draw(GtkWidget* view, cairo_t*, gpointer self) {
  start_mark("primeiro quadro desenhado depois da confirmação");
  g_signal_handler_disconnect(view, static_cast<GtkPlatform*>(self)->first_draw_);
  return FALSE;
}

}  // namespace alv
