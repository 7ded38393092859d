// Fuzzes the update manifest parser with one platform key and with two.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "update/manifest.h"
#include "update/rfc3339.h"
#include "update/semver.h"

// Feeds the same bytes to the manifest parser under two platform key lists, traps when a refusal
// under the first list carries no error text, and hands the version of a manifest accepted under
// the second to the semver parser.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  static const auto linux_keys = alv::platform_keys_linux();
  static const std::vector<std::string> two_keys = {"linux-x86_64-deb", "linux-x86_64"};
  auto a = alv::parse_manifest(text, linux_keys);
  auto b = alv::parse_manifest(text, two_keys);
  if (!a && a.error().empty()) __builtin_trap();
  if (b) (void)alv::parse_semver(alv::bare_version(b->version));
  (void)alv::is_rfc3339(text);
  return 0;
}
