// The view's context menu, filtered before it is shown: what it keeps is decided in the core
// (core/nav/context_menu.h), by the name WebKit gives each stock action.
#include "../../core/nav/context_menu.h"
#include "gtk_host.h"

namespace alv {
namespace {

// WebKit's name for the item's stock action ("copy", "inspect-element"); "?" for one this
// WebKit does not name.
const char* action_name(GEnumClass* actions, WebKitContextMenuItem* item) {
  GEnumValue* v = g_enum_get_value(actions, webkit_context_menu_item_get_stock_action(item));
  return v ? v->value_nick : "?";
}

}  // namespace

void GtkPlatform::connect_context_menu() {
  g_signal_connect(view_, "context-menu", G_CALLBACK(on_context_menu), this);
}

gboolean GtkPlatform::on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*,
                                      gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  GEnumClass* actions = G_ENUM_CLASS(g_type_class_ref(WEBKIT_TYPE_CONTEXT_MENU_ACTION));
  std::vector<WebKitContextMenuItem*> drop;
  for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(l->data);
    if (!keep_menu_action(action_name(actions, item), me->spec_.development)) drop.push_back(item);
  }
  for (auto* item : drop) webkit_context_menu_remove(menu, item);
  // No separator at either end or twice in a row.
  std::vector<WebKitContextMenuItem*> extra;
  bool last_sep = true;
  for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next) {
    auto* item = WEBKIT_CONTEXT_MENU_ITEM(l->data);
    bool sep = webkit_context_menu_item_is_separator(item);
    if (sep && last_sep) extra.push_back(item);
    last_sep = sep;
  }
  for (auto* item : extra) webkit_context_menu_remove(menu, item);
  if (auto* last = webkit_context_menu_last(menu); last && webkit_context_menu_item_is_separator(last))
    webkit_context_menu_remove(menu, last);
  if (test_hooks().on_context_menu) {
    std::vector<std::string> names;
    for (GList* l = webkit_context_menu_get_items(menu); l; l = l->next)
      names.push_back(action_name(actions, WEBKIT_CONTEXT_MENU_ITEM(l->data)));
    test_hooks().on_context_menu(names);
  }
  g_type_class_unref(actions);
  return webkit_context_menu_get_n_items(menu) == 0;  // nothing left: no menu at all
}

}  // namespace alv
