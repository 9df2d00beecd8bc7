# Cross-building for another Linux architecture with Debian's cross
# compilers (g++-<triplet>), the tests run under qemu-user. Included by
# the toolchain file of each architecture, which sets
# CMAKE_SYSTEM_PROCESSOR and STARDATE_QEMU (the qemu-user program for it).
# Read before project() too, so that a missing tool is one message that
# names its package.
set(CMAKE_SYSTEM_NAME Linux)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
find_program(CROSS_CXX ${triplet}-g++ NO_CACHE NO_CMAKE_SYSTEM_PATH)
find_program(CROSS_CC ${triplet}-gcc NO_CACHE NO_CMAKE_SYSTEM_PATH)
if(NOT CROSS_CXX OR NOT CROSS_CC)
  message(FATAL_ERROR "The ${CMAKE_SYSTEM_PROCESSOR} build needs Debian's cross compiler: "
                      "install it (as root: apt-get install g++-${triplet})")
endif()
set(CMAKE_C_COMPILER ${CROSS_CC})
set(CMAKE_CXX_COMPILER ${CROSS_CXX})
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
