// What a downloaded update is, recognised by its first bytes.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "../result.h"

namespace alv {

enum class InstallerKind { AppImage, Deb };

struct Installer {
  InstallerKind kind;
  std::vector<std::uint8_t> bytes;  // the installer itself
  std::string extension;            // ".AppImage" or ".deb"
};

inline constexpr const char* kInvalidUpdater = "invalid updater binary";

// An ELF file with the AppImage type-2 mark ("AI" 02 at offset 8): AppImage; an ar archive whose
// first member is "debian-binary": a Debian package. Anything else (a Windows installer too, until
// a Windows host exists): kInvalidUpdater.
Result<Installer> recognise_installer(std::span<const std::uint8_t> data);

// "<product>-<version>-installer<extension>"
std::string installer_file_name(const std::string& product, const std::string& version,
                                const std::string& extension);

}  // namespace alv
