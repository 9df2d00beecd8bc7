# stardate_use_compilers takes a toolchain file's compilers from PATH, or
# gives one message that names the Debian package to install.
#   stardate_use_compilers(gcc-name g++-name "The Windows build" package)
macro(stardate_use_compilers cc cxx what package)
  find_program(stardate_cc ${cc} NO_CACHE NO_CMAKE_SYSTEM_PATH)
  find_program(stardate_cxx ${cxx} NO_CACHE NO_CMAKE_SYSTEM_PATH)
  if(NOT stardate_cc OR NOT stardate_cxx)
    message(FATAL_ERROR "${what} needs ${cxx}: install it (as root: apt-get install ${package})")
  endif()
  set(CMAKE_C_COMPILER ${stardate_cc})
  set(CMAKE_CXX_COMPILER ${stardate_cxx})
endmacro()
