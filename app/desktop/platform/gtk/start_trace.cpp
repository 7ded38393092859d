/*
 * Decides once per process whether the start-up trace is on and, when it is, formats each mark and
 * sends it to GLib's debug log with the wall-clock time.
 */
#include "start_trace.h"

#include <cstdarg>
#include <cstring>

namespace alv {

bool start_trace_on() {
  static const bool on = [] {
    const char* d = g_getenv("G_MESSAGES_DEBUG");
    if (!d) return false;
    gchar** names = g_strsplit_set(d, " ,", -1);
    bool found = false;
    for (gchar** n = names; *n; ++n)
      if (std::strcmp(*n, "alvorim") == 0 || std::strcmp(*n, "all") == 0) found = true;
    g_strfreev(names);
    return found;
  }();
  return on;
}

void start_mark(const char* format, ...) {
  if (!start_trace_on()) return;
  // The clock is read before the text is formatted, so formatting does not shift the recorded
  // moment.
  const gint64 now = g_get_real_time();
  va_list args;
  va_start(args, format);
  gchar* what = g_strdup_vprintf(format, args);
  va_end(args);
  g_log("alvorim", G_LOG_LEVEL_DEBUG, "início %" G_GINT64_FORMAT " %s", now, what);
  g_free(what);
}

}  // namespace alv
