// The checks every page call passes: form, key, operation, window permission; and routing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/bridge.h"
#include "bridge/bridge_call.h"
#include "bridge/bridge_script.h"
#include "bridge/external_links.h"
#include "bridge/permissions.h"

namespace {

using alv::PermissionTable;
using nlohmann::json;

// The grants shared by the tests below. `default` is listed although it is no operation: a name in
// the table must not become callable merely by standing there.
const PermissionTable kTable = {
    {"main", {"open-external", "reveal-item", "check-update", "download-update", "install-update",
              "download-and-install-update", "relaunch", "default"}},
};

// An empty `refusal` marks a call that must pass; any other text must match the error exactly,
// with the label and operation quoted in it.
TEST(Permissions, GrantsTheTableToMainOnly) {
  struct Case { const char* label; const char* op; std::string refusal; };
  const Case cases[] = {
      {"main", "open-external", ""},
      {"main", "check-update", ""},
      {"main", "download-and-install-update", ""},
      {"main", "update-events", ""},  // part of the installation
      {"main", "relaunch", ""},
      {"other", "open-external", "Call refused: the window `other` may not call `open-external`"},
      {"", "check-update", "Call refused: the window `` may not call `check-update`"},
      {"main", "exit", "Call refused: a page may not end the application"},
      {"main", "quit", "Call refused: a page may not end the application"},
      {"main", "shell-execute", "Call refused: unknown operation `shell-execute`"},
      {"main", "default", "Call refused: unknown operation `default`"},
  };
  for (const auto& c : cases) {
    auto r = alv::check_permission(kTable, c.label, c.op);
    EXPECT_EQ(r.ok(), c.refusal.empty()) << c.label << " " << c.op;
    // The error text is read on success too, so a granted result has to give an empty one.
    EXPECT_EQ(r.error(), c.refusal) << c.label << " " << c.op;
  }
}

// The refusal of `exit` and `quit` does not depend on the table. `update-events` is the reverse
// case: neither table lists it, yet `kTable` lets it pass above, while the narrow table, with
// `open-external` alone, does not.
TEST(Permissions, EndingTheApplicationIsRefusedEvenWhenATableGrantsIt) {
  PermissionTable t = {{"main", {"exit", "quit", "relaunch"}}};
  EXPECT_FALSE(alv::check_permission(t, "main", "exit"));
  EXPECT_FALSE(alv::check_permission(t, "main", "quit"));
  EXPECT_TRUE(alv::check_permission(t, "main", "relaunch"));
  PermissionTable narrow = {{"main", {"open-external"}}};
  EXPECT_FALSE(alv::check_permission(narrow, "main", "update-events"));
}

// A message that is not an object, lacks `op` or has a list for `a` is malformed; a missing,
// non-text or differing `k` is a key refusal. The two near misses, one with its last character
// changed and one with a character added, show that the whole key and its length count. The key
// holds `)`, which these raw literals allow because only `)"` ends them.
TEST(BridgeCall, ChecksFormKeyOperationAndWindow) {
  const std::string key = "0rJua1Qkhq2)}4G4gS)W";
  struct Case { std::string json; const char* label; std::string refusal; };
  const Case cases[] = {
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W","op":"check-update","a":null})", "main", ""},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W","op":"open-external","a":{"url":"https://x"}})", "main", ""},
      {R"({"op":"check-update"})", "main", alv::kRefusedKey},
      {R"({"k":"","op":"check-update"})", "main", alv::kRefusedKey},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)X","op":"check-update"})", "main", alv::kRefusedKey},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W0","op":"check-update"})", "main", alv::kRefusedKey},
      {R"({"k":12,"op":"check-update"})", "main", alv::kRefusedKey},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W","op":"exit"})", "main", "Call refused: a page may not end the application"},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W","op":"check-update"})", "popup",
       "Call refused: the window `popup` may not call `check-update`"},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W"})", "main", alv::kRefusedMalformed},
      {R"({"k":"0rJua1Qkhq2)}4G4gS)W","op":"relaunch","a":[1]})", "main", alv::kRefusedMalformed},
      {R"(["0rJua1Qkhq2)}4G4gS)W"])", "main", alv::kRefusedMalformed},
      {"not json", "main", alv::kRefusedMalformed},
  };
  for (const auto& c : cases) {
    auto r = alv::check_call(c.json, key, c.label, kTable);
    EXPECT_EQ(r.error(), c.refusal) << c.json;
    EXPECT_EQ(r.ok(), c.refusal.empty()) << c.json;
  }
  // A key check against an empty launch key never passes.
  EXPECT_EQ(alv::check_call(R"({"k":"","op":"relaunch"})", "", "main", kTable).error(), alv::kRefusedKey);
}

// The match is exact from the first character: a leading space or capital letters fail, and
// `https:` without its slashes is not enough.
TEST(ExternalLinks, AllowsOnlyTheFourPrefixes) {
  struct Case { const char* url; bool allowed; };
  const Case cases[] = {
      {"http://example.org/", true},    {"https://www.bible.com/pt/bible/1608/DAN.8", true},
      {"mailto:a@b.c", true},            {"tel:+5511999999999", true},
      {"javascript:alert(1)", false},   {"file:///etc/passwd", false},
      {"data:text/html,<b>x</b>", false}, {"alvorim://localhost/index.html", false},
      {"ftp://x", false},                {"", false},
      {"https:", false},                 {"HTTPS://EXAMPLE.ORG", false},
      {" https://x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(alv::is_allowed_external(c.url), c.allowed) << c.url;
  EXPECT_EQ(alv::not_allowed_text("file:///x"), "Not allowed to open url file:///x");
}

// A window system that only records what the bridge asked of it.
class RecordingPlatform final : public alv::Platform {
 public:
  // The addresses handed over, in call order. The routing test reads it at the end to prove that
  // refused calls opened nothing.
  std::vector<std::string> opened;
  // Grants exactly what is marked as the reader's action, with no limit on how many follow each
  // other, so the routing test does not depend on time.
  bool allow_outside_action(bool reader_action) override { return reader_action; }
  alv::Result<void> init() override { return {}; }
  alv::Result<void> create_window(const alv::WindowSpec&) override { return {}; }
  void navigate(const std::string&) override {}
  int run() override { return 0; }
  // The task runs before `post` returns, so no event loop is needed.
  void post(std::function<void()> task) override { task(); }
  // Reports a plain success at once, which lets the bridge's answer arrive while `handle` is still
  // running.
  void open_with_default_handler(const std::string& a, Launched done) override {
    opened.push_back(a);
    done({});
  }
  [[noreturn]] void exit_now(int) override { std::abort(); }
};

// Sends whole messages through a bridge whose only registered service is the one for outside
// addresses, and compares both the answers and what reached the platform.
TEST(Bridge, RoutesCheckedCallsAndRefusesTheRestWithoutEffect) {
  RecordingPlatform platform;
  alv::Bridge bridge("0rJua1Qkhq2)}4G4gS)W", kTable);
  alv::add_outside_addresses(bridge, platform);
  struct Answer { bool ok; std::string text; };
  auto call = [&](const std::string& label, const json& msg) {
    // This text stays if the bridge never replies, so a lost answer fails the comparison instead
    // of passing as a refusal.
    Answer a{false, "<unanswered>"};
    // The reply writes to a local of this lambda, so it must come before `handle` returns;
    // `RecordingPlatform` calls back at once for that reason.
    bridge.handle(label, msg.dump(), [&](bool ok, const std::string& t) { a = {ok, t}; });
    return a;
  };
  // `reader` is true unless given, so the later calls differ from the accepted one only in the
  // key, the address or the window.
  auto msg = [](std::string key, std::string url, bool reader = true) {
    return json{{"k", key}, {"op", "open-external"}, {"a", {{"url", url}, {"reader", reader}}}};
  };
  // Without an action of the reader nothing is opened.
  for (json m : {msg("0rJua1Qkhq2)}4G4gS)W", "https://example.org/", false),
                 json{{"k", "0rJua1Qkhq2)}4G4gS)W"}, {"op", "open-external"}, {"a", {{"url", "https://example.org/"}, {"reader", "true"}}}},
                 json{{"k", "0rJua1Qkhq2)}4G4gS)W"}, {"op", "open-external"}, {"a", {{"url", "https://example.org/"}}}}}) {
    // Only the JSON value true counts as the reader's action: false, the text "true" and an absent
    // field all get the same refusal.
    auto r = call("main", m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.text, "Not allowed to open url https://example.org/: no action of the reader asked for it");
  }
  auto a = call("main", msg("0rJua1Qkhq2)}4G4gS)W", "https://example.org/"));
  EXPECT_TRUE(a.ok);
  // An answer is JSON text, so an operation with nothing to return gives `null`.
  EXPECT_EQ(a.text, "null");
  a = call("main", msg("0rJua1Qkhq2)}4G4gS)W", "javascript:alert(1)"));
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.text, "Not allowed to open url javascript:alert(1)");
  // The address itself would be allowed, so the refusal can only come from the key.
  a = call("main", msg("forged-key-000000000", "https://forged.example/"));
  EXPECT_EQ(a.text, alv::kRefusedKey);
  a = call("other", msg("0rJua1Qkhq2)}4G4gS)W", "https://other.example/"));
  EXPECT_FALSE(a.ok);
  // A granted operation whose service is not registered is still refused.
  a = call("main", json{{"k", "0rJua1Qkhq2)}4G4gS)W"}, {"op", "relaunch"}});
  EXPECT_FALSE(a.ok);
  // One entry for the one accepted call: each refusal above left the list alone.
  EXPECT_EQ(platform.opened, std::vector<std::string>{"https://example.org/"});
}

TEST(BridgeScript, HoldsTheKeyOnceAndOnlyForTheGivenOrigins) {
  auto s = alv::bridge_script("0rJua1Qkhq2)}4G4gS)W", "alvorim", {"alvorim://localhost"});
  // The quotes are part of the search, so the key must stand in the script as a complete string
  // literal.
  auto first = s.find("\"0rJua1Qkhq2)}4G4gS)W\"");
  ASSERT_NE(first, std::string::npos);
  // `first` is the opening quote and `first + 1` the key's first character, so a search from
  // `first + 2` cannot find the same copy again. It looks for a part of the key without quotes,
  // which finds a second copy however it is quoted.
  EXPECT_EQ(s.find("0rJua1Qkhq2", first + 2), std::string::npos);
  EXPECT_NE(s.find("[\"alvorim://localhost\"]"), std::string::npos);
  EXPECT_NE(s.find("'use strict'"), std::string::npos);
  // This works only while the key, scheme and origin passed above contain no `@` of their own.
  EXPECT_EQ(s.find('@'), std::string::npos);  // every placeholder filled
}

}  // namespace
