# Compiles SOURCE, a consumer of the library's public headers (INCLUDE on
# the include path), with COMPILER and FLAGS, as C++17 and as C++20, under
# the strictest warnings a consumer may ask of a compiler of its KIND, as
# errors; any diagnostic fails it. Run by ctest:
#   cmake -DKIND=GNU -DCOMPILER=... -DSOURCE=... -DINCLUDE=... [-DFLAGS=...] -P strict_warnings.cmake
# A platform that cannot have a compiler of the kind gives its reason, and
# the check says it is skipped:
#   cmake -DKIND=Clang "-DSKIP=why" -P strict_warnings.cmake
set(GNU_warnings -Wall -Wextra -Wfloat-equal -Wconversion -Werror)
set(GNU_package g++)
set(Clang_warnings -Weverything -Wno-c++98-compat -Werror)
set(Clang_package clang)
if(NOT DEFINED ${KIND}_warnings)
  message(FATAL_ERROR "strict_warnings.cmake needs -DKIND=GNU or -DKIND=Clang, not \"${KIND}\"")
endif()
if(DEFINED SKIP)
  message(STATUS "skipped: no ${KIND} compiler on this platform: ${SKIP}")
  return()
endif()
foreach(name SOURCE INCLUDE)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "strict_warnings.cmake needs -D${name}=")
  endif()
endforeach()
if(NOT COMPILER)
  message(FATAL_ERROR
    "cannot check: no ${KIND} compiler was found when this build was configured: install it "
    "(as root: apt-get install ${${KIND}_package}) and configure again")
endif()
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
string(REPLACE ";" " " shown "${COMPILER} ${FLAGS} ${${KIND}_warnings}")
foreach(standard 17 20)
  set(object ${CMAKE_CURRENT_BINARY_DIR}/strict_consumer_${KIND}_${standard}.o)
  execute_process(
    COMMAND ${COMPILER} ${flags} -std=c++${standard} -O2 ${${KIND}_warnings} -I${INCLUDE}
            -c ${SOURCE} -o ${object}
    RESULT_VARIABLE status ERROR_VARIABLE diagnostics OUTPUT_VARIABLE diagnostics)
  file(REMOVE ${object})
  if(NOT status EQUAL 0 OR NOT diagnostics STREQUAL "")
    message(FATAL_ERROR
      "${shown} -std=c++${standard} warns of ${SOURCE}:\n${diagnostics}")
  endif()
  message(STATUS "no warning: ${shown} -std=c++${standard}")
endforeach()
