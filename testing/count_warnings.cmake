# Compiles SOURCE (with FLAGS, and INCLUDE on the include path) and holds
# the compiler to one warning containing PATTERN for each line of SOURCE
# marked "// dropped", and no error. Run by ctest:
#   cmake -DCOMPILER=... -DSOURCE=... -DINCLUDE=... -DFLAGS=... -DPATTERN=... -P count_warnings.cmake
foreach(name COMPILER SOURCE INCLUDE PATTERN)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "count_warnings.cmake needs -D${name}=")
  endif()
endforeach()
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
execute_process(COMMAND ${COMPILER} ${flags} -fsyntax-only -Wunused-result -I${INCLUDE} ${SOURCE}
                RESULT_VARIABLE status ERROR_VARIABLE diagnostics OUTPUT_VARIABLE diagnostics)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} did not compile:\n${diagnostics}")
endif()
file(STRINGS ${SOURCE} marked REGEX "// dropped$")
list(LENGTH marked expected)
if(expected EQUAL 0)
  message(FATAL_ERROR "${SOURCE} marks no line \"// dropped\"")
endif()
string(REGEX MATCHALL "${PATTERN}" warned "${diagnostics}")
list(LENGTH warned count)
if(NOT count EQUAL expected)
  message(FATAL_ERROR
    "${expected} dropped results in ${SOURCE}, ${count} warnings \"${PATTERN}\":\n${diagnostics}")
endif()
message(STATUS "${count} dropped results, ${count} warnings")
