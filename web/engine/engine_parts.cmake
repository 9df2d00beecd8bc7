# The engine's parts, for a script that puts it into a file of its own
# (package/assemble.cmake, page/assemble.cmake): `engine`, the script
# Emscripten made; `wasm_module`, an expression whose value is a promise
# of its WebAssembly compiled, from its bytes gzipped and in base64 inside
# the file, so that nothing is fetched, not even a data: URL, and a page
# that carries it carries a third of its size; `wasm_base64`, the bytes as
# they are, as the base64 text alone, for a file that decodes them its own
# way; `wasm_file`, the
# WebAssembly's own file, for a site that fetches it; and `engine_runs`,
# the JavaScript that moves bytes in and out and runs the flows
# (stardate_engine.js).
#   include(engine_parts.cmake) with ENGINE the engine's .js, its .wasm beside it
get_filename_component(folder "${ENGINE}" DIRECTORY)
get_filename_component(name "${ENGINE}" NAME_WE)
set(wasm_file "${folder}/${name}.wasm")
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w0 "${wasm_file}"
                OUTPUT_VARIABLE wasm COMMAND_ERROR_IS_FATAL ANY)
set(wasm_base64 "${wasm}")
# zopfli's gzip, a twentieth smaller than gzip -9's, with no name or time
# in it: the same WebAssembly makes the same page.
find_program(ZOPFLI zopfli)
if(NOT ZOPFLI)
  message(FATAL_ERROR "the page's WebAssembly is gzipped with zopfli (Debian's zopfli)")
endif()
execute_process(COMMAND ${ZOPFLI} -c "${wasm_file}" COMMAND ${BASE64} -w0
                OUTPUT_VARIABLE gzipped COMMAND_ERROR_IS_FATAL ANY)
if(gzipped STREQUAL "")
  message(FATAL_ERROR "zopfli and base64 made nothing of ${wasm_file}")
endif()
# Where the browser decodes base64 itself, that is several times faster;
# the browser compiles the WebAssembly as it is unzipped, from a stream of
# the bytes in memory: a Blob's stream is read back from the browser's
# store of blobs, which with a slow CPU held the compiling back until the
# page had been read (some 30 ms with the CPU 4 times slower).
set(wasm_module "WebAssembly.compileStreaming(new Response(new Response(((text) => typeof Uint8Array.fromBase64 === \"function\"
  ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0)))(\"${gzipped}\")).body
  .pipeThrough(new DecompressionStream(\"gzip\")), { headers: { \"content-type\": \"application/wasm\" } }))")
file(READ "${ENGINE}" engine)
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_engine.js" engine_runs)
