# The browser build (emcmake cmake): settings every target shares, and the catalogues, which the
# designers' command makes in a desktop build (ZELLORA_HOST_RESOURCES names its resource folder).

# The stream readers report bad input by throwing; the browser build keeps that.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# This C++ library has coroutines only as <experimental/coroutine>: a <coroutine> of our own.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/engine/platform/web/compat)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
# A task that resumes the next one does so by a tail call; browsers have them.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

set(ZELLORA_HOST_RESOURCES "" CACHE PATH "The resource folder of a desktop build, for its catalogues")
if(NOT EXISTS ${ZELLORA_HOST_RESOURCES}/level OR NOT EXISTS ${ZELLORA_HOST_RESOURCES}/dailylevel)
  message(FATAL_ERROR "The browser build takes its catalogues from a desktop build: "
    "-DZELLORA_HOST_RESOURCES=DIR with DIR/level and DIR/dailylevel (make web does this)")
endif()
add_custom_command(
  OUTPUT ${ZELLORA_RESOURCE_DIR}/level ${ZELLORA_RESOURCE_DIR}/dailylevel
  COMMAND ${CMAKE_COMMAND} -E copy ${ZELLORA_HOST_RESOURCES}/level ${ZELLORA_HOST_RESOURCES}/dailylevel
          ${ZELLORA_RESOURCE_DIR}
  DEPENDS ${ZELLORA_HOST_RESOURCES}/level ${ZELLORA_HOST_RESOURCES}/dailylevel
  COMMENT "Taking the catalogues of the desktop build" VERBATIM)
add_custom_target(zellora_catalogues ALL DEPENDS ${ZELLORA_RESOURCE_DIR}/level ${ZELLORA_RESOURCE_DIR}/dailylevel)

# The SDL2 family of the wasm prefix is static only; its packages name their targets "-static".
foreach(pkg SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  find_package(${pkg} REQUIRED)
  if(NOT TARGET ${pkg}::${pkg} AND TARGET ${pkg}::${pkg}-static)
    add_library(${pkg}::${pkg} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${pkg}::${pkg} INTERFACE ${pkg}::${pkg}-static)
  endif()
endforeach()
set(ZELLORA_WEB_PREFIX "" CACHE STRING "The wasm library prefix this build folder was made with (scripts/build-web.sh)")
