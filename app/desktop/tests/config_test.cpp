/*
 * Checks the identifier derived from a site's origin and the values of the build record.
 */
#include <gtest/gtest.h>

#include "config.h"

TEST(Config, IdentifierFromOrigin) {
  struct Case { const char* origin; const char* id; };
  for (auto c : {Case{"https://alvorim.com.br", "br.com.alvorim.app"},
                 Case{"https://alvorim.com.br/", "br.com.alvorim.app"},
                 Case{"https://example.org:8443/x", "org.example.app"},
                 Case{"https://", ""}}) {
    EXPECT_EQ(alv::identifier_from_origin(c.origin), c.id) << c.origin;
  }
}

TEST(Config, BuildRecordMatchesTheWindowRecord) {
  const auto& c = alv::build_config();
  EXPECT_EQ(c.product_name, "Alvorim");
  EXPECT_EQ(c.version, "1.0.2");
  EXPECT_EQ(c.identifier, "br.com.alvorim.app");
  EXPECT_EQ(c.window.label, "main");
  EXPECT_EQ(c.window.width, 1280);
  EXPECT_EQ(c.window.height, 820);
  EXPECT_EQ(c.window.min_width, 380);
  EXPECT_EQ(c.window.min_height, 560);
  EXPECT_EQ(c.window.background, "#141416");
  ASSERT_EQ(c.updater.endpoints.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(c.updater.endpoints[0].rfind("https://", 0), 0u);
}
