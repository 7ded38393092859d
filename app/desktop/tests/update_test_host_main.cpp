// The host as built for the end-to-end tests: the same application, but its updater uses the
// endpoint, release key and CA that the test hands over in the environment, and the reader's
// answers to the save dialog come from the test. The released executable
// (platform/gtk/main.cpp) has none of this.
//   ALV_TEST_SAVE_ANSWER  a file read at each save dialog: "cancel", or a folder, answered by
//                         choosing that folder and keeping the name the dialog suggests
//   ALV_TEST_FOREIGN_ORIGIN an outside origin ("http://127.0.0.1:8000") the view may go to from
//                         the application's pages, as a document of another origin
//   ALV_TEST_INSTALL_KIND "deb": the updater behaves as in a host the package manager installed
//   ALV_TEST_MOUNTINFO    the mounts the updater reads instead of /proc/self/mountinfo (the
//                         AppImage runtime's FUSE mount, which the tests cannot make)
//   ALV_TEST_LOG          a file that gets one line per dialog ("save-dialog <suggested name>")
//                         and per context menu ("context-menu <action>,<action>,..."), and per
//                         download cancelled unasked ("download-refused <address>")
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "../core/app.h"
#include "../platform/gtk/gtk_platform.h"
#include "../platform/gtk/gtk_test_hooks.h"

namespace {

std::string env(const char* name, const std::string& fallback = "") {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

void log_line(const std::string& line) {
  auto file = env("ALV_TEST_LOG");
  if (file.empty()) return;
  std::ofstream(file, std::ios::app) << line << std::endl;
}

// Picks the folder, then accepts once the chooser shows it (the folder change is asynchronous).
// Every answer is given from the loop, never within "map": the dialog may be mapped while
// gtk_dialog_run shows it, before it listens for the response, and an answer given then is lost
// (the dialog stayed open, and the driver's next command never came back).
void answer_save_dialog(GtkFileChooser* chooser, GtkDialog* dialog) {
  char* name = gtk_file_chooser_get_current_name(chooser);
  log_line(std::string("save-dialog ") + (name ? name : ""));
  std::string answer;
  if (auto file = env("ALV_TEST_SAVE_ANSWER"); !file.empty()) std::getline(std::ifstream(file), answer);
  if (answer.empty() || answer == "cancel") {
    g_free(name);
    g_idle_add(
        [](gpointer d) -> gboolean {
          gtk_dialog_response(GTK_DIALOG(d), GTK_RESPONSE_CANCEL);
          return G_SOURCE_REMOVE;
        },
        dialog);
    return;
  }
  gtk_file_chooser_set_current_folder(chooser, answer.c_str());
  gtk_file_chooser_set_current_name(chooser, name ? name : "");
  g_free(name);
  struct Wait { GtkFileChooser* chooser; GtkDialog* dialog; std::string folder; int tries; };
  g_timeout_add(50, [](gpointer p) -> gboolean {
    auto* w = static_cast<Wait*>(p);
    char* f = gtk_file_chooser_get_filename(w->chooser);
    bool there = f && std::string(f).rfind(w->folder + "/", 0) == 0;
    g_free(f);
    if (!there && ++w->tries < 100) return G_SOURCE_CONTINUE;
    gtk_dialog_response(w->dialog, there ? GTK_RESPONSE_ACCEPT : GTK_RESPONSE_CANCEL);
    delete w;
    return G_SOURCE_REMOVE;
  }, new Wait{chooser, dialog, answer, 0});
}

void log_context_menu(const std::vector<std::string>& actions) {
  std::string line = "context-menu ";
  for (std::size_t i = 0; i < actions.size(); ++i) line += (i ? "," : "") + actions[i];
  log_line(line);
}

}  // namespace

int main(int argc, char** argv) {
  alv::Launch launch;
  launch.args.assign(argv, argv + argc);
  const char* home = std::getenv("HOME");
  std::string h = home && *home ? home : "/tmp";
  launch.data_home = env("XDG_DATA_HOME", h + "/.local/share");
  launch.cache_home = env("XDG_CACHE_HOME", h + "/.cache");
  launch.update_ca_file = env("ALV_TEST_UPDATE_CA");
  launch.install_kind = env("ALV_TEST_INSTALL_KIND");
  launch.mountinfo = env("ALV_TEST_MOUNTINFO");
  if (auto o = env("ALV_TEST_FOREIGN_ORIGIN"); !o.empty()) launch.foreign_test_origins = {o};
  alv::Config cfg = alv::build_config();
  if (auto e = env("ALV_TEST_UPDATE_ENDPOINT"); !e.empty()) cfg.updater.endpoints = {e};
  if (auto k = env("ALV_TEST_RELEASE_PUBKEY"); !k.empty()) cfg.updater.pubkey_base64 = k;
  alv::set_gtk_test_hooks({answer_save_dialog, log_context_menu,
                           [](const std::string& url) { log_line("download-refused " + url.substr(0, 40)); }});
  auto platform = alv::make_gtk_platform(&argc, &argv);
  alv::Store store(alv::embedded_store());
  return alv::run_app(*platform, cfg, store, launch, std::cerr);
}
