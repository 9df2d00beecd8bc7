// The CommonJS module gives its functions at once: require() cannot wait,
// so the engine's WebAssembly is compiled and instantiated before it
// returns.
const engine = {
  instantiateWasm(imports, receive) {
    const instance = new WebAssembly.Instance(new WebAssembly.Module(stardateWasm), imports);
    receive(instance);
    return instance.exports;
  },
};
StardateEngine(engine);
const runs = StardateRuns(engine);
const values = StardateValues(engine);
module.exports = {
  temvo: runs.temvo,
  kalup: runs.kalup,
  temvoNow: runs.temvoNow,
  toStarDate: values.toStarDate,
  starDateOf: values.starDateOf,
  toDateTime: values.toDateTime,
  toDate: values.toDate,
  normalized: values.normalized,
  dateTimeOf: values.dateTimeOf,
  parseDateTime: values.parseDateTime,
  parseTime: values.parseTime,
  parseStarDate: values.parseStarDate,
  noteMessage: values.noteMessage,
  StarDateError,
};
