# Puts the page together with the engine's parts (engine_parts.cmake):
# stardate.html, one file that needs no other (KIND page), or the site
# folder (KIND site): index.html, the same page with its script and style
# beside it so that a Content-Security-Policy of 'self' holds it, with a
# manifest, an icon and a service worker, so that served it installs and
# opens offline. The WebAssembly goes in as base64 and reaches the engine
# as bytes, so nothing is fetched.
#   cmake -DKIND=page|site -DENGINE=engine.js -DENGINE_PARTS=engine_parts.cmake -DOUTPUT=... -P assemble.cmake
cmake_policy(SET CMP0054 NEW)
include("${ENGINE_PARTS}")
# A page compiles its WebAssembly from a script of its own in the head, so
# that the compiling goes on while the browser reads the rest of the page;
# stardateWasm is then a promise of the compiled module. The page also
# notes when its first script ran, which its first result is timed from.
set(compiling "document.documentElement.dataset.startMs = String(performance.now());
const stardateWasm = WebAssembly.compile(${wasm_bytes});\n")

# The page's own script and style lose their comment lines and indents,
# which the page's budget would otherwise spend on what no visitor reads
# (none of their strings spans a line).
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_page.js" script)
set(script "${engine_runs}\n${script}")
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" script "\n${script}")
string(REGEX REPLACE "\n[ \t]+" "\n" script "${script}")
set(script "${engine}\n${script}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate.css" style)
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/\n?" "" style "${style}")
string(REGEX REPLACE "\n[ \t]+" "\n" style "${style}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate.html.in" page)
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
<script src=\"stardate-wasm.js\"></script>
<link rel=\"stylesheet\" href=\"stardate.css\">
<link rel=\"manifest\" href=\"manifest.webmanifest\">
<link rel=\"icon\" href=\"icon.svg\" type=\"image/svg+xml\">")
  string(REPLACE "@STARDATE_HEAD@" "${head}" page "${page}")
  string(REPLACE "@STARDATE_SCRIPT@" "<script src=\"stardate.js\"></script>" page "${page}")
  file(MAKE_DIRECTORY "${OUTPUT}")
  file(WRITE "${OUTPUT}/index.html" "${page}")
  file(WRITE "${OUTPUT}/stardate-wasm.js" "${compiling}")
  file(WRITE "${OUTPUT}/stardate.js" "${script}")
  file(WRITE "${OUTPUT}/stardate.css" "${style}")
  file(COPY "${CMAKE_CURRENT_LIST_DIR}/site/manifest.webmanifest" "${CMAKE_CURRENT_LIST_DIR}/site/icon.svg" DESTINATION "${OUTPUT}")
  file(READ "${CMAKE_CURRENT_LIST_DIR}/site/manifest.webmanifest" manifest)
  file(READ "${CMAKE_CURRENT_LIST_DIR}/site/icon.svg" icon)
  string(SHA256 hash "${page}${compiling}${script}${style}${manifest}${icon}")
  string(SUBSTRING "${hash}" 0 16 STARDATE_SITE_HASH)
  configure_file("${CMAKE_CURRENT_LIST_DIR}/site/sw.js" "${OUTPUT}/sw.js" @ONLY)
endif()
