#include "resolve.h"

#include <array>
#include <cstring>

namespace alv {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An invalid or truncated escape is kept as it stands, like a URL decoder that tolerates it.
std::string percent_decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both digits must lie within the string, so a trailing "%4" is copied as it stands. "%C3"
    // gives 12 * 16 + 3 = 195, one byte; UTF-8 sequences come together byte by byte.
    if (s[i] == '%' && i + 2 < s.size()) {
      int hi = hex_value(s[i + 1]), lo = hex_value(s[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
        continue;
      }
    }
    out.push_back(s[i]);
  }
  return out;
}

bool ends_with(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// "scheme://": letters first, then letters, digits, "+", "-" or ".". A bare path that merely
// contains "://" further on keeps it.
std::size_t authority_start(std::string_view url) {
  auto p = url.find("://");
  if (p == std::string_view::npos || p == 0) return std::string_view::npos;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!alpha(url[0])) return std::string_view::npos;
  for (std::size_t i = 1; i < p; ++i) {
    char c = url[i];
    if (!alpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return std::string_view::npos;
  }
  return p + 3;
}

// The last segment of the path has an extension: the request names a file, and a miss is "not
// found". A path without one is a page address, which falls back to the welcome page.
bool names_a_file(std::string_view path) {
  auto slash = path.rfind('/');
  auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return name.find('.') != std::string_view::npos;
}

}  // namespace

std::string request_path(std::string_view url) {
  url = url.substr(0, url.find_first_of("?#"));
  if (auto p = authority_start(url); p != std::string_view::npos) {
    auto rest = url.substr(p);
    auto slash = rest.find('/');
    url = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
  }
  if (!url.empty() && url.back() == '/') url.remove_suffix(1);
  std::string path = percent_decode(url);
  if (path.empty()) return "index.html";
  if (path.front() == '/') path.erase(0, 1);
  return path;
}

std::string_view type_from_extension(std::string_view path) {
  auto slash = path.rfind('/');
  auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  auto ext = name.substr(dot + 1);
  struct Row {
    std::string_view ext, type;
  };
  static constexpr std::array<Row, 15> table{{
      {"html", "text/html"},
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"ico", "image/vnd.microsoft.icon"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
  }};
  for (const auto& r : table)
    if (r.ext == ext) return r.type;
  return "text/html";
}

std::string_view sniff_type(std::string_view b) {
  // The size is tested first because substr throws when the start lies past the end; short and
  // empty bodies simply match nothing.
  auto has = [&](std::size_t at, std::string_view sig) {
    return b.size() >= at + sig.size() && b.substr(at, sig.size()) == sig;
  };
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length of each literal. Signatures with zero bytes, such as the
  // icon's, would end at the first zero if read as C strings.
  if (has(0, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (has(0, "\x89PNG\r\n\x1A\n"sv)) return "image/png";
  if (has(0, "GIF87a"sv) || has(0, "GIF89a"sv)) return "image/gif";
  // Bytes 4 to 7 hold the RIFF chunk's size, which varies, so they are skipped.
  if (has(0, "RIFF"sv) && has(8, "WEBP"sv)) return "image/webp";
  if (has(0, "\x00\x00\x01\x00"sv)) return "image/vnd.microsoft.icon";
  // "BM" alone starts ordinary text too; a bitmap's four reserved header bytes are zero.
  if (has(0, "BM"sv) && has(6, "\x00\x00\x00\x00"sv)) return "image/bmp";
  if (has(0, "wOFF"sv)) return "font/woff";
  if (has(0, "wOF2"sv)) return "font/woff2";
  if (has(0, "%PDF-"sv)) return "application/pdf";
  if (has(0, "<?xml"sv)) return "text/xml";
  return {};
}

Answer resolve(const Store& store, std::string_view url, std::string_view window_origin) {
  Answer a;
  const std::string path = request_path(url);
  // Candidates in order, built in one buffer: "/path", "/path.html", "/path/index.html".
  std::string key;
  key.reserve(path.size() + 12);
  key.append("/").append(path);
  const StoreEntry* e = store.find(key);
  if (!e) e = store.find(key.append(".html"));
  if (!e) e = store.find(key.replace(path.size() + 1, std::string::npos, "/index.html"));
  // The welcome page itself missing is the store's fault, not the request's.
  const bool missing_file = !e && names_a_file(path) && path != "index.html";
  if (!e && !missing_file) e = store.find("/index.html");
  auto refuse = [&](int status, std::string text) {
    a = Answer{};
    a.status = status;
    a.content_type = "text/plain";
    a.body = std::move(text);
  };
  if (missing_file) {
    refuse(404, "arquivo não encontrado no aplicativo");
  } else if (!e) {
    refuse(500, "index.html não está no armazenamento do aplicativo");
  } else if (auto body = store.decompress(*e); !body) {
    refuse(500, body.error());
  } else {
    a.body = std::move(*body);
    a.key.assign(e->key, e->key_len);
    std::string_view type = ends_with(path, ".svg") ? std::string_view{} : sniff_type(a.body);
    a.content_type = type.empty() ? std::string(type_from_extension(path)) : std::string(type);
  }
  a.headers = {{"Content-Type", a.content_type}, {"Access-Control-Allow-Origin", std::string(window_origin)}};
  if (auto policy = store.content_policy(); !policy.empty())
    a.headers.emplace_back("Content-Security-Policy", std::string(policy));
  return a;
}

}  // namespace alv
