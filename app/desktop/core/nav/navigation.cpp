/*
 * Reduces addresses to their origins and bases each decision on comparing them. url_origin
 * normalizes scheme, host and port, is_app_url looks for the result among the application's
 * origins, and decide_navigation and download_allowed add the rules for data:, blob: and outside
 * addresses. An address that can't be read has an empty origin, which matches no application
 * origin.
 */
#include "navigation.h"

#include <algorithm>
#include <cctype>

#include "../bridge/external_links.h"

namespace alv {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool starts_with_ci(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == prefix;
}

// The default port of a scheme is no part of its origin.
bool default_port(std::string_view scheme, std::string_view port) {
  return (scheme == "http" && port == "80") || (scheme == "https" && port == "443");
}

// Whether a data: address holds a document the view would show (and run): such an address is
// refused instead of saved, so a script sending the view to one opens no save dialog.
bool data_document(std::string_view url) {
  // The caller has already matched "data:", the five characters skipped here. The type ends at the
  // first ";" or ",": "data:Text/HTML;charset=utf-8,x" gives "text/html".
  std::string_view rest = url.substr(5);
  std::string type = lower(rest.substr(0, rest.find_first_of(";,")));
  // A type of blanks only gives npos, which erases it all; the next line then computes npos + 1 =
  // 0 and erases nothing more.
  type.erase(0, type.find_first_not_of(" \t"));
  type.erase(type.find_last_not_of(" \t") + 1);
  // An address without a type is text/plain; these are the types the view renders as a page.
  return type == "text/html" || type == "application/xhtml+xml" || type == "image/svg+xml" ||
         type == "text/xml" || type == "application/xml";
}

}  // namespace

std::string url_origin(std::string_view url) {
  if (starts_with_ci(url, "blob:")) url.remove_prefix(5);
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme = lower(url.substr(0, colon));
  if (!std::isalpha(static_cast<unsigned char>(scheme[0])) ||
      scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") != std::string::npos)
    return {};
  if (url.substr(colon, 3) != "://") return {};
  std::string_view rest = url.substr(colon + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Credentials are no part of the origin.
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (authority.empty()) return {};
  std::string host = lower(authority), port;
  // A "]" after the last colon means the colon belongs to an IPv6 address: "[::1]" has no port,
  // while "[::1]:8080" has 8080.
  if (auto p = host.rfind(':'); p != std::string::npos && host.find(']', p) == std::string::npos) {
    port = host.substr(p + 1);
    host.resize(p);
    if (port.find_first_not_of("0123456789") != std::string::npos) return {};
  }
  if (host.empty()) return {};
  std::string origin = scheme + "://" + host;
  if (!port.empty() && !default_port(scheme, port)) origin += ":" + port;
  return origin;
}

bool is_app_url(std::string_view url, const std::vector<std::string>& origins) {
  std::string o = url_origin(url);
  if (o.empty()) return false;
  // The configured origins pass through url_origin too, so letter case or a written default port
  // makes no difference.
  for (const auto& app : origins)
    if (url_origin(app + "/") == o) return true;
  return false;
}

NavVerdict decide_navigation(const NavRequest& r, const std::vector<std::string>& origins) {
  // An empty document is the view's first load, which has no page to judge yet.
  if (!r.document.empty() && !is_app_url(r.document, origins)) return NavVerdict::Refuse;
  const bool data = starts_with_ci(r.target, "data:");
  if (data && data_document(r.target)) return NavVerdict::Refuse;
  // This must come before the is_app_url test below: a blob: address has the application's origin
  // and would otherwise be shown in the view instead of saved.
  if (data || (starts_with_ci(r.target, "blob:") && is_app_url(r.target, origins)))
    return r.document.empty() ? NavVerdict::Refuse : NavVerdict::Download;
  if (is_app_url(r.target, origins)) return r.new_window ? NavVerdict::Refuse : NavVerdict::Allow;
  if (r.reader_click && is_allowed_external(r.target)) return NavVerdict::OpenOutside;
  return NavVerdict::Refuse;
}

bool download_allowed(std::string_view url, std::string_view document,
                      const std::vector<std::string>& origins) {
  // An empty document has no origin, so unlike in decide_navigation it is refused here.
  if (!is_app_url(document, origins)) return false;
  return starts_with_ci(url, "data:") || is_app_url(url, origins);
}

std::vector<std::string> script_allow_list(const std::vector<std::string>& origins) {
  std::vector<std::string> out;
  for (const auto& o : origins) {
    std::string origin = url_origin(o + "/");
    if (origin.empty()) continue;
    auto hostpart = origin.find("://") + 3;
    auto port = origin.find(':', hostpart);
    out.push_back((port == std::string::npos ? origin : origin.substr(0, port)) + "/*");
  }
  return out;
}

}  // namespace alv
