// The GTK host's start, event loop and tasks, and the order in which the window is put together.
#include "gtk_platform.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "gtk_host.h"
#include "start_trace.h"

namespace alv {

GtkTestHooks& test_hooks() {
  static GtkTestHooks hooks;
  return hooks;
}

Result<void> GtkPlatform::init() {
  // Before GTK opens the display, which may start GL for it.
  choose_view_compositing();
  start_mark("composição escolhida");
  if (!gtk_init_check(argc_, argv_))
    return fail("não há uma tela disponível (verifique a variável DISPLAY ou WAYLAND_DISPLAY)");
  start_mark("gtk iniciado");
  return {};
}

Result<void> GtkPlatform::create_window(const WindowSpec& spec) {
  start_mark("janela: início (ponte e atualizações prontas)");
  spec_ = spec;
  const auto& w = spec.record;
  // Automation (WebDriver) is allowed only when the driver started us.
  automation_ = std::getenv("WEBKIT_INSPECTOR_SERVER") != nullptr;

  if (auto made = make_context(); !made) return made;
  register_scheme();
  start_mark("janela: contexto web");

  GPtr<WebKitUserContentManager> content(webkit_user_content_manager_new());
  if (auto added = add_page_scripts(content.get()); !added) return added;

  GdkRGBA bg{};
  if (!gdk_rgba_parse(&bg, w.background.c_str())) gdk_rgba_parse(&bg, "#141416");
  bg.alpha = 1.0;
  if (auto made = make_view(content.get(), bg); !made) return made;
  start_mark("janela: visão web criada");

  make_window(bg);
  start_mark("janela: ícones");
  connect_close();
  if (w.browser_accelerator_keys) connect_accelerators();
  connect_navigation();
  connect_context_menu();
  connect_downloads();
  follow_page_full_screen();
  if (start_trace_on()) trace_first_load();
  return {};
}

void GtkPlatform::navigate(const std::string& url) {
  webkit_web_view_load_uri(view_, url.c_str());
  start_mark("navegação pedida");
  show_window();
}

int GtkPlatform::run() {
  gtk_main();
  return 0;
}

void GtkPlatform::post(std::function<void()> task) {
  auto* boxed = new std::function<void()>(std::move(task));  // owned by the idle source
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer p) -> gboolean {
        // Nothing may unwind into the GLib main loop.
        try {
          (*static_cast<std::function<void()>*>(p))();
        } catch (const std::exception& e) {
          g_warning("tarefa da janela falhou: %s", e.what());
        } catch (...) {
          g_warning("tarefa da janela falhou");
        }
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

// Launching may wait on the session bus: the main loop goes on meanwhile, so the window and a
// driver talking to it never freeze; the outcome comes back through the loop.
void GtkPlatform::open_with_default_handler(const std::string& address, Launched done) {
  // Owned by the callback from here on, which GIO calls exactly once.
  auto pending = std::make_unique<Launched>(std::move(done));
  GPtr<GAppLaunchContext> launch(launch_context());
  g_app_info_launch_default_for_uri_async(
      address.c_str(), launch.get(), nullptr,
      [](GObject*, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Launched> done(static_cast<Launched*>(data));
        GError* err = nullptr;
        Result<void> outcome;
        if (!g_app_info_launch_default_for_uri_finish(result, &err)) {
          outcome = Failure{err ? err->message : "falha ao abrir o endereço"};
          if (err) g_error_free(err);
        }
        try {
          (*done)(std::move(outcome));
        } catch (const std::exception& e) {
          g_warning("abrir um endereço: %s", e.what());
        }
      },
      pending.release());
}

bool GtkPlatform::allow_outside_action(bool reader_action) {
  return gate_.allow(ActionGate::Clock::now(), reader_action);
}

// _exit: static destructors must not run while WebKit's threads are still alive.
void GtkPlatform::exit_now(int status) {
  std::fflush(nullptr);
  _exit(status);
}

void set_gtk_test_hooks(GtkTestHooks hooks) { test_hooks() = std::move(hooks); }

std::unique_ptr<Platform> make_gtk_platform(int* argc, char*** argv) {
  return std::make_unique<GtkPlatform>(argc, argv);
}

}  // namespace alv
