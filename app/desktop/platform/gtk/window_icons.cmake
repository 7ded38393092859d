# Embeds the window icons (PNG files of icons/) into the Linux host's read-only data.
# Symbols: alv_window_icon_<i> .. alv_window_icon_<i>_end, small to large.
set(_icon_dir ${CMAKE_CURRENT_SOURCE_DIR}/icons)
set(_icon_files 32x32.png 128x128.png 128x128@2x.png)
set(_icon_s ${CMAKE_CURRENT_BINARY_DIR}/window_icons.S)
set(_text "  .section .rodata\n")
set(_deps "")
set(_i 0)
foreach(f IN LISTS _icon_files)
  string(APPEND _text "  .global alv_window_icon_${_i}\n  .global alv_window_icon_${_i}_end\n"
    "  .balign 16\nalv_window_icon_${_i}:\n  .incbin \"${_icon_dir}/${f}\"\nalv_window_icon_${_i}_end:\n")
  list(APPEND _deps ${_icon_dir}/${f})
  math(EXPR _i "${_i} + 1")
endforeach()
string(APPEND _text "  .section .note.GNU-stack,\"\",@progbits\n")
file(WRITE ${_icon_s}.new "${_text}")
configure_file(${_icon_s}.new ${_icon_s} COPYONLY)  # rewritten only when it changes
set_source_files_properties(${_icon_s} PROPERTIES OBJECT_DEPENDS "${_deps}")
target_sources(alv_gtk PRIVATE ${_icon_s})
target_compile_definitions(alv_gtk PRIVATE ALV_WINDOW_ICON_COUNT=${_i})
