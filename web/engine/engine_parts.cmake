# Sets the engine's parts, for a script that puts it into a file of its own
# (package/assemble.cmake, page/assemble.cmake): `engine`, the script
# Emscripten made; `wasm_module`, an expression whose value is a promise
# of its WebAssembly compiled, from its bytes gzipped and in base64 inside
# the file, so that nothing is fetched, not even a data: URL, and a page
# that carries it carries a third of its size; `wasm_base64`, the bytes as
# they are, as the base64 text alone, for a file that decodes them its own
# way; `wasm_file`, the
# WebAssembly's own file, for a site that fetches it; `engine_results`,
# the one JavaScript decoder of the numbers the engine leaves, made from
# result_layout.h; and `engine_runs`, that decoder and the JavaScript that
# moves bytes in and out and runs the flows (stardate_engine.js).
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

# `engine_results`, the one decoder of the numbers the engine leaves
# (StardateResults), made from their layouts in result_layout.h: for each
# layout, a function of the numbers at `at` (stardate_fields() unless
# given) that returns them by name, a text decoded, a layout held inside
# it as its own object:
#   StardateResults(engine).refusal() -> { field: "day", index: 0, message: "February ..." }
# A layout that holds others has two more kinds of decoder, for a caller
# that needs a held layout only at times (building `other` each time made
# parseDateTime a tenth slower): `<layout>Fields`, its own numbers alone,
# and `<layout><Field>`, the layout held in that field alone:
#   dateTimeReadingFields() -> { year, ..., notes, ambiguous }, dateTimeReadingOther() -> { year, ... }
file(READ "${CMAKE_CURRENT_LIST_DIR}/result_layout.h" layouts)
string(REGEX REPLACE "//[^\n]*" "" layouts "${layouts}")
string(REGEX MATCHALL "struct [A-Za-z]+ {[ \n]*enum : size_t {[^}]*}" layouts "${layouts}")
set(decoders "")
foreach(layout IN LISTS layouts)
  string(REGEX MATCH "^struct ([A-Za-z]+) {[ \n]*enum : size_t {([^}]*)}" _ "${layout}")
  set(struct "${CMAKE_MATCH_1}")
  string(REGEX REPLACE "[ \n]" "" enumerators "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" enumerators "${enumerators}")
  # Each field: its name, where it lies, and how it is read.
  set(index 0)
  set(names "")
  set(held "")
  set(previous "")
  set(sized FALSE)
  foreach(enumerator IN LISTS enumerators)
    if(enumerator MATCHES "^([a-z][A-Za-z]*)=([a-z][A-Za-z]*)\\+([A-Z][A-Za-z]*)::size$")
      # `previous` holds the layout named, which ends here.
      if(NOT CMAKE_MATCH_2 STREQUAL previous OR NOT DEFINED size_${CMAKE_MATCH_3})
        message(FATAL_ERROR "result_layout.h: ${struct}'s ${enumerator} follows no field holding a layout above it")
      endif()
      set(held_${previous} "results.${first_${CMAKE_MATCH_3}}(at + ${at_${previous}})")
      list(APPEND held ${previous})
      math(EXPR index "${at_${previous}} + ${size_${CMAKE_MATCH_3}}")
      set(enumerator "${CMAKE_MATCH_1}")
    elseif(NOT enumerator MATCHES "^[a-z][A-Za-z]*$")
      message(FATAL_ERROR "result_layout.h: ${struct}'s enumerator ${enumerator} is of no form read here")
    elseif(enumerator STREQUAL "${previous}Size")
      set(read_${previous} "text(heap[at + ${at_${previous}}], heap[at + ${index}])")
      math(EXPR index "${index} + 1")
      set(previous "")
      continue()
    endif()
    if(enumerator STREQUAL "size")
      set(sized TRUE)
      break()
    endif()
    set(at_${enumerator} ${index})
    set(read_${enumerator} "heap[at + ${index}]")
    list(APPEND names ${enumerator})
    set(previous ${enumerator})
    math(EXPR index "${index} + 1")
  endforeach()
  if(NOT sized OR names STREQUAL "")
    message(FATAL_ERROR "result_layout.h: ${struct} ends in no size")
  endif()
  set(size_${struct} ${index})
  string(SUBSTRING "${struct}" 0 1 head)
  string(TOLOWER "${head}" head)
  string(SUBSTRING "${struct}" 1 -1 tail)
  set(first_${struct} "${head}${tail}")
  # Each field read in place; a layout held, by a decoder of its own.
  set(own "")
  set(fields "")
  foreach(name IN LISTS names)
    list(FIND held ${name} found)
    if(found GREATER -1)
      string(SUBSTRING "${name}" 0 1 head)
      string(TOUPPER "${head}" head)
      string(SUBSTRING "${name}" 1 -1 tail)
      string(APPEND fields ", ${name}: results.${first_${struct}}${head}${tail}(at)")
      string(APPEND decoders "    ${first_${struct}}${head}${tail}(at = fieldsAt) {
      return ${held_${name}};
    },\n")
    else()
      string(APPEND own ", ${name}: ${read_${name}}")
      string(APPEND fields ", ${name}: ${read_${name}}")
    endif()
  endforeach()
  foreach(variable IN ITEMS own fields)
    string(REPLACE "heap[at + 0]" "heap[at]" ${variable} "${${variable}}")
    string(SUBSTRING "${${variable}}" 2 -1 ${variable})
  endforeach()
  if(NOT held STREQUAL "")
    string(APPEND decoders "    ${first_${struct}}Fields(at = fieldsAt) {
      const heap = engine.HEAPF64;
      return { ${own} };
    },\n")
  endif()
  string(APPEND decoders "    ${first_${struct}}(at = fieldsAt) {
      const heap = engine.HEAPF64;
      return { ${fields} };
    },\n")
endforeach()
list(LENGTH layouts count)
if(count LESS 5 OR NOT DEFINED size_DateTimeReading OR NOT DEFINED size_Refusal)
  message(FATAL_ERROR "found ${count} layouts in result_layout.h: its form has changed")
endif()
set(engine_results "// The numbers the engine leaves, by name (made from result_layout.h).
function StardateResults(engine) {
  const decoder = new TextDecoder();
  const text = (at, size) => decoder.decode(engine.HEAPU8.subarray(at, at + size));
  const fieldsAt = engine._stardate_fields() / 8;
  const results = {
${decoders}  };
  return results;
}
")
set(engine_runs "${engine_results}\n${engine_runs}")
