# Run by CPack once the files are staged and before the .debs are made: lays
# out what Debian expects beyond the install rules. Each component of
# CPACK_COMPONENTS_ALL is staged in a folder of its own and becomes one
# package, CPACK_DEBIAN_<COMPONENT>_PACKAGE_NAME; each gets its copyright
# and changelog (and its lintian overrides, where it has any) under
# /usr/share. The programs' package gets compressed man pages and programs
# without the compiler's notes, the library's its archive without them and
# a stardate.pc that names the prefix the package installs to.
set(source "@PROJECT_SOURCE_DIR@")
set(strip "@CMAKE_STRIP@")
set(prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER "${component}" upper)
  set(package "${CPACK_DEBIAN_${upper}_PACKAGE_NAME}")
  set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${prefix}")
  if(NOT package OR NOT IS_DIRECTORY "${usr}")
    message(FATAL_ERROR "component ${component}: no package name, or nothing staged in ${usr}")
  endif()

  set(doc "${usr}/share/doc/${package}")
  file(MAKE_DIRECTORY "${doc}")
  file(COPY_FILE "${source}/packaging/copyright" "${doc}/copyright")
  file(COPY_FILE "${source}/packaging/changelog" "${doc}/changelog.Debian")
  execute_process(COMMAND gzip -9nf "${doc}/changelog.Debian" COMMAND_ERROR_IS_FATAL ANY)
  set(overrides "${source}/packaging/lintian-overrides/${package}")
  if(EXISTS "${overrides}")
    file(MAKE_DIRECTORY "${usr}/share/lintian/overrides")
    file(COPY_FILE "${overrides}" "${usr}/share/lintian/overrides/${package}")
  endif()

  if(component STREQUAL "Runtime")
    file(GLOB pages "${usr}/share/man/man1/*.1")
    if(NOT pages)
      message(FATAL_ERROR "no staged manual pages in ${usr}/share/man/man1")
    endif()
    foreach(page IN LISTS pages)
      execute_process(COMMAND gzip -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # What dh_strip would also drop: the compiler's notes.
    foreach(program temvo kalup)
      execute_process(COMMAND "${strip}" --remove-section=.comment --remove-section=.note
                              "${usr}/bin/${program}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  elseif(component STREQUAL "Development")
    file(GLOB_RECURSE archives "${usr}/lib/*.a")
    file(GLOB_RECURSE pc_files "${usr}/lib/*/stardate.pc")
    if(NOT archives OR NOT pc_files)
      message(FATAL_ERROR "no staged libstardate.a or stardate.pc below ${usr}/lib")
    endif()
    # What dh_strip does to a static library: no debugging sections, no
    # compiler's notes, and the archive's own dates and owners zero.
    foreach(archive IN LISTS archives)
      execute_process(COMMAND "${strip}" --strip-debug --remove-section=.comment --remove-section=.note
                              --enable-deterministic-archives "${archive}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # Installed anywhere, stardate.pc finds its prefix from its own folder;
    # in the package it names it, as Debian's .pc files do, so that
    # pkg-config prints -I/usr/include and -L/usr/lib/<triplet>, which it
    # leaves out as the compiler's own.
    foreach(pc IN LISTS pc_files)
      file(READ "${pc}" text)
      string(REGEX REPLACE "(^|\n)prefix=[^\n]*" "\\1prefix=${prefix}" text "${text}")
      file(WRITE "${pc}" "${text}")
    endforeach()
  endif()
endforeach()

# The modes dh_fixperms gives, whatever the source files' modes and the
# umask were: folders and programs 0755, every other file 0644. (The owner
# is root in every .deb that cpack makes.)
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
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
