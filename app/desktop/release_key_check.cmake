# A build meant for packaging must carry the release public key: without it the host could verify
# no update and so offers none. Included by CMakeLists.txt; also runs alone in script mode:
#   cmake -DALVORIM_RELEASE=ON -DALVORIM_RELEASE_PUBKEY=... -P release_key_check.cmake
if(ALVORIM_RELEASE AND "${ALVORIM_RELEASE_PUBKEY}" STREQUAL "")
  message(FATAL_ERROR
    "ALVORIM_RELEASE está ligado, mas ALVORIM_RELEASE_PUBKEY está vazio: um pacote sem a chave "
    "pública de lançamento nunca poderia oferecer atualizações. Passe "
    "-DALVORIM_RELEASE_PUBKEY=<o arquivo .pub do minisign em base64>.")
endif()
