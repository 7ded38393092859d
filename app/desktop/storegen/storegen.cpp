// Build step: packs a site folder into the host's store.
// Usage: storegen SITE_DIR OUT_DIR NAME [--require-policy]
// The site's .content-policy, when present, becomes the store's content policy; with
// --require-policy its absence stops the build. Server-only files stay out of the store.
// Writes OUT_DIR/NAME.bin (the compressed bytes), OUT_DIR/NAME.S (which places them in
// read-only data) and OUT_DIR/NAME.cpp (entries and hash table, defining NAME()).
#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "../core/store.h"

namespace fs = std::filesystem;

namespace {

struct File {
  std::string key;
  std::string raw;
  std::string packed;
};

bool already_compressed(const std::string& b) {
  auto has = [&](std::string_view sig) { return b.compare(0, sig.size(), sig) == 0; };
  return has("\xFF\xD8\xFF") || has("\x89PNG") || has("GIF8") || has("wOF2") || has("wOFF") ||
         (has("RIFF") && b.size() > 12 && b.compare(8, 4, "WEBP") == 0) || has("PK\x03\x04");
}

// A Brotli stream made only of uncompressed meta-blocks (RFC 7932, 9.2): decoding it is a plain
// copy. The encoder, even at its fastest setting, still compresses JPEG and PNG files by a few
// per cent when it can, which makes serving them a full Brotli decode for almost no saving.
std::string stored(const std::string& raw) {
  std::string out;
  std::uint64_t bits = 0;
  int nbits = 0;
  auto put = [&](std::uint64_t v, int n) {
    bits |= v << nbits;
    nbits += n;
    while (nbits >= 8) {
      out.push_back(static_cast<char>(bits & 0xFF));
      bits >>= 8;
      nbits -= 8;
    }
  };
  auto flush = [&]() {
    if (nbits) put(0, 8 - nbits);
  };
  // The smallest window that holds the file (16 to 24 bits), so the decoder's ring buffer is no
  // larger than the picture it copies.
  int wbits = 16;
  while (wbits < 24 && (std::size_t{1} << wbits) - 16 < raw.size()) ++wbits;
  if (wbits == 16) {
    put(0, 1);
  } else if (wbits == 17) {
    put(1, 1);
    put(0, 3);
    put(0, 3);
  } else {
    put(1, 1);
    put(static_cast<std::uint64_t>(wbits - 17), 3);
  }
  constexpr std::size_t kBlock = std::size_t{1} << 20;
  for (std::size_t at = 0; at < raw.size(); at += kBlock) {
    const std::size_t len = std::min(kBlock, raw.size() - at);
    const std::uint64_t m = len - 1;
    const int nibbles = m < (1u << 16) ? 4 : m < (1u << 20) ? 5 : 6;  // the fewest that hold MLEN - 1
    put(0, 1);                                                        // ISLAST
    put(nibbles - 4, 2);                                              // MNIBBLES
    put(m, nibbles * 4);                                              // MLEN - 1
    put(1, 1);                                                        // ISUNCOMPRESSED
    flush();
    out.append(raw, at, len);
  }
  put(1, 1);  // ISLAST
  put(1, 1);  // ISLASTEMPTY
  flush();
  return out;
}

std::string compress(const std::string& raw) {
  if (already_compressed(raw)) return stored(raw);
  std::string out(BrotliEncoderMaxCompressedSize(raw.size()) + 16, '\0');
  std::size_t n = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, raw.size(),
                             reinterpret_cast<const std::uint8_t*>(raw.data()), &n,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("a compressão Brotli falhou");
  }
  out.resize(n);
  return out;
}

std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) throw std::runtime_error("não foi possível ler " + p.string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string c_string(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c >= 0x7f) {
      char b[8];
      std::snprintf(b, sizeof b, "\\%03o", c);
      out += b;
    } else out += char(c);
  }
  return out + "\"";
}

// The host trusts the generated offsets into the blob: a short or failed write must stop the
// build, never leave a truncated file behind that links.
void write_file(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) {
    std::error_code ignored;
    fs::remove(p, ignored);
    throw std::runtime_error("não foi possível escrever " + p.string());
  }
}

void write_if_changed(const fs::path& p, const std::string& text) {
  if (fs::is_regular_file(p) && read_all(p) == text) return;
  write_file(p, text);
}

}  // namespace

int main(int argc, char** argv) try {
  const bool require_policy = argc == 5 && std::string(argv[4]) == "--require-policy";
  if (argc != 4 && !require_policy) {
    std::cerr << "uso: storegen PASTA_DO_SITE PASTA_DE_SAIDA NOME [--require-policy]\n";
    return 2;
  }
  const fs::path site = argv[1], out = argv[2];
  const std::string name = argv[3];
  if (!fs::is_directory(site)) throw std::runtime_error("a pasta do site não existe: " + site.string());
  fs::create_directories(out);

  std::vector<File> files;
  for (const auto& de : fs::recursive_directory_iterator(site)) {
    if (!de.is_regular_file()) continue;
    File f;
    f.key = "/" + fs::relative(de.path(), site).generic_string();
    if (alv::server_only_file(f.key)) continue;
    f.raw = read_all(de.path());
    files.push_back(std::move(f));
  }
  std::string policy;
  if (fs::is_regular_file(site / ".content-policy")) {
    policy = read_all(site / ".content-policy");
    while (!policy.empty() && (policy.back() == '\n' || policy.back() == '\r')) policy.pop_back();
    if (policy.find_first_of("\r\n") != std::string::npos || policy.empty())
      throw std::runtime_error("a política de conteúdo deve ser uma linha: " +
                               (site / ".content-policy").string());
  } else if (require_policy) {
    throw std::runtime_error("falta a política de conteúdo do site: " + (site / ".content-policy").string());
  }
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.key < b.key; });

  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  std::vector<std::string> errors(workers);
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&, w] {
      try {
        for (std::size_t i = w; i < files.size(); i += workers) files[i].packed = compress(files[i].raw);
      } catch (const std::exception& e) {
        errors[w] = e.what();
      }
    });
  for (auto& t : pool) t.join();
  for (auto& e : errors)
    if (!e.empty()) throw std::runtime_error(e);

  std::size_t slots = 16;
  while (slots < files.size() * 2) slots *= 2;
  std::vector<std::uint32_t> table(slots, 0);
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::size_t s = alv::store_hash(files[i].key) & (slots - 1);
    while (table[s]) s = (s + 1) & (slots - 1);
    table[s] = static_cast<std::uint32_t>(i + 1);
  }

  std::string blob;
  std::ostringstream cpp;
  cpp << "// Generated by storegen; do not edit.\n#include \"store.h\"\n\n"
      << "extern \"C\" const unsigned char " << name << "_blob[];\n\nnamespace {\n"
      << "const alv::StoreEntry kEntries[] = {\n";
  for (const auto& f : files) {
    cpp << "  {" << c_string(f.key) << ", " << f.key.size() << ", " << blob.size() << "u, " << f.packed.size()
        << "u, " << f.raw.size() << "u},\n";
    blob += f.packed;
  }
  if (files.empty()) cpp << "  {\"\", 0, 0, 0, 0},\n";
  cpp << "};\nconst std::uint32_t kSlots[] = {";
  for (std::size_t i = 0; i < table.size(); ++i) cpp << (i % 16 ? " " : "\n  ") << table[i] << ",";
  cpp << "\n};\n}  // namespace\n\nnamespace alv {\nconst StoreData& " << name << "() {\n"
      << "  static const StoreData d{kEntries, " << files.size() << ", kSlots, " << slots << ", " << name
      << "_blob, " << (policy.empty() ? "nullptr" : c_string(policy))
      << "};\n  return d;\n}\n}  // namespace alv\n";

  if (blob.empty()) blob.push_back('\0');
  const fs::path bin = fs::absolute(out / (name + ".bin"));
  write_if_changed(bin, blob);
  write_if_changed(out / (name + ".cpp"), cpp.str());
  write_if_changed(out / (name + ".S"), "  .section .rodata\n  .global " + name + "_blob\n  .type " + name +
                                            "_blob, @object\n  .balign 16\n" + name + "_blob:\n  .incbin " +
                                            c_string(bin.string()) +
                                            "\n  .section .note.GNU-stack,\"\",@progbits\n");
  std::cout << "storegen: " << files.size() << " arquivos, " << blob.size() << " bytes comprimidos\n";
  return 0;
} catch (const std::exception& e) {
  std::cerr << "storegen: " << e.what() << "\n";
  return 1;
}
