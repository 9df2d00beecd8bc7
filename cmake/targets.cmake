# Says how the project's targets are made: its libraries, its programs, and
# either of them run under Node in the web build.

# stardate_library makes a static library of the project: its sources are
# named from the top of the tree (`#include "console/console.h"`), it has
# the project's warnings and the pinned double arithmetic.
function(stardate_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE stardate_options PUBLIC stardate_exact_arithmetic)
endfunction()

# The objects of one part of the library stardate (stardate/CMakeLists.txt),
# gathered into it; built as a library of the project is.
function(stardate_objects name)
  add_library(${name} OBJECT ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE stardate_options stardate_exact_arithmetic)
endfunction()

# WebAssembly (the web preset, Emscripten): the programs and the test
# programs run under Node as the native ones do, with their arguments,
# standard input and output through Node's own files, the exit status of
# main, and the WebAssembly inside the .js, so that nothing is fetched; a
# standard output closed at the start is closed to the program too
# (web/engine/node_closed_output.js).
function(stardate_node_program target)
  if(EMSCRIPTEN)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sSINGLE_FILE=1
                        -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
                        --pre-js ${PROJECT_SOURCE_DIR}/web/engine/node_closed_output.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
                 ${PROJECT_SOURCE_DIR}/web/engine/node_closed_output.js)
  endif()
endfunction()

# A program, its room's `main.cc` over the library `name_flow`, linked as
# STARDATE_PROGRAM_LINK says (cmake/probes.cmake): no dynamic loader and no
# shared-library relocations at start-up; on Windows, no C++ runtime DLLs
# beside the program.
function(stardate_program name)
  add_executable(${name} main.cc)
  target_link_libraries(${name} PRIVATE ${name}_flow stardate_options)
  if(STARDATE_PROGRAM_LINK STREQUAL "static-pie")
    target_link_options(${name} PRIVATE -static-pie)
  elseif(STARDATE_PROGRAM_LINK STREQUAL "static")
    target_link_options(${name} PRIVATE -static)
  endif()
  stardate_node_program(${name})
endfunction()

# A room's tests: `stardate_tests(unit foo_test.cc ...)` adds them to the
# test program of that part of the suite (unit, program or proof), which
# testing/CMakeLists.txt makes; where the tests are not built, nothing.
function(stardate_tests part)
  if(TARGET ${part}_tests)
    target_sources(${part}_tests PRIVATE ${ARGN})
  elseif(STARDATE_TESTS)
    message(FATAL_ERROR "stardate_tests(${part} ...): there is no test program ${part}_tests \
(unit, program or proof), or testing/ is read after this room")
  endif()
endfunction()

# A room's benchmarks: for each unit named (a path in the room, no
# extension), the program <unit>_perftest from <unit>_perftest.cc beside it,
# over the benchmarks' main (testing/benchmark_main.cc); where the
# benchmarks are not built, nothing.
function(stardate_benchmarks)
  if(NOT STARDATE_BENCHMARKS)
    return()
  endif()
  foreach(unit IN LISTS ARGN)
    get_filename_component(name ${unit} NAME)
    add_executable(${name}_perftest ${unit}_perftest.cc $<TARGET_OBJECTS:benchmark_main>)
    target_link_libraries(${name}_perftest PRIVATE stardate benchmark::benchmark stardate_options)
  endforeach()
endfunction()
