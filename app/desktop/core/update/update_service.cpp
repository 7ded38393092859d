/*
 * Serves the bridge's update operations: checking for an update, installing it and reporting
 * progress. Network and file work runs on worker threads, which post their results to the window
 * thread, where the records and jobs are changed. A successful check stores a record whose id
 * starts an installation; that creates a job whose id is used to fetch events until it is done.
 * Workers and posted tasks share ownership of the state, and after shutdown they see `cancelled`
 * and drop their results.
 */
#include "update_service.h"

#include <atomic>
#include <deque>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>

#include "appimage_install.h"
#include "package_install.h"
#include "https_get.h"

namespace alv {

using nlohmann::json;

// Held by shared pointer, so a task still queued on the window thread can run after the service is
// gone. The settings and target are filled in before the first worker starts and then only read,
// so workers use them without a lock.
struct UpdateService::State {
  UpdaterSettings settings;
  UpdateInstallTarget target;
  std::atomic<bool> cancelled{false};
  // The rest is touched only on the window thread.
  struct Record {
    std::string version, url, signature;
    bool installing = false;
  };
  struct Job {
    std::deque<json> events;
    std::optional<Reply> waiting;  // a pending "update-events" call
    bool done = false;
    Result<void> outcome;  // once done
  };
  // Records and jobs draw from the same counter, so a record's id never equals a job's.
  int next_id = 1;
  // The callers of the check in flight: one check at a time, and every caller meanwhile gets
  // its answer.
  std::vector<Reply> checking;
  std::map<int, Record> records;
  std::map<int, Job> jobs;

  // Answers the waiting call if there is something to tell. Without a waiting call the events stay
  // queued; without events the call stays pending until one arrives or the job ends.
  void flush(int job_id) {
    auto it = jobs.find(job_id);
    if (it == jobs.end() || !it->second.waiting) return;
    Job& job = it->second;
    if (job.events.empty() && !job.done) return;
    json out{{"events", json::array()}, {"done", job.done}};
    while (!job.events.empty()) {
      out["events"].push_back(std::move(job.events.front()));
      job.events.pop_front();
    }
    if (job.done && !job.outcome) out["error"] = job.outcome.error();
    // The reply is moved out and a finished job erased before the call. `job` dangles after the
    // erase, so nothing below may use it.
    Reply reply = std::move(*job.waiting);
    job.waiting.reset();
    if (job.done) jobs.erase(it);
    // Invalid UTF-8 is replaced instead of making dump throw.
    reply(true, out.dump(-1, ' ', false, json::error_handler_t::replace));
  }
};

// Finished threads are collected first, so the list does not grow with every task. The flag is
// shared because both the thread and its list entry need it.
void Workers::spawn(std::function<void()> task) {
  reap();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread t([task = std::move(task), done] {
    try {
      task();
    } catch (...) {
      // A task reports its own failures; nothing may end the process from here.
    }
    // Set last, so that reap joins only threads that have nothing left to do and the window thread
    // hardly waits.
    done->store(true);
  });
  threads_.push_back(Worker{std::move(t), std::move(done)});
}

void Workers::reap() {
  for (auto it = threads_.begin(); it != threads_.end();) {
    if (it->done->load()) {
      // A thread must be joined before its object is erased, since destroying a joinable
      // std::thread ends the process.
      it->thread.join();
      it = threads_.erase(it);
    } else {
      ++it;
    }
  }
}

void Workers::join_all() {
  for (auto& w : threads_)
    if (w.thread.joinable()) w.thread.join();
  threads_.clear();
}

namespace {

int int_arg(const json& args, const char* name) {
  auto it = args.find(name);
  // A missing or non-integer argument gives 0, which matches nothing because ids start at 1.
  return it != args.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

UpdateService::UpdateService(Platform& platform, UpdaterSettings settings, UpdateInstallTarget target)
    : platform_(platform), state_(std::make_shared<State>()) {
  state_->settings = std::move(settings);
  state_->target = std::move(target);
  https_global_init();
}

UpdateService::~UpdateService() { shutdown(); }

void UpdateService::shutdown() {
  // The flag is raised before joining so that running transfers can stop early. A second call, as
  // from the destructor, finds no threads left.
  state_->cancelled = true;
  workers_.join_all();
}

void UpdateService::add_to(Bridge& bridge) {
  // These handlers hold `this`, so the bridge must not call them once the service is destroyed.
  bridge.add(ops::kCheckUpdate, [this](const json&, Reply r) { check(std::move(r)); });
  bridge.add(ops::kInstallUpdate, [this](const json& a, Reply r) { install(a, std::move(r)); });
  bridge.add(ops::kUpdateEvents, [this](const json& a, Reply r) { events(a, std::move(r)); });
}

void UpdateService::check(Reply reply) {
  if (state_->cancelled) return reply(false, "the application is closing");
  // A host built without the release key can verify nothing, so it offers nothing.
  if (state_->settings.pubkey_base64.empty()) {
    static std::once_flag told;
    std::call_once(told, [] {
      std::cerr << "Alvorim: sem a chave pública de lançamento, esta compilação não oferece atualizações"
                << std::endl;
    });
    return reply(true, "null");
  }
  state_->checking.push_back(std::move(reply));
  // More than one entry means a worker is already checking, and its answer will go to this caller
  // too.
  if (state_->checking.size() > 1) return;
  auto st = state_;
  Platform* platform = &platform_;
  workers_.spawn([st, platform] {
    // An exception becomes an ordinary error so that the callers are still answered. If it
    // escaped, `checking` would never be emptied and every later check would only join the queue.
    auto out = [&]() -> Result<std::optional<Manifest>> {
      try {
        return check_for_update(st->settings, &st->cancelled);
      } catch (const std::exception& e) {
        return fail(e.what());
      }
    }();
    if (st->cancelled) return;
    // The record's text is built here, on the worker: the window thread only adds its id.
    struct Found {
      std::string version, url, signature, text;
    };
    std::optional<Found> found;
    if (out && *out) {
      Manifest& m = **out;
      json rec{{"version", m.version},
               {"currentVersion", st->settings.current_version},
               {"date", m.pub_date ? json(*m.pub_date) : json(nullptr)},
               {"body", m.notes ? json(*m.notes) : json(nullptr)},
               {"rawJson", std::move(m.raw)}};
      found = Found{m.version, m.url, m.signature, rec.dump(-1, ' ', false, json::error_handler_t::replace)};
    }
    platform->post([st, ok = out.ok(), error = out.error(), found = std::move(found)] {
      if (st->cancelled) return;
      std::vector<Reply> waiting;
      // The list is emptied before any reply runs, so a check requested from within a reply starts
      // a new one.
      waiting.swap(st->checking);
      std::string text = ok ? "null" : error;
      if (ok && found) {
        int id = st->next_id++;
        st->records[id] = State::Record{found->version, found->url, found->signature};
        // Puts the id into the finished text by dropping its opening brace: with id 3,
        // `{"body":null,...` becomes `{"id":3,"body":null,...`.
        text = "{\"id\":" + std::to_string(id) + "," + found->text.substr(1);
      }
      for (auto& reply : waiting) reply(ok, text);
    });
  });
}

void UpdateService::install(const json& args, Reply reply) {
  auto rec = state_->records.find(int_arg(args, "id"));
  if (rec == state_->records.end()) return reply(false, "this update is no longer known; check again");
  if (rec->second.installing) return reply(false, "this update is already being installed");
  // One installation at a time for the whole application: two would both replace the same file.
  for (const auto& [id, r] : state_->records)
    if (r.installing) return reply(false, "another update is already being installed");
  if (state_->cancelled) return reply(false, "the application is closing");
  // Set on the window thread before the worker starts, so a second request is refused at once.
  // `finish` clears it, which allows another attempt after a failure.
  rec->second.installing = true;
  const int job_id = state_->next_id++;
  state_->jobs[job_id];
  auto st = state_;
  Platform* platform = &platform_;
  // The worker gets a copy, because the records may be touched only on the window thread.
  State::Record what = rec->second;
  // Called on the worker; the event reaches the job's queue on the window thread.
  auto push = [st, platform, job_id](json ev) {
    platform->post([st, job_id, ev = std::move(ev)]() mutable {
      if (st->cancelled) return;
      auto it = st->jobs.find(job_id);
      if (it == st->jobs.end()) return;
      it->second.events.push_back(std::move(ev));
      st->flush(job_id);
    });
  };
  // Ends the job with its outcome, and a waiting events call is answered straight away.
  auto finish = [st, platform, job_id, rec_id = rec->first](Result<void> outcome) {
    platform->post([st, job_id, rec_id, outcome = std::move(outcome)] {
      if (st->cancelled) return;
      if (auto r = st->records.find(rec_id); r != st->records.end()) r->second.installing = false;
      auto it = st->jobs.find(job_id);
      if (it == st->jobs.end()) return;
      it->second.done = true;
      it->second.outcome = outcome;
      st->flush(job_id);
    });
  };
  // A verified package goes to the system's package installer on the window thread; once it has
  // been handed over the application ends, as after starting an installer.
  auto hand_over = [st, platform, finish](std::string path) {
    platform->post([st, platform, finish, path = std::move(path)] {
      // No installer will open the package now, so its folder is removed here.
      if (st->cancelled) return remove_package_folder(path);
      platform->open_with_default_handler(file_uri(path), [platform, finish, path](Result<void> opened) {
        if (!opened) {
          remove_package_folder(path);
          return finish(fail("the package installer could not be started: " + opened.error()));
        }
        // Success does not call `finish`: the job never reports done, because the process ends
        // here.
        platform->exit_now(0);
      });
    });
  };
  workers_.spawn([st, what, push, finish, hand_over] {
    try {
      install_worker(*st, what.version, what.url, what.signature, push, finish, hand_over);
    } catch (const std::exception& e) {
      // Without this the exception would be swallowed by the worker's wrapper, leaving the job
      // unfinished and the record marked as installing.
      finish(fail(e.what()));
    }
  });
  // Answers with the job's id while the work goes on; events posted before the first events call
  // wait in the job.
  reply(true, json{{"job", job_id}}.dump());
}

// Runs on a worker thread and leaves through `finish`, through `hand_over`, or silently once
// cancelled. Nothing is written before verify_update has accepted the bytes.
void UpdateService::install_worker(State& st_ref, const std::string& version, const std::string& url,
                                   const std::string& signature,
                                   const std::function<void(nlohmann::json)>& push,
                                   const std::function<void(Result<void>)>& finish,
                                   const std::function<void(std::string)>& hand_over) {
  State* st = &st_ref;
  // Where the new version would go is settled before anything is downloaded.
  std::string target;
  if (!st->target.package) {
    auto running = running_appimage(st->target.launch);
    if (!running) return finish(fail(running.error()));
    target = std::move(*running);
  }
  DownloadEvents ev;
  // These capture locals by reference, so they may be used only during the download call below.
  ev.started = [&](std::optional<std::uint64_t> len) {
    push(json{{"event", "Started"}, {"contentLength", len ? json(*len) : json(nullptr)}});
  };
  ev.progress = [&](std::size_t n) { push(json{{"event", "Progress"}, {"chunkLength", n}}); };
  ev.finished = [&] { push(json{{"event", "Finished"}}); };
  auto dl = download_update(st->settings, url, ev, &st->cancelled);
  // Tested before the result, so a transfer cut short by closing is not reported as a failure.
  if (st->cancelled) return;  // the window closed: abandon, install nothing
  if (!dl) return finish(fail(dl.error()));
  auto installer = verify_update(st->settings, version, signature, *dl);
  if (!installer) return finish(fail(installer.error()));
  if (st->target.package) {
    // A valid signature does not settle the kind of file: a package install takes only a Debian
    // package, and the other branch only an AppImage.
    if (installer->kind != InstallerKind::Deb) return finish(fail(kInvalidUpdater));
    if (st->cancelled) return;
    auto path = write_package(*installer, st->target.temp_dir, st->settings.product,
                              std::string(bare_version(version)));
    if (!path) return finish(fail(path.error()));
    return hand_over(*path);
  }
  if (installer->kind != InstallerKind::AppImage) return finish(fail(kInvalidUpdater));
  if (st->cancelled) return;
  // The outcome of the replacement, good or bad, becomes the job's outcome.
  finish(install_appimage(*installer, target, st->settings.product));
}

void UpdateService::events(const json& args, Reply reply) {
  auto it = state_->jobs.find(int_arg(args, "job"));
  if (it == state_->jobs.end()) return reply(false, "no such installation");
  // A job holds one pending call, so the older one is refused before its place is taken.
  if (it->second.waiting) (*it->second.waiting)(false, "superseded by a newer call");
  it->second.waiting = std::move(reply);
  // Answers at once if events are queued or the job is done. After the answer that says done, the
  // job is gone and a further call gets "no such installation".
  state_->flush(it->first);
}

}  // namespace alv
