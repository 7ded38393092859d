# The page bridge (outside addresses, restart) and the updater (manifest, minisign, installers).
# Platform-free: linked into the core, which the host and the unit tests both use.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)

# Parsers and checks with no I/O beyond memory: also what the fuzz targets link.
add_library(alv_update_formats STATIC
  core/update/semver.cpp
  core/update/rfc3339.cpp
  core/update/manifest.cpp
  core/update/minisign.cpp
  core/update/installer.cpp
)
target_include_directories(alv_update_formats PUBLIC core)
target_link_libraries(alv_update_formats PUBLIC nlohmann_json::nlohmann_json PkgConfig::SODIUM)
target_compile_options(alv_update_formats PRIVATE -Wall -Wextra)

add_library(alv_bridge STATIC
  core/bridge/z85.cpp
  core/bridge/launch_key.cpp
  core/bridge/permissions.cpp
  core/bridge/bridge_call.cpp
  core/bridge/external_links.cpp
  core/bridge/bridge_script.cpp
  core/bridge/bridge.cpp
  core/bridge/restart.cpp
  core/update/https_get.cpp
  core/update/update_client.cpp
  core/update/appimage_install.cpp
  core/update/package_install.cpp
  core/update/update_service.cpp
)
target_include_directories(alv_bridge PUBLIC core)
target_link_libraries(alv_bridge PUBLIC alv_update_formats PkgConfig::CURL Threads::Threads)
target_compile_options(alv_bridge PRIVATE -Wall -Wextra)

# app.cpp (in the core) starts the bridge.
target_link_libraries(alv_core PUBLIC alv_bridge)
set(ALV_BRIDGE_LIBS alv_bridge)
