// The functions of stardate.mjs, once its engine is ready.
const engine = await StardateEngine({ wasmBinary: stardateWasm });
const runs = StardateRuns(engine);
const values = StardateValues(engine);
export const temvo = runs.temvo;
export const kalup = runs.kalup;
export const temvoNow = runs.temvoNow;
export const toStarDate = values.toStarDate;
export const toDateTime = values.toDateTime;
export { StarDateError };
