// Fuzzes request resolution: any URL bytes must give an answer from the store (an entry
// found by its exact key, or the welcome page) or a plain "not found", with the three headers
// and a sane type.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "resolve.h"

namespace alv {
const StoreData& resolve_fixture_store();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const alv::Store store(alv::resolve_fixture_store());
  const std::string_view url(reinterpret_cast<const char*>(data), size);
  const alv::Answer a = alv::resolve(store, url, "alvorim://localhost");
  // The fixture has index.html, a content policy and no damaged entries: every request is
  // answered from the store, or names a file that is not there (404), with the three headers.
  if (a.headers.size() != 3 || a.content_type.empty()) std::abort();
  if (a.status == 404) {
    if (!a.key.empty() || a.content_type != "text/plain") std::abort();
    return 0;
  }
  if (a.status != 200) std::abort();
  const alv::StoreEntry* e = store.find(a.key);
  if (!e || a.body.size() != e->raw_size) std::abort();
  // The path step alone must hold too: never longer than the URL, except for "index.html".
  const std::string path = alv::request_path(url);
  if (path.size() > size && path != "index.html") std::abort();
  return 0;
}
