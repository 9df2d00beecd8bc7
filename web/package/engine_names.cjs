// Prints the library's names as the engine gives them, for the package's
// types and refusals (assemble.cmake): each field's name (FieldName, but
// Field::None's "") and each note's (NoteName), in the library's order,
// as JSON.
//   node engine_names.cjs stardate_module_engine.js   (its .wasm beside it)
//   -> {"fields":["date","year",...,"starDate"],"notes":["two-digit-year",...]}
"use strict";
const { readFileSync } = require("node:fs");

const [enginePath] = process.argv.slice(2);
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
const decoder = new TextDecoder();
const fieldsAt = engine._stardate_fields() / 8;
const text = (at, size) => decoder.decode(engine.HEAPU8.subarray(at, at + size));
const fields = [];
for (let field = 1, size; (size = engine._stardate_field_name(field)) !== 0; field++) {
  fields.push(text(engine.HEAPF64[fieldsAt], size));
}
const notes = [];
for (let index = 0; engine._stardate_note(index) !== 0; index++) {
  notes.push(text(engine.HEAPF64[fieldsAt], engine.HEAPF64[fieldsAt + 1]));
}
if (fields.length === 0 || notes.length === 0) throw new Error(`no names from ${enginePath}`);
console.log(JSON.stringify({ fields, notes }));
