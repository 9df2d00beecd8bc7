# Hardening, for every target: what a distribution builds with. On Linux the
# programs are static-pie (cmake/probes.cmake), so they keep the start-up of
# a static program and are still loaded at a random address; their relative
# relocations are packed (DT_RELR), which is what makes
# the self-relocation at start-up cheap. The sanitizer and fuzzer builds
# leave it off: the sanitizers bring their own run-time checks and do not
# link statically.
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
    target_link_options(stardate_options INTERFACE -Wl,-z,relro,-z,now -Wl,-z,pack-relative-relocs)
  elseif(WIN32)
    # Windows' own set: loaded at a random, high-entropy address, never
    # executing data. (MinGW's stack protector would import ADVAPI32 for its
    # canary; the programs import only KERNEL32 and msvcrt.)
    target_link_options(stardate_options INTERFACE -Wl,--dynamicbase,--high-entropy-va,--nxcompat)
  endif()
endif()
