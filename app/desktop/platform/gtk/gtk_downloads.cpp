// Downloads: only those the application's own pages start are saved, where the reader
// chooses; every other one is cancelled before anything is written.
#include "../../core/nav/navigation.h"
#include "gtk_host.h"

namespace alv {

void GtkPlatform::connect_downloads() {
  g_signal_connect(context_.get(), "download-started", G_CALLBACK(on_download_started), this);
}

void GtkPlatform::on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  const char* url = webkit_uri_request_get_uri(webkit_download_get_request(download));
  const char* document = webkit_web_view_get_uri(me->view_);
  WebKitWebView* from = webkit_download_get_web_view(download);
  // Only the downloads that a navigation decision let through (each once) are saved.
  if (from != me->view_ || !download_allowed(url ? url : "", document ? document : "", me->spec_.app_origins) ||
      me->downloads_allowed_ == 0) {
    webkit_download_cancel(download);
    if (test_hooks().on_download_refused) test_hooks().on_download_refused(url ? url : "");
    return;
  }
  --me->downloads_allowed_;
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), self);
}

gboolean GtkPlatform::on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self) {
  auto* me = static_cast<GtkPlatform*>(self);
  std::string path = me->ask_save_path(suggested && *suggested ? suggested : "download");
  if (path.empty()) {
    webkit_download_cancel(download);
    return TRUE;
  }
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  webkit_download_set_allow_overwrite(download, TRUE);  // the dialog asked before replacing
  webkit_download_set_destination(download, uri ? uri : path.c_str());
  g_free(uri);
  return TRUE;
}

// The platform's save dialog, with the suggested name, in the reader's download folder.
// Empty when the reader cancelled.
std::string GtkPlatform::ask_save_path(const std::string& suggested) {
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new("Salvar arquivo", GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SAVE,
                                  "_Cancelar", GTK_RESPONSE_CANCEL, "_Salvar", GTK_RESPONSE_ACCEPT, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  gtk_file_chooser_set_current_folder(chooser, downloads ? downloads : g_get_home_dir());
  gtk_file_chooser_set_current_name(chooser, suggested.c_str());
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  if (test_hooks().on_save_dialog)
    g_signal_connect(dialog, "map", G_CALLBACK(+[](GtkWidget* d, gpointer) {
                       test_hooks().on_save_dialog(GTK_FILE_CHOOSER(d), GTK_DIALOG(d));
                     }),
                     nullptr);
  std::string path;
  if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    if (char* f = gtk_file_chooser_get_filename(chooser)) {
      path = f;
      g_free(f);
    }
  }
  gtk_widget_destroy(dialog);
  return path;
}

}  // namespace alv
