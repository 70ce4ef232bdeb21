# The game for the browser: bin/zellora.js, .wasm and .data (the resources, the fonts and the game
# scripts, preloaded by the page), beside the page bin/index.html.
target_link_libraries(zellora PRIVATE zellora_platform_web)
set_target_properties(zellora PROPERTIES SUFFIX ".js")
add_dependencies(zellora zellora_resource_manifest)

# Without these two the page stops at start with a missing function. A file: CMake would eat the "$".
set(_library_funcs ${CMAKE_CURRENT_BINARY_DIR}/library-funcs.json)
file(WRITE ${_library_funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
set(_fonts /usr/share/fonts/truetype/dejavu)
set(_pre_js ${PROJECT_SOURCE_DIR}/engine/platform/web/pre.js)
target_link_options(zellora PRIVATE
  "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_library_funcs}"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall
  "SHELL:--pre-js ${_pre_js}"
  "SHELL:--preload-file ${ZELLORA_RESOURCE_DIR}@/resources"
  "SHELL:--preload-file ${_fonts}/DejaVuSans.ttf@${_fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${_fonts}/DejaVuSans-Bold.ttf@${_fonts}/DejaVuSans-Bold.ttf"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/app/scripts@/scripts")
file(GLOB _game_scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/scripts/*.zscript)
set_property(TARGET zellora APPEND PROPERTY LINK_DEPENDS ${_pre_js} ${_game_scripts}
  ${ZELLORA_RESOURCE_DIR}/level ${ZELLORA_RESOURCE_DIR}/dailylevel)

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/bin/index.html
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html VERBATIM)
# The web app manifest; the icons and the offline worker (sw.js, named for the build's files) are
# added by scripts/build-web.sh once everything is built.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bin/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest ${CMAKE_BINARY_DIR}/bin/manifest.webmanifest
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest VERBATIM)
add_custom_target(zellora_page ALL DEPENDS ${CMAKE_BINARY_DIR}/bin/index.html ${CMAKE_BINARY_DIR}/bin/manifest.webmanifest)
