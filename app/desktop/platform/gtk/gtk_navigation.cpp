// Every navigation of the view, in any frame, however started, through decide_navigation
// (core/nav/navigation.h): the view stays on the application's origin; a reader's click on an
// outside address goes to the default handler.
#include "../../core/nav/navigation.h"
#include "gtk_host.h"

namespace alv {

void GtkPlatform::connect_navigation() {
  g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
}

// The view's "close" signal ends the window only after the window's own close (on_delete):
// ending the application from a page is not granted. The host opens no other windows.
GtkWidget* GtkPlatform::on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

gboolean GtkPlatform::on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                       WebKitPolicyDecisionType type, gpointer self) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION)
    return FALSE;
  auto* me = static_cast<GtkPlatform*>(self);
  auto* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  NavRequest r;
  const char* target = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const char* document = webkit_web_view_get_uri(view);
  r.target = target ? target : "";
  r.document = document ? document : "";
  r.reader_click =
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
      webkit_navigation_action_is_user_gesture(action);
  r.new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
  NavVerdict verdict = decide_navigation(r, me->spec_.app_origins);
  // A test build may show one outside origin, as a document of another origin.
  if (verdict != NavVerdict::Allow && !r.document.empty() && is_app_url(r.document, me->spec_.app_origins) &&
      is_app_url(r.target, me->spec_.foreign_test_origins) && !r.new_window)
    verdict = NavVerdict::Allow;
  switch (verdict) {
    case NavVerdict::Allow:
      webkit_policy_decision_use(decision);
      break;
    case NavVerdict::Download:
      // Saved only when the reader asked for it: a page alone opens no save dialog.
      if (!me->gate_.allow(ActionGate::Clock::now(), webkit_navigation_action_is_user_gesture(action))) {
        webkit_policy_decision_ignore(decision);
        if (test_hooks().on_download_refused) test_hooks().on_download_refused(r.target);
        break;
      }
      ++me->downloads_allowed_;
      webkit_policy_decision_download(decision);
      break;
    case NavVerdict::OpenOutside: {
      webkit_policy_decision_ignore(decision);
      if (!me->allow_outside_action(r.reader_click)) break;
      me->open_with_default_handler(r.target, [target = r.target](Result<void> opened) {
        if (!opened) g_warning("não foi possível abrir %s: %s", target.c_str(), opened.error().c_str());
      });
      break;
    }
    case NavVerdict::Refuse:
      webkit_policy_decision_ignore(decision);
      // A refusal leaves nothing in the page to see; the debug log tells when it was decided.
      g_log("alvorim", G_LOG_LEVEL_DEBUG, "navegação recusada: %s", r.target.c_str());
      break;
  }
  return TRUE;
}

}  // namespace alv
