// Prints the library's names as the engine gives them, for the package's
// types and refusals (assemble.cmake): each field's name (FieldName, but
// Field::None's "") and each note's (NoteName), in the library's order,
// as JSON; the engine's numbers read by the decoder made from
// result_layout.h (StardateResults, in a file of its own).
//   node engine_names.cjs stardate_module_engine.js results.js   (its .wasm beside it)
//   -> {"fields":["date","year",...,"starDate"],"notes":["two-digit-year",...]}
"use strict";
const { readFileSync } = require("node:fs");

const [enginePath, resultsPath] = process.argv.slice(2);
const wasm = readFileSync(enginePath.replace(/\.js$/, ".wasm"));
const StardateEngine = new Function(`${readFileSync(enginePath, "utf8")}\nreturn StardateEngine;`)();
const engine = {
  instantiateWasm(imports, receive) {
    const instance = new WebAssembly.Instance(new WebAssembly.Module(wasm), imports);
    receive(instance);
    return instance.exports;
  },
};
StardateEngine(engine);
const results = new Function(`${readFileSync(resultsPath, "utf8")}\nreturn StardateResults;`)()(engine);
const decoder = new TextDecoder();
const text = (at, size) => decoder.decode(engine.HEAPU8.subarray(at, at + size));
const fields = [];
for (let field = 1, size; (size = engine._stardate_field_name(field)) !== 0; field++) {
  fields.push(text(results.text().address, size));
}
const notes = [];
for (let index = 0; engine._stardate_note(index) !== 0; index++) notes.push(results.note().name);
if (fields.length === 0 || notes.length === 0) throw new Error(`no names from ${enginePath}`);
console.log(JSON.stringify({ fields, notes }));
