# Installation layout and the Debian package (CPack). Included by the host's CMakeLists.
#   cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DALVORIM_RELEASE=ON \
#         -DALVORIM_RELEASE_PUBKEY="$(base64 -w0 release.pub)" -DALVORIM_TESTS=OFF -DALVORIM_BENCH=OFF
#   cmake --build build-pkg --target alvorim && (cd build-pkg && cpack -G DEB)
include(GNUInstallDirs)

# The application identifier, as the host derives it: https://alvorim.com.br -> br.com.alvorim.app.
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" _host "${ALV_ORIGIN}")
string(REPLACE "." ";" _labels "${_host}")
list(REVERSE _labels)
list(JOIN _labels "." ALV_APP_ID)
string(APPEND ALV_APP_ID ".app")
list(JOIN _labels "." ALV_DEV_ID)
set(ALV_BIN_NAME alvorim)
string(TOUPPER "${ALV_BIN_NAME}" ALV_BIN_NAME_UPPER)

if(ALVORIM_RELEASE)
  # The packaged host knows that the system's package manager installed it, so its updates come
  # as signed packages handed to the system's installer.
  target_compile_definitions(alvorim PRIVATE ALVORIM_INSTALL_KIND="deb")
endif()

set(_pkg ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
string(TIMESTAMP ALV_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP ALV_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  # Reproducible packages: the release's own date, not the build's.
  string(TIMESTAMP ALV_RELEASE_DATE "%Y-%m-%d" UTC)
endif()

# Screenshots listed in the metainfo: the images the screenshot tool took of the real window,
# published with the release under baixar/capturas/.
set(ALV_SCREENSHOTS "")
file(GLOB _shots ${_pkg}/screenshots/*.png)
list(SORT _shots)
set(_first TRUE)
foreach(_s IN LISTS _shots)
  get_filename_component(_n ${_s} NAME)
  get_filename_component(_stem ${_s} NAME_WE)
  set(_cap "")
  if(EXISTS ${_pkg}/screenshots/${_stem}.txt)
    file(STRINGS ${_pkg}/screenshots/${_stem}.txt _cap LIMIT_COUNT 1)
  endif()
  if(_first)
    set(_type " type=\"default\"")
    set(_first FALSE)
  else()
    set(_type "")
  endif()
  string(APPEND ALV_SCREENSHOTS
    "    <screenshot${_type}>\n      <caption>${_cap}</caption>\n"
    "      <image type=\"source\" width=\"1280\" height=\"820\">${ALV_ORIGIN}/baixar/capturas/${_n}</image>\n"
    "    </screenshot>\n")
endforeach()

# The OFL text of the fonts, as the copyright file's continuation lines.
set(_ofl_src ${PROJECT_SOURCE_DIR}/node_modules/@fontsource/inter/LICENSE)
set(ALV_OFL_TEXT " SIL Open Font License, Version 1.1 (https://openfontlicense.org).")
if(EXISTS ${_ofl_src})
  file(READ ${_ofl_src} _ofl)
  string(FIND "${_ofl}" "SIL OPEN FONT LICENSE" _at)
  if(_at GREATER -1)
    string(SUBSTRING "${_ofl}" ${_at} -1 _ofl)
    string(STRIP "${_ofl}" _ofl)
    string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" _ofl "${_ofl}")
    string(REGEX REPLACE "\n" "\n " _ofl "${_ofl}")
    set(ALV_OFL_TEXT " ${_ofl}")
  endif()
elseif(ALVORIM_RELEASE)
  message(FATAL_ERROR "node_modules is missing (the font licence is read from it): run npm ci")
endif()

configure_file(${_pkg}/alvorim.desktop.in ${_out}/${ALV_APP_ID}.desktop @ONLY)
configure_file(${_pkg}/alvorim.metainfo.xml.in ${_out}/${ALV_APP_ID}.metainfo.xml @ONLY)
configure_file(${_pkg}/copyright.in ${_out}/copyright @ONLY)
configure_file(${_pkg}/changelog.in ${_out}/changelog @ONLY)
configure_file(${_pkg}/alvorim.1.in ${_out}/${ALV_BIN_NAME}.1 @ONLY)

# Hicolor icons at the usual sizes, rendered from the one drawing of the brand mark; compressed
# changelog and manual page.
find_program(RSVG_CONVERT rsvg-convert)
find_program(GZIP gzip)
set(_sizes 16 24 32 48 64 128 256 512)
set(_icon_outputs "")
foreach(_z IN LISTS _sizes)
  set(_png ${_out}/icons/${_z}x${_z}/${ALV_APP_ID}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${_z}x${_z}
    COMMAND ${RSVG_CONVERT} --width ${_z} --height ${_z} --format png --output ${_png}
            ${CMAKE_CURRENT_SOURCE_DIR}/icons/alvorim.svg
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/icons/alvorim.svg VERBATIM)
  list(APPEND _icon_outputs ${_png})
endforeach()
add_custom_command(OUTPUT ${_out}/changelog.gz ${_out}/${ALV_BIN_NAME}.1.gz
  COMMAND ${GZIP} -9n -c ${_out}/changelog > ${_out}/changelog.gz
  COMMAND ${GZIP} -9n -c ${_out}/${ALV_BIN_NAME}.1 > ${_out}/${ALV_BIN_NAME}.1.gz
  DEPENDS ${_out}/changelog ${_out}/${ALV_BIN_NAME}.1 VERBATIM)
add_custom_target(packaging_files ALL DEPENDS ${_icon_outputs} ${_out}/changelog.gz ${_out}/${ALV_BIN_NAME}.1.gz)

install(TARGETS alvorim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_out}/${ALV_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_out}/${ALV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(_z IN LISTS _sizes)
  install(FILES ${_out}/icons/${_z}x${_z}/${ALV_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_z}x${_z}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/icons/alvorim.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${ALV_APP_ID}.svg)
install(FILES ${_out}/copyright ${_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ALV_BIN_NAME})
install(FILES ${_out}/${ALV_BIN_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# ---- CPack: the .deb ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ALV_BIN_NAME})
set(CPACK_PACKAGE_VERSION ${ALV_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visual study of the plan of redemption (Portuguese)")
# The long description, wrapped as Debian's control files want it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Alvorim presents the biblical plan of redemption in interactive views, in"
  "Brazilian Portuguese: a diagram of events and time prophecies that computes"
  "the prophetic periods, the genealogy from Adam to Jesus, the bridge between"
  "Daniel and Revelation, the sanctuary drawn to scale and the sequence of"
  "empires. Verse texts come from the public-domain Almeida 1911. Everything"
  "works offline; favourites and notes stay on the reader's machine.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipe Alvorim <equipe@alvorim.com.br>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ALV_ORIGIN}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
