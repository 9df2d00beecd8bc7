# This file is read before project(): a toolchain file checks for its tools,
# so a missing one is a single message naming its package, before project()
# would fail at length. The tests of a cross build run under the emulator it
# names.
if(CMAKE_TOOLCHAIN_FILE)
  include(${CMAKE_TOOLCHAIN_FILE})
  if(STARDATE_EMULATOR_PACKAGES AND NOT CMAKE_CROSSCOMPILING_EMULATOR
     AND (STARDATE_TESTS OR NOT DEFINED STARDATE_TESTS))
    message(FATAL_ERROR
      "The tests of this cross build run under an emulator: install it "
      "(as root: apt-get install ${STARDATE_EMULATOR_PACKAGES}), "
      "or build without the tests (-DSTARDATE_TESTS=OFF)")
  endif()
endif()
