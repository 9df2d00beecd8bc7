# Every target gets the hardening a distribution builds with. On Linux the
# programs are static-pie (cmake/probes.cmake), so they keep the start-up of
# a static program and are still loaded at a random address; their relative
# relocations are packed (DT_RELR) where the linker can, which is what makes
# the self-relocation at start-up cheap. The sanitizer and fuzzer builds
# leave it off: the sanitizers bring their own run-time checks and do not
# link statically.
include(CheckCXXSourceCompiles)
if(STARDATE_HARDENING)
  target_compile_options(stardate_options INTERFACE -Wformat -Werror=format-security)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_compile_options(stardate_options INTERFACE -fstack-protector-strong)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    # glibc takes the highest level that it and the compiler support, up to
    # 3 (GCC 12 and clang 9 on); it needs an optimised build.
    target_compile_options(stardate_options INTERFACE -fstack-clash-protection
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3>)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
      target_compile_options(stardate_options INTERFACE -fcf-protection)
    endif()
    target_link_options(stardate_options INTERFACE -Wl,-z,relro,-z,now)
    # Asked of the linker, which may only warn: Debian's aarch64 and s390x
    # cross linkers ignore the flag with a warning at every link of a
    # program that has relative relocations (--fatal-warnings does not make
    # it an error), so the probe has one and its warning is looked for.
    set(CMAKE_REQUIRED_LINK_OPTIONS -Wl,-z,pack-relative-relocs)
    check_cxx_source_compiles(
      "#include <cstdio>\nstatic const char text[] = \"x\";\nconst char* pointer = text;\nint main() { std::puts(pointer); }\n"
      STARDATE_LINKER_PACKS_RELOCATIONS FAIL_REGEX "pack-relative-relocs ignored")
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(STARDATE_LINKER_PACKS_RELOCATIONS)
      target_link_options(stardate_options INTERFACE -Wl,-z,pack-relative-relocs)
    else()
      message(STATUS "Hardening: this linker cannot pack relative relocations (-z pack-relative-relocs)")
    endif()
  elseif(WIN32)
    # Windows' own set: loaded at a random, high-entropy address, never
    # executing data. (MinGW's stack protector would import ADVAPI32 for its
    # canary; the programs import only KERNEL32 and msvcrt.)
    target_link_options(stardate_options INTERFACE -Wl,--dynamicbase,--high-entropy-va,--nxcompat)
  endif()
endif()
