# release_date gives the date of the latest entry of packaging/changelog, the
# one home of the release date: its trailer line ends in an RFC 2822 date in
# UTC, such as "Tue, 22 Dec 2026 12:00:00 +0000".
#   release_date(epoch)       seconds since 1970-01-01 00:00 UTC
#   release_date(day ISO)     "2026-12-22"
function(release_date out)
  file(STRINGS "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/changelog" trailers REGEX "^ -- ")
  list(GET trailers 0 latest)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT latest MATCHES
     ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) \\+0000$")
    message(FATAL_ERROR "packaging/changelog: no date in UTC (+0000) in its latest entry: ${latest}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(time "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  list(FIND months ${CMAKE_MATCH_2} month)
  math(EXPR month "${month} + 1")
  set(year ${CMAKE_MATCH_3})
  if(ARGV1 STREQUAL "ISO")
    if(month LESS 10)
      set(month 0${month})
    endif()
    set(${out} "${year}-${month}-${day}" PARENT_SCOPE)
    return()
  endif()
  # Days since 1970-01-01 of a proleptic Gregorian date, counting the years
  # from March so that the leap day ends a year.
  set(y ${year})
  if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR mp "(${month} + 9) % 12")
  math(EXPR doy "(153 * ${mp} + 2) / 5 + ${day} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR days "${era} * 146097 + ${doe} - 719468")
  math(EXPR seconds "${days} * 86400 + ${time}")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
