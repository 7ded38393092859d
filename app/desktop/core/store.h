// The embedded site store: Brotli-compressed files in read-only data, keyed by "/path".
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace alv {

struct StoreEntry {
  const char* key;  // "/index.html"
  std::uint32_t key_len;
  std::uint64_t offset;    // into the blob
  std::uint32_t size;      // compressed length
  std::uint32_t raw_size;  // decompressed length
};

// The generated form: entries, an open-addressing table of entry index + 1 (0 = empty),
// whose size is a power of two, and the blob of compressed bytes.
struct StoreData {
  const StoreEntry* entries;
  std::size_t count;
  const std::uint32_t* slots;
  std::size_t slot_count;
  const unsigned char* blob;
  // The content policy sent with every answer (the site build's .content-policy); null: none.
  const char* content_policy = nullptr;
};

// Files of the site that belong to its web server, not to its pages: hidden files (".htaccess",
// the build's ".content-policy") and PHP scripts. The store leaves them out.
inline bool server_only_file(std::string_view key) {
  return key.find("/.") != std::string_view::npos || (!key.empty() && key.front() == '.') ||
         (key.size() >= 4 && key.substr(key.size() - 4) == ".php");
}

// FNV-1a; the build step and the lookup must agree on it.
constexpr std::uint32_t store_hash(std::string_view s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

class Store {
 public:
  explicit Store(const StoreData& data) : d_(data) {}

  // Constant-time, allocation-free.
  const StoreEntry* find(std::string_view key) const {
    if (d_.slot_count == 0) return nullptr;
    const std::size_t mask = d_.slot_count - 1;
    for (std::size_t i = store_hash(key) & mask;; i = (i + 1) & mask) {
      std::uint32_t s = d_.slots[i];
      if (s == 0) return nullptr;
      const StoreEntry& e = d_.entries[s - 1];
      if (e.key_len == key.size() && std::string_view(e.key, e.key_len) == key) return &e;
    }
  }

  std::string_view compressed(const StoreEntry& e) const {
    return {reinterpret_cast<const char*>(d_.blob + e.offset), e.size};
  }

  // Decompresses one entry into a new buffer; an error text on a corrupt stream.
  Result<std::string> decompress(const StoreEntry& e) const;

  std::size_t size() const { return d_.count; }
  std::string_view content_policy() const { return d_.content_policy ? d_.content_policy : ""; }
  const StoreEntry& at(std::size_t i) const { return d_.entries[i]; }

 private:
  StoreData d_;
};

// Makes the allocator keep freed request buffers for the next request instead of mapping
// and unmapping every large one: a picture's buffer then costs no fresh page faults. Called
// once at start-up; a no-op where the C library has no such setting.
void reuse_large_buffers();

// The store built into this executable from the site's build output.
const StoreData& embedded_store();

}  // namespace alv
