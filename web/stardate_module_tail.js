// The functions of stardate.mjs, once its engine is ready.
const api = StardateApi(await StardateEngine({ wasmBinary: stardateWasm }));
export const temvo = api.temvo;
export const kalup = api.kalup;
export const temvoNow = api.temvoNow;
export const toStarDate = api.toStarDate;
export const toDateTime = api.toDateTime;
export { StarDateError };
