// Where the view may go, what it may download and where the bridge scripts run.
#include <gtest/gtest.h>

#include "nav/navigation.h"

namespace {

using alv::NavVerdict;

const std::vector<std::string> kApp = {"alvorim://localhost"};
const std::vector<std::string> kDev = {"alvorim://localhost", "http://localhost:5173"};

TEST(Navigation, OriginsOfAddresses) {
  const std::pair<const char*, const char*> cases[] = {
      {"alvorim://localhost/index.html", "alvorim://localhost"},
      {"ALVORIM://LocalHost/x", "alvorim://localhost"},
      {"alvorim://localhost", "alvorim://localhost"},
      {"blob:alvorim://localhost/0b6c-11", "alvorim://localhost"},
      {"http://localhost:5173/index.html", "http://localhost:5173"},
      {"https://example.org:443/a", "https://example.org"},
      {"http://example.org:80/a", "http://example.org"},
      {"https://leitor:senha@example.org/a", "https://example.org"},
      {"https://alvorim.localhost.example.org/", "https://alvorim.localhost.example.org"},
      {"alvorim://localhost.example.org/", "alvorim://localhost.example.org"},
      {"alvorim://localhost@example.org/", "alvorim://example.org"},
      {"data:text/html,<b>x</b>", ""},
      {"about:blank", ""},
      {"mailto:a@b.c", ""},
      {"javascript:alert(1)", ""},
      {"", ""},
      {"://x", ""},
      {"http://h:porta/", ""},
  };
  for (const auto& [url, origin] : cases) EXPECT_EQ(alv::url_origin(url), origin) << url;
}

TEST(Navigation, TheViewStaysOnTheApplicationsOrigin) {
  const std::string page = "alvorim://localhost/index.html";
  struct Case {
    const char* name;
    alv::NavRequest r;
    std::vector<std::string> origins;
    NavVerdict verdict;
  };
  const std::vector<Case> cases = {
      {"the start page", {"alvorim://localhost/index.html", "", false, false}, kApp, NavVerdict::Allow},
      {"another page", {"alvorim://localhost/diagrama.html#/inicio", page, false, false}, kApp, NavVerdict::Allow},
      {"a reader's click inside", {"alvorim://localhost/estudos.html", page, true, false}, kApp, NavVerdict::Allow},
      {"an outside address by script", {"https://example.org/", page, false, false}, kApp, NavVerdict::Refuse},
      {"a reader's click outside", {"https://example.org/", page, true, false}, kApp, NavVerdict::OpenOutside},
      {"a reader's click on http", {"http://example.org/", page, true, false}, kApp, NavVerdict::OpenOutside},
      {"a reader's click on mailto", {"mailto:a@b.c", page, true, false}, kApp, NavVerdict::OpenOutside},
      {"a reader's click on tel", {"tel:+5511999", page, true, false}, kApp, NavVerdict::OpenOutside},
      {"a reader's click on file", {"file:///etc/passwd", page, true, false}, kApp, NavVerdict::Refuse},
      {"a reader's click on ftp", {"ftp://example.org/", page, true, false}, kApp, NavVerdict::Refuse},
      {"a reader's click opening a window", {"https://example.org/", page, true, true}, kApp, NavVerdict::OpenOutside},
      {"a window of the application", {"alvorim://localhost/x.html", page, true, true}, kApp, NavVerdict::Refuse},
      {"about:blank", {"about:blank", page, false, false}, kApp, NavVerdict::Refuse},
      {"a look-alike host", {"alvorim://localhost.example.org/", page, true, false}, kApp, NavVerdict::Refuse},
      {"the start page elsewhere", {"https://example.org/", "", false, false}, kApp, NavVerdict::Refuse},
      {"into the application from another origin", {"alvorim://localhost/index.html", "https://example.org/", true, false},
       kApp, NavVerdict::Refuse},
      {"a blob of the page: a download", {"blob:alvorim://localhost/1-2", page, true, false}, kApp, NavVerdict::Download},
      {"a data address: a download", {"data:application/json,{}", page, false, false}, kApp, NavVerdict::Download},
      {"a data address of plain text: a download", {"data:,texto", page, false, false}, kApp, NavVerdict::Download},
      {"a data page: refused, not saved", {"data:text/html,<b>fora</b>", page, false, false}, kApp, NavVerdict::Refuse},
      {"a data page by a reader's click", {"data:Text/HTML;charset=utf-8,x", page, true, false}, kApp, NavVerdict::Refuse},
      {"a data drawing", {"data:image/svg+xml;base64,PHN2Zy8+", page, false, false}, kApp, NavVerdict::Refuse},
      {"a data XHTML page", {"data:application/xhtml+xml,x", page, false, false}, kApp, NavVerdict::Refuse},
      {"a blob of elsewhere", {"blob:https://example.org/1-2", page, true, false}, kApp, NavVerdict::Refuse},
      {"a data address as the first page", {"data:text/html,x", "", false, false}, kApp, NavVerdict::Refuse},
      {"the development server, in a release build", {"http://localhost:5173/index.html", page, false, false}, kApp,
       NavVerdict::Refuse},
      {"the development server, in a development build", {"http://localhost:5173/index.html", "", false, false}, kDev,
       NavVerdict::Allow},
      {"another port of the development host", {"http://localhost:8080/", "http://localhost:5173/", false, false}, kDev,
       NavVerdict::Refuse},
  };
  for (const auto& c : cases) EXPECT_EQ(alv::decide_navigation(c.r, c.origins), c.verdict) << c.name;
}

TEST(Navigation, DownloadsOnlyFromTheApplicationsPages) {
  const std::string page = "alvorim://localhost/estudos.html";
  struct Case { const char* url; std::string document; bool allowed; };
  const Case cases[] = {
      {"blob:alvorim://localhost/5e1f", page, true},
      {"data:application/json;base64,e30=", page, true},
      {"alvorim://localhost/img/gen/mini/juda-l.jpg", page, true},
      {"https://example.org/setup.exe", page, false},
      {"http://127.0.0.1:8000/x.bin", page, false},
      {"blob:https://example.org/5e1f", page, false},
      {"blob:alvorim://localhost/5e1f", "https://example.org/", false},
      {"blob:alvorim://localhost/5e1f", "", false},
      {"file:///etc/passwd", page, false},
  };
  for (const auto& c : cases) EXPECT_EQ(alv::download_allowed(c.url, c.document, kApp), c.allowed) << c.url;
}

TEST(Navigation, BridgeScriptsAreLimitedToTheApplicationsDocuments) {
  EXPECT_EQ(alv::script_allow_list(kApp), (std::vector<std::string>{"alvorim://localhost/*"}));
  EXPECT_EQ(alv::script_allow_list(kDev),
            (std::vector<std::string>{"alvorim://localhost/*", "http://localhost/*"}));
}

}  // namespace
