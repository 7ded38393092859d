/*
 * Filters menu items against a fixed list of names, so an action the list doesn't know is dropped.
 * The inspector is decided before the list is searched, by the kind of build alone.
 */
#include "context_menu.h"

#include <algorithm>
#include <array>

namespace alv {

namespace {

// The size must match the names: unfilled places would be empty strings, and an action with an
// empty name would then stay.
constexpr std::array<std::string_view, 21> kKept = {
    "no-action",  // separators
    "copy",
    "cut",
    "paste",
    "paste-as-plain-text",
    "delete",
    "select-all",
    "reload",
    "go-back",
    "go-forward",
    "stop",
    "copy-link-to-clipboard",
    "copy-image-to-clipboard",
    "spelling-guess",
    "no-guesses-found",
    "ignore-spelling",
    "learn-spelling",
    "ignore-grammar",
    "input-methods",
    "unicode",
    "insert-emoji",
};

}  // namespace

std::span<const std::string_view> kept_menu_actions() { return kKept; }

bool keep_menu_action(std::string_view action, bool development) {
  if (action == kInspectMenuAction) return development;
  return std::find(kKept.begin(), kKept.end(), action) != kKept.end();
}

}  // namespace alv
