// The update protocol with the public site: the manifest check, the download, and the checks
// the downloaded bytes must pass before anything is written. Every function blocks: callers run
// them on worker threads.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "installer.h"
#include "manifest.h"

namespace alv {

// How long the updater's transfers may take. A server that never answers, or sends a byte now
// and then, ends the transfer instead of holding a thread and a connection for ever.
struct TransferLimits {
  long connect_seconds = 20;
  long check_seconds = 60;       // the whole manifest transfer
  long download_seconds = 3600;  // the whole update file
  long low_speed_bytes = 512;    // slower than this many bytes per second ...
  long low_speed_seconds = 60;   // ... for this long: given up
};

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string pubkey_base64;
  std::string current_version;
  std::string product;
  std::vector<std::string> platform_keys;
  bool allow_downgrade = false;
  bool require_signed_version = false;
  std::string ca_file;  // test builds only; empty: the system's certificate store
  std::uint64_t max_download_bytes = std::uint64_t{512} << 20;  // the largest update file
  TransferLimits limits;
};

// The manifest is small: at most this many bytes (its depth: kMaxManifestDepthLevels).
inline constexpr std::size_t kMaxManifestBytes = 64 * 1024;
inline constexpr const char* kManifestTooLarge = "the updater response is larger than 64 KiB";

// "the update is larger than the limit of <n> MiB"
std::string update_too_large_text(std::uint64_t max_bytes);

// "Alvorim-Updater/<version>"
std::string updater_user_agent(const std::string& version);

inline constexpr const char* kInsecureEndpoint =
    "The configured updater endpoint must use a secure protocol like `https`.";
inline constexpr const char* kNoValidRelease = "Could not fetch a valid release JSON from the remote";

// The newer release's manifest; nothing when there is no newer release.
Result<std::optional<Manifest>> check_for_update(const UpdaterSettings& s,
                                                 const std::atomic<bool>* cancelled = nullptr);

// Whether `announced` is an update over `current` under the downgrade rule.
bool is_update(const std::string& announced, const std::string& current, bool allow_downgrade);

struct DownloadEvents {
  std::function<void(std::optional<std::uint64_t> content_length)> started;
  std::function<void(std::size_t chunk_length)> progress;
  std::function<void()> finished;
};

// The downloaded file's bytes.
Result<std::vector<std::uint8_t>> download_update(const UpdaterSettings& s, const std::string& url,
                                                  const DownloadEvents& events,
                                                  const std::atomic<bool>* cancelled);

// The signature (with the release key), the signed version and the kind of installer.
Result<Installer> verify_update(const UpdaterSettings& s, const std::string& announced_version,
                                const std::string& signature_base64, const std::vector<std::uint8_t>& bytes);

}  // namespace alv
