# Shared compile settings for every Zellora target.

# Asserts stay on in every build type: they guard invariants players would otherwise hit as
# silent corruption.
foreach(cfg RELEASE RELWITHDEBINFO MINSIZEREL)
  string(REPLACE "-DNDEBUG" "" CMAKE_CXX_FLAGS_${cfg} "${CMAKE_CXX_FLAGS_${cfg}}")
  string(REPLACE "-DNDEBUG" "" CMAKE_C_FLAGS_${cfg} "${CMAKE_C_FLAGS_${cfg}}")
endforeach()

if(ZELLORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZELLORA_FUZZ)
  # clang 14's function-type check cannot instrument coroutines together with coverage; the rest of
  # UBSan stays on.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings for our own targets only (third-party headers come in as system includes).
function(zellora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ZELLORA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zellora_library(name SOURCES... [DEPS ...]): one static library for one folder.
function(zellora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_INCLUDE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zellora_warnings(${name})
endfunction()

# zellora_test(name SOURCES... DEPS ...): one GoogleTest executable registered with CTest.
function(zellora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    ZELLORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZELLORA_BINARY_DIR="${CMAKE_BINARY_DIR}"
    ZELLORA_RESOURCE_DIR="${ZELLORA_RESOURCE_DIR}")
  zellora_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# zellora_bench(name SOURCES... DEPS ...): one Google Benchmark program.
function(zellora_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark Threads::Threads)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    ZELLORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ZELLORA_RESOURCE_DIR="${ZELLORA_RESOURCE_DIR}")
  zellora_warnings(${name})
endfunction()
