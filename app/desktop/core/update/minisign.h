// minisign public keys and signatures, and their verification (Ed25519 via libsodium).
// Both arrive as base64 of the whole text file that minisign writes.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "../result.h"

namespace alv {

struct MinisignKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> public_key{};
};

struct MinisignSignature {
  bool prehashed = true;  // "ED": over BLAKE2b-512 of the file; "Ed" (legacy): over the file
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;                      // without the "trusted comment: " prefix
  std::array<std::uint8_t, 64> global_signature{};  // over signature || trusted comment
};

Result<MinisignKey> parse_minisign_key(std::string_view base64_file);
Result<MinisignSignature> parse_minisign_signature(std::string_view base64_file);

// Ok when `data` is signed by `key`; otherwise the reason.
Result<void> verify_minisign(const MinisignKey& key, const MinisignSignature& sig,
                             std::span<const std::uint8_t> data);

// The trusted comment's `version:` field, if any, must name the announced version. Ok when it
// does (or when there is no such field), else the error text.
Result<void> check_signed_version(std::string_view trusted_comment, std::string_view announced);

// The value of the trusted comment's first tab-separated field that begins with `name` and ":".
std::optional<std::string_view> signed_field(std::string_view trusted_comment, std::string_view name);

// The trusted comment's `platform:` field, if any, must be one of the build's platform keys
// (a signed package for another build is no update for this one). Ok when it is, else the error
// text.
Result<void> check_signed_platform(std::string_view trusted_comment, const std::vector<std::string>& keys);

}  // namespace alv
