// Turns a request for the application origin into an answer from the store.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store.h"

namespace alv {

struct Answer {
  int status = 200;
  std::string content_type;
  std::vector<std::pair<std::string, std::string>> headers;  // in order, Content-Type first
  std::string body;
  std::string key;  // the store key that answered (empty on failure)
};

// The path part of a request URL: query and fragment cut, scheme and host removed,
// one trailing "/" removed, percent-decoded, leading "/" dropped; "" becomes "index.html".
std::string request_path(std::string_view url);

// Content type from the extension of a path ("text/html" when there is none).
std::string_view type_from_extension(std::string_view path);

// Content type from a body's leading bytes; empty when no signature matches.
std::string_view sniff_type(std::string_view body);

// Full resolution of one request. `window_origin` goes into Access-Control-Allow-Origin, the
// store's content policy into Content-Security-Policy. A page address that names nothing falls
// back to the welcome page; a missing file (a name with an extension) answers 404.
Answer resolve(const Store& store, std::string_view url, std::string_view window_origin);

}  // namespace alv
