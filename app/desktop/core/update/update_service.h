// The updates service of the bridge: "check-update", "download-and-install-update" and
// "update-events". Transfers, hashing and file writing run on worker threads; everything a
// page sees is handed back on the window thread through Platform::post, in order.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../bridge/bridge.h"
#include "appimage_install.h"
#include "update_client.h"

namespace alv {

struct UpdateInstallTarget {
  std::string temp_dir;  // where the installer is written (in a new folder)
  // $APPIMAGE and $APPDIR of the launch, copied at start: workers read them, and the
  // environment's own storage may change under them.
  AppImageLaunch launch;
  // The host came from the system's package manager: updates are signed packages handed to the
  // system's package installer, and the running AppImage plays no part.
  bool package = false;
};

// Threads that are joined as soon as they have finished: each new one first joins those that
// are done, so repeated checks never pile threads up.
class Workers {
 public:
  Workers() = default;
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;
  ~Workers() { join_all(); }
  void spawn(std::function<void()> task);
  void join_all();
  std::size_t live() const { return threads_.size(); }  // started and not yet joined

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void reap();
  std::vector<Worker> threads_;
};

class UpdateService {
 public:
  UpdateService(Platform& platform, UpdaterSettings settings, UpdateInstallTarget target);
  ~UpdateService();  // abandons running transfers and waits for the workers
  UpdateService(const UpdateService&) = delete;
  UpdateService& operator=(const UpdateService&) = delete;

  void add_to(Bridge& bridge);
  std::size_t live_workers() const { return workers_.live(); }
  // Abandons every transfer and joins the workers; nothing is installed afterwards. Idempotent;
  // call on the window thread.
  void shutdown();

  struct State;  // shared with the workers and with the tasks they post

 private:
  void check(Reply reply);
  void install(const nlohmann::json& args, Reply reply);
  void events(const nlohmann::json& args, Reply reply);
  // Download, verification and installation, on a worker thread.
  static void install_worker(State& st, const std::string& version, const std::string& url,
                             const std::string& signature, const std::function<void(nlohmann::json)>& push,
                             const std::function<void(Result<void>)>& finish,
                             const std::function<void(std::string)>& hand_over);

  Platform& platform_;
  std::shared_ptr<State> state_;
  Workers workers_;
};

}  // namespace alv
