# Run by CPack once the .deb is made: cpack writes the ar members of a .deb
# (debian-binary, control.tar.*, data.tar.*) with the modes of the files it
# made for them, which follow the caller's umask. Each member's mode field
# becomes 100644, as dpkg-deb writes it, so that the package is the same
# file under any umask. An ar archive is "!<arch>\n" and then, for each
# member, a 60-byte text header (mode at 40, 8 bytes; size at 48, 10 bytes)
# and the data, padded to an even length.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${deb}" end)
  set(offset 8)
  while(offset LESS end)
    file(READ "${deb}" header OFFSET ${offset} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no ar member header at byte ${offset}")
    endif()
    math(EXPR mode_at "${offset} + 40")
    execute_process(COMMAND printf "100644  "
                    COMMAND dd "of=${deb}" bs=1 seek=${mode_at} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
