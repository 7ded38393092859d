// RFC 3339 date-time check ("2024-05-01T12:00:00Z", "2024-05-01T09:00:00.5-03:00").
#pragma once
#include <string_view>

namespace alv {

bool is_rfc3339(std::string_view text);

}  // namespace alv
