# Cross-builds for 64-bit Windows on Debian with MinGW-w64 (the package
# g++-mingw-w64-x86-64, its posix thread model for std::thread), the tests run
# under Wine. Read before project() too, so that a missing tool is one message
# that names its package.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
include(${CMAKE_CURRENT_LIST_DIR}/compilers.cmake)
stardate_use_compilers(x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix
                       "The Windows build" g++-mingw-w64-x86-64)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The tests run under Wine; the programs and the zip build without it.
set(STARDATE_EMULATOR_PACKAGES "wine wine64")
find_program(WINE wine NO_CACHE NO_CMAKE_SYSTEM_PATH)
if(WINE)
  # Quiet: no debug channels, and no offer to install Mono or Gecko.
  set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml= ${WINE})
endif()
