// Fuzzes the minisign key and signature parsers and the verification that follows them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/minisign.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto key = alv::parse_minisign_key(text);
  auto sig = alv::parse_minisign_signature(text);
  if (sig) {
    alv::MinisignKey k = key ? *key : alv::MinisignKey{};
    k.key_id = sig->key_id;
    (void)alv::verify_minisign(k, *sig, std::span<const std::uint8_t>(data, size));
    (void)alv::check_signed_version(sig->trusted_comment, "1.0.3");
    (void)alv::check_signed_platform(sig->trusted_comment, {"linux-x86_64"});
  }
  // The trusted comment's fields, read from any text.
  if (auto v = alv::signed_field(text, "platform"); v && v->size() > size) std::abort();
  return 0;
}
