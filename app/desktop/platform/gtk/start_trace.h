// The host's start-up trace: with G_MESSAGES_DEBUG=alvorim (or all) each phase of the start up to
// the first page's `load` is logged with its wall-clock time, in the same clock as the page's
// performance.timeOrigin, so app/desktop/bench/startup.js --trace can lay both on one timeline.
#pragma once
#include <glib.h>

namespace alv {

// Whether the trace is on (read once from G_MESSAGES_DEBUG).
bool start_trace_on();

// Logs "início <microseconds since the epoch> <what>" when the trace is on; nothing otherwise.
void start_mark(const char* format, ...) G_GNUC_PRINTF(1, 2);

}  // namespace alv
