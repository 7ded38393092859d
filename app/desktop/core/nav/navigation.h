// Where the main view may go and what it may download: it stays on the application's origin.
// Pure decisions over addresses; the platform layer feeds them what the web view reports.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace alv {

// "scheme://host[:port]" in lower case for a hierarchical address; a blob: address has the
// origin of the address it wraps. Empty for addresses without an origin of their own (data:,
// about:, mailto:, tel:, javascript:, anything unparsable).
std::string url_origin(std::string_view url);

// Whether `url` belongs to one of the application's origins ("alvorim://localhost", and the
// development server's in a development build).
bool is_app_url(std::string_view url, const std::vector<std::string>& origins);

enum class NavVerdict {
  Allow,        // the view goes there
  Download,     // a blob: or data: address of the application's page: saved, never shown (a
                // data: address of a page, HTML, XHTML, SVG or XML, is refused instead)
  OpenOutside,  // handed to the desktop's default handler, the view stays
  Refuse,       // nothing happens
};

struct NavRequest {
  std::string target;         // the address asked for
  std::string document;       // the address of the document the view shows ("" before the first)
  bool reader_click = false;  // a link the reader clicked (a user gesture on a link)
  bool new_window = false;    // the page asked for another window
};

// A document of another origin starts nothing; the application's pages go anywhere in the
// application; a reader's click on an http, https, mailto or tel address of elsewhere goes
// outside; everything else is refused.
NavVerdict decide_navigation(const NavRequest& request, const std::vector<std::string>& origins);

// Only downloads started while the view shows one of the application's pages, of the
// application's own addresses (blob: ones included) or data: addresses, are saved.
bool download_allowed(std::string_view url, std::string_view document, const std::vector<std::string>& origins);

// The user-script allow list that limits the bridge to the application's documents:
// "alvorim://localhost/*". WebKit's patterns carry no port, so a development server's origin
// gives its host with any port; the bridge script itself still compares the exact origin.
std::vector<std::string> script_allow_list(const std::vector<std::string>& origins);

}  // namespace alv
