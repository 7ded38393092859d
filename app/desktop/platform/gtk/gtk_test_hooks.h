// Hooks through which a test build of the host answers what a reader would: the save dialog of
// a download, and a look at the context menu as it will be shown. Only test executables set
// them; the released `alvorim` never does.
#pragma once
#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace alv {

struct GtkTestHooks {
  // Called once the save dialog is shown; the hook answers it as a reader would.
  std::function<void(GtkFileChooser* chooser, GtkDialog* dialog)> on_save_dialog;
  // Called with the stock actions of the context menu about to be shown, after filtering.
  std::function<void(const std::vector<std::string>& actions)> on_context_menu;
  // Called when a download is cancelled before anything is asked or written.
  std::function<void(const std::string& url)> on_download_refused;
};

// Installs the hooks for every window created afterwards.
void set_gtk_test_hooks(GtkTestHooks hooks);

}  // namespace alv
