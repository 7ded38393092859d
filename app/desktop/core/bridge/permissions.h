// Which bridge operations a window's pages may call, from the configuration's permission table.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../result.h"

namespace alv {

using PermissionTable = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The operations the bridge understands. A page names one of these in every call.
namespace ops {
inline constexpr const char* kOpenExternal = "open-external";
inline constexpr const char* kCheckUpdate = "check-update";
inline constexpr const char* kInstallUpdate = "download-and-install-update";
inline constexpr const char* kUpdateEvents = "update-events";  // progress of an installation
inline constexpr const char* kRelaunch = "relaunch";
}  // namespace ops

// Ok when `label`'s pages may call `op`; otherwise the refusal text. Unknown operations and
// ending the application are refused whatever the table says.
Result<void> check_permission(const PermissionTable& table, const std::string& label, const std::string& op);

}  // namespace alv
