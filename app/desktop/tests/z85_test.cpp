/*
 * Checks the Z85 encoder against known byte and text pairs and lengths it must refuse, then the
 * form and uniqueness of launch keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "bridge/launch_key.h"
#include "bridge/z85.h"

namespace {

std::vector<std::uint8_t> hex(const std::string& h) {
  std::vector<std::uint8_t> out;
  // Two digits make one byte, so "864f" gives 0x86, 0x4f; std::stoi throws if a pair has no
  // leading hex digit.
  for (std::size_t i = 0; i < h.size(); i += 2) out.push_back(std::stoi(h.substr(i, 2), nullptr, 16));
  return out;
}

// The vectors of ZeroMQ's Z85 definition (RFC 32) and of its CURVE test keys.
TEST(Z85, EncodesTheReferenceVectors) {
  struct Case { const char* bytes; const char* text; };
  const Case cases[] = {
      {"864fd26fb559f75b", "HelloWorld"},
      {"bb88471d65e2659b30c55a5321cebb5aab2b70a398645c26dca2b2fcb43fc518",
       "Yne@$w-vo<fVvi]a<NY6T1ed:M$fCG*[IaLV{hID"},
      {"00000000", "00000"},
      {"ffffffff", "%nSc0"},
      {"", ""},
  };
  for (const auto& c : cases) {
    auto b = hex(c.bytes);
    EXPECT_EQ(alv::z85_encode(b), std::optional<std::string>(c.text)) << c.bytes;
  }
}

TEST(Z85, RefusesLengthsThatAreNotAMultipleOfFour) {
  // Z85 maps 4 bytes to 5 characters and has no padding, so a remainder must give an empty result.
  for (std::size_t n : {1u, 2u, 3u, 5u, 15u}) {
    std::vector<std::uint8_t> b(n, 0x41);
    EXPECT_FALSE(alv::z85_encode(b)) << n;
  }
}

TEST(LaunchKey, IsTwentyZ85CharactersAndDiffersEachTime) {
  const std::string alphabet =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";
  std::set<std::string> seen;
  for (int i = 0; i < 32; ++i) {
    auto k = alv::make_launch_key();
    // 20 characters correspond to 16 bytes in Z85.
    ASSERT_EQ(k.size(), 20u);
    EXPECT_EQ(k.find_first_not_of(alphabet), std::string::npos) << k;
    seen.insert(k);
  }
  // A repeated key would collapse in the set and leave fewer than 32.
  EXPECT_EQ(seen.size(), 32u);
}

}  // namespace
