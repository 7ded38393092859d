// The application origin's scheme: every request is answered by the host's request handler
// (the embedded store), from memory, on the window thread.
#include "gtk_host.h"
#include "start_trace.h"

namespace alv {
namespace {

// A GBytes is reference-counted but is not a GObject, so g_object_unref cannot release it; this
// deleter lets a unique_ptr hold one.
struct GBytesUnref {
  void operator()(GBytes* b) const {
    if (b) g_bytes_unref(b);
  }
};

}  // namespace

// Needs the context from make_context. The handler gets a bare `this`, so the platform must
// outlive its use by the context.
void GtkPlatform::register_scheme() {
  webkit_web_context_register_uri_scheme(context_.get(), spec_.scheme.c_str(), on_scheme_request, this,
                                         nullptr);
  auto* security = webkit_web_context_get_security_manager(context_.get());
  // Secure keeps pages of this scheme from counting as insecure content; CORS-enabled lets
  // cross-origin requests to it go through the CORS checks.
  webkit_security_manager_register_uri_scheme_as_secure(security, spec_.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, spec_.scheme.c_str());
}

void GtkPlatform::on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  Answer a;
  const gint64 asked = me->tracing_requests_ ? g_get_monotonic_time() : 0;
  // An exception must not unwind into WebKit's C frames: it becomes a plain-text 500, and the
  // request is still finished below.
  try {
    a = me->spec_.on_request(uri ? uri : "");
  } catch (const std::exception& e) {
    a = Answer{};
    a.status = 500;
    a.content_type = "text/plain";
    a.body = e.what();
  }
  if (me->tracing_requests_)
    start_mark("pedido %s: %" G_GINT64_FORMAT " µs, %zu bytes", a.key.c_str(), g_get_monotonic_time() - asked,
               a.body.size());
  // The body moves into the GBytes, which frees it when WebKit is done.
  auto* body = new std::string(std::move(a.body));
  // The GBytes points into the string's own buffer, so the string stays on the heap, unmoved and
  // unchanged, until the free function deletes it.
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
  // Drops only this function's reference on return; the stream keeps its own.
  std::unique_ptr<GBytes, GBytesUnref> hold(bytes);
  GPtr<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  GPtr<WebKitURISchemeResponse> response(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(g_bytes_get_size(bytes))));
  webkit_uri_scheme_response_set_status(response.get(), a.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), a.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Replace keeps one value for a name: if the answer lists a header twice, the later one wins.
  for (const auto& [k, v] : a.headers) soup_message_headers_replace(headers, k.c_str(), v.c_str());
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace alv
