# Makes a site folder one release: every file but the worker is listed with
# the SHA-256 of its bytes in the worker (sw.js, from the template WORKER),
# which takes only those bytes into its cache; the release's id, a hash of
# them all, goes into index.html's <meta name="stardate-release"> (so that
# a page says which release it is) and names the worker's cache. Any file
# changed changes the worker's script, and the browser installs it anew.
#   cmake -DSITE=build/web/site -DWORKER=web/page/site/sw.js -P site_release.cmake
# (assemble.cmake runs it on the site it writes; a test, on a site it changed.)
cmake_policy(SET CMP0054 NEW)
if(NOT IS_DIRECTORY "${SITE}" OR NOT EXISTS "${WORKER}")
  message(FATAL_ERROR "site_release.cmake: SITE (${SITE}) must be a folder and WORKER (${WORKER}) a file")
endif()
set(release_meta "<meta name=\"stardate-release\" content=\"[0-9a-f]*\">")
file(READ "${SITE}/index.html" page)
string(REGEX MATCH "${release_meta}" found "${page}")
if(found STREQUAL "")
  message(FATAL_ERROR "site_release.cmake: ${SITE}/index.html holds no ${release_meta}")
endif()
file(GLOB names RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM names sw.js)
list(SORT names)

# The id: the page counted without the id it is about to hold.
string(REGEX REPLACE "${release_meta}" "<meta name=\"stardate-release\" content=\"\">" unnamed "${page}")
string(SHA256 hash "${unnamed}")
set(listing "index.html ${hash}\n")
foreach(name IN LISTS names)
  if(NOT name STREQUAL "index.html")
    file(SHA256 "${SITE}/${name}" hash)
    string(APPEND listing "${name} ${hash}\n")
  endif()
endforeach()
string(SHA256 STARDATE_RELEASE "${listing}")
string(SUBSTRING "${STARDATE_RELEASE}" 0 16 STARDATE_RELEASE)
string(REGEX REPLACE "${release_meta}" "<meta name=\"stardate-release\" content=\"${STARDATE_RELEASE}\">"
       page "${page}")
file(WRITE "${SITE}/index.html" "${page}")

# The files as they are now; "./" is the folder's address, which serves index.html.
file(SHA256 "${SITE}/index.html" hash)
set(STARDATE_RELEASE_FILES "\n  \"./\": \"${hash}\",")
foreach(name IN LISTS names)
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND STARDATE_RELEASE_FILES "\n  \"${name}\": \"${hash}\",")
endforeach()
configure_file("${WORKER}" "${SITE}/sw.js" @ONLY)
