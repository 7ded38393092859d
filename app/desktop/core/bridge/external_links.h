// Outside addresses: which ones pages may hand to the desktop's default handler.
#pragma once
#include <string>
#include <string_view>

namespace alv {

// True for addresses that begin "http://", "https://", "mailto:" or "tel:".
bool is_allowed_external(std::string_view address);

// "Not allowed to open url <address>"
std::string not_allowed_text(std::string_view address);

}  // namespace alv
