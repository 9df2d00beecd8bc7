# Run by CPack once the files are staged and before the .deb is made: lays
# out what Debian expects beyond the install rules (compressed man pages,
# copyright, changelog and lintian overrides under /usr/share).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(EXISTS "${root}/usr/share/man")
  set(usr "${root}/usr")
else()
  message(FATAL_ERROR "no staged usr/share/man below ${root}")
endif()
set(source "@PROJECT_SOURCE_DIR@")
set(doc "${usr}/share/doc/@PACKAGE_NAME@")

file(GLOB pages "${usr}/share/man/man1/*.1")
foreach(page IN LISTS pages)
  execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(MAKE_DIRECTORY "${doc}" "${usr}/share/lintian/overrides")
file(COPY_FILE "${source}/packaging/copyright" "${doc}/copyright")
file(COPY_FILE "${source}/packaging/changelog" "${doc}/changelog.Debian")
execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE "${source}/packaging/lintian-overrides"
     "${usr}/share/lintian/overrides/@PACKAGE_NAME@")

# What dh_strip would also drop: the compiler's notes.
foreach(program temvo kalup)
  execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note
                          "${usr}/bin/${program}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The modes dh_fixperms gives, whatever the source files' modes and the
# umask were: folders and programs 0755, every other file 0644. (The owner
# is root in every .deb that cpack makes.)
file(GLOB_RECURSE staged LIST_DIRECTORIES true "${root}/*")
list(APPEND staged "${root}")
foreach(path IN LISTS staged)
  if(IS_DIRECTORY "${path}" OR path MATCHES "/usr/bin/[^/]+$")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
endforeach()
