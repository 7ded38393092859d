// Fuzzes request resolution: any URL bytes must give an answer from the store (an entry
// found by its exact key, or the welcome page), with the two headers and a sane type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resolve.h"

namespace alv { const StoreData& resolve_fixture_store(); }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const alv::Store store(alv::resolve_fixture_store());
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const alv::Answer a = alv::resolve(store, url, "alvorim://localhost");
  // The fixture has index.html and no damaged entries, so every request is answered.
  if (a.status != 200 || a.headers.size() != 2 || a.content_type.empty()) std::abort();
  const alv::StoreEntry* e = store.find(a.key);
  if (!e || a.body.size() != e->raw_size) std::abort();
  // The path step alone must hold too: never longer than the URL, except for "index.html".
  const std::string path = alv::request_path(url);
  if (path.size() > size && path != "index.html") std::abort();
  return 0;
}
