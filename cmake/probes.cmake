# Asks the toolchain what it can do, rather than listing it by platform.

# The clock is read as a time_t: where the C library's is 32 bits by default
# (glibc on 32-bit targets), ask for its 64-bit one, so that temvo c keeps
# working after January 2038.
include(CheckCXXSourceCompiles)
set(wide_time_probe "#include <ctime>\nstatic_assert(sizeof(time_t) >= 8);\nint main() {}\n")
check_cxx_source_compiles("${wide_time_probe}" STARDATE_TIME_T_WIDE)
if(NOT STARDATE_TIME_T_WIDE)
  set(CMAKE_REQUIRED_DEFINITIONS -D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64)
  check_cxx_source_compiles("${wide_time_probe}" STARDATE_TIME_T_WIDE_WITH_TIME_BITS)
  unset(CMAKE_REQUIRED_DEFINITIONS)
  if(STARDATE_TIME_T_WIDE_WITH_TIME_BITS)
    target_compile_definitions(stardate_options INTERFACE _FILE_OFFSET_BITS=64 _TIME_BITS=64)
    message(STATUS "Clock: a 64-bit time_t through _TIME_BITS=64")
  endif()
endif()

# How the programs are linked, STARDATE_PROGRAM_LINK: static-pie where the
# build is hardened and the toolchain can link it (some, such as Debian's
# s390x and ppc64le cross compilers, have no rcrt1.o), -static otherwise,
# with every other hardening flag kept; dynamic when STARDATE_STATIC is off
# and on Apple. Said at configure time.
set(STARDATE_PROGRAM_LINK dynamic)
if(STARDATE_STATIC AND NOT APPLE)
  set(STARDATE_PROGRAM_LINK static)
  if(STARDATE_HARDENING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CMAKE_REQUIRED_FLAGS -fPIE)
    set(CMAKE_REQUIRED_LINK_OPTIONS -static-pie)
    check_cxx_source_compiles("int main() {}" STARDATE_STATIC_PIE_LINKS)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(STARDATE_STATIC_PIE_LINKS)
      set(STARDATE_PROGRAM_LINK static-pie)
    else()
      message(STATUS "Hardening: this toolchain cannot link -static-pie; the programs are linked -static")
    endif()
  endif()
  message(STATUS "Programs: linked ${STARDATE_PROGRAM_LINK}")
endif()
# Read by .ci/hardening, which checks the programs for what was chosen.
set(STARDATE_PROGRAM_LINK ${STARDATE_PROGRAM_LINK} CACHE INTERNAL "how the programs are linked")
