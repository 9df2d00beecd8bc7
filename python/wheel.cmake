# Makes the wheel of the package from a fresh stage: the package's Python,
# the built module, pyproject.toml with the project's version, and setup.py;
# then `python3 -m build --wheel --no-isolation`, with every file's mode set
# and SOURCE_DATE_EPOCH the last commit's time (the release date's where
# there is no git), so that the same sources make the same bytes.
#   cmake -DPYTHON=python3 -DSOURCE=<tree> -DMODULE=_core.so -DSTAGE=<dir> -DDIST=<dir>
#         -DVERSION=1.0.0 -DDESCRIPTION=... -P wheel.cmake
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/temvo_kalup")
file(GLOB sources "${SOURCE}/python/temvo_kalup/*")
file(COPY ${sources} "${SOURCE}/python/setup.py" DESTINATION "${STAGE}/temvo_kalup"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(RENAME "${STAGE}/temvo_kalup/setup.py" "${STAGE}/setup.py")
file(COPY "${MODULE}" DESTINATION "${STAGE}/temvo_kalup"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                      WORLD_EXECUTE)
configure_file("${SOURCE}/python/pyproject.toml.in" "${STAGE}/pyproject.toml" @ONLY)
configure_file("${SOURCE}/LICENSE" "${STAGE}/LICENSE" COPYONLY)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git -C "${SOURCE}" log -1 --format=%ct
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE no_git
                  ERROR_QUIET)
  if(no_git OR epoch STREQUAL "")
    include("${SOURCE}/packaging/release_date.cmake")
    release_date(epoch)
  endif()
endif()

file(GLOB old "${DIST}/temvo_kalup-*.whl")
if(old)
  file(REMOVE ${old})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}
                        "${PYTHON}" -m build --wheel --no-isolation --outdir "${DIST}" "${STAGE}"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the wheel was not made:\n${log}")
endif()
file(GLOB made "${DIST}/temvo_kalup-${VERSION}-*.whl")
list(LENGTH made count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one temvo_kalup-${VERSION}-*.whl in ${DIST}, found ${count}:\n${log}")
endif()
