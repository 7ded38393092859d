// GTK 3 + WebKitGTK 4.1 backend of the host.
#pragma once
#include <memory>

#include "../../core/platform.h"

namespace alv {

std::unique_ptr<Platform> make_gtk_platform(int* argc, char*** argv);

}  // namespace alv
