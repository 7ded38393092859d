// The one interface between the platform-free host and a window system with a web view.
// The GTK/WebKitGTK backend implements it on Linux; a WebView2 backend can sit beside it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config.h"
#include "resolve.h"
#include "result.h"

namespace alv {

// Answers one request for the application origin; called on the window thread.
using RequestHandler = std::function<Answer(const std::string& url)>;

// Settles a page's call: ok with a JSON result, or rejected with an error text.
using Reply = std::function<void(bool ok, const std::string& payload)>;

// A page's message to the host: the window's label, the message's JSON text, and the reply.
using MessageHandler =
    std::function<void(const std::string& window_label, const std::string& json, Reply reply)>;

struct WindowSpec {
  WindowRecord record;
  std::string scheme;       // the application origin's scheme, e.g. "alvorim"
  std::string profile_dir;  // local storage and caches
  std::string cache_dir;
  std::vector<std::string> document_start_scripts;  // run at the creation of every document
  std::string message_channel;                      // name of the script-message channel for MessageHandler
  RequestHandler on_request;
  MessageHandler on_message;
  std::vector<std::string> icon_files;  // PNG files for the window icon, small to large
  // The origins whose documents the view may show and the bridge scripts run in; the
  // development server's is among them only in a development build.
  std::vector<std::string> app_origins;
  // Test builds only: other origins the view may show, without the bridge and as documents of
  // another origin in every other respect.
  std::vector<std::string> foreign_test_origins;
  bool development = false;  // a development build: the inspector stays in the context menu
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Connects to the window system; the reason when there is none.
  virtual Result<void> init() = 0;
  virtual Result<void> create_window(const WindowSpec& spec) = 0;
  virtual void navigate(const std::string& url) = 0;
  // Runs the event loop until the window is closed; returns the exit status.
  virtual int run() = 0;
  // Runs a task on the window thread; safe to call from any thread.
  virtual void post(std::function<void()> task) = 0;
  // Hands an address to the desktop's default handler without waiting for it (a launch may wait
  // on the session bus); `done` gets the outcome, the reason on failure, on the window thread.
  using Launched = std::function<void(Result<void>)>;
  virtual void open_with_default_handler(const std::string& address, Launched done) = 0;
  // Whether an outside launch may go ahead: `reader_action` says the web engine counted the
  // page's call as the reader's action; only a few go ahead in a row (see ActionGate).
  virtual bool allow_outside_action(bool reader_action) = 0;
  // Ends the process now with the given status.
  [[noreturn]] virtual void exit_now(int status) = 0;
  // The environment variables the platform set for the host's own drawing, which a program the
  // host starts (the host itself again included) must not take for the reader's.
  virtual std::vector<std::string> own_environment() const { return {}; }
};

}  // namespace alv
