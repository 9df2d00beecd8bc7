# Compiles each of SOURCES (sources and headers, a list separated by |) with nothing of the tree
# on the include path but the folder ROOM, under its own name: a source
# that includes a header of another room does not compile. Run by ctest:
#   cmake -DCOMPILER=... -DFLAGS=... -DTOP=<tree> -DROOM=stardate -DSOURCES=a.cc|b.cc -DWORK=<dir> -P room_alone.cmake
foreach(name COMPILER TOP ROOM SOURCES WORK)
  if(NOT DEFINED ${name} OR "${${name}}" STREQUAL "")
    message(FATAL_ERROR "room_alone.cmake needs -D${name}=")
  endif()
endforeach()
string(REPLACE "|" ";" sources "${SOURCES}")
list(LENGTH sources count)
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(CREATE_LINK ${TOP}/${ROOM} ${WORK}/${ROOM} SYMBOLIC)
foreach(source IN LISTS sources)
  # A header is compiled as the C++ it holds.
  set(language "")
  if(source MATCHES "\\.h$")
    set(language -x c++)
  endif()
  execute_process(COMMAND ${COMPILER} ${flags} -fsyntax-only -I${WORK} ${language} ${source}
                  RESULT_VARIABLE status ERROR_VARIABLE diagnostics OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${source} needs more than ${ROOM}/:\n${diagnostics}")
  endif()
endforeach()
message(STATUS "${count} sources and headers compile with ${ROOM}/ alone")
