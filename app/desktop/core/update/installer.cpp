/*
 * Turns downloaded bytes into an Installer and builds the file name and command lines used to
 * start one. recognise_installer tests the leading bytes; a zip archive goes on to from_zip, which
 * unpacks an .exe or .msi entry, while the other formats are copied whole. windows_command_line
 * does the quoting for Windows, and msiexec_command wraps its result once more as a property
 * value. The functions share no state.
 */
#include "installer.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace alv {

namespace {

// Discarding closes the archive without writing anything back, which suits one opened read-only.
struct ZipClose {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Only the characters of `s` are lowered, so `suffix` must be given in lower case: "Setup.EXE"
// matches ".exe".
bool ends_with_ci(const std::string& s, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  return std::equal(s.end() - n, s.end(), suffix,
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The error is set up front so that each early return already carries it, and is cleared just
// before success. The first entry with a fitting name decides: if it cannot be read, the call
// fails and later entries are not tried.
std::optional<Installer> from_zip(std::span<const std::uint8_t> data, std::string& error) {
  error = kInvalidUpdater;
  zip_error_t zerr;
  zip_error_init(&zerr);
  // The 0 leaves the buffer with the caller: libzip reads straight from `data`, which must outlive
  // `archive`.
  zip_source_t* src = zip_source_buffer_create(data.data(), data.size(), 0, &zerr);
  if (!src) { zip_error_fini(&zerr); return std::nullopt; }
  std::unique_ptr<zip_t, ZipClose> archive(zip_open_from_source(src, ZIP_RDONLY, &zerr));
  zip_error_fini(&zerr);
  if (!archive) { zip_source_free(src); return std::nullopt; }  // not taken over on failure
  zip_int64_t n = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0);
    if (!name) continue;
    std::string entry(name);
    InstallerKind kind;
    if (ends_with_ci(entry, ".exe")) kind = InstallerKind::Nsis;
    else if (ends_with_ci(entry, ".msi")) kind = InstallerKind::Msi;
    else continue;
    zip_stat_t st;
    // A successful stat may still lack the size, which fixes both the buffer and the read loop
    // below, so its valid bit is checked too.
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE))
      return std::nullopt;
    std::unique_ptr<zip_file_t, ZipFileClose> f(
        zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(i), 0));
    if (!f) return std::nullopt;
    Installer out{kind, std::vector<std::uint8_t>(st.size), kind == InstallerKind::Nsis ? ".exe" : ".msi"};
    zip_uint64_t got = 0;
    // One zip_fread may deliver less than was asked for. A 0 before st.size is reached means the
    // entry ended early; without the return the loop would never finish.
    while (got < st.size) {
      zip_int64_t r = zip_fread(f.get(), out.bytes.data() + got, st.size - got);
      if (r <= 0) return std::nullopt;
      got += static_cast<zip_uint64_t>(r);
    }
    error.clear();
    return out;
  }
  return std::nullopt;
}

bool starts(std::span<const std::uint8_t> d, std::initializer_list<std::uint8_t> magic) {
  return d.size() >= magic.size() && std::equal(magic.begin(), magic.end(), d.begin());
}

}  // namespace

std::optional<Installer> recognise_installer(std::span<const std::uint8_t> data, std::string& error) {
  if (starts(data, {'P', 'K'})) return from_zip(data, error);
  auto whole = [&](InstallerKind k, const char* ext) {
    error.clear();
    return Installer{k, std::vector<std::uint8_t>(data.begin(), data.end()), ext};
  };
  if (starts(data, {'M', 'Z'})) return whole(InstallerKind::Nsis, ".exe");
  if (starts(data, {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}))
    return whole(InstallerKind::Msi, ".msi");
  // data[10] is read, so at least 11 bytes are needed and the size test has to come before the
  // indexing.
  if (starts(data, {0x7F, 'E', 'L', 'F'}) && data.size() > 10 && data[8] == 'A' && data[9] == 'I' &&
      data[10] == 0x02)
    return whole(InstallerKind::AppImage, ".AppImage");
  // "!<arch>\n", then the first member's 16-byte name field: "debian-binary" (dpkg pads it with
  // spaces; GNU ar ends it with "/").
  static constexpr char kDebHead[] = "!<arch>\ndebian-binary";
  // The compared text is 8 + 13 = 21 bytes long, so data[21] is the first byte after the name;
  // testing it keeps a longer name such as "debian-binary2" from matching.
  if (data.size() >= 8 + 16 && std::equal(kDebHead, kDebHead + 21, data.begin()) &&
      (data[21] == ' ' || data[21] == '/'))
    return whole(InstallerKind::Deb, ".deb");
  error = kInvalidUpdater;
  return std::nullopt;
}

std::string installer_file_name(const std::string& product, const std::string& version,
                                const std::string& extension) {
  return product + "-" + version + "-installer" + extension;
}

std::vector<std::string> nsis_arguments(const std::vector<std::string>& app_args) {
  std::vector<std::string> out{"/P", "/UPDATE", "/R", "/ARGS"};
  out.insert(out.end(), app_args.begin(), app_args.end());
  return out;
}

std::string windows_command_line(const std::vector<std::string>& args) {
  std::string line;
  for (const auto& a : args) {
    if (!line.empty()) line += ' ';
    // An empty argument is quoted too, or it would vanish from the line.
    if (!a.empty() && a.find_first_of(" \t\n\v\"") == std::string::npos) { line += a; continue; }
    // Backslashes are literal except before a quote, where they must be doubled.
    line += '"';
    std::size_t slashes = 0;
    for (char c : a) {
      if (c == '\\') { ++slashes; continue; }
      // For a\"b one backslash is pending at the quote, so 1 * 2 + 1 = 3 are written: two stand
      // for the backslash, the third escapes the quote.
      if (c == '"') line.append(slashes * 2 + 1, '\\');
      else line.append(slashes, '\\');
      slashes = 0;
      line += c;
    }
    line.append(slashes * 2, '\\');
    line += '"';
  }
  return line;
}

Command msiexec_command(const std::optional<std::string>& systemroot, const std::string& package,
                        const std::vector<std::string>& app_args) {
  Command c;
  c.program = systemroot && !systemroot->empty() ? *systemroot + "\\System32\\msiexec.exe" : "msiexec.exe";
  // A Windows Installer property value is quoted, with a literal quote written twice.
  std::string value;
  // The single argument a b arrives here as "a b" and leaves as ""a b"", ready for the outer
  // quotes added below.
  for (char ch : windows_command_line(app_args)) {
    if (ch == '"') value += "\"\"";
    else value += ch;
  }
  c.args = {"/i", package, "/passive", "/promptrestart", "AUTOLAUNCHAPP=True",
            "LAUNCHAPPARGS=\"" + value + "\""};
  return c;
}

}  // namespace alv
