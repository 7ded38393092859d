# Start-up: the order in which the dynamic loader searches the host's libraries.
#
# WebKitGTK and most of its libraries are linked for immediate binding, so every symbol they use
# is looked up before main, in the process's list of libraries, one library after the other. A
# few of them bind tens of thousands of their own symbols that way (the speech voice's data
# tables alone about 31 000) and sit deep in that list, so each lookup passes a hundred or more
# libraries first. The GL driver, which WebKit starts in our process on every machine, is worse
# off: it is opened later, so each of LLVM's lookups of its own symbols passes every library
# first. Naming these first among the host's needed libraries makes those lookups end at once
# (measured on Debian 12: about 14 ms less before main, and 20 ms less from main until the web
# process is launched).
#
# Only libraries that WebKit, libcurl or Mesa's GL driver load anyway are named, so nothing more
# is loaded where Mesa drives the GL (every Debian machine but one with NVIDIA's own driver, where
# LLVM is loaded for nothing), and every symbol binds to the same definition as before: a library
# that exports copies of templates LLVM also has keeps the place it had before LLVM (libwoff2dec
# before it, libz3, which LLVM loads, after it). tests/e2e/host-load-order.test.js compares every
# binding with a host built in the natural order. A name this system does not have is left out.
#
# alv_load_first(<target> <library file> ...): <target>'s needed libraries start with these.

set(ALV_LOAD_FIRST
  libflite_cmu_time_awb.so.1
  libcrypto.so.3
  libyuv.so.0
  libnettle.so.8
  libgnutls.so.30
  libasound.so.2
  libdbus-1.so.3
  libunistring.so.2
  libepoxy.so.0
  libsqlite3.so.0
  libX11.so.6
  libflite.so.1
  libldap-2.5.so.0
  libhogweed.so.6
  libgstreamer-1.0.so.0
  libatspi.so.0
  libicuuc.so.72
  libwoff2dec.so.1.0.2
  libLLVM-15.so.1
  libz3.so.4
)

function(alv_load_first target)
  # What WebKit, libcurl and Mesa's GL driver load, as the loader finds it on this system.
  set(loaded "")
  foreach(lib ${WEBKIT_LINK_LIBRARIES} ${CURL_LINK_LIBRARIES}
      /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri/swrast_dri.so)
    if(lib MATCHES "(webkit2gtk|curl|_dri)[^/]*\\.so$" AND EXISTS ${lib})
      execute_process(COMMAND ldd ${lib} OUTPUT_VARIABLE deps ERROR_QUIET RESULT_VARIABLE failed)
      if(NOT failed)
        string(APPEND loaded "${deps}")
      endif()
    endif()
  endforeach()
  set(first "")
  foreach(name ${ARGN})
    if(loaded MATCHES "[\t ]${name} => (/[^ ]+)")
      list(APPEND first "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(first)
    # Before the objects, so that they come first; kept even though the host's own code does
    # not call into them.
    target_link_options(${target} PRIVATE "LINKER:--push-state,--no-as-needed" ${first} "LINKER:--pop-state")
  endif()
  list(LENGTH first n)
  message(STATUS "alvorim: ${n} bibliotecas carregadas primeiro")
endfunction()
