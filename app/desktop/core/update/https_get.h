// One HTTPS GET with libcurl: https only (redirects too), certificates and host names verified.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "../result.h"

namespace alv {

struct HttpsRequest {
  std::string url;
  std::string accept;
  std::string user_agent;
  // Test builds only: a CA bundle trusted instead of the system's store. Empty: the system's.
  std::string ca_file;
  const std::atomic<bool>* cancelled = nullptr;  // checked while the transfer runs
  // Every transfer ends: connecting may take this long, the whole transfer this long, and one
  // slower than low_speed_bytes per second for low_speed_seconds is given up. 0: no limit.
  long connect_seconds = 0;
  long total_seconds = 0;
  long low_speed_bytes = 0;
  long low_speed_seconds = 0;
  // The most a body may hold (0: no limit). A Content-Length above it is refused before the
  // body is read; a body without one is stopped when it passes the limit.
  std::uint64_t max_bytes = 0;
  std::string too_large;  // the error then
  // Called once when a 2xx answer's body begins (or ends empty), with its Content-Length.
  std::function<void(std::optional<std::uint64_t> content_length)> on_start;
  // Called per received chunk of a 2xx answer; false stops the transfer.
  std::function<bool(const char* data, std::size_t size)> on_chunk;
};

// An answer that arrived, whatever its status (a refusal's body is not read).
struct HttpsAnswer {
  long status = 0;
};

// Blocks until done; run it on a worker thread. The error: a network, TLS or protocol error, a
// body past max_bytes (too_large), a callback that threw (its text), or the transfer abandoned.
Result<HttpsAnswer> https_get(const HttpsRequest& req);

// Must be called once before any worker thread uses https_get.
void https_global_init();

}  // namespace alv
