// Signatures made by the real minisign tool, checked by the host's verifier.
#include <gtest/gtest.h>

#include "update/minisign.h"
#include "update/update_client.h"
#include "update_test_support.h"

namespace {

using namespace alv::testing;

class Minisign : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = make_temp_dir("alv-minisign");
    release_ = minisign_keypair(dir_, "release");
    other_ = minisign_keypair(dir_, "other");
    file_ = dir_ + "/Alvorim.AppImage";
    write_file(file_, fake_appimage(std::string(100000, 'x')));
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

  static std::string verify(const std::string& key_b64, const std::string& sig_b64,
                            const std::string& data) {
    auto key = alv::parse_minisign_key(key_b64);
    if (!key) return key.error();
    auto sig = alv::parse_minisign_signature(sig_b64);
    if (!sig) return sig.error();
    auto bytes = bytes_of(data);
    auto verified = alv::verify_minisign(*key, *sig, bytes);
    return verified ? "ok" : verified.error();
  }

  static inline std::string dir_, file_;
  static inline MinisignKeyPair release_, other_;
};

TEST_F(Minisign, VerifiesPrehashedAndLegacySignatures) {
  const std::string data = read_file(file_);
  for (bool legacy : {false, true}) {
    std::string sig = minisign_sign(release_, file_, "timestamp:1\tfile:Alvorim.AppImage", legacy);
    auto parsed = alv::parse_minisign_signature(sig);
    ASSERT_TRUE(parsed) << parsed.error();
    EXPECT_EQ(parsed->prehashed, !legacy);
    EXPECT_EQ(parsed->trusted_comment, "timestamp:1\tfile:Alvorim.AppImage");
    EXPECT_EQ(verify(release_.pub_base64, sig, data), "ok") << "legacy " << legacy;
  }
}

TEST_F(Minisign, RejectsAnotherKeyAndEveryAlteredByte) {
  const std::string data = read_file(file_);
  const std::string sig_b64 = minisign_sign(release_, file_, "timestamp:1");
  EXPECT_EQ(verify(other_.pub_base64, sig_b64, data),
            "the update was signed with another key than the release key");
  std::string changed = data;
  changed[changed.size() / 2] ^= 1;
  EXPECT_EQ(verify(release_.pub_base64, sig_b64, changed),
            "the update's signature does not match the downloaded file");
  EXPECT_EQ(verify(release_.pub_base64, sig_b64, data + "x"),
            "the update's signature does not match the downloaded file");

  // The signature file itself, altered: the signature line, then the trusted comment.
  std::string text = read_file(file_ + ".minisig");
  auto lines_at = [&](int n) {
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = text.find('\n', at) + 1;
    return at;
  };
  std::string bad_sig = text;
  std::size_t s = lines_at(1) + 20;
  bad_sig[s] = bad_sig[s] == 'A' ? 'B' : 'A';
  EXPECT_EQ(verify(release_.pub_base64, base64(bad_sig), data),
            "the update's signature does not match the downloaded file");
  std::string bad_comment = text;
  bad_comment.replace(lines_at(2), std::string("trusted comment: timestamp:1").size(),
                      "trusted comment: timestamp:2");
  EXPECT_EQ(verify(release_.pub_base64, base64(bad_comment), data),
            "the update signature's trusted comment does not verify");
}

TEST_F(Minisign, ParsingRefusesMalformedFiles) {
  minisign_sign(release_, file_, "t");
  const std::string sig_text = read_file(file_ + ".minisig");
  struct Case { std::string b64; const char* error; };
  const Case sig_cases[] = {
      {"not base64!", "the update signature is not valid base64"},
      {base64(sig_text) + "=", "the update signature is not valid base64"},
      {base64(sig_text).substr(1), "the update signature is not valid base64"},
      {base64(""), "the update signature is not a minisign signature file"},
      {base64("untrusted comment: x\nRWQ=\ntrusted comment: y\nAAAA\n"),
       "the update signature is not a valid minisign Ed25519 signature"},
      {base64(read_file(release_.pub_path)), "the update signature is not a minisign signature file"},
  };
  for (const auto& c : sig_cases) {
    auto parsed = alv::parse_minisign_signature(c.b64);
    EXPECT_FALSE(parsed);
    EXPECT_EQ(parsed.error(), c.error) << c.b64;
  }
  const Case key_cases[] = {
      {"%%%", "the release public key is not valid base64"},
      {"", "the release public key is not a minisign public-key file"},
      {base64("untrusted comment: x\nRWQ=\n"), "the release public key is not a valid minisign Ed25519 key"},
      {base64("RWQ=\n"), "the release public key is not a minisign public-key file"},
  };
  for (const auto& c : key_cases) {
    auto parsed = alv::parse_minisign_key(c.b64);
    EXPECT_FALSE(parsed);
    EXPECT_EQ(parsed.error(), c.error) << c.b64;
  }
  auto key = alv::parse_minisign_key(release_.pub_base64);
  ASSERT_TRUE(key) << key.error();
  EXPECT_EQ(release_.pub_base64.size(), 152u);  // the size of a release key in the configuration
}

TEST(SignedVersion, MustNameTheAnnouncedVersionWhenPresent) {
  const std::string tail =
      ". The endpoint response may have been tampered with to force installing a different release.";
  struct Case { const char* comment; const char* announced; std::string error; };
  const Case cases[] = {
      {"timestamp:1\tfile:a", "1.0.3", ""},
      {"timestamp:1\tversion:1.0.3", "1.0.3", ""},
      {"version:v1.0.3\tfile:a", "1.0.3", ""},
      {"version:1.0.3", "v1.0.3", ""},
      {"version:1.0.3+build.7", "1.0.3", ""},  // equal as semantic versions
      {"version:1.0.4", "1.0.3",
       "The update was signed for version 1.0.4 but the update endpoint announced version 1.0.3" + tail},
      {"timestamp:1\tversion:1.0.2", "v1.0.3",
       "The update was signed for version 1.0.2 but the update endpoint announced version v1.0.3" + tail},
      {"version:beta", "1.0.3",
       "The update was signed for version beta but the update endpoint announced version 1.0.3" + tail},
      {"version:", "1.0.3",
       "The update was signed for version  but the update endpoint announced version 1.0.3" + tail},
      {"file:version:1.0.4", "1.0.3", ""},  // only a field that begins with it counts
  };
  for (const auto& c : cases) {
    auto r = alv::check_signed_version(c.comment, c.announced);
    EXPECT_EQ(r.ok(), c.error.empty()) << c.comment;
    EXPECT_EQ(r.error(), c.error) << c.comment;
  }
}

TEST_F(Minisign, VerifyUpdateChecksSignatureThenVersionThenFormat) {
  alv::UpdaterSettings s;
  s.pubkey_base64 = release_.pub_base64;
  const std::string data = read_file(file_);
  auto ok = alv::verify_update(s, "1.0.3", minisign_sign(release_, file_, "version:1.0.3"), bytes_of(data));
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(ok->kind, alv::InstallerKind::AppImage);
  auto other = alv::verify_update(s, "1.0.4", minisign_sign(release_, file_, "version:1.0.3"), bytes_of(data));
  EXPECT_FALSE(other);
  EXPECT_EQ(other.error().rfind("The update was signed for version 1.0.3", 0), 0u) << other.error();
  s.require_signed_version = true;
  s.platform_keys = alv::platform_keys_linux();
  struct Case { const char* comment; const char* error; };
  for (const Case& c : std::vector<Case>{
           {"timestamp:1", "the update's signature does not name the release version"},
           {"platform:linux-x86_64", "the update's signature does not name the release version"},
           {"version:1.0.3", "the update's signature does not name the platform it was built for"},
           {"version:1.0.3\tplatform:linux-x86_64-deb",
            "the update was signed for the platform linux-x86_64-deb, not for this build (linux-x86_64)"},
           {"version:1.0.3\tplatform:", "the update was signed for the platform , not for this build (linux-x86_64)"},
           {"version:1.0.3\tfile:platform:linux-x86_64", "the update's signature does not name the platform it was built for"},
           {"file:a\tversion:1.0.3\tplatform:linux-x86_64", ""},
       }) {
    auto got = alv::verify_update(s, "1.0.3", minisign_sign(release_, file_, c.comment), bytes_of(data));
    EXPECT_EQ(got.ok(), *c.error == 0) << c.comment;
    EXPECT_EQ(got.error(), c.error) << c.comment;
  }
  // Without the requirement a platform field is still checked when there is one.
  s.require_signed_version = false;
  EXPECT_FALSE(alv::verify_update(s, "1.0.3", minisign_sign(release_, file_, "platform:windows-x86_64"), bytes_of(data)));
  EXPECT_TRUE(alv::verify_update(s, "1.0.3", minisign_sign(release_, file_, "version:1.0.3"), bytes_of(data)));
  std::string text_file = dir_ + "/notes.txt";
  write_file(text_file, "just text");
  s.require_signed_version = false;
  auto text = alv::verify_update(s, "1.0.3", minisign_sign(release_, text_file, "t"), bytes_of("just text"));
  EXPECT_FALSE(text);
  EXPECT_EQ(text.error(), "invalid updater binary");
}

}  // namespace
