#include "store.h"

#include <brotli/decode.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace alv {

bool Store::decompress(const StoreEntry& e, std::string& out, std::string& error) const {
  out.resize(e.raw_size);
  std::size_t out_size = e.raw_size;
  auto r = BrotliDecoderDecompress(e.size, d_.blob + e.offset, &out_size,
                                   reinterpret_cast<std::uint8_t*>(out.data()));
  if (r != BROTLI_DECODER_RESULT_SUCCESS || out_size != e.raw_size) {
    error = "entrada corrompida no armazenamento: " + std::string(e.key, e.key_len);
    out.clear();
    return false;
  }
  return true;
}

void reuse_large_buffers() {
#if defined(__GLIBC__)
  // Entries up to 8 MB come from the heap; up to 16 MB of freed heap stays mapped.
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

}  // namespace alv
