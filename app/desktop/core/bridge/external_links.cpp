/*
 * Decides by prefix which addresses may be opened outside the host, and words the refusal for the
 * others.
 */
#include "external_links.h"

namespace alv {

bool is_allowed_external(std::string_view a) {
  for (std::string_view p : {"http://", "https://", "mailto:", "tel:"})
    if (a.substr(0, p.size()) == p) return true;
  return false;
}

std::string not_allowed_text(std::string_view address) {
  return "Not allowed to open url " + std::string(address);
}

}  // namespace alv
