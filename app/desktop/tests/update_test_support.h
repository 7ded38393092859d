// Fixtures of the updater's tests: temporary folders, files, and signatures made by Debian's
// real minisign tool with key pairs generated for the test.
#pragma once
#include <sodium.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace alv::testing {

inline std::string make_temp_dir(const std::string& name) {
  std::string t = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
  if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
  return t;
}

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::vector<std::uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

inline std::string base64(const std::string& bin) {
  std::string out(sodium_base64_ENCODED_LEN(bin.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bin.data()),
                    bin.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

inline std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline void run(const std::string& cmd) {
  if (std::system((cmd + " >/dev/null 2>&1").c_str()) != 0) throw std::runtime_error("failed: " + cmd);
}

struct MinisignKeyPair {
  std::string pub_path, sec_path;
  std::string pub_base64;  // as the configuration holds it
};

inline MinisignKeyPair minisign_keypair(const std::string& dir, const std::string& name) {
  MinisignKeyPair k{dir + "/" + name + ".pub", dir + "/" + name + ".key", {}};
  run("minisign -G -W -f -p " + quote(k.pub_path) + " -s " + quote(k.sec_path));
  k.pub_base64 = base64(read_file(k.pub_path));
  return k;
}

// Signs `file` and returns the base64 of the signature file, as a manifest carries it.
inline std::string minisign_sign(const MinisignKeyPair& k, const std::string& file,
                                 const std::string& trusted_comment, bool legacy = false) {
  std::string sig = file + ".minisig";
  run("minisign -S " + std::string(legacy ? "-l " : "") + "-s " + quote(k.sec_path) + " -m " +
      quote(file) + " -x " + quote(sig) + " -t " + quote(trusted_comment));
  return base64(read_file(sig));
}

// An AppImage as far as recognition goes: an ELF header with the type-2 AppImage mark.
inline std::string fake_appimage(const std::string& payload) {
  return std::string("\177ELF\x02\x01\x01\000AI\x02", 11) + std::string(5, '\0') + payload;
}

}  // namespace alv::testing
