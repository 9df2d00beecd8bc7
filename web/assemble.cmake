# Puts the engine, its WebAssembly and the JavaScript that moves text in
# and out into one file: stardate.mjs (KIND module) or stardate.html (KIND
# page). The WebAssembly goes in as base64 and reaches the engine as bytes
# (wasmBinary), so nothing is fetched.
#   cmake -DKIND=module|page -DSOURCE=web -DENGINE=engine.js -DOUTPUT=... -P assemble.cmake
get_filename_component(folder "${ENGINE}" DIRECTORY)
get_filename_component(name "${ENGINE}" NAME_WE)
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w0 "${folder}/${name}.wasm"
                OUTPUT_VARIABLE wasm COMMAND_ERROR_IS_FATAL ANY)
set(bytes "const stardateWasm = Uint8Array.from(atob(\"${wasm}\"), (c) => c.charCodeAt(0));\n")
file(READ "${ENGINE}" engine)
file(READ "${SOURCE}/stardate_api.js" api)
if(KIND STREQUAL "module")
  file(READ "${SOURCE}/stardate_module_head.js" head)
  file(READ "${SOURCE}/stardate_module_tail.js" tail)
  file(WRITE "${OUTPUT}" "${head}\n${engine}\n${bytes}\n${api}\n${tail}")
else()
  file(READ "${SOURCE}/stardate_page.js" script)
  set(script "${engine}\n${bytes}\n${api}\n${script}")
  string(FIND "${script}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "the page's script holds </script, which would end it early")
  endif()
  file(READ "${SOURCE}/stardate.html.in" page)
  string(REPLACE "@STARDATE_SCRIPT@" "${script}" page "${page}")
  file(WRITE "${OUTPUT}" "${page}")
endif()
