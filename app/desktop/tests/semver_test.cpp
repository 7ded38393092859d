/*
 * Checks version parsing, ordering and the decision to offer an update. The ordering table goes
 * through a helper that parses both texts and reduces the comparison to a sign, while the last
 * test passes raw text to the update decision.
 */
#include <gtest/gtest.h>

#include "update/semver.h"
#include "update/update_client.h"

namespace {

int order(const char* a, const char* b) {
  auto x = alv::parse_semver(a), y = alv::parse_semver(b);
  EXPECT_TRUE(x && y) << a << " " << b;
  auto c = alv::compare(*x, *y);
  // An ordering result can only be compared with literal 0, so it is folded into -1, 0 or 1 for
  // the table.
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

TEST(SemVer, OrdersBySemanticPrecedence) {
  struct Case { const char* a; const char* b; int order; };
  const Case cases[] = {
      {"1.0.10", "1.0.2", 1},  // numeric, not textual
      {"1.0.2", "1.0.2", 0},
      {"1.0.1", "1.0.2", -1},
      {"2.0.0", "1.99.99", 1},
      {"1.10.0", "1.9.0", 1},
      {"1.0.0-alpha", "1.0.0", -1},  // a pre-release is below its release
      {"1.0.0-alpha", "1.0.0-alpha.1", -1},
      {"1.0.0-alpha.1", "1.0.0-alpha.beta", -1},  // numeric below alphanumeric
      {"1.0.0-alpha.beta", "1.0.0-beta", -1},
      {"1.0.0-beta.2", "1.0.0-beta.11", -1},
      {"1.0.0-beta.11", "1.0.0-rc.1", -1},
      {"1.0.0-rc.1", "1.0.0", -1},
      {"1.0.0+build.1", "1.0.0+build.2", 0},  // build metadata takes no part
      {"1.0.3-rc.1", "1.0.2", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(order(c.a, c.b), c.order) << c.a << " vs " << c.b;
    // Swapping the operands must flip the sign, and equal versions must stay at 0.
    EXPECT_EQ(order(c.b, c.a), -c.order) << c.b << " vs " << c.a;
  }
}

TEST(SemVer, RefusesWhatIsNotASemanticVersion) {
  // The last text has 20 digits and exceeds the largest 64-bit number, 18446744073709551615.
  for (const char* bad : {"", "1", "1.0", "1.0.0.0", "01.0.0", "1.02.0", "1.0.0-", "1.0.0-01",
                          "1.0.0-a..b", "1.0.0+", "v1.0.0", "1.0.x", "1.0.0 ", "-1.0.0",
                          "1.0.0-á", "99999999999999999999.0.0"})
    EXPECT_FALSE(alv::parse_semver(bad)) << bad;
  for (const char* good : {"0.0.0", "1.0.2", "10.20.30", "1.0.0-0", "1.0.0-x-y.z-1", "1.0.0+0001"})
    EXPECT_TRUE(alv::parse_semver(good)) << good;
}

TEST(SemVer, OnlyAStrictlyNewerReleaseIsAnUpdate) {
  struct Case { const char* announced; bool update; bool with_downgrade; };
  // Against 1.0.2, the earlier 1.0.2-rc.1 counts only when downgrades are allowed, and an equal
  // version never does. The "v" that parse_semver refuses is accepted here.
  const Case cases[] = {
      {"1.0.2", false, false}, {"1.0.10", true, true}, {"v1.0.3", true, true},
      {"1.0.1", false, true},  {"1.0.3-beta", true, true}, {"1.0.2-rc.1", false, true},
      {"nonsense", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(alv::is_update(c.announced, "1.0.2", false), c.update) << c.announced;
    EXPECT_EQ(alv::is_update(c.announced, "1.0.2", true), c.with_downgrade) << c.announced;
  }
}

}  // namespace
