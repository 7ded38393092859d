// The update manifest that the public site publishes, in its two forms: with a `platforms`
// object keyed by build, or with `url` and `signature` at the top level.
#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../result.h"

namespace alv {

struct Manifest {
  std::string version;                  // as announced (a leading "v" kept)
  std::optional<std::string> notes;     // becomes the record's `body`
  std::optional<std::string> pub_date;  // RFC 3339; becomes the record's `date`
  std::string url;                      // the file to install
  std::string signature;                // base64 of the whole minisign signature file
  nlohmann::json raw;                   // the manifest as received
};

// The keys under which this build is looked up in `platforms`, in order.
std::vector<std::string> platform_keys_linux();      // {"linux-x86_64"}: an AppImage
std::vector<std::string> platform_keys_linux_deb();  // {"linux-x86_64-deb"}: a Debian package

// The deepest nesting of objects and arrays a manifest may have.
inline constexpr int kMaxManifestDepthLevels = 32;

// Whether the JSON text nests objects and arrays more than `limit` levels deep.
bool deeper_than(std::string_view text, int limit);

Result<Manifest> parse_manifest(std::string_view body, const std::vector<std::string>& platform_keys);

// The announced version without a leading "v", as it is compared.
std::string_view bare_version(std::string_view v);

}  // namespace alv
