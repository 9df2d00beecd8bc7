// The ES module gives its functions once its engine is ready, compiled
// asynchronously, as a page's main thread wants it.
const engine = await StardateEngine({ wasmBinary: stardateWasm });
const runs = StardateRuns(engine);
const values = StardateValues(engine);
export const { temvo, kalup, temvoNow } = runs;
export const { toStarDate, starDateOf, toDateTime, toDate, normalized, dateTimeOf, parseDateTime, parseTime,
  parseStarDate, noteMessage } = values;
export { StarDateError };
