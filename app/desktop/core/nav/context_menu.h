// What the view's context menu keeps: what a reader uses in the page (copy, paste, select all,
// reload, spelling) stays; what leads outside the application (open in a new window, download,
// media windows, custom actions) goes; the inspector stays only in a development build.
#pragma once
#include <span>
#include <string_view>

namespace alv {

// The stock actions kept in every build, by the web engine's name for them (WebKitGTK's nicks;
// "no-action" is a separator).
std::span<const std::string_view> kept_menu_actions();

// The inspector's action, kept only in a development build.
inline constexpr std::string_view kInspectMenuAction = "inspect-element";

// Whether the item of the stock action named `action` stays in the menu.
bool keep_menu_action(std::string_view action, bool development);

}  // namespace alv
