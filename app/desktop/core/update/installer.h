// What a downloaded update is, recognised by its first bytes, and how its installer is started.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace alv {

enum class InstallerKind { Nsis, Msi, AppImage, Deb };

struct Installer {
  InstallerKind kind;
  std::vector<std::uint8_t> bytes;  // the installer itself (taken out of a zip archive if need be)
  std::string extension;            // ".exe", ".msi", ".AppImage" or ".deb"
};

inline constexpr const char* kInvalidUpdater = "invalid updater binary";

// "PK": the first entry of the zip archive whose name ends in ".exe" (NSIS) or ".msi";
// "MZ": NSIS; D0 CF 11 E0 A1 B1 1A E1: Windows Installer; an ELF file with the AppImage type-2
// mark ("AI" 02 at offset 8): AppImage; an ar archive whose first member is "debian-binary": a
// Debian package. Anything else: nullopt with kInvalidUpdater.
std::optional<Installer> recognise_installer(std::span<const std::uint8_t> data, std::string& error);

// "<product>-<version>-installer<extension>"
std::string installer_file_name(const std::string& product, const std::string& version,
                                const std::string& extension);

// NSIS in passive mode: "/P" "/UPDATE" "/R" "/ARGS" and the running application's arguments.
std::vector<std::string> nsis_arguments(const std::vector<std::string>& app_args);

struct Command {
  std::string program;
  std::vector<std::string> args;
};

// msiexec under %SYSTEMROOT%\System32 (or plain "msiexec.exe" when SYSTEMROOT is not set), with
// "/i" <package> "/passive" "/promptrestart" "AUTOLAUNCHAPP=True" and LAUNCHAPPARGS holding the
// running application's arguments.
Command msiexec_command(const std::optional<std::string>& systemroot, const std::string& package,
                        const std::vector<std::string>& app_args);

// One Windows command line from separate arguments, quoted so that CommandLineToArgvW gives
// them back unchanged.
std::string windows_command_line(const std::vector<std::string>& args);

}  // namespace alv
