# Shared build rules: one static library per source folder, warnings, sanitizers.

set(RIM_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(RIMRUSH_WERROR)
  list(APPEND RIM_WARNINGS -Werror)
endif()

if(RIMRUSH_SANITIZE)
  add_compile_options(-fsanitize=${RIMRUSH_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${RIMRUSH_SANITIZE})
endif()

# rim_module(<target> [LINK libs...]): a static library of every .cpp in the calling folder
# (recursively), with the repository root on the include path.
function(rim_module target)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${RIM_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_LINK})
endfunction()

# rim_link_modules(<target> libs...): links our module libraries whole, so that the types
# they register by static initialisation are all present in the program.
function(rim_link_modules target)
  target_link_libraries(${target} PRIVATE "-Wl,--whole-archive" ${ARGN} "-Wl,--no-whole-archive")
endfunction()

# rim_test(<target> [LINK libs...]): one GoogleTest program of every .cpp in the calling
# folder, each test registered with CTest.
function(rim_test target)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${srcs})
  target_compile_options(${target} PRIVATE ${RIM_WARNINGS})
  rim_link_modules(${target} ${ARG_LINK})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "RIMRUSH_CONTENT=${CMAKE_SOURCE_DIR}/content")
endfunction()

# rim_bench(<target> <source> [LINK libs...]): one Google Benchmark program.
function(rim_bench target source)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  add_executable(${target} ${source} ${CMAKE_SOURCE_DIR}/bench/allocation_counter.cpp
    ${CMAKE_SOURCE_DIR}/bench/timing_reporter.cpp)
  target_compile_options(${target} PRIVATE ${RIM_WARNINGS})
  rim_link_modules(${target} ${ARG_LINK})
  target_link_libraries(${target} PRIVATE benchmark::benchmark)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
