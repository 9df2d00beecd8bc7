# The engine's parts, for a script that puts it into a file of its own
# (package/assemble.cmake, page/assemble.cmake): `engine`, the script
# Emscripten made; `wasm_bytes`, an expression whose value is its
# WebAssembly as bytes, decoded from base64 inside the file, so that
# nothing is fetched, not even a data: URL (the engine takes them as
# wasmBinary or compiled); `wasm_base64`, the same bytes as the base64
# text alone, for a file that decodes them its own way; `wasm_file`, the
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
# Where the browser decodes base64 itself, that is several times faster.
set(wasm_bytes "((text) => typeof Uint8Array.fromBase64 === \"function\"
  ? Uint8Array.fromBase64(text) : Uint8Array.from(atob(text), (c) => c.charCodeAt(0)))(\"${wasm}\")")
file(READ "${ENGINE}" engine)
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_engine.js" engine_runs)
