# Puts the page together with the engine's parts (engine_parts.cmake):
# stardate.html, one file that needs no other (KIND page), or the site
# folder (KIND site): index.html, the same page with its script and style
# beside it so that a Content-Security-Policy of 'self' holds it, with a
# manifest, its icons (PNGs drawn from icon.svg by RSVG_CONVERT), a
# service worker and its notice of a new release, so that served it
# installs and opens offline; site_release.cmake then makes the folder
# one release. The one file holds its WebAssembly gzipped, as base64,
# which the browser unzips as it compiles, so nothing is fetched; the site
# fetches it as stardate.wasm, which the browser compiles while it arrives
# (served as application/wasm, which streaming needs).
#   cmake -DKIND=page|site -DENGINE=engine.js -DENGINE_PARTS=engine_parts.cmake -DOUTPUT=... -DNODE=node
#         [-DRSVG_CONVERT=rsvg-convert -DONE_FILE=stardate.html] -P assemble.cmake
cmake_policy(SET CMP0054 NEW)
include("${ENGINE_PARTS}")
# The page's own scripts lose their comments and blanks and their local
# names shrink (minify.cjs, with NODE), which the page's budget would
# otherwise spend on what no visitor reads.
function(strip_script name text)
  file(WRITE "${OUTPUT}.script.js" "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                          ${NODE} "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/minify.cjs" "${OUTPUT}.script.js" "${OUTPUT}.min.js"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(READ "${OUTPUT}.min.js" text)
  file(REMOVE "${OUTPUT}.script.js" "${OUTPUT}.min.js")
  set(${name} "${text}" PARENT_SCOPE)
endfunction()
# A page starts from a script of its own in the head (stardate_start.js,
# its loading state) that also compiles its WebAssembly, so that the
# compiling goes on while the browser reads the rest of the page;
# stardateWasm is then a promise of the compiled module, one that fails
# in a browser without WebAssembly.
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_start.js" started)
strip_script(started "${started}")
set(compiling "${started}\nconst stardateWasm = stardateShell.compile(() => ${wasm_module});\n")

# The page's own script: its parts (parts.cmake) in one closure, so that
# they share their names and no other script sees them.
include("${CMAKE_CURRENT_LIST_DIR}/parts.cmake")
set(script "(function () {\n\"use strict\";\n")
foreach(part IN LISTS stardate_page_parts)
  file(READ "${CMAKE_CURRENT_LIST_DIR}/${part}" text)
  string(APPEND script "${text}\n")
endforeach()
string(APPEND script "})();\n")
strip_script(script "${engine_runs}\n${script}")
set(script "${engine}\n${script}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate.css" style)
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/\n?" "" style "${style}")
string(REGEX REPLACE "\n[ \t]+" "\n" style "${style}")
# One line, with no blank beside a brace, a semicolon, a comma, a child
# combinator or after a colon: no string of the style holds one of these
# with a blank beside it, and a blank before a colon (a descendant's
# pseudo-class) is kept.
string(REPLACE "\n" " " style "${style}")
string(REGEX REPLACE " *([{};,>]) *" "\\1" style "${style}")
string(REPLACE ": " ":" style "${style}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate.html.in" page)
# Its own comments go too (none holds a ">").
string(REGEX REPLACE "<!--[^>]*-->\n" "" page "${page}")
# The words for the other kind's failure to start go.
if(KIND STREQUAL "page")
  set(other_kind site)
else()
  set(other_kind page)
endif()
string(REGEX REPLACE "\n<p data-for=\"${other_kind}\">[^\n]*" "" page "${page}")
string(REGEX REPLACE "<p data-for=\"${KIND}\">" "<p>" page "${page}")
# The browser's bar takes the colours the manifest does: the light theme's
# accent and, in the dark theme, the page's dark background, which a bright
# bar would glare beside.
string(REGEX MATCH "--bg: *(#[0-9a-f]+)" found "${style}")
set(STARDATE_BACKGROUND "${CMAKE_MATCH_1}")
string(REGEX MATCH "--accent: *(#[0-9a-f]+)" found "${style}")
set(STARDATE_THEME "${CMAKE_MATCH_1}")
string(REGEX MATCH "prefers-color-scheme: *dark[^{]*{[^{]*{[^}]*--bg: *(#[0-9a-f]+)" found "${style}")
set(STARDATE_DARK_BACKGROUND "${CMAKE_MATCH_1}")
if(STARDATE_BACKGROUND STREQUAL "" OR STARDATE_THEME STREQUAL "" OR STARDATE_DARK_BACKGROUND STREQUAL "")
  message(FATAL_ERROR "no --bg or --accent in stardate.css, or no --bg in its dark theme")
endif()
foreach(colour STARDATE_THEME STARDATE_DARK_BACKGROUND)
  string(REPLACE "@${colour}@" "${${colour}}" page "${page}")
endforeach()
# The one file allows its own inline script and style and nothing else; the
# site allows only its own files. Neither sends a form or loads from
# elsewhere; the WebAssembly needs 'wasm-unsafe-eval' in both.
set(policy "base-uri 'none'; form-action 'none'")
if(KIND STREQUAL "page")
  string(FIND "${compiling}${script}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "the page's script holds </script, which would end it early")
  endif()
  set(head "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src data:; ${policy}\">\n<script>\n${compiling}</script>\n<style>\n${style}</style>")
  string(REPLACE "@STARDATE_HEAD@" "${head}" page "${page}")
  string(REPLACE "@STARDATE_SCRIPT@" "<script>\n${script}\n</script>" page "${page}")
  file(WRITE "${OUTPUT}" "${page}")
else()
  set(head "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; ${policy}\">
<meta name=\"stardate-release\" content=\"\">
<script src=\"stardate-wasm.js\"></script>
<link rel=\"stylesheet\" href=\"stardate.css\">
<link rel=\"manifest\" href=\"manifest.webmanifest\">
<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">")
  string(REPLACE "@STARDATE_HEAD@" "${head}" page "${page}")
  string(REPLACE "@STARDATE_SCRIPT@" "<script src=\"stardate.js\"></script>\n<script src=\"stardate-release.js\"></script>"
         page "${page}")
  # A fresh folder, so that no file of an earlier build is taken for one of this release.
  file(REMOVE_RECURSE "${OUTPUT}")
  file(MAKE_DIRECTORY "${OUTPUT}")
  file(WRITE "${OUTPUT}/index.html" "${page}")
  file(WRITE "${OUTPUT}/stardate-wasm.js" "${started}\nconst stardateWasm = stardateShell.compile(() => WebAssembly.compileStreaming(fetch(\"stardate.wasm\")));\n")
  file(COPY_FILE "${wasm_file}" "${OUTPUT}/stardate.wasm")
  file(CHMOD "${OUTPUT}/stardate.wasm" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(WRITE "${OUTPUT}/stardate.js" "${script}")
  file(WRITE "${OUTPUT}/stardate.css" "${style}")
  set(site "${CMAKE_CURRENT_LIST_DIR}/site")
  file(COPY "${site}/icon.svg" "${site}/stardate-release.js" DESTINATION "${OUTPUT}")
  # The page in one file beside the site's own, which the site's words name
  # should its engine not start: it fetches nothing.
  if(NOT EXISTS "${ONE_FILE}")
    message(FATAL_ERROR "the site needs ONE_FILE, the page in one file (KIND page), made first")
  endif()
  file(COPY_FILE "${ONE_FILE}" "${OUTPUT}/stardate.html")

  # The manifest's colours are the page's light background and its accent;
  # a maskable icon's corners, the icon's own colour.
  file(READ "${site}/icon.svg" icon)
  string(REGEX MATCH "<rect [^>]*fill=\"(#[0-9a-f]+)\"" found "${icon}")
  set(icon_colour "${CMAKE_MATCH_1}")
  if(icon_colour STREQUAL "")
    message(FATAL_ERROR "no <rect fill> in icon.svg")
  endif()
  configure_file("${site}/manifest.webmanifest" "${OUTPUT}/manifest.webmanifest" @ONLY)
  # A maskable icon is cut to a shape of the system's, of which only the
  # centred circle of 40% radius is sure to show: the star reaches 43% of
  # the icon from its centre, so the icon is drawn at 80% (410 of 512 px)
  # on a square of its colour.
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "the site's icons need RSVG_CONVERT (rsvg-convert, Debian's librsvg2-bin)")
  endif()
  foreach(icon_run "icon-192.png;-w;192;-h;192" "icon-512.png;-w;512;-h;512"
          "icon-maskable-512.png;-w;410;-h;410;--page-width;512;--page-height;512;--left;51;--top;51;--background-color;${icon_colour}")
    list(POP_FRONT icon_run png)
    execute_process(COMMAND "${RSVG_CONVERT}" ${icon_run} -o "${OUTPUT}/${png}" "${site}/icon.svg"
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  set(SITE "${OUTPUT}")
  set(WORKER "${site}/sw.js")
  include("${CMAKE_CURRENT_LIST_DIR}/site_release.cmake" NO_POLICY_SCOPE)
endif()
