/*
 * Parses version texts into SemVer values and orders them. parse_semver peels the text from the
 * right, build metadata first, then the pre-release list, and what remains must be three numbers.
 * compare relies on rules that parsing enforces, above all that numeric identifiers have no
 * leading zeros, so it should be given parsed values.
 */
#include "semver.h"

#include <charconv>

namespace alv {

namespace {

bool all_digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A number too large for the type gives nullopt rather than a wrapped value, so the whole version
// is refused.
std::optional<unsigned long long> numeric(std::string_view s) {
  if (!all_digits(s) || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  unsigned long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

bool ident_chars(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    if (!ok) return false;
  }
  return true;
}

// Empty parts are kept: "1..3" yields "1", "" and "3", and the callers then reject the empty one.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    auto at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

}  // namespace

std::optional<SemVer> parse_semver(std::string_view text) {
  SemVer v;
  // Build metadata goes first because it may contain a dash: in "1.2.3+a-b" the dash must not
  // start a pre-release.
  if (auto plus = text.find('+'); plus != std::string_view::npos) {
    for (auto id : split(text.substr(plus + 1), '.'))
      if (!ident_chars(id)) return std::nullopt;
    text = text.substr(0, plus);
  }
  if (auto dash = text.find('-'); dash != std::string_view::npos) {
    for (auto id : split(text.substr(dash + 1), '.')) {
      if (!ident_chars(id)) return std::nullopt;
      // "rc.01" is refused, while "rc.0" and "rc.01a" pass.
      if (all_digits(id) && id.size() > 1 && id[0] == '0') return std::nullopt;
      v.pre.emplace_back(id);
    }
    text = text.substr(0, dash);
  }
  auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  auto a = numeric(core[0]), b = numeric(core[1]), c = numeric(core[2]);
  if (!a || !b || !c) return std::nullopt;
  v.major = *a;
  v.minor = *b;
  v.patch = *c;
  return v;
}

std::strong_ordering compare(const SemVer& a, const SemVer& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  // The sizes are swapped on purpose: a release against "rc.1" compares 2 with 0, which is
  // greater.
  if (a.pre.empty() || b.pre.empty()) return b.pre.size() <=> a.pre.size();  // release is higher
  for (std::size_t i = 0; i < a.pre.size() && i < b.pre.size(); ++i) {
    const auto &x = a.pre[i], &y = b.pre[i];
    // Numeric identifiers are compared as text, so their size is not bound by an integer type: "9"
    // sorts below "10" by length.
    bool nx = all_digits(x), ny = all_digits(y);
    if (nx && ny) {
      if (auto c = x.size() <=> y.size(); c != 0) return c;  // no leading zeros: length orders
      if (auto c = x <=> y; c != 0) return c;
    } else if (nx != ny) {
      return nx ? std::strong_ordering::less : std::strong_ordering::greater;
    } else if (auto c = x <=> y; c != 0) {
      return c;
    }
  }
  // All shared identifiers are equal here, so "rc" sorts before "rc.1".
  return a.pre.size() <=> b.pre.size();
}

}  // namespace alv
