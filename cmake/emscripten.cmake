# Builds WebAssembly with Debian's Emscripten (the package emscripten): its
# own toolchain file, read before project() too, so that a missing emcc is one
# message naming the package. Its optimizer finds Debian's JavaScript modules
# only through NODE_PATH under a Node that is not Debian's own, so every link
# is given it.
find_program(STARDATE_EMCC emcc NO_CACHE NO_CMAKE_SYSTEM_PATH)
if(NOT STARDATE_EMCC)
  message(FATAL_ERROR "The web build needs Emscripten: install it (as root: apt-get install emscripten)")
endif()
get_filename_component(emcc_folder "${STARDATE_EMCC}" REALPATH)
get_filename_component(emcc_folder "${emcc_folder}" DIRECTORY)
include("${emcc_folder}/cmake/Modules/Platform/Emscripten.cmake")
if(IS_DIRECTORY /usr/share/nodejs)
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
endif()
