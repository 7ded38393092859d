/*
 * Decodes minisign public keys and signatures, verifies Ed25519 signatures over the downloaded
 * data, and compares the signed trusted comment with what this build expects. Both parsers decode
 * twice: the outer base64 yields the text file, whose second line is base64 again. They check form
 * and sizes only, so verify_minisign must succeed on their results before the trusted comment
 * proves anything. The version and platform checks then read tab-separated fields from that
 * comment.
 */
#include "minisign.h"

#include <sodium.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "manifest.h"
#include "semver.h"

namespace alv {

namespace {

// Throws when libsodium cannot start; call_once then leaves the flag unset, so a later call tries
// again.
void init_sodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw std::runtime_error("libsodium não pôde ser iniciada");
  });
}

std::optional<std::string> base64_decode(std::string_view text) {
  // Room for the largest possible result: the 56 characters of an encoded key give 45 bytes, of
  // which 42 are used.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  std::size_t len = 0;
  const char* end = nullptr;
  // Given `end`, libsodium reports success even when it stops early at a foreign character, so the
  // text is valid only if decoding reached its last character.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        nullptr, &len, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return std::nullopt;
  out.resize(len);
  return out;
}

// The file's lines, without their line ends ("\n" or "\r\n"); a final empty line is dropped.
std::vector<std::string_view> lines_of(std::string_view text) {
  // The views point into `text`, so the decoded file must outlive them.
  std::vector<std::string_view> out;
  while (!text.empty()) {
    auto nl = text.find('\n');
    auto line = text.substr(0, nl);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  return out;
}

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

}  // namespace

Result<MinisignKey> parse_minisign_key(std::string_view base64_file) {
  auto text = base64_decode(base64_file);
  if (!text) return fail("the release public key is not valid base64");
  auto lines = lines_of(*text);
  if (lines.size() < 2 || !starts_with(lines[0], kUntrusted))
    return fail("the release public key is not a minisign public-key file");
  auto raw = base64_decode(lines[1]);
  // Two algorithm bytes, 8 of key id and 32 of key make 42. The size is tested first, so the
  // indexing and the copies below stay in range.
  if (!raw || raw->size() != 42 || (*raw)[0] != 'E' || (*raw)[1] != 'd')
    return fail("the release public key is not a valid minisign Ed25519 key");
  MinisignKey k;
  std::memcpy(k.key_id.data(), raw->data() + 2, 8);
  std::memcpy(k.public_key.data(), raw->data() + 10, 32);
  return k;
}

Result<MinisignSignature> parse_minisign_signature(std::string_view base64_file) {
  auto text = base64_decode(base64_file);
  if (!text) return fail("the update signature is not valid base64");
  auto lines = lines_of(*text);
  if (lines.size() < 4 || !starts_with(lines[0], kUntrusted) || !starts_with(lines[2], kTrusted))
    return fail("the update signature is not a minisign signature file");
  auto raw = base64_decode(lines[1]);
  auto global = base64_decode(lines[3]);
  // Two algorithm bytes, 8 of key id and 64 of signature make 74; the second byte tells whether
  // the file or its hash was signed.
  if (!raw || raw->size() != 74 || (*raw)[0] != 'E' || ((*raw)[1] != 'D' && (*raw)[1] != 'd') || !global ||
      global->size() != 64)
    return fail("the update signature is not a valid minisign Ed25519 signature");
  MinisignSignature s;
  s.prehashed = (*raw)[1] == 'D';
  std::memcpy(s.key_id.data(), raw->data() + 2, 8);
  std::memcpy(s.signature.data(), raw->data() + 10, 64);
  s.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
  std::memcpy(s.global_signature.data(), global->data(), 64);
  return s;
}

Result<void> verify_minisign(const MinisignKey& key, const MinisignSignature& sig,
                             std::span<const std::uint8_t> data) {
  init_sodium();
  // The id only gives a clearer error for a foreign key; the proof is the signature check that
  // follows.
  if (key.key_id != sig.key_id) return fail("the update was signed with another key than the release key");
  int bad;
  if (sig.prehashed) {
    // The maximum size is 64 bytes, which makes this the BLAKE2b-512 hash that prehashed
    // signatures cover.
    unsigned char hash[crypto_generichash_BYTES_MAX];
    crypto_generichash(hash, sizeof hash, data.data(), data.size(), nullptr, 0);
    bad = crypto_sign_verify_detached(sig.signature.data(), hash, sizeof hash, key.public_key.data());
  } else {
    bad = crypto_sign_verify_detached(sig.signature.data(), data.data(), data.size(), key.public_key.data());
  }
  if (bad) return fail("the update's signature does not match the downloaded file");
  // The second signature covers the first one followed by the comment, so a comment altered or
  // copied from another signature fails here.
  std::vector<std::uint8_t> global(sig.signature.begin(), sig.signature.end());
  global.insert(global.end(), sig.trusted_comment.begin(), sig.trusted_comment.end());
  if (crypto_sign_verify_detached(sig.global_signature.data(), global.data(), global.size(),
                                  key.public_key.data()))
    return fail("the update signature's trusted comment does not verify");
  return {};
}

// For the name "version", the field "version:1.2.3" gives "1.2.3". A field with nothing after the
// colon gives an empty value, not nullopt. The result is a view into `trusted_comment`.
std::optional<std::string_view> signed_field(std::string_view trusted_comment, std::string_view name) {
  for (std::string_view rest = trusted_comment;;) {
    auto tab = rest.find('\t');
    auto field = rest.substr(0, tab);
    if (field.size() > name.size() && starts_with(field, name) && field[name.size()] == ':')
      return field.substr(name.size() + 1);
    if (tab == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(tab + 1);
  }
}

// A comment without the field passes; verify_update refuses it separately when signed fields are
// required.
Result<void> check_signed_platform(std::string_view trusted_comment, const std::vector<std::string>& keys) {
  auto platform = signed_field(trusted_comment, "platform");
  if (!platform) return {};
  for (const auto& k : keys)
    if (*platform == k) return {};
  std::string mine;
  for (const auto& k : keys) mine += (mine.empty() ? "" : ", ") + k;
  return fail("the update was signed for the platform " + std::string(*platform) + ", not for this build (" +
              mine + ")");
}

// The first `version:` field decides, and later ones are not read.
Result<void> check_signed_version(std::string_view trusted_comment, std::string_view announced) {
  constexpr std::string_view kField = "version:";
  std::string_view rest = trusted_comment;
  for (;;) {
    auto tab = rest.find('\t');
    auto field = rest.substr(0, tab);
    if (starts_with(field, kField)) {
      auto signed_v = bare_version(field.substr(kField.size()));
      auto ann = bare_version(announced);
      auto a = parse_semver(signed_v), b = parse_semver(ann);
      // Precedence ignores build metadata, so "v1.2.0" matches "1.2.0+build.5". If either side is
      // not a semantic version, the texts must be equal apart from the leading "v".
      bool same = (a && b) ? compare(*a, *b) == 0 : signed_v == ann;
      if (same) return {};
      return fail("The update was signed for version " + std::string(signed_v) +
                  " but the update endpoint announced version " + std::string(announced) +
                  ". The endpoint response may have been tampered with to force installing a "
                  "different release.");
    }
    if (tab == std::string_view::npos) return {};
    rest.remove_prefix(tab + 1);
  }
}

}  // namespace alv
