#include "store.h"

#include <brotli/decode.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace alv {

namespace {

// Pictures are packed as a Brotli stream of stored (uncompressed) meta-blocks only: their bytes
// are copied out without a decoder. Returns false, leaving the work to the decoder, for any
// stream that is not exactly that.
bool copy_stored(const std::uint8_t* p, std::size_t n, std::uint32_t raw_size, std::string& out) {
  std::size_t pos = 0;
  int bit = 0;
  bool ok = true;
  auto get = [&](int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
      if (pos >= n) {
        ok = false;
        return 0u;
      }
      v |= static_cast<std::uint32_t>((p[pos] >> bit) & 1u) << i;
      if (++bit == 8) {
        bit = 0;
        ++pos;
      }
    }
    return v;
  };
  auto to_byte = [&]() {
    if (bit == 0) return true;
    bool zero = (p[pos] >> bit) == 0;
    bit = 0;
    ++pos;
    return zero;
  };
  if (get(1) && get(3) == 0 && get(3) == 1) return false;  // the large-window form
  out.clear();
  out.reserve(raw_size);
  while (ok) {
    if (get(1)) return ok && get(1) == 1 && to_byte() && pos == n && out.size() == raw_size;
    const std::uint32_t mn = get(2);
    if (!ok || mn == 3) return false;  // a metadata block
    const std::size_t len = static_cast<std::size_t>(get(static_cast<int>(4 + mn) * 4)) + 1;
    if (!ok || get(1) != 1 || !to_byte() || len > n - pos || out.size() + len > raw_size) return false;
    out.append(reinterpret_cast<const char*>(p + pos), len);
    pos += len;
  }
  return false;
}

}  // namespace

Result<std::string> Store::decompress(const StoreEntry& e) const {
  std::string out;
  if (copy_stored(d_.blob + e.offset, e.size, e.raw_size, out)) return out;
  out.resize(e.raw_size);
  std::size_t out_size = e.raw_size;
  auto r = BrotliDecoderDecompress(e.size, d_.blob + e.offset, &out_size,
                                   reinterpret_cast<std::uint8_t*>(out.data()));
  if (r != BROTLI_DECODER_RESULT_SUCCESS || out_size != e.raw_size)
    return fail("entrada corrompida no armazenamento: " + std::string(e.key, e.key_len));
  return out;
}

void reuse_large_buffers() {
#if defined(__GLIBC__)
  // Entries up to 8 MB come from the heap; up to 16 MB of freed heap stays mapped.
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

}  // namespace alv
