# Builds with clang and LLVM's libc++ in place of libstdc++ (Debian's clang,
# libc++-dev and libc++abi-dev). Read before project() too, so that a missing
# tool is one message that names its package.
include(${CMAKE_CURRENT_LIST_DIR}/compilers.cmake)
stardate_use_compilers(clang clang++ "The libc++ build" clang)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
# Asked once of the compiler itself: can it build and link against libc++?
if(NOT STARDATE_LIBCXX_CHECKED)
  set(probe ${CMAKE_BINARY_DIR}/libcxx_probe.cc)
  file(WRITE ${probe} "#include <version>\n#ifndef _LIBCPP_VERSION\n#error not libc++\n#endif\nint main() {}\n")
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -stdlib=libc++ ${probe} -o ${probe}.out
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  file(REMOVE ${probe} ${probe}.out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The libc++ build needs LLVM's libc++: install it "
                        "(as root: apt-get install libc++-dev libc++abi-dev)")
  endif()
  set(STARDATE_LIBCXX_CHECKED ON CACHE INTERNAL "")
endif()
