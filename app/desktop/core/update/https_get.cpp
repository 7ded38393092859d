#include "https_get.h"

#include <curl/curl.h>

#include <exception>
#include <memory>
#include <mutex>
#include <new>

#include "curl_options.h"

namespace alv {

namespace {

struct CurlFree {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistFree {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct Transfer {
  const HttpsRequest* req;
  CURL* curl;
  bool started = false;
  bool refused_status = false;
  long status = 0;
  std::string callback_error{};  // a callback of the request threw: the transfer stops with this
  std::uint64_t received = 0;
  bool too_large = false;
};

void start_once(Transfer& t) {
  if (t.started) return;
  t.started = true;
  curl_off_t len = -1;
  curl_easy_getinfo(t.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &len);
  if (t.req->on_start)
    t.req->on_start(len >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(len)) : std::nullopt);
}

// libcurl is C: no exception may unwind through it. One thrown by the request's own callbacks
// (running out of memory while the body grows, above all) stops the transfer with its text.
size_t on_write(char* data, size_t size, size_t n, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &t.status);
  if (t.status < 200 || t.status > 299) {  // the body of a refusal is not wanted
    t.refused_status = true;
    return 0;
  }
  t.received += size * n;
  if (t.req->max_bytes && t.received > t.req->max_bytes) {  // a body without Content-Length
    t.too_large = true;
    return 0;
  }
  try {
    start_once(t);
    if (t.req->on_chunk && !t.req->on_chunk(data, size * n)) return 0;
  } catch (const std::bad_alloc&) {
    t.callback_error = "there is not enough memory to receive the file";
    return 0;
  } catch (const std::exception& e) {
    t.callback_error = e.what();
    return 0;
  } catch (...) {
    t.callback_error = "the transfer was stopped by an unexpected error";
    return 0;
  }
  return size * n;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& t = *static_cast<Transfer*>(user);
  return t.req->cancelled && t.req->cancelled->load() ? 1 : 0;
}

}  // namespace

void https_global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Result<HttpsAnswer> https_get(const HttpsRequest& req) {
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return fail("could not start an HTTPS transfer");
  Transfer t{&req, curl.get()};
  std::unique_ptr<curl_slist, SlistFree> headers(curl_slist_append(nullptr, ("Accept: " + req.accept).c_str()));
  char errbuf[CURL_ERROR_SIZE] = "";
  CURL* c = curl.get();
  // The settings that protect and bound the transfer: a libcurl that refuses one fails it (the
  // first refusal stops the settings).
  Result<void> set;
  auto require = [&](CURLoption option, const char* name, auto value) {
    if (set) set = set_secure(c, option, name, value);
  };
  require(CURLOPT_URL, "CURLOPT_URL", req.url.c_str());
  require(CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", "https");
  require(CURLOPT_REDIR_PROTOCOLS_STR, "CURLOPT_REDIR_PROTOCOLS_STR", "https");
  require(CURLOPT_FOLLOWLOCATION, "CURLOPT_FOLLOWLOCATION", 1L);
  require(CURLOPT_MAXREDIRS, "CURLOPT_MAXREDIRS", 10L);
  require(CURLOPT_SSL_VERIFYPEER, "CURLOPT_SSL_VERIFYPEER", 1L);
  require(CURLOPT_SSL_VERIFYHOST, "CURLOPT_SSL_VERIFYHOST", 2L);
  if (!req.ca_file.empty()) require(CURLOPT_CAINFO, "CURLOPT_CAINFO", req.ca_file.c_str());
  if (req.max_bytes)
    require(CURLOPT_MAXFILESIZE_LARGE, "CURLOPT_MAXFILESIZE_LARGE", static_cast<curl_off_t>(req.max_bytes));
  require(CURLOPT_CONNECTTIMEOUT, "CURLOPT_CONNECTTIMEOUT", req.connect_seconds);
  require(CURLOPT_TIMEOUT, "CURLOPT_TIMEOUT", req.total_seconds);
  require(CURLOPT_LOW_SPEED_LIMIT, "CURLOPT_LOW_SPEED_LIMIT", req.low_speed_bytes);
  require(CURLOPT_LOW_SPEED_TIME, "CURLOPT_LOW_SPEED_TIME", req.low_speed_seconds);
  if (!set) return fail(set.error());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_USERAGENT, req.user_agent.c_str());
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, on_write);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  CURLcode rc = curl_easy_perform(c);
  HttpsAnswer answer;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  if (!t.callback_error.empty()) return fail(t.callback_error);
  // Refused by its Content-Length before the body was read, or stopped as it grew past the limit.
  if (t.too_large || rc == CURLE_FILESIZE_EXCEEDED)
    return fail(req.too_large.empty() ? "the answer is larger than allowed" : req.too_large);
  if (t.refused_status || (rc == CURLE_OK && (answer.status < 200 || answer.status > 299)))
    return answer;  // the answer arrived; its status says no
  if (rc != CURLE_OK) {
    if (req.cancelled && req.cancelled->load()) return fail("the transfer was abandoned");
    return fail(errbuf[0] ? errbuf : curl_easy_strerror(rc));
  }
  start_once(t);  // an empty body still starts (and ends)
  return answer;
}

}  // namespace alv
