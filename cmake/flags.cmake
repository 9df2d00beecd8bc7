# Sets the compiler flags every target of the project builds with.
#
# stardate_options: the warnings, and the fuzzer instrumentation when the
# fuzzers are built. Every target links it.
add_library(stardate_options INTERFACE)
target_compile_features(stardate_options INTERFACE cxx_std_20)
target_compile_options(stardate_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    # A function with external linkage has a declaration in a header;
    # anything else is internal (clang calls the same check by another name).
    $<$<CXX_COMPILER_ID:GNU>:-Wmissing-declarations>
    $<$<CXX_COMPILER_ID:Clang>:-Wmissing-prototypes>
    $<$<BOOL:${STARDATE_WERROR}>:-Werror>)
if(STARDATE_FUZZERS)
  # Every library is built with libFuzzer's coverage; each fuzz target adds
  # its main.
  target_compile_options(stardate_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# stardate_exact_arithmetic: the printed digits rest on the last bit of a
# few double operations done in a fixed order, so every library is built
# with IEEE double semantics pinned: no contraction into fused
# multiply-adds, and no excess precision. Where the target evaluates
# doubles in wider registers (FLT_EVAL_METHOD != 0: 32-bit x86 with x87),
# SSE2 arithmetic is asked for; stardate/internal/star_dates/exact_arithmetic.h refuses to
# compile wherever it is still not 0.
include(CheckCXXSourceCompiles)
add_library(stardate_exact_arithmetic INTERFACE)
if(MSVC)
  # /fp:precise contracts nothing unless /fp:contract is given as well.
  target_compile_options(stardate_exact_arithmetic INTERFACE /fp:precise)
else()
  target_compile_options(stardate_exact_arithmetic INTERFACE -ffp-contract=off)
  set(exact_doubles_probe "#include <cfloat>\n#if FLT_EVAL_METHOD != 0\n#error excess precision\n#endif\nint main() {}\n")
  check_cxx_source_compiles("${exact_doubles_probe}" STARDATE_DOUBLES_EXACT)
  if(NOT STARDATE_DOUBLES_EXACT)
    set(CMAKE_REQUIRED_FLAGS "-msse2 -mfpmath=sse")
    check_cxx_source_compiles("${exact_doubles_probe}" STARDATE_DOUBLES_EXACT_WITH_SSE2)
    unset(CMAKE_REQUIRED_FLAGS)
    if(STARDATE_DOUBLES_EXACT_WITH_SSE2)
      target_compile_options(stardate_exact_arithmetic INTERFACE -msse2 -mfpmath=sse)
      message(STATUS "Doubles: this target keeps excess precision; computing with SSE2 (-msse2 -mfpmath=sse)")
    endif()
  endif()
endif()
