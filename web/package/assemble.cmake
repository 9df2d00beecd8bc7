# Puts the package's two modules together, index.js (ES) and index.cjs
# (CommonJS), each one file: the engine's parts (engine_parts.cmake), its
# WebAssembly as base64 decoded inside, the package's values
# (stardate_values.js) with the refusals of the library's Status, between
# the package's head and the tail of each kind of module; and the types of
# both from index.d.ts.in, with the same refusals and the names of the
# library's fields and notes, which the engine itself gives under node
# (engine_names.cjs).
#   cmake -DENGINE=engine.js -DENGINE_PARTS=engine_parts.cmake -DSTATUS_HEADER=stardate/stardate.h
#         -DNODE=node -DESM=stardate.mjs -DCJS=stardate.cjs -DTYPES=index.d.ts
#         -DCJS_TYPES=index.d.cts -P assemble.cmake
cmake_policy(SET CMP0054 NEW)
cmake_policy(SET CMP0057 NEW)
include("${ENGINE_PARTS}")

# The names of the fields and the notes, as JSON lists.
file(WRITE "${ESM}.results.js" "${engine_results}")
execute_process(COMMAND "${NODE}" "${CMAKE_CURRENT_LIST_DIR}/engine_names.cjs" "${ENGINE}" "${ESM}.results.js"
                OUTPUT_VARIABLE names COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${ESM}.results.js")
foreach(kind fields notes)
  set(${kind} "")
  string(JSON count LENGTH "${names}" ${kind})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${names}" ${kind} ${i})
    list(APPEND ${kind} "${name}")
  endforeach()
endforeach()

# The refusals, from the enumerators of Status (cmake/status_codes.cmake):
# each status with its code, the enumerator's name, and the field it is
# about, the one whose name the code holds (the longest: NotAStarDate's
# is "starDate", not "date"): a BadMonth's "month", a YearOutOfRange's
# "year"; the star date's for a code that holds none (kalup's OutOfRange).
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/status_codes.cmake")
stardate_status_codes("${STATUS_HEADER}" codes)
set(statuses "")
set(status_numbers "")
set(status_codes "")
foreach(entry IN LISTS codes)
  string(REGEX MATCH "([0-9]+)=([A-Za-z]+)" _ "${entry}")
  set(number "${CMAKE_MATCH_1}")
  set(code "${CMAKE_MATCH_2}")
  set(field "starDate")
  set(longest 0)
  foreach(name IN LISTS fields)
    string(SUBSTRING "${name}" 0 1 first)
    string(TOUPPER "${first}" first)
    string(SUBSTRING "${name}" 1 -1 rest)
    string(FIND "${code}" "${first}${rest}" at)
    string(LENGTH "${name}" length)
    if(at GREATER_EQUAL 0 AND length GREATER longest)
      set(field "${name}")
      set(longest ${length})
    endif()
  endforeach()
  string(APPEND statuses "  ${number}: [\"${code}\", \"${field}\"],\n")
  list(APPEND status_numbers "${number}")
  list(APPEND status_codes "\"${code}\"")
endforeach()
set(statuses "// Made from Status in stardate/stardate.h.\nconst stardateStatuses = {\n${statuses}};\n")

file(READ "${CMAKE_CURRENT_LIST_DIR}/head.js" head)
file(READ "${CMAKE_CURRENT_LIST_DIR}/stardate_values.js" values)
set(body "
// The engine, a plain script that would offer itself to whatever module
// system it sees; here it is this module's alone.
const StardateEngine = ((module, exports, define) => {
${engine}
return StardateEngine;
})();

// The WebAssembly, decoded by the fastest means at hand.
const stardateWasm = ((text) => typeof Uint8Array.fromBase64 === \"function\" ? Uint8Array.fromBase64(text)
  : typeof Buffer === \"function\" ? new Uint8Array(Buffer.from(text, \"base64\"))
    : Uint8Array.from(atob(text), (c) => c.charCodeAt(0)))(\"${wasm_base64}\");

${engine_runs}
${statuses}
${values}")
file(READ "${CMAKE_CURRENT_LIST_DIR}/tail.mjs" esm_tail)
file(READ "${CMAKE_CURRENT_LIST_DIR}/tail.cjs" cjs_tail)
file(WRITE "${ESM}" "${head}${body}\n${esm_tail}")
file(WRITE "${CJS}" "\"use strict\";\n${head}${body}\n${cjs_tail}")

list(JOIN status_numbers " | " STATUS_NUMBERS)
list(JOIN status_codes " | " STATUS_CODES)
list(TRANSFORM fields REPLACE "(.+)" "\"\\1\"")
list(JOIN fields " | " FIELD_NAMES)
list(TRANSFORM notes REPLACE "(.+)" "\"\\1\"")
list(JOIN notes " | " NOTE_NAMES)
configure_file("${CMAKE_CURRENT_LIST_DIR}/index.d.ts.in" "${TYPES}" @ONLY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/index.d.ts.in" "${CJS_TYPES}" @ONLY)
