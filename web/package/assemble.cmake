# Puts stardate.mjs together: the engine's parts (engine_parts.cmake), the
# WebAssembly handed to the engine as bytes (wasmBinary), the package's
# values (stardate_values.js), between the module's head and tail.
#   cmake -DENGINE=engine.js -DENGINE_PARTS=engine_parts.cmake -DOUTPUT=stardate.mjs -P assemble.cmake
cmake_policy(SET CMP0054 NEW)
include("${ENGINE_PARTS}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_values.js" values)
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_module_head.js" head)
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_module_tail.js" tail)
file(WRITE "${OUTPUT}"
     "${head}\n${engine}\nconst stardateWasm = ${wasm_bytes};\n\n${engine_runs}\n${values}\n${tail}")
