// Setting the options of a libcurl transfer that carry its security: one that libcurl refuses
// (an old or differently built libcurl) fails the transfer instead of running it unprotected.
#pragma once
#include <curl/curl.h>

#include <string>

namespace alv {

template <class T>
bool set_secure(CURL* curl, CURLoption option, const char* name, T value, std::string& error) {
  CURLcode rc = curl_easy_setopt(curl, option, value);
  if (rc == CURLE_OK) return true;
  error = std::string("libcurl refused the setting ") + name + ": " + curl_easy_strerror(rc);
  return false;
}

}  // namespace alv
