// The host's result type: a value or an error's text, never both.
#include <gtest/gtest.h>

#include <memory>

#include "result.h"

namespace {

// Gives both outcomes one return type, with a value type that is itself text: a plain string
// converts to a value and alv::fail to an error.
alv::Result<std::string> text(bool ok) {
  if (!ok) return alv::fail("the text could not be read");
  return std::string("conteúdo");
}

TEST(Result, HoldsAValueOrTheErrorEvenWhenTheValueIsText) {
  auto good = text(true), bad = text(false);
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, "conteúdo");
  EXPECT_EQ(good.error(), "");
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.error(), "the text could not be read");
}

// With an empty message error() reads the same as on success, so only ok() can tell the two apart.
TEST(Result, AFailureWithoutTextIsStillAFailure) {
  alv::Result<int> n = alv::fail("");
  EXPECT_FALSE(n.ok());
  alv::Result<void> v = alv::fail("");
  EXPECT_FALSE(v.ok());
  EXPECT_TRUE(alv::Result<void>{}.ok());
}

TEST(Result, MovesItsValueOut) {
  alv::Result<std::unique_ptr<int>> r = std::make_unique<int>(7);
  // A unique_ptr cannot be copied, so value() must be called on an rvalue to hand over ownership.
  std::unique_ptr<int> p = std::move(r).value();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(*p, 7);
}

}  // namespace
