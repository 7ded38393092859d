// Installation of a package install (the host came from a .deb): the signed package is written
// to a new folder of the temporary directory and handed to the system's package installer.
#pragma once
#include <optional>
#include <string>

#include "../result.h"
#include "installer.h"

namespace alv {

// Writes the package into a new folder of `temp_dir` as "<product>-<version>-installer.deb"
// (mode 0644, flushed to disk). Returns its path, or the reason with nothing left.
Result<std::string> write_package(const Installer& package, const std::string& temp_dir,
                                  const std::string& product, const std::string& version);

// "file://" and the path, each byte outside the unreserved set and "/" percent-escaped.
std::string file_uri(const std::string& path);

// Removes the folder write_package made for `path`, with what it holds.
void remove_package_folder(const std::string& path);

}  // namespace alv
