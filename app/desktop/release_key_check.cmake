# The release public key compiled into the host: the base64 of a minisign public-key file, whose
# key line holds an Ed25519 public key (42 bytes: the algorithm "Ed", the key id, the key). Any
# other value (a secret key file above all, which would then be compiled in) stops the
# configuration. A build meant for packaging must carry the key: without it the host could verify
# no update and so offers none. Included by CMakeLists.txt; also runs alone in script mode:
#   cmake -DALVORIM_RELEASE=ON -DALVORIM_RELEASE_PUBKEY=... -P release_key_check.cmake

# The text that base64 `value` encodes, or "" when it is no base64 of printable text.
function(_alv_base64_text out value)
  set(${out} "" PARENT_SCOPE)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${value}" n)
  if(n EQUAL 0 OR n GREATER 4096 OR NOT "${value}" MATCHES "^[A-Za-z0-9+/]+=?=?$")
    return()
  endif()
  math(EXPR rem "${n} % 4")
  if(NOT rem EQUAL 0)
    return()
  endif()
  set(text "")
  set(acc 0)
  set(bits 0)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last})
    string(SUBSTRING "${value}" ${i} 1 c)
    if(c STREQUAL "=")
      break()
    endif()
    string(FIND "${alphabet}" "${c}" v)
    math(EXPR acc "((${acc} << 6) | ${v}) & 65535")
    math(EXPR bits "${bits} + 6")
    if(bits GREATER_EQUAL 8)
      math(EXPR bits "${bits} - 8")
      math(EXPR byte "(${acc} >> ${bits}) & 255")
      if(byte GREATER 126 OR (byte LESS 32 AND NOT byte EQUAL 10 AND NOT byte EQUAL 13) OR byte EQUAL 59)
        return()
      endif()
      string(ASCII ${byte} ch)
      string(APPEND text "${ch}")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

if(ALVORIM_RELEASE AND "${ALVORIM_RELEASE_PUBKEY}" STREQUAL "")
  message(FATAL_ERROR
    "ALVORIM_RELEASE está ligado, mas ALVORIM_RELEASE_PUBKEY está vazio: um pacote sem a chave "
    "pública de lançamento nunca poderia oferecer atualizações. Passe "
    "-DALVORIM_RELEASE_PUBKEY=<o arquivo .pub do minisign em base64>.")
endif()
if(NOT "${ALVORIM_RELEASE_PUBKEY}" STREQUAL "")
  _alv_base64_text(_alv_pub_text "${ALVORIM_RELEASE_PUBKEY}")
  # "RW" and one of Q-T: the base64 of "Ed" and the key id's first bits; 56 characters: 42 bytes.
  set(_alv_key_line "")
  if(_alv_pub_text MATCHES "^untrusted comment: [^\n]*\r?\n(RW[Q-T][A-Za-z0-9+/]+)\r?\n?$")
    set(_alv_key_line "${CMAKE_MATCH_1}")
  endif()
  string(LENGTH "${_alv_key_line}" _alv_key_len)
  if(NOT _alv_key_len EQUAL 56)
    message(FATAL_ERROR
      "ALVORIM_RELEASE_PUBKEY não é uma chave pública do minisign: passe o arquivo .pub (a chave "
      "Ed25519 de 42 bytes) em base64, nunca a chave secreta.")
  endif()
endif()
