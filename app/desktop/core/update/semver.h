// Semantic versions (semver 2.0.0): parsing and precedence.
#pragma once
#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace alv {

struct SemVer {
  unsigned long long major = 0, minor = 0, patch = 0;
  std::vector<std::string> pre;  // pre-release identifiers; empty for a release
  // Build metadata is accepted and ignored: it takes no part in precedence.
};

// "1.2.3", "1.2.3-rc.1", "1.2.3+build.5". No leading zeros in numeric parts, no "v" prefix.
std::optional<SemVer> parse_semver(std::string_view text);

// Precedence: numeric parts, then a release above any of its pre-releases, then identifier by
// identifier (numeric ones numerically and below alphanumeric ones; a shorter list first).
std::strong_ordering compare(const SemVer& a, const SemVer& b);

}  // namespace alv
