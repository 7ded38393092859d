// The context menu's kept actions are named as this WebKit names its stock actions: a name
// WebKit does not know would drop the item it was meant to keep.
#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <string>

#include "nav/context_menu.h"

namespace {

TEST(WebKitMenuNames, EveryKeptActionIsOneOfWebKitsStockActions) {
  GEnumClass* actions = G_ENUM_CLASS(g_type_class_ref(WEBKIT_TYPE_CONTEXT_MENU_ACTION));
  auto names = alv::kept_menu_actions();
  std::vector<std::string_view> all(names.begin(), names.end());
  all.push_back(alv::kInspectMenuAction);
  for (auto name : all)
    EXPECT_NE(g_enum_get_value_by_nick(actions, std::string(name).c_str()), nullptr) << name;
  g_type_class_unref(actions);
}

}  // namespace
