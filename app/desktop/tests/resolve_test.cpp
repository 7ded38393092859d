// Request resolution over small stores built from tests/fixture-site and
// tests/fixture-sem-index (a site whose index.html is missing).
#include <gtest/gtest.h>

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "resolve.h"

namespace alv {
const StoreData& test_store();
const StoreData& test_store_sem_index();
}  // namespace alv

namespace {

using namespace std::string_literals;

const alv::Store& store() {
  static alv::Store s(alv::test_store());
  return s;
}

constexpr const char* kOrigin = "alvorim://localhost";

std::string fixture(const std::string& rel) {
  std::ifstream in(std::string(ALV_FIXTURE_DIR) + "/" + rel, std::ios::binary);
  EXPECT_TRUE(in) << rel;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Case {
  std::string url;
  std::string key;   // the entry that must answer
  std::string type;  // its Content-Type
};

// Each case: what the page asks for, which file answers, and with which type.
TEST(Resolve, TableOfRequests) {
  const Case cases[] = {
      // The origin itself, with and without the slash, and the empty path.
      {"alvorim://localhost/", "/index.html", "text/html"},
      {"alvorim://localhost", "/index.html", "text/html"},
      {"", "/index.html", "text/html"},
      {"/", "/index.html", "text/html"},
      {"alvorim://localhost/index.html", "/index.html", "text/html"},
      // ".html" and "/index.html" fallbacks; one trailing slash is dropped first.
      {"alvorim://localhost/diagrama", "/diagrama.html", "text/html"},
      {"alvorim://localhost/diagrama/", "/diagrama.html", "text/html"},
      {"alvorim://localhost/sub", "/sub/index.html", "text/html"},
      {"alvorim://localhost/sub/", "/sub/index.html", "text/html"},
      {"alvorim://localhost/sub//", "/index.html", "text/html"},  // only one slash is dropped
      // A folder with no index page falls back to the welcome page.
      {"alvorim://localhost/js/", "/index.html", "text/html"},
      {"alvorim://localhost/js", "/index.html", "text/html"},
      // Query and fragment play no part.
      {"alvorim://localhost/img/gen/mini/juda-l.jpg?v=2", "/img/gen/mini/juda-l.jpg", "image/jpeg"},
      {"alvorim://localhost/img/gen/mini/juda-l.jpg#x?y", "/img/gen/mini/juda-l.jpg", "image/jpeg"},
      {"alvorim://localhost/diagrama.html#/inicio", "/diagrama.html", "text/html"},
      {"alvorim://localhost/?q=1", "/index.html", "text/html"},
      // Percent-escapes, upper and lower case, are decoded once.
      {"alvorim://localhost/img/gen/mini/juda%2Dl.jpg", "/img/gen/mini/juda-l.jpg", "image/jpeg"},
      {"alvorim://localhost/img/gen/mini/juda%2dl.jpg", "/img/gen/mini/juda-l.jpg", "image/jpeg"},
      {"alvorim://localhost/a%C3%A7%C3%A3o.html", "/a\xC3\xA7\xC3\xA3o.html", "text/html"},
      {"alvorim://localhost/sub%2Findex.html", "/sub/index.html", "text/html"},
      // Keys are case-sensitive: a page address without extension falls back.
      {"alvorim://localhost/Diagrama", "/index.html", "text/html"},
      // Signatures come before the extension; ".svg" is never sniffed.
      {"alvorim://localhost/img/marca.svg", "/img/marca.svg", "image/svg+xml"},
      {"alvorim://localhost/sitemap.xml", "/sitemap.xml", "text/xml"},
      {"alvorim://localhost/img/ponto.png", "/img/ponto.png", "image/png"},
      {"alvorim://localhost/img/foto-sem-extensao", "/img/foto-sem-extensao", "image/jpeg"},
      {"alvorim://localhost/favicon.ico", "/favicon.ico", "image/vnd.microsoft.icon"},
      // Plain text falls back to the table, even when it starts like a bitmap ("BM").
      {"alvorim://localhost/nota.txt", "/nota.txt", "text/plain"},
      {"alvorim://localhost/robots.txt", "/robots.txt", "text/plain"},
      {"alvorim://localhost/vazio.txt", "/vazio.txt", "text/plain"},
      {"alvorim://localhost/css/app.css", "/css/app.css", "text/css"},
      {"alvorim://localhost/js/app.js", "/js/app.js", "text/javascript"},
      // Extensions outside the table are HTML.
      {"alvorim://localhost/site.webmanifest", "/site.webmanifest", "text/html"},
  };
  for (const auto& c : cases) {
    auto a = alv::resolve(store(), c.url, kOrigin);
    EXPECT_EQ(a.status, 200) << c.url;
    EXPECT_EQ(a.key, c.key) << c.url;
    EXPECT_EQ(a.content_type, c.type) << c.url;
    EXPECT_EQ(a.body, fixture(c.key.substr(1))) << c.url;
  }
}

// A missing file (a name with an extension) is "not found", whatever its type; the server-only
// files of the site are not in the store at all.
TEST(Resolve, AMissingFileIsNotFound) {
  for (const char* url : {"alvorim://localhost/baixar/versao.json", "alvorim://localhost/css/tema.css",
                          "alvorim://localhost/img/nada.jpg", "alvorim://localhost/img/nada.svg",
                          "alvorim://localhost/nao-existe.js", "alvorim://localhost/Index.html",
                          "alvorim://localhost/Diagrama.html", "alvorim://localhost/img/gen/mini/juda%252Dl.jpg",
                          "alvorim://localhost/contato.php", "alvorim://localhost/.htaccess",
                          "alvorim://localhost/.content-policy", "alvorim://localhost/.well-known/nada.txt",
                          "alvorim://localhost/../index.html", "alvorim://localhost/js/../diagrama.html",
                          "alvorim://localhost/diagrama.html%00", "alvorim://localhost/diagrama%00.html",
                          "alvorim://localhost/diagrama.htm%", "alvorim://localhost/\xFF\xFE.html",
                          "alvorim://localhost/.."}) {
    auto a = alv::resolve(store(), url, kOrigin);
    EXPECT_EQ(a.status, 404) << url;
    EXPECT_EQ(a.content_type, "text/plain") << url;
    EXPECT_TRUE(a.key.empty()) << url;
    EXPECT_EQ(a.body, "arquivo não encontrado no aplicativo") << url;
  }
  for (const char* key : {"/contato.php", "/.htaccess", "/.content-policy", "/.well-known/nada.txt"})
    EXPECT_EQ(store().find(key), nullptr) << key;
}

// Hostile or malformed page addresses never fail and never name anything outside the store:
// they find an entry by its exact key or fall back to the welcome page.
TEST(Resolve, BadInputFallsBackToTheWelcomePage) {
  const std::string cases[] = {
      "alvorim://localhost/../../etc/passwd",
      "alvorim://localhost/%2e%2e/%2e%2e/etc/passwd",
      "alvorim://localhost/%00",
      "alvorim://localhost/%",
      "alvorim://localhost/%4",
      "alvorim://localhost/%zz",
      "alvorim://localhost/diagrama%2",
      "alvorim://localhost/%FF%FE%C3",
      "alvorim://localhost/" + std::string(100000, 'a'),
      "alvorim://localhost/" + std::string(5000, '%'),
      "alvorim://localhost/img/" + std::string(20000, '/'),
      "file:///etc/passwd",
      "/etc/passwd",
      "alvorim://",
      "://",
      "\0\0\0"s,
  };
  const std::string index = fixture("index.html");
  for (const auto& url : cases) {
    auto a = alv::resolve(store(), url, kOrigin);
    EXPECT_EQ(a.status, 200) << url.substr(0, 80);
    EXPECT_EQ(a.key, "/index.html") << url.substr(0, 80);
    EXPECT_EQ(a.body, index) << url.substr(0, 80);
  }
}

// Every answer, found or not, carries its type, the window's origin and the site's content policy.
TEST(Resolve, TheThreeHeaders) {
  for (const char* url : {"alvorim://localhost/", "alvorim://localhost/img/ponto.png",
                          "alvorim://localhost/nada.json", "alvorim://localhost/nada"}) {
    auto a = alv::resolve(store(), url, "alvorim://localhost");
    ASSERT_EQ(a.headers.size(), 3u) << url;
    EXPECT_EQ(a.headers[0].first, "Content-Type");
    EXPECT_EQ(a.headers[0].second, a.content_type);
    EXPECT_EQ(a.headers[1].first, "Access-Control-Allow-Origin");
    EXPECT_EQ(a.headers[1].second, "alvorim://localhost");
    EXPECT_EQ(a.headers[2].first, "Content-Security-Policy");
    EXPECT_EQ(a.headers[2].second, "default-src 'self'; script-src 'self'");
  }
  // The allowed origin is the window's, whatever it is.
  auto a = alv::resolve(store(), "x://y/", "http://alvorim.localhost");
  EXPECT_EQ(a.headers[1].second, "http://alvorim.localhost");
}

TEST(Resolve, MissingWelcomePageIsTheOnlyFailure) {
  alv::Store bare(alv::test_store_sem_index());
  auto ok = alv::resolve(bare, "alvorim://localhost/outra", kOrigin);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.key, "/outra.html");

  // A store built without a policy sends none.
  for (const char* url : {"alvorim://localhost/", "alvorim://localhost/nada",
                          "alvorim://localhost/index.html"}) {
    auto a = alv::resolve(bare, url, kOrigin);
    EXPECT_EQ(a.status, 500) << url;
    EXPECT_EQ(a.content_type, "text/plain") << url;
    EXPECT_TRUE(a.key.empty());
    EXPECT_NE(a.body.find("index.html"), std::string::npos) << a.body;
    ASSERT_EQ(a.headers.size(), 2u);
    EXPECT_EQ(a.headers[0], (std::pair<std::string, std::string>{"Content-Type", "text/plain"}));
    EXPECT_EQ(a.headers[1],
              (std::pair<std::string, std::string>{"Access-Control-Allow-Origin", kOrigin}));
  }
}

std::string brotli(const std::string& raw) {
  std::string out(BrotliEncoderMaxCompressedSize(raw.size()) + 16, '\0');
  std::size_t n = out.size();
  BrotliEncoderCompress(5, 22, BROTLI_MODE_GENERIC, raw.size(),
                        reinterpret_cast<const uint8_t*>(raw.data()), &n,
                        reinterpret_cast<uint8_t*>(out.data()));
  out.resize(n);
  return out;
}

// A damaged entry (bad stream, or a length that disagrees with it) is answered with 500 and
// the error's text instead of a truncated or overlong body.
TEST(Resolve, CorruptEntryIsAnErrorAnswer) {
  const std::string good = brotli("<!doctype html>ok");
  const std::string blob = good + "not brotli at all";
  const alv::StoreEntry entries[] = {
      {"/index.html", 11, 0, static_cast<std::uint32_t>(good.size()), 17},
      {"/curto.html", 11, 0, static_cast<std::uint32_t>(good.size()), 5},
      {"/longo.html", 11, 0, static_cast<std::uint32_t>(good.size()), 40},
      {"/lixo.html", 10, good.size(), 17, 17},
  };
  std::uint32_t slots[16] = {};
  for (std::uint32_t i = 0; i < 4; ++i) {
    std::size_t s = alv::store_hash({entries[i].key, entries[i].key_len}) & 15;
    while (slots[s]) s = (s + 1) & 15;
    slots[s] = i + 1;
  }
  alv::StoreData data{entries, 4, slots, 16, reinterpret_cast<const unsigned char*>(blob.data())};
  alv::Store s(data);
  EXPECT_EQ(alv::resolve(s, "/", kOrigin).body, "<!doctype html>ok");
  for (const char* url : {"/curto", "/longo", "/lixo"}) {
    auto a = alv::resolve(s, url, kOrigin);
    EXPECT_EQ(a.status, 500) << url;
    EXPECT_EQ(a.content_type, "text/plain");
    EXPECT_NE(a.body.find(std::string(url) + ".html"), std::string::npos) << a.body;
  }
}

// A stream of stored blocks is copied out as it is; one whose lengths disagree with the entry,
// or cut short, is still a corrupt entry. The hand-made stream is checked against Brotli's own
// decoder first.
TEST(Store, StoredBlocksAreCopiedOrReportedCorrupt) {
  const std::string stream("\040\000\020abc\003", 7);
  std::uint8_t dec[8];
  std::size_t n = sizeof dec;
  ASSERT_EQ(BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()), &n, dec),
            BROTLI_DECODER_RESULT_SUCCESS);
  ASSERT_EQ(std::string(reinterpret_cast<char*>(dec), n), "abc");
  struct C { std::size_t size; std::uint32_t raw; bool ok; };
  for (auto c : {C{7, 3, true}, C{7, 2, false}, C{7, 4, false}, C{6, 3, false}, C{4, 3, false}}) {
    const alv::StoreEntry e{"/x.jpg", 6, 0, static_cast<std::uint32_t>(c.size), c.raw};
    const std::uint32_t slots[1] = {1};
    alv::StoreData data{&e, 1, slots, 1, reinterpret_cast<const unsigned char*>(stream.data())};
    alv::Store st(data);
    auto body = st.decompress(e);
    EXPECT_EQ(body.ok(), c.ok) << c.size << " " << c.raw;
    if (c.ok) EXPECT_EQ(*body, "abc");
    else EXPECT_NE(body.error().find("/x.jpg"), std::string::npos) << body.error();
  }
}

// Every file of the fixture is an entry, found by its own key with its own bytes.
TEST(Store, EveryFileIsFoundByItsKey) {
  namespace fs = std::filesystem;
  std::size_t files = 0;
  for (const auto& de : fs::recursive_directory_iterator(ALV_FIXTURE_DIR)) {
    if (!de.is_regular_file()) continue;
    std::string key = "/" + fs::relative(de.path(), ALV_FIXTURE_DIR).generic_string();
    if (alv::server_only_file(key)) continue;
    ++files;
    const auto* e = store().find(key);
    ASSERT_NE(e, nullptr) << key;
    auto body = store().decompress(*e);
    ASSERT_TRUE(body) << body.error();
    EXPECT_EQ(*body, fixture(key.substr(1))) << key;
    // A prefix, an extension or a different case is another key.
    EXPECT_EQ(store().find(key.substr(0, key.size() - 1)), nullptr) << key;
    EXPECT_EQ(store().find(key + "x"), nullptr) << key;
  }
  EXPECT_EQ(store().size(), files);
  EXPECT_EQ(store().find(""), nullptr);
  EXPECT_EQ(store().find("index.html"), nullptr);  // keys start with "/"
}

// Pictures are packed as stored (uncompressed) blocks, so serving them is a copy: a few bytes of
// framing over their own size, whatever the bytes look like.
TEST(Store, PicturesAreStoredUncompressed) {
  for (const char* key : {"/img/gen/mini/juda-l.jpg", "/img/ponto.png"}) {
    const auto* e = store().find(key);
    ASSERT_NE(e, nullptr) << key;
    EXPECT_GE(e->size, e->raw_size) << key;
    EXPECT_LE(e->size, e->raw_size + 8) << key;
  }
}

TEST(Resolve, RequestPath) {
  struct P { const char* url; const char* path; };
  for (auto c : {P{"alvorim://localhost/a/b.js?x#y", "a/b.js"}, P{"alvorim://localhost", "index.html"},
                 P{"/a%20b/", "a b"}, P{"/x://y", "x://y"}, P{"1a://h/p", "1a://h/p"},
                 P{"http://h:5173/p.css", "p.css"}}) {
    EXPECT_EQ(alv::request_path(c.url), c.path) << c.url;
  }
}

}  // namespace
