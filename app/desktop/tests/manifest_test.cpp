#include <gtest/gtest.h>

#include "update/manifest.h"

namespace {

const auto kLinux = alv::platform_keys_linux();
// A build looked up under two keys, in order.
const std::vector<std::string> kTwoKeys = {"windows-x86_64", "windows-x86_64-nsis"};

TEST(Manifest, ReadsBothForms) {
  auto flat = alv::parse_manifest(
      R"({"version":"1.0.10","notes":"Correções","pub_date":"2024-05-01T12:00:00Z","url":"https://h/a","signature":"c2ln"})",
      kLinux);
  ASSERT_TRUE(flat) << flat.error();
  EXPECT_EQ(flat->version, "1.0.10");
  EXPECT_EQ(flat->notes, "Correções");
  EXPECT_EQ(flat->pub_date, "2024-05-01T12:00:00Z");
  EXPECT_EQ(flat->url, "https://h/a");
  EXPECT_EQ(flat->signature, "c2ln");
  EXPECT_EQ(flat->raw["notes"], "Correções");

  const char* platforms =
      R"({"version":"1.0.3","platforms":{"linux-x86_64":{"url":"https://h/l","signature":"bA=="},
          "windows-x86_64-nsis":{"url":"https://h/w","signature":"dw=="}}})";
  auto l = alv::parse_manifest(platforms, kLinux);
  ASSERT_TRUE(l) << l.error();
  EXPECT_EQ(l->url, "https://h/l");
  EXPECT_FALSE(l->notes);
  EXPECT_FALSE(l->pub_date);
  auto w = alv::parse_manifest(platforms, kTwoKeys);  // found under the second key
  ASSERT_TRUE(w) << w.error();
  EXPECT_EQ(w->url, "https://h/w");
}

TEST(Manifest, EveryErrorHasItsText) {
  struct Case { const char* json; const char* error; };
  const Case cases[] = {
      {R"({"version":"1.0.3","platforms":{"windows-x86_64":{"url":"https://h/w","signature":"x"}}})",
       "the platform `linux-x86_64` was not found in the response `platforms` object"},
      {R"({"version":"1.0.3","platforms":{}})",
       "the platform `linux-x86_64` was not found in the response `platforms` object"},
      {R"({"version":"1.0.3","platforms":{"linux-x86_64":{"signature":"x"}}})",
       "the `url` field was not set on the updater response"},
      {R"({"version":"1.0.3","platforms":{"linux-x86_64":{"url":"https://h"}}})",
       "the `signature` field was not set on the updater response"},
      {R"({"version":"1.0.3","signature":"x"})", "the `url` field was not set on the updater response"},
      {R"({"version":"1.0.3","url":"https://h"})", "the `signature` field was not set on the updater response"},
      {R"({"version":"1.0.3","url":7,"signature":"x"})", "the `url` field was not set on the updater response"},
      {R"({"url":"https://h","signature":"x"})", "the `version` field was not set on the updater response"},
      {R"({"version":"1.0","url":"https://h","signature":"x"})",
       "the `version` field of the updater response is not a semantic version: 1.0"},
      {R"({"version":"1.0.3","pub_date":"01/05/2024","url":"https://h","signature":"x"})",
       "the `pub_date` field of the updater response is not an RFC 3339 date"},
      {R"({"version":"1.0.3","pub_date":20240501,"url":"https://h","signature":"x"})",
       "the `pub_date` field of the updater response is not an RFC 3339 date"},
      {R"({"version":"1.0.3","notes":["a"],"url":"https://h","signature":"x"})",
       "the `notes` field of the updater response is not a text"},
      {R"({"version":"1.0.3","platforms":[],"url":"https://h","signature":"x"})",
       "the `platforms` field of the updater response is not an object"},
      {R"([1,2])", "the updater response is not a JSON object"},
      {R"({"version":)", "the updater response is not valid JSON"},
      {"", "the updater response is not valid JSON"},
  };
  for (const auto& c : cases) {
    auto r = alv::parse_manifest(c.json, kLinux);
    EXPECT_FALSE(r) << c.json;
    EXPECT_EQ(r.error(), c.error) << c.json;
  }
  auto w = alv::parse_manifest(R"({"version":"1.0.3","platforms":{}})", kTwoKeys);
  EXPECT_EQ(w.error(),
            "the platform `windows-x86_64` or `windows-x86_64-nsis` was not found in the response "
            "`platforms` object");
}

TEST(Manifest, NullOptionalFieldsCountAsAbsent) {
  auto r = alv::parse_manifest(R"({"version":"v1.0.3","notes":null,"pub_date":null,"url":"https://h","signature":"x"})", kLinux);
  ASSERT_TRUE(r) << r.error();
  EXPECT_FALSE(r->notes);
  EXPECT_EQ(alv::bare_version(r->version), "1.0.3");
}

}  // namespace
