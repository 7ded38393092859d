/*
 * Judges a page's call in three steps: ending the application is refused by name, a name missing
 * from kOps is refused as unknown, and the rest need the permission kOps pairs with them. Each
 * refusal returns as text.
 */
#include "permissions.h"

#include <algorithm>
#include <string_view>

namespace alv {

namespace {

struct Op {
  std::string_view name;
  std::string_view permission;  // the table entry that grants it
};

// Following an installation's progress is part of the installation.
constexpr Op kOps[] = {
    {ops::kOpenExternal, "open-external"},
    {ops::kCheckUpdate, "check-update"},
    {ops::kInstallUpdate, "download-and-install-update"},
    {ops::kUpdateEvents, "download-and-install-update"},
    {ops::kRelaunch, "relaunch"},
};

}  // namespace

Result<void> check_permission(const PermissionTable& table, const std::string& label, const std::string& op) {
  if (op == "exit" || op == "quit") return fail("Call refused: a page may not end the application");
  const Op* known = nullptr;
  for (const auto& o : kOps)
    if (o.name == op) known = &o;
  if (!known) return fail("Call refused: unknown operation `" + op + "`");
  for (const auto& [window, granted] : table) {
    // A matching entry without the permission doesn't end the search, so when a label occurs twice
    // in the table its grants add up.
    if (window != label) continue;
    if (std::find(granted.begin(), granted.end(), known->permission) != granted.end()) return {};
  }
  return fail("Call refused: the window `" + label + "` may not call `" + op + "`");
}

}  // namespace alv
