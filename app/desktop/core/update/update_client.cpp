/*
 * Finds, downloads and verifies an update, each step returning either its result or an error text.
 * check_for_update asks the endpoints in order and yields a manifest, whose address goes to
 * download_update and whose version and signature go to verify_update with the bytes. The steps
 * share only the settings and hold no state between calls. The download proves nothing about its
 * content, so verify_update must accept the bytes before they are installed.
 */
#include "update_client.h"

#include "https_get.h"
#include "minisign.h"
#include "semver.h"

namespace alv {

std::string updater_user_agent(const std::string& version) { return "Alvorim-Updater/" + version; }

std::string update_too_large_text(std::uint64_t max_bytes) {
  // Shifting by 20 divides by 1 MiB, rounding down: 536870912 bytes read as 512 MiB.
  return "the update is larger than the limit of " + std::to_string(max_bytes >> 20) + " MiB";
}

bool is_update(const std::string& announced, const std::string& current, bool allow_downgrade) {
  auto a = parse_semver(bare_version(announced)), c = parse_semver(bare_version(current));
  // A version that does not parse, on either side, is never an update.
  if (!a || !c) return false;
  auto order = compare(*a, *c);
  // With 1.2.0 running, 1.1.0 is an update only when downgrades are allowed. Versions that differ
  // only in build metadata compare equal and are no update in either case.
  return allow_downgrade ? order != 0 : order > 0;
}

namespace {

// The parts every request of the updater shares.
HttpsRequest updater_request(const UpdaterSettings& s, const std::string& url, const char* accept,
                             long total_seconds, const std::atomic<bool>* cancelled) {
  HttpsRequest req;
  req.connect_seconds = s.limits.connect_seconds;
  req.total_seconds = total_seconds;
  req.low_speed_bytes = s.limits.low_speed_bytes;
  req.low_speed_seconds = s.limits.low_speed_seconds;
  req.url = url;
  req.accept = accept;
  req.user_agent = updater_user_agent(s.current_version);
  req.ca_file = s.ca_file;
  req.cancelled = cancelled;
  return req;
}

}  // namespace

Result<std::optional<Manifest>> check_for_update(const UpdaterSettings& s, const std::atomic<bool>* cancelled) {
  for (const auto& endpoint : s.endpoints) {
    // An insecure address ends the whole check instead of being skipped, but only once its turn
    // comes.
    if (endpoint.rfind("https://", 0) != 0) return fail(kInsecureEndpoint);
    std::string body;
    HttpsRequest req = updater_request(s, endpoint, "application/json", s.limits.check_seconds, cancelled);
    req.max_bytes = kMaxManifestBytes;
    req.too_large = kManifestTooLarge;
    req.on_chunk = [&body](const char* d, std::size_t n) {
      body.append(d, n);
      return true;
    };
    auto r = https_get(req);
    // The limit is recognised by its error text, so `too_large` and this comparison must use the
    // same constant. An oversized answer ends the check; other transfer errors move on to the next
    // endpoint.
    if (r.error() == kManifestTooLarge) return fail(r.error());
    if (!r) continue;  // network or certificate error: the next endpoint
    if (r->status == 204) return std::optional<Manifest>();
    if (r->status < 200 || r->status > 299) continue;
    // The first endpoint with a 2xx answer other than 204 decides: a bad manifest is an error and
    // an older version means no update, without asking the rest.
    auto m = parse_manifest(body, s.platform_keys);
    if (!m) return fail(m.error());
    if (!is_update(m->version, s.current_version, s.allow_downgrade)) return std::optional<Manifest>();
    return std::optional<Manifest>(std::move(*m));
  }
  // Also reached when no endpoint is configured.
  return fail(kNoValidRelease);
}

Result<std::vector<std::uint8_t>> download_update(const UpdaterSettings& s, const std::string& url,
                                                  const DownloadEvents& events,
                                                  const std::atomic<bool>* cancelled) {
  if (url.rfind("https://", 0) != 0)
    return fail("The update's download address must use a secure protocol like `https`.");
  std::vector<std::uint8_t> bytes;
  HttpsRequest req = updater_request(s, url, "application/octet-stream", s.limits.download_seconds, cancelled);
  req.max_bytes = s.max_download_bytes;
  req.too_large = update_too_large_text(s.max_download_bytes);
  // The callbacks refer to locals of this function, which is sound because https_get runs them
  // before it returns.
  req.on_start = [&](std::optional<std::uint64_t> len) {
    // Content-Length was checked against the limit before the body began.
    if (len) bytes.reserve(static_cast<std::size_t>(*len));
    if (events.started) events.started(len);
  };
  req.on_chunk = [&](const char* d, std::size_t n) {
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(d),
                 reinterpret_cast<const std::uint8_t*>(d) + n);
    if (events.progress) events.progress(n);
    return true;
  };
  auto r = https_get(req);
  if (!r) return fail(r.error());
  if (r->status < 200 || r->status > 299)
    return fail("Download request failed with status: " + std::to_string(r->status));
  // Reports the end of the transfer only; the bytes are still unverified.
  if (events.finished) events.finished();
  return bytes;
}

Result<Installer> verify_update(const UpdaterSettings& s, const std::string& announced_version,
                                const std::string& signature_base64, const std::vector<std::uint8_t>& bytes) {
  auto key = parse_minisign_key(s.pubkey_base64);
  if (!key) return fail(key.error());
  auto sig = parse_minisign_signature(signature_base64);
  if (!sig) return fail(sig.error());
  // The signature comes first because the version and platform are read from the comment it
  // vouches for.
  if (auto v = verify_minisign(*key, *sig, bytes); !v) return fail(v.error());
  if (auto v = check_signed_version(sig->trusted_comment, announced_version); !v) return fail(v.error());
  if (auto v = check_signed_platform(sig->trusted_comment, s.platform_keys); !v) return fail(v.error());
  // The release tool names both in every signature it makes.
  if (s.require_signed_version && !signed_field(sig->trusted_comment, "version"))
    return fail("the update's signature does not name the release version");
  // The two checks above accept a missing field, so this flag is what makes the fields compulsory.
  if (s.require_signed_version && !signed_field(sig->trusted_comment, "platform"))
    return fail("the update's signature does not name the platform it was built for");
  // The bytes are examined as an installer only after their signature has been verified.
  return recognise_installer(bytes);
}

}  // namespace alv
