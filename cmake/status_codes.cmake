# Reads the refusals of the library's Status from its enumerators in
# stardate/stardate.h (`  BadMonth = 3,  // ...`, the last with no comma): the
# one reading of their names for the faces that name them (the npm package's
# codes, the Python package's).
#   stardate_status_codes(<header> <out>)   <out>: "3=BadMonth;4=BadDay;..."
# Ok (0) is no refusal and is left out.
function(stardate_status_codes header out)
  file(READ "${header}" text)
  string(REGEX MATCH "enum class Status : int {[^}]*}" enumeration "${text}")
  string(REGEX MATCHALL "\n  [A-Za-z]+ = [0-9]+" enumerators "${enumeration}")
  set(codes "")
  foreach(enumerator IN LISTS enumerators)
    string(REGEX MATCH "([A-Za-z]+) = ([0-9]+)" _ "${enumerator}")
    if(NOT CMAKE_MATCH_2 EQUAL 0)
      list(APPEND codes "${CMAKE_MATCH_2}=${CMAKE_MATCH_1}")
    endif()
  endforeach()
  list(LENGTH codes count)
  if(count LESS 2)
    message(FATAL_ERROR "found ${count} refusals in Status in ${header}: its form has changed")
  endif()
  set(${out} "${codes}" PARENT_SCOPE)
endfunction()
