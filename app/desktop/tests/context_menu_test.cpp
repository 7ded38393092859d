// What the view's context menu keeps, by the web engine's name for each stock action.
#include <gtest/gtest.h>

#include "nav/context_menu.h"

namespace {

TEST(ContextMenu, KeepsWhatAReaderUsesInThePage) {
  struct Case { const char* action; bool kept; bool kept_in_development; };
  const Case cases[] = {
      {"no-action", true, true},  // a separator
      {"copy", true, true},
      {"cut", true, true},
      {"paste", true, true},
      {"paste-as-plain-text", true, true},
      {"delete", true, true},
      {"select-all", true, true},
      {"reload", true, true},
      {"go-back", true, true},
      {"go-forward", true, true},
      {"stop", true, true},
      {"copy-link-to-clipboard", true, true},
      {"copy-image-to-clipboard", true, true},
      {"spelling-guess", true, true},
      {"no-guesses-found", true, true},
      {"ignore-spelling", true, true},
      {"learn-spelling", true, true},
      {"ignore-grammar", true, true},
      {"input-methods", true, true},
      {"unicode", true, true},
      {"insert-emoji", true, true},
      {"inspect-element", false, true},
      // What leads outside the application, or opens what the host does not show.
      {"open-link", false, false},
      {"open-link-in-new-window", false, false},
      {"download-link-to-disk", false, false},
      {"open-image-in-new-window", false, false},
      {"download-image-to-disk", false, false},
      {"copy-image-url-to-clipboard", false, false},
      {"open-frame-in-new-window", false, false},
      {"open-video-in-new-window", false, false},
      {"download-video-to-disk", false, false},
      {"enter-video-fullscreen", false, false},
      {"font-menu", false, false},
      {"custom", false, false},
      {"?", false, false},  // an action this WebKit does not name
      {"", false, false},
      {"Copy", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(alv::keep_menu_action(c.action, false), c.kept) << c.action;
    EXPECT_EQ(alv::keep_menu_action(c.action, true), c.kept_in_development) << c.action << " (development)";
  }
}

}  // namespace
