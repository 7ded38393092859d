/*
 * Small string helpers that derive the reverse-domain identifier from a site's origin and put
 * addresses together.
 */
#include "config.h"

namespace alv {

std::string identifier_from_origin(std::string_view origin) {
  auto p = origin.find("://");
  std::string_view host = p == std::string_view::npos ? origin : origin.substr(p + 3);
  host = host.substr(0, host.find_first_of("/:?#"));
  if (host.empty()) return {};
  std::string id;
  // Takes labels off the right end: "a.b.c" gives "c", then "c.b", then "c.b.a".
  while (!host.empty()) {
    auto dot = host.rfind('.');
    std::string_view label = dot == std::string_view::npos ? host : host.substr(dot + 1);
    if (!id.empty()) id += '.';
    id.append(label);
    host = dot == std::string_view::npos ? std::string_view{} : host.substr(0, dot);
  }
  return id + ".app";
}

std::string join_url(std::string_view origin, std::string_view path) {
  while (!origin.empty() && origin.back() == '/') origin.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return std::string(origin) + "/" + std::string(path);
}

}  // namespace alv
