# Cross-builds for another Linux architecture with Debian's cross compilers
# (g++-<triplet>), the tests run under qemu-user. Included by the toolchain
# file of each architecture, which sets CMAKE_SYSTEM_PROCESSOR and
# STARDATE_QEMU (the qemu-user program for it). Read before project() too, so
# that a missing tool is one message that names its package.
set(CMAKE_SYSTEM_NAME Linux)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/compilers.cmake)
stardate_use_compilers(${triplet}-gcc ${triplet}-g++ "The ${CMAKE_SYSTEM_PROCESSOR} build" g++-${triplet})
set(CMAKE_FIND_ROOT_PATH /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The tests run under qemu-user; the programs and the .deb build without it.
set(STARDATE_EMULATOR_PACKAGES qemu-user)
find_program(QEMU ${STARDATE_QEMU} NO_CACHE NO_CMAKE_SYSTEM_PATH)
if(QEMU)
  # Every program of the build, the test runner too, is linked statically
  # (a dynamically linked guest that forks hangs in qemu-user's child
  # before its exec), so qemu needs no path to the target's libraries.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU})
endif()
