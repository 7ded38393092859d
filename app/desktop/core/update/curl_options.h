// Setting the options of a libcurl transfer that carry its security: one that libcurl refuses
// (an old or differently built libcurl) fails the transfer instead of running it unprotected.
#pragma once
#include <curl/curl.h>

#include <string>

#include "../result.h"

namespace alv {

template <class T>
Result<void> set_secure(CURL* curl, CURLoption option, const char* name, T value) {
  CURLcode rc = curl_easy_setopt(curl, option, value);
  if (rc == CURLE_OK) return {};
  return fail(std::string("libcurl refused the setting ") + name + ": " + curl_easy_strerror(rc));
}

}  // namespace alv
