/*
 * Recognises a downloaded update by its leading bytes and copies it whole into an Installer with
 * the matching kind and extension; data that fits neither format fails with kInvalidUpdater.
 */
#include "installer.h"

#include <algorithm>

namespace alv {

namespace {

bool starts(std::span<const std::uint8_t> d, std::initializer_list<std::uint8_t> magic) {
  return d.size() >= magic.size() && std::equal(magic.begin(), magic.end(), d.begin());
}

}  // namespace

Result<Installer> recognise_installer(std::span<const std::uint8_t> data) {
  auto whole = [&](InstallerKind k, const char* ext) -> Result<Installer> {
    return Installer{k, std::vector<std::uint8_t>(data.begin(), data.end()), ext};
  };
  // The four magic bytes prove only a length of 4, so the size is tested before bytes 8 to 10 are
  // read.
  if (starts(data, {0x7F, 'E', 'L', 'F'}) && data.size() > 10 && data[8] == 'A' && data[9] == 'I' &&
      data[10] == 0x02)
    return whole(InstallerKind::AppImage, ".AppImage");
  // "!<arch>\n", then the first member's 16-byte name field: "debian-binary" (dpkg pads it with
  // spaces; GNU ar ends it with "/").
  static constexpr char kDebHead[] = "!<arch>\ndebian-binary";
  // The 21 bytes compared are the 8 of the archive mark and the 13 of the name, without the
  // literal's closing zero. The byte after them must end the name, so "debian-binary2" is refused.
  if (data.size() >= 8 + 16 && std::equal(kDebHead, kDebHead + 21, data.begin()) &&
      (data[21] == ' ' || data[21] == '/'))
    return whole(InstallerKind::Deb, ".deb");
  return fail(kInvalidUpdater);
}

std::string installer_file_name(const std::string& product, const std::string& version,
                                const std::string& extension) {
  return product + "-" + version + "-installer" + extension;
}

}  // namespace alv
