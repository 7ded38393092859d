// Find in page (Ctrl+F): Enter and Ctrl+G go to the next match, Shift+Enter and
// Ctrl+Shift+G to the previous one, Escape closes the bar.
#include "gtk_host.h"

namespace alv {

// Builds the find bar once and ties it to the view's find controller. A changed entry starts a
// search, or ends it when empty; the entry's keys step through the matches, and the controller's
// answers set or clear the entry's "error" style. When the bar closes, the search ends and the
// page gets the keyboard focus back.
void GtkPlatform::build_find_bar() {
  find_bar_ = gtk_search_bar_new();
  find_entry_ = gtk_search_entry_new();
  gtk_entry_set_placeholder_text(GTK_ENTRY(find_entry_), "Procurar na página");
  gtk_widget_set_size_request(find_entry_, 260, -1);
  atk_object_set_name(gtk_widget_get_accessible(find_entry_), "Procurar na página");
  gtk_container_add(GTK_CONTAINER(find_bar_), find_entry_);
  gtk_search_bar_connect_entry(GTK_SEARCH_BAR(find_bar_), GTK_ENTRY(find_entry_));
  gtk_search_bar_set_show_close_button(GTK_SEARCH_BAR(find_bar_), TRUE);
  auto* finder = webkit_web_view_get_find_controller(view_);
  g_signal_connect(find_entry_, "search-changed", G_CALLBACK(on_find_changed), this);
  g_signal_connect(find_entry_, "activate", G_CALLBACK(+[](GtkEntry*, gpointer f) {
                     webkit_find_controller_search_next(WEBKIT_FIND_CONTROLLER(f));
                   }),
                   finder);
  g_signal_connect(find_entry_, "next-match", G_CALLBACK(+[](GtkSearchEntry*, gpointer f) {
                     webkit_find_controller_search_next(WEBKIT_FIND_CONTROLLER(f));
                   }),
                   finder);
  g_signal_connect(find_entry_, "previous-match", G_CALLBACK(+[](GtkSearchEntry*, gpointer f) {
                     webkit_find_controller_search_previous(WEBKIT_FIND_CONTROLLER(f));
                   }),
                   finder);
  g_signal_connect(
      find_entry_, "key-press-event", G_CALLBACK(+[](GtkWidget*, GdkEventKey* ev, gpointer f) -> gboolean {
        // Keypad Enter has a key value of its own. TRUE stops the key here; plain Enter falls
        // through to the entry, whose "activate" goes to the next match.
        if ((ev->keyval == GDK_KEY_Return || ev->keyval == GDK_KEY_KP_Enter) && (ev->state & GDK_SHIFT_MASK)) {
          webkit_find_controller_search_previous(WEBKIT_FIND_CONTROLLER(f));
          return TRUE;
        }
        return FALSE;
      }),
      finder);
  g_signal_connect(finder, "found-text", G_CALLBACK(+[](WebKitFindController*, guint, gpointer e) {
                     gtk_style_context_remove_class(gtk_widget_get_style_context(GTK_WIDGET(e)), "error");
                   }),
                   find_entry_);
  g_signal_connect(finder, "failed-to-find-text", G_CALLBACK(+[](WebKitFindController*, gpointer e) {
                     gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(e)), "error");
                   }),
                   find_entry_);
  // Watching the property catches the bar closing by Escape and by its close button alike.
  g_signal_connect(find_bar_, "notify::search-mode-enabled", G_CALLBACK(on_find_mode), this);
}

void GtkPlatform::open_find_bar() {
  // Later calls reuse the same bar; building it again would connect the controller's handlers
  // twice.
  if (!find_bar_) {
    build_find_bar();
    // Aligned to the top and the end side, the bar keeps its own size; the default alignment would
    // stretch it over the page.
    gtk_widget_set_halign(find_bar_, GTK_ALIGN_END);
    gtk_widget_set_valign(find_bar_, GTK_ALIGN_START);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay_), find_bar_);
    gtk_widget_show_all(find_bar_);
  }
  gtk_search_bar_set_search_mode(GTK_SEARCH_BAR(find_bar_), TRUE);
  gtk_widget_grab_focus(find_entry_);
  // If the bar was already open, its text is selected so that typing replaces it.
  gtk_editable_select_region(GTK_EDITABLE(find_entry_), 0, -1);
}

void GtkPlatform::on_find_changed(GtkSearchEntry* entry, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  auto* finder = webkit_web_view_get_find_controller(me->view_);
  const char* text = gtk_entry_get_text(GTK_ENTRY(entry));
  // No search runs for an empty entry, so no answer would come to clear an "error" left by the
  // last one; it is removed by hand.
  if (!text || !*text) {
    webkit_find_controller_search_finish(finder);
    gtk_style_context_remove_class(gtk_widget_get_style_context(GTK_WIDGET(entry)), "error");
    return;
  }
  // Ignores case, continues from the other end of the page after the last match, and sets no
  // practical limit on the match count.
  webkit_find_controller_search(
      finder, text, WEBKIT_FIND_OPTIONS_CASE_INSENSITIVE | WEBKIT_FIND_OPTIONS_WRAP_AROUND, G_MAXUINT);
}

void GtkPlatform::on_find_mode(GObject*, GParamSpec*, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  // The notification comes for opening too, when the focus must stay with the entry.
  if (gtk_search_bar_get_search_mode(GTK_SEARCH_BAR(me->find_bar_))) return;
  webkit_find_controller_search_finish(webkit_web_view_get_find_controller(me->view_));
  gtk_widget_grab_focus(GTK_WIDGET(me->view_));
}

}  // namespace alv
