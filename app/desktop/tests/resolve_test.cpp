#include <gtest/gtest.h>

#include "resolve.h"

namespace alv { const StoreData& test_store(); }

namespace {

const alv::Store& store() {
  static alv::Store s(alv::test_store());
  return s;
}

constexpr const char* kOrigin = "alvorim://localhost";

TEST(Resolve, SmokeIndex) {
  auto a = alv::resolve(store(), "alvorim://localhost/", kOrigin);
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(a.key, "/index.html");
  EXPECT_EQ(a.content_type, "text/html");
}

}  // namespace
