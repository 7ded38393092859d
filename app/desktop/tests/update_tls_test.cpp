// The updater over real TLS on loopback: test servers (Node) with certificates of a test CA made
// by openssl, signatures made by minisign. Covers the check, the download and the whole
// installation through the updates service, including what is (not) written.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include <dirent.h>

#include "bridge/bridge.h"
#include "update/curl_options.h"
#include "update/https_get.h"
#include "update/update_client.h"
#include "update/update_service.h"
#include "update_test_support.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawn so that the node
// process inherits the test's environment.
extern char** environ;

namespace {

using namespace alv::testing;
using nlohmann::json;

// A pid of -1 means there is no process to stop. The port is known only once the child has printed
// it.
struct Server {
  pid_t pid = -1;
  int port = 0;
};

// Starts node with a pipe as its standard output and returns only after the child has reported its
// port, so no port is fixed in advance and the caller can connect at once. A first line of "PORT
// 40123" yields 40123; any other line, or output that ends early, becomes an exception carrying
// what was read.
Server start_server(const std::vector<std::string>& extra) {
  int out[2];
  if (pipe(out) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, out[1], 1);
  posix_spawn_file_actions_addclose(&fa, out[0]);
  std::vector<std::string> args{ALV_NODE, ALV_TLS_SERVER};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  // The pointers refer to the strings inside args, so args must not change from here until the
  // spawn. The list has to end with a null pointer.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Server s;
  if (posix_spawn(&s.pid, ALV_NODE, &fa, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("node did not start");
  posix_spawn_file_actions_destroy(&fa);
  // The parent gives up its own copy of the write end. If it kept it, a child that died without
  // printing would leave the read below waiting forever, because the pipe would never reach its
  // end.
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  if (line.rfind("PORT ", 0) != 0) throw std::runtime_error("test server: " + line);
  s.port = std::stoi(line.substr(5));
  return s;
}

// Waiting after the signal reaps the child, so no zombie stays behind. Resetting pid makes a
// second call do nothing. The test for a positive pid also matters for a server that never
// started: kill with -1 would signal every process the user may signal.
void stop_server(Server& s) {
  if (s.pid > 0) {
    kill(s.pid, SIGTERM);
    waitpid(s.pid, nullptr, 0);
    s.pid = -1;
  }
}

// Stands in for the window thread: posted tasks queue up and the test runs them.
class QueuePlatform final : public alv::Platform {
 public:
  alv::Result<void> init() override { return {}; }
  alv::Result<void> create_window(const alv::WindowSpec&) override { return {}; }
  void navigate(const std::string&) override {}
  int run() override { return 0; }
  // May be called from a worker thread, so the queue is changed under the lock. The notification
  // wakes run_until when it is waiting on an empty queue.
  void post(std::function<void()> task) override {
    std::lock_guard lock(m_);
    q_.push_back(std::move(task));
    cv_.notify_one();
  }
  // Answers with a failure inside the call itself, without going through the queue.
  void open_with_default_handler(const std::string&, Launched done) override {
    done(alv::fail("no desktop here"));
  }
  bool allow_outside_action(bool) override { return false; }
  [[noreturn]] void exit_now(int) override { std::abort(); }
  // Runs posted tasks until `done` holds (or 20 s pass).
  bool run_until(const std::function<bool()>& done) {
    // The deadline is set once for the whole call, so the waits for several tasks share the 20
    // seconds instead of getting 20 each.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before a task is taken: if it already holds, the call returns and
    // leaves the queued tasks for a later call.
    while (!done()) {
      std::function<void()> task;
      {
        std::unique_lock lock(m_);
        if (!cv_.wait_until(lock, end, [&] { return !q_.empty(); })) return false;
        task = std::move(q_.front());
        q_.pop_front();
      }
      // The task runs after the lock's scope has ended. It may post another task, and post locks
      // the same non-recursive mutex, so running it under the lock would deadlock.
      task();
    }
    return true;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> q_;
};

// Certificates, key pairs and the four servers are made once for the suite and kept in static
// members, because starting them is slow work. Each test gets an empty request log and its own
// folder holding an AppImage to be replaced. The servers share one routes file and one log, so a
// test sets the answers by rewriting the file while they run.
class UpdateTls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = make_temp_dir("alv-update-tls");
    // The certificate script is found beside the server script by swapping the file name:
    // "/x/tls-update-server.js" becomes "/x/tls-pki.js". The 20 is the length of
    // "tls-update-server.js", so it must change along with that name.
    run(std::string(ALV_NODE) + " " + quote(std::string(ALV_TLS_SERVER).replace(
            std::string(ALV_TLS_SERVER).rfind("tls-update-server.js"), 20, "tls-pki.js")) + " " + quote(dir_ + "/pki"));
    release_ = minisign_keypair(dir_, "release");
    other_ = minisign_keypair(dir_, "other");
    routes_ = dir_ + "/routes.json";
    log_ = dir_ + "/requests.log";
    // The routes file exists, as an empty table, before any server is given its path.
    write_file(routes_, "{}");
    auto pki = [](const char* n) {
      return std::vector<std::string>{"--cert", dir_ + "/pki/" + n + ".pem", "--key", dir_ + "/pki/" + n + ".key"};
    };
    auto with = [&](std::vector<std::string> v) {
      v.insert(v.end(), {"--routes", routes_, "--log", log_});
      return v;
    };
    // The servers differ only in their certificate, or in having none with --plain. That way a
    // refused connection in the check test can be traced to the certificate or the scheme and not
    // to the routes, which are the same for all four.
    good_ = start_server(with(pki("good")));
    other_host_ = start_server(with(pki("other")));
    self_signed_ = start_server(with(pki("self")));
    plain_ = start_server(with({"--plain"}));
  }
  static void TearDownTestSuite() {
    // The servers stop before the folder goes, since it holds the routes, the log and the release
    // files they work with.
    for (Server* s : {&good_, &other_host_, &self_signed_, &plain_}) stop_server(*s);
    std::filesystem::remove_all(dir_);
  }
  void SetUp() override {
    // Emptying the log lets a test read it as the record of its own requests, including the claim
    // that there were none.
    write_file(log_, "");
    tmp_ = make_temp_dir("alv-update-target");
    // This is the temporary folder handed to the service. It starts empty, so anything found in it
    // after a run was left there by the update.
    std::filesystem::create_directories(tmp_ + "/tmp");
    appimage_ = tmp_ + "/Alvorim.AppImage";
    write_file(appimage_, running());
  }
  void TearDown() override { std::filesystem::remove_all(tmp_); }

  // The scheme is chosen apart from the server, which lets a case send https to the plain server
  // or announce an http address.
  static std::string url(const Server& s, const std::string& path, const char* scheme = "https") {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(s.port) + path;
  }
  static void routes(const json& r) { write_file(routes_, r.dump()); }
  // The defaults describe an installed 1.0.2 that accepts the "release" key and the test CA. Tests
  // change single fields of the returned copy, such as a limit or the key, before the service is
  // built.
  alv::UpdaterSettings settings(std::vector<std::string> endpoints) const {
    alv::UpdaterSettings s;
    s.endpoints = std::move(endpoints);
    s.pubkey_base64 = release_.pub_base64;
    s.current_version = "1.0.2";
    s.product = "Alvorim";
    s.platform_keys = alv::platform_keys_linux();
    s.ca_file = dir_ + "/pki/ca.pem";
    return s;
  }
  // A release file in the served folder, signed by `key`, and a manifest announcing it.
  json release(const std::string& version, const std::string& payload, const MinisignKeyPair& key,
               const std::string& comment, const json& file_route = json::object()) {
    // The file is written before it is signed because minisign reads it from disk, and the server
    // sends that same file, so the signature covers the bytes in the download.
    std::string file = dir_ + "/Alvorim-" + version + ".AppImage";
    write_file(file, payload);
    // The extra route settings, such as truncate or noLength, are merged with the file's path. An
    // empty case entry is a null json, which the indexing below turns into an object.
    json r = file_route;
    r["file"] = file;
    json manifest{{"version", version}, {"notes", "Notas"}, {"pub_date", "2024-05-01T12:00:00Z"},
                  {"platforms", {{"linux-x86_64", {{"url", url(good_, "/files/a.AppImage")},
                                                  {"signature", minisign_sign(key, file, comment)}}}}}};
    // This replaces the whole table: after a call, only the manifest and this one file are served,
    // and routes set earlier are gone.
    routes({{"/m.json", {{"body", manifest.dump()}}}, {"/files/a.AppImage", r}});
    return manifest;
  }
  bool temp_is_empty() const { return std::filesystem::is_empty(tmp_ + "/tmp"); }
  static std::string running() { return fake_appimage("running"); }
  // The closing quote is part of the searched text, so a longer path that merely begins with this
  // one does not match.
  bool requested(const std::string& path) const {
    return read_file(log_).find("\"path\":\"" + path + "\"") != std::string::npos;
  }

  static inline std::string dir_, routes_, log_;
  static inline MinisignKeyPair release_, other_;
  static inline Server good_, other_host_, self_signed_, plain_;
  std::string tmp_, appimage_;
};

// Calls check_for_update directly, without the service or the bridge, so each row sees the plain
// result of one check.
TEST_F(UpdateTls, CheckAnswersEveryCaseOfTheEndpoint) {
  const std::string m = R"({"version":"1.0.10","url":"https://127.0.0.1/x","signature":"c2ln"})";
  // A manifest whose object holds `levels` more levels of arrays, and one of 70 KiB.
  auto nested = [](int levels) {
    // The surrounding object counts as a level too: nested(31) is 32 levels deep and still
    // accepted, while nested(32) is 33 and refused.
    return R"({"version":"1.0.10","url":"https://127.0.0.1/x","signature":"c2ln","x":)" +
           std::string(levels, '[') + std::string(levels, ']') + "}";
  };
  // The same body is served with and without a Content-Length, so the size limit is tested both on
  // the announced length and on the bytes that arrive.
  const std::string big = R"({"version":"1.0.10","url":"https://127.0.0.1/x","signature":"c2ln","notes":")" +
                          std::string(70 * 1024, 'n') + "\"}";
  const std::string deep = "the updater response is nested more than 32 levels deep";
  routes({{"/m.json", {{"body", m}}},
          {"/same.json", {{"body", R"({"version":"1.0.2","url":"https://h/x","signature":"s"})"}}},
          {"/older.json", {{"body", R"({"version":"1.0.1","url":"https://h/x","signature":"s"})"}}},
          {"/none.json", {{"status", 204}}},
          {"/broken.json", {{"status", 500}, {"body", "oops"}}},
          {"/windows-only.json", {{"body", R"({"version":"1.0.3","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})"}}},
          {"/nourl.json", {{"body", R"({"version":"1.0.3","signature":"s"})"}}},
          {"/baddate.json", {{"body", R"({"version":"1.0.3","pub_date":"ontem","url":"u","signature":"s"})"}}},
          {"/moved.json", {{"status", 302}, {"headers", {{"location", url(good_, "/m.json")}}}}},
          {"/to-http.json", {{"status", 302}, {"headers", {{"location", url(plain_, "/m.json", "http")}}}}},
          {"/big.json", {{"body", big}}},
          {"/big-chunked.json", {{"body", big}, {"noLength", true}, {"chunk", 8192}}},
          {"/deep32.json", {{"body", nested(31)}}},
          {"/deep33.json", {{"body", nested(32)}}},
          {"/deep20000.json", {{"body", nested(20000)}}}});
  // Two fields describe three outcomes: no error with a version is an offered update, no error
  // with a null version means nothing newer, and an error text always goes with a null version.
  struct Case { const char* name; std::vector<std::string> endpoints; std::string error; const char* version; };
  // Not every failure leads to the next endpoint. A status of 500 does, so the second address
  // still yields 1.0.10, but an oversized manifest ends the check with its own error even though a
  // good endpoint follows.
  const std::vector<Case> cases = {
      {"newer", {url(good_, "/m.json")}, "", "1.0.10"},
      {"same version", {url(good_, "/same.json")}, "", nullptr},
      {"downgrade", {url(good_, "/older.json")}, "", nullptr},
      {"204", {url(good_, "/none.json")}, "", nullptr},
      {"500 then the next endpoint", {url(good_, "/broken.json"), url(good_, "/m.json")}, "", "1.0.10"},
      {"404 only", {url(good_, "/missing.json")}, alv::kNoValidRelease, nullptr},
      {"plain http", {url(plain_, "/m.json", "http")}, alv::kInsecureEndpoint, nullptr},
      {"https to a plain server", {url(plain_, "/m.json")}, alv::kNoValidRelease, nullptr},
      {"redirect to https", {url(good_, "/moved.json")}, "", "1.0.10"},
      {"redirect to plain http", {url(good_, "/to-http.json")}, alv::kNoValidRelease, nullptr},
      {"certificate for another host", {url(other_host_, "/m.json")}, alv::kNoValidRelease, nullptr},
      {"self-signed certificate", {url(self_signed_, "/m.json")}, alv::kNoValidRelease, nullptr},
      {"nothing listening", {"https://127.0.0.1:1/m.json"}, alv::kNoValidRelease, nullptr},
      {"missing platform", {url(good_, "/windows-only.json")},
       "the platform `linux-x86_64` was not found in the response `platforms` object", nullptr},
      {"missing url", {url(good_, "/nourl.json")}, "the `url` field was not set on the updater response", nullptr},
      {"date in another form", {url(good_, "/baddate.json")},
       "the `pub_date` field of the updater response is not an RFC 3339 date", nullptr},
      {"70 KiB with its Content-Length", {url(good_, "/big.json")}, alv::kManifestTooLarge, nullptr},
      {"70 KiB without Content-Length", {url(good_, "/big-chunked.json")}, alv::kManifestTooLarge, nullptr},
      {"oversized, then the next endpoint is not asked", {url(good_, "/big.json"), url(good_, "/m.json")},
       alv::kManifestTooLarge, nullptr},
      {"32 levels deep", {url(good_, "/deep32.json")}, "", "1.0.10"},
      {"33 levels deep", {url(good_, "/deep33.json")}, deep, nullptr},
      {"20,000 levels deep", {url(good_, "/deep20000.json")}, deep, nullptr},
  };
  for (const auto& c : cases) {
    auto out = alv::check_for_update(settings(c.endpoints));
    EXPECT_EQ(out.error(), c.error) << c.name;
    EXPECT_EQ(out.ok(), c.error.empty()) << c.name;
    // The result has two layers: the outer one says whether the check worked, the inner optional
    // whether there is an update. The inner one may be read only when the outer one holds a value,
    // hence the order of the test.
    EXPECT_EQ(out && out->has_value(), c.version != nullptr) << c.name;
    if (out && *out && c.version) EXPECT_EQ((*out)->version, c.version) << c.name;
  }
  // Without the test CA only the system's store is trusted, and it does not know the test CA.
  auto system_only = settings({url(good_, "/m.json")});
  system_only.ca_file.clear();
  EXPECT_EQ(alv::check_for_update(system_only).error(), alv::kNoValidRelease);

  std::string log = read_file(log_);
  EXPECT_NE(log.find(R"("path":"/m.json","accept":"application/json","userAgent":"Alvorim-Updater/1.0.2")"),
            std::string::npos) << log;
}

// The callbacks run inside libcurl, which is C: whatever they throw (memory running out while the
// body grows, above all) must come back as the transfer's error, not unwind through it.
TEST_F(UpdateTls, ACallbackThatThrowsEndsTheTransferWithItsText) {
  // The body is large enough to arrive in several chunks, which the cases that fail on the second
  // chunk depend on.
  routes({{"/big.bin", {{"body", std::string(200000, 'b')}}}});
  struct Case { const char* name; bool in_start; std::function<void()> fail; const char* error; };
  const std::vector<Case> cases = {
      {"out of memory in a chunk", false, [] { throw std::bad_alloc(); },
       "there is not enough memory to receive the file"},
      {"an error in a chunk", false, [] { throw std::runtime_error("disco cheio"); }, "disco cheio"},
      {"an error when the body begins", true, [] { throw std::length_error("grande demais"); },
       "grande demais"},
  };
  for (const auto& c : cases) {
    alv::HttpsRequest req;
    req.url = url(good_, "/big.bin");
    req.accept = "application/octet-stream";
    req.user_agent = alv::updater_user_agent("1.0.2");
    req.ca_file = dir_ + "/pki/ca.pem";
    std::size_t chunks = 0;
    req.on_start = [&](std::optional<std::uint64_t>) { if (c.in_start) c.fail(); };
    req.on_chunk = [&](const char*, std::size_t) {
      // Failing on the second chunk puts the exception in the middle of a transfer that has
      // already delivered data, not at its first callback.
      if (++chunks == 2) c.fail();
      return true;
    };
    // The optional is declared outside the macro and filled inside it, so that the answer can
    // still be examined after the check that nothing was thrown.
    std::optional<alv::Result<alv::HttpsAnswer>> r;
    ASSERT_NO_THROW(r.emplace(alv::https_get(req))) << c.name;
    EXPECT_FALSE(r->ok()) << c.name;
    EXPECT_EQ(r->error(), c.error) << c.name;
  }
}

// What the page would have seen of one installation: the events in the order they came, then how
// it ended. When ok is false, error holds the text of whichever step refused.
struct Recorded {
  std::vector<json> events;
  bool settled = false, ok = false;
  std::string error;
};

// Joins an update service to a bridge and drives it with the JSON messages the page would send, so
// the tests cover the operations from request to reply. The platform is borrowed and must outlive
// this object. An empty AppImage path stands for a host that was not started from one: the launch
// data then carries no path and the process's real mount table.
class ServiceRun {
 public:
  ServiceRun(QueuePlatform& p, alv::UpdaterSettings s, const std::string& temp, const std::string& appimage)
      : platform_(p), appimage_(appimage),
        // The AppImage runtime's variables as it sets them for this test executable, and its
        // mount of the AppImage on the executable's folder.
        service_(p, std::move(s),
                 alv::UpdateInstallTarget{temp, alv::AppImageLaunch{
                     appimage_.empty() ? std::nullopt : std::optional<std::string>(appimage_),
                     exe_dir(), "/proc/self/exe", mounts(appimage_)}}),
        bridge_("0rJua1Qkhq2)}4G4gS)W", {{"main", {"check-update", "download-and-install-update"}}}) {
    service_.add_to(bridge_);
  }
  static std::string exe_dir() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }
  static std::string mounts(const std::string& appimage) {
    if (appimage.empty()) return "/proc/self/mountinfo";
    std::string name = appimage.substr(appimage.rfind('/') + 1);
    // Builds one line in the layout of /proc/self/mountinfo. For an executable in /b and a file
    // named A.AppImage it says that a fuse.A.AppImage file system is mounted read-only on /b for
    // the current user. The file lies beside the AppImage, so TearDown removes it with the test's
    // folder.
    write_file(appimage + ".mounts", "36 25 0:45 / " + exe_dir() + " ro,nosuid - fuse." + name + " " + name +
                                         " ro,user_id=" + std::to_string(::getuid()) + "\n");
    return appimage + ".mounts";
  }
  // One bridge call, answered on the "window thread".
  std::pair<bool, json> call(const std::string& op, const json& args) {
    // The reply writes into these locals through references, so the call has to wait here for it.
    // A successful reply is JSON and is parsed; an error is plain text, which would not parse, and
    // is wrapped as a JSON string instead.
    bool done = false, ok = false;
    std::string text;
    bridge_.handle("main", json{{"k", "0rJua1Qkhq2)}4G4gS)W"}, {"op", op}, {"a", args}}.dump(),
                   [&](bool o, const std::string& t) { done = true; ok = o; text = t; });
    EXPECT_TRUE(platform_.run_until([&] { return done; })) << op;
    return {ok, ok ? json::parse(text) : json(text)};
  }
  // checkForUpdate, then installUpdate with its progress events, as the page's bridge does.
  Recorded install() {
    // Goes through three stages: the check yields a record id, the install call turns that into a
    // job id, and the job is polled for events. A refusal at any stage ends the run with that
    // stage's text, and a check that finds nothing is reported as "no update".
    Recorded r;
    auto [ok, rec] = call("check-update", json::object());
    if (!ok || rec.is_null()) { r.settled = true; r.error = ok ? "no update" : rec.get<std::string>(); return r; }
    auto [started, job] = call("download-and-install-update", {{"id", rec["id"]}});
    if (!started) { r.settled = true; r.error = job.get<std::string>(); return r; }
    for (;;) {
      auto [polled, batch] = call("update-events", {{"job", job["job"]}});
      if (!polled) { r.settled = true; r.error = batch.get<std::string>(); return r; }
      for (auto& e : batch["events"]) r.events.push_back(e);
      // The events of a batch are kept before its done flag is looked at, because the last batch
      // can carry events as well. A finished job succeeded exactly when its batch has no "error"
      // member.
      if (batch["done"].get<bool>()) {
        r.settled = true;
        r.ok = !batch.contains("error");
        if (!r.ok) r.error = batch["error"];
        return r;
      }
    }
  }
  // A bridge call whose answer comes later, while the test runs the window thread.
  void start(const std::string& op, const json& args, alv::Reply reply) {
    // Unlike call, this returns without running any posted task. Whatever the reply refers to must
    // therefore live until the test has run the queue.
    bridge_.handle("main", json{{"k", "0rJua1Qkhq2)}4G4gS)W"}, {"op", op}, {"a", args}}.dump(), std::move(reply));
  }
  alv::UpdateService& service() { return service_; }
  alv::Bridge& bridge() { return bridge_; }

 private:
  QueuePlatform& platform_;
  // Must stay declared before service_, whose initializer reads it: members are initialised in the
  // order of declaration, not in the order of the constructor's list.
  std::string appimage_;
  alv::UpdateService service_;
  alv::Bridge bridge_;
};

TEST_F(UpdateTls, InstallsASignedAppImageWithEventsInOrder) {
  // fake_appimage puts 16 bytes before the filler, so the payload is 300,016 bytes long. Started
  // must announce that number, and the chunk lengths must add up to it.
  const std::string payload = fake_appimage(std::string(300000, 'n'));
  release("1.0.3", payload, release_, "timestamp:1\tversion:1.0.3");
  QueuePlatform p;
  ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", appimage_);
  Recorded r = run.install();
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_GE(r.events.size(), 3u);
  EXPECT_EQ(r.events.front(), (json{{"event", "Started"}, {"contentLength", payload.size()}}));
  EXPECT_EQ(r.events.back(), (json{{"event", "Finished"}}));
  std::size_t sum = 0;
  // The first and last events were checked above, so the loop covers only those between them,
  // which must all be Progress.
  for (std::size_t i = 1; i + 1 < r.events.size(); ++i) {
    EXPECT_EQ(r.events[i]["event"], "Progress");
    sum += r.events[i]["chunkLength"].get<std::size_t>();
  }
  EXPECT_EQ(sum, payload.size());
  EXPECT_EQ(read_file(appimage_), payload);
  EXPECT_TRUE(temp_is_empty());  // the temporary copy is gone once the AppImage is replaced
  EXPECT_NE(read_file(log_).find(R"("path":"/files/a.AppImage","accept":"application/octet-stream","userAgent":"Alvorim-Updater/1.0.2")"),
            std::string::npos);
}

// Every row must leave the installed file with its old bytes and the temporary folder empty,
// however far the download got.
TEST_F(UpdateTls, EveryRefusedDownloadWritesAndReplacesNothing) {
  const std::string app = fake_appimage(std::string(50000, 'a'));
  const std::string tail =
      ". The endpoint response may have been tampered with to force installing a different release.";
  struct Case {
    const char* name;
    std::string payload;
    const MinisignKeyPair* key;
    std::string comment;
    json file_route;
    std::string error;     // its beginning
    bool finished;         // whether "Finished" came before the rejection
  };
  // Finished reports only the end of the transfer. The first four rows receive the whole file and
  // are refused afterwards, for its signature, its signed version or its format; the last two fail
  // during the transfer and never reach Finished.
  const std::vector<Case> cases = {
      {"another key", app, &other_, "version:1.0.3", {}, "the update was signed with another key", true},
      {"signed for another version", app, &release_, "version:1.0.4", {},
       "The update was signed for version 1.0.4 but the update endpoint announced version 1.0.3" + tail, true},
      {"not an installer", "#!/bin/sh\necho hi\n", &release_, "version:1.0.3", {}, "invalid updater binary", true},
      {"a Windows installer", "MZ windows", &release_, "version:1.0.3", {}, "invalid updater binary", true},
      {"truncated download", app, &release_, "version:1.0.3", {{"truncate", 1000}}, "", false},
      {"status 404", app, &release_, "version:1.0.3", {{"status", 404}},
       "Download request failed with status: 404", false},
  };
  for (const auto& c : cases) {
    release("1.0.3", c.payload, *c.key, c.comment, c.file_route);
    QueuePlatform p;
    ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", appimage_);
    Recorded r = run.install();
    EXPECT_FALSE(r.ok) << c.name;
    // Only the beginning is compared. The truncated download expects an empty beginning, which
    // fits any text, so the next check is what requires that there is a message at all.
    EXPECT_EQ(r.error.substr(0, c.error.size()), c.error) << c.name << ": " << r.error;
    EXPECT_FALSE(r.error.empty()) << c.name;
    bool finished = !r.events.empty() && r.events.back()["event"] == "Finished";
    EXPECT_EQ(finished, c.finished) << c.name;
    EXPECT_EQ(read_file(appimage_), running()) << c.name;
    EXPECT_TRUE(temp_is_empty()) << c.name;
  }
}

TEST_F(UpdateTls, WithoutContentLengthStartedCarriesNull) {
  const std::string payload = fake_appimage(std::string(20000, 'c'));
  // The server leaves out the length, so the total is unknown when the body begins. Started is
  // still sent, with null in place of a number, and the installation goes on to succeed.
  release("1.0.3", payload, release_, "version:1.0.3", {{"noLength", true}, {"chunk", 4096}});
  QueuePlatform p;
  ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", appimage_);
  Recorded r = run.install();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.events.front(), (json{{"event", "Started"}, {"contentLength", nullptr}}));
  EXPECT_EQ(read_file(appimage_), payload);
}

TEST_F(UpdateTls, NotStartedFromAnAppImageRejectsAndWritesNothing) {
  release("1.0.3", fake_appimage("x"), release_, "version:1.0.3");
  QueuePlatform p;
  // The empty path takes away both the AppImage variable and the prepared mount line, so the
  // service has nothing to replace.
  ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", "");
  Recorded r = run.install();
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("not started from an AppImage"), std::string::npos) << r.error;
  EXPECT_TRUE(r.events.empty());
  EXPECT_FALSE(requested("/files/a.AppImage"));  // refused before anything was downloaded
  EXPECT_TRUE(temp_is_empty());
}

TEST_F(UpdateTls, ClosingDuringADownloadAbandonsItAndInstallsNothing) {
  const std::string payload = fake_appimage(std::string(400000, 's'));
  // The body is 400,016 bytes, or 391 chunks of 1,024, and at 20 ms each it takes close to 8
  // seconds. It is thus still arriving when the service is destroyed, and the 5 second bound below
  // shows that the destructor does not wait for its end.
  release("1.0.3", payload, release_, "version:1.0.3", {{"chunk", 1024}, {"delayMs", 20}});
  QueuePlatform p;
  // Held by pointer so that the service can be destroyed in the middle of the test while the
  // platform it refers to stays alive.
  auto run = std::make_unique<ServiceRun>(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", appimage_);
  auto [ok, rec] = run->call("check-update", json::object());
  ASSERT_TRUE(ok);
  auto [started, job] = run->call("download-and-install-update", {{"id", rec["id"]}});
  ASSERT_TRUE(started);
  auto [polled, batch] = run->call("update-events", {{"job", job["job"]}});  // the transfer runs
  ASSERT_TRUE(polled);
  auto t0 = std::chrono::steady_clock::now();
  run.reset();  // what closing the window does: the service is shut down and destroyed
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
  EXPECT_EQ(read_file(appimage_), running());
  EXPECT_TRUE(temp_is_empty());
}

TEST_F(UpdateTls, RecordsAreInstalledOnceAtATime) {
  // 25 chunks with 5 ms between them keep the first installation busy while the calls below try to
  // start others.
  release("1.0.3", fake_appimage(std::string(100000, 'o')), release_, "version:1.0.3", {{"chunk", 4096}, {"delayMs", 5}});
  QueuePlatform p;
  ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", appimage_);
  auto [ok, rec] = run.call("check-update", json::object());
  ASSERT_TRUE(ok);
  EXPECT_EQ(rec["currentVersion"], "1.0.2");
  EXPECT_EQ(rec["date"], "2024-05-01T12:00:00Z");
  EXPECT_EQ(rec["body"], "Notas");
  EXPECT_EQ(rec["rawJson"]["version"], "1.0.3");
  EXPECT_TRUE(run.call("download-and-install-update", {{"id", rec["id"]}}).first);
  auto again = run.call("download-and-install-update", {{"id", rec["id"]}});
  EXPECT_FALSE(again.first);
  EXPECT_EQ(again.second, "this update is already being installed");
  // A record from a second check may not install beside the first: both would replace one file.
  auto [ok2, rec2] = run.call("check-update", json::object());
  ASSERT_TRUE(ok2);
  auto other = run.call("download-and-install-update", {{"id", rec2["id"]}});
  EXPECT_FALSE(other.first);
  EXPECT_EQ(other.second, "another update is already being installed");
  EXPECT_FALSE(run.call("download-and-install-update", {{"id", 999}}).first);
  run.service().shutdown();
}

TEST_F(UpdateTls, ADownloadAboveTheLimitIsRefusedAndWritesNothing) {
  const std::string payload = fake_appimage(std::string(3 << 19, 'g'));  // 1.5 MiB
  const std::string error = "the update is larger than the limit of 1 MiB";
  struct Case { const char* name; json route; bool any_event; };
  const std::vector<Case> cases = {
      // Refused on its Content-Length: the body is not read, so the page hears nothing of it.
      {"announced by Content-Length", json::object(), false},
      {"without Content-Length", {{"noLength", true}, {"chunk", 65536}}, true},
  };
  for (const auto& c : cases) {
    release("1.0.3", payload, release_, "version:1.0.3", c.route);
    QueuePlatform p;
    auto s = settings({url(good_, "/m.json")});
    // The limit is 1,048,576 bytes, which equals 16 chunks of 65,536. Without a Content-Length the
    // excess shows only once more than that has arrived, so the page has already received events
    // by the time of the refusal.
    s.max_download_bytes = 1 << 20;
    ServiceRun run(p, s, tmp_ + "/tmp", appimage_);
    Recorded r = run.install();
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.error, error) << c.name;
    EXPECT_EQ(!r.events.empty(), c.any_event) << c.name;
    for (const auto& e : r.events) EXPECT_NE(e["event"], "Finished") << c.name;
    EXPECT_EQ(read_file(appimage_), running()) << c.name;
    EXPECT_TRUE(temp_is_empty()) << c.name;
  }
}

TEST_F(UpdateTls, WithoutAReleaseKeyNoUpdateIsOfferedAndNothingIsAsked) {
  release("1.0.3", fake_appimage("x"), release_, "version:1.0.3");
  QueuePlatform p;
  auto s = settings({url(good_, "/m.json")});
  s.pubkey_base64.clear();
  ServiceRun run(p, s, tmp_ + "/tmp", appimage_);
  // The answer is a success holding null, the same as when nothing newer exists, and asking again
  // does not change it.
  for (int i = 0; i < 2; ++i) {
    auto [ok, rec] = run.call("check-update", json::object());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(rec.is_null());
  }
  EXPECT_EQ(read_file(log_), "");
  EXPECT_EQ(read_file(appimage_), running());
}

// Linux lists one entry per thread of the process in this folder. Names that begin with a dot are
// the folder's own links and are not counted.
std::size_t thread_count() {
  std::size_t n = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d)) n += e->d_name[0] != '.';
    closedir(d);
  }
  return n;
}

TEST_F(UpdateTls, RepeatedChecksDoNotPileUpThreads) {
  routes({{"/m.json", {{"body", R"({"version":"1.0.2","url":"https://h/x","signature":"s"})"}}}});
  QueuePlatform p;
  ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/tmp", appimage_);
  // One check runs before the count, so threads that appear on first use belong to the starting
  // figure and not to the growth being measured.
  run.call("check-update", json::object());
  const std::size_t before = thread_count();
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(run.call("check-update", json::object()).first);
  EXPECT_LE(run.service().live_workers(), 2u);
  // One extra thread is allowed because a worker may still be ending when its answer has already
  // been delivered. Thirty checks that each left a thread behind would go far beyond that.
  EXPECT_LE(thread_count(), before + 1);
}

// Checks asked while one is in flight wait for it and share its answer: one transfer, one
// thread, whatever the page does. A manifest server that never answers ends by the time limit.
TEST_F(UpdateTls, ChecksInFlightShareOneTransferThatEndsByItsTimeLimit) {
  routes({{"/hold.json", {{"hold", true}}}});
  QueuePlatform p;
  auto s = settings({url(good_, "/hold.json")});
  // The held route never answers, so this one-second limit is what ends the transfer and releases
  // the waiting callers.
  s.limits.check_seconds = 1;
  ServiceRun run(p, s, tmp_ + "/tmp", appimage_);
  std::vector<std::string> answers;
  for (int i = 0; i < 50; ++i)
    run.start("check-update", json::object(), [&](bool ok, const std::string& t) { answers.push_back(ok ? "ok" : t); });
  // No posted task has run yet, so all 50 requests are still unanswered here, with at most one
  // worker serving them.
  EXPECT_LE(run.service().live_workers(), 1u);
  ASSERT_TRUE(p.run_until([&] { return answers.size() == 50; }));
  EXPECT_EQ(answers, std::vector<std::string>(50, alv::kNoValidRelease));
  std::string log = read_file(log_);
  std::size_t n = 0;
  // Counts the requests by their path in the log, moving one character past each match so that the
  // same one is not found again.
  for (auto at = log.find("/hold.json"); at != std::string::npos; at = log.find("/hold.json", at + 1)) ++n;
  EXPECT_EQ(n, 1u) << log;
  // The next check is a new transfer.
  routes({{"/hold.json", {{"body", R"({"version":"1.0.2","url":"https://h/x","signature":"s"})"}}}});
  auto [ok, rec] = run.call("check-update", json::object());
  EXPECT_TRUE(ok);
  EXPECT_TRUE(rec.is_null());
}

// The new AppImage is written once, beside the one it replaces: nothing goes through the temporary
// folder, so an update installs even where that folder cannot be written.
TEST_F(UpdateTls, AnAppImageUpdateWritesNoCopyIntoTheTemporaryFolder) {
  release("1.0.3", fake_appimage("nova"), release_, "version:1.0.3");
  QueuePlatform p;
  // The temporary path names a folder that was never created, so a write into it would fail. Its
  // absence afterwards shows that the update did not create it either.
  ServiceRun run(p, settings({url(good_, "/m.json")}), tmp_ + "/nao-existe", appimage_);
  Recorded r = run.install();
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_EQ(read_file(appimage_), fake_appimage("nova"));
  EXPECT_FALSE(std::filesystem::exists(tmp_ + "/nao-existe"));
}

// A download that stalls, or trickles past its whole time, ends with libcurl's text; nothing is
// written or replaced.
TEST_F(UpdateTls, AStalledOrEndlessDownloadEndsByItsLimits) {
  const std::string payload = fake_appimage(std::string(200000, 'l'));
  struct Case { const char* name; json route; alv::TransferLimits limits; const char* error; };
  // Each row sets its own limit. The stalled one sends nothing after 1,000 bytes and falls under
  // one byte per second. The trickle sends 64 bytes every 50 ms, about 1,280 per second, so it is
  // never that slow; but 200,016 bytes would take over two minutes, and the one-second total ends
  // it.
  alv::TransferLimits stall, trickle;
  stall.low_speed_bytes = 1;
  stall.low_speed_seconds = 1;
  trickle.download_seconds = 1;
  const std::vector<Case> cases = {
      {"stalled after 1,000 bytes", {{"stallAt", 1000}}, stall, "Operation too slow"},
      {"a trickle", {{"chunk", 64}, {"delayMs", 50}}, trickle, "Operation timed out"},
  };
  for (const auto& c : cases) {
    release("1.0.3", payload, release_, "version:1.0.3", c.route);
    QueuePlatform p;
    auto s = settings({url(good_, "/m.json")});
    s.limits = c.limits;
    ServiceRun run(p, s, tmp_ + "/tmp", appimage_);
    Recorded r = run.install();
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
    EXPECT_EQ(read_file(appimage_), running()) << c.name;
    EXPECT_TRUE(temp_is_empty()) << c.name;
  }
}

// A libcurl that refuses a setting that protects the transfer fails it with the setting's name
// and libcurl's own text, instead of running the transfer without it.
TEST(CurlOptions, ARefusedSecuritySettingFailsWithItsText) {
  CURL* c = curl_easy_init();
  ASSERT_NE(c, nullptr);
  auto ok = alv::set_secure(c, CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", "https");
  EXPECT_TRUE(ok);
  EXPECT_EQ(ok.error(), "");
  // The same option on the same handle is refused only because of its value: "nenhum" is not a
  // protocol libcurl knows. The expected text joins the setting's name with libcurl's own wording
  // for that error code.
  auto refused = alv::set_secure(c, CURLOPT_PROTOCOLS_STR, "CURLOPT_PROTOCOLS_STR", "nenhum");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), std::string("libcurl refused the setting CURLOPT_PROTOCOLS_STR: ") +
                                 curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL));
  curl_easy_cleanup(c);
}

}  // namespace
