// The npm package as a project that installed it uses it: the examples of
// its README, its errors, and the type of every field. Ends 1 at the first
// thing that is not so.
import assert from "node:assert/strict";
import { StarDateError, kalup, temvo, temvoNow, toDateTime, toStarDate } from "temvo-kalup";

const s = toStarDate({ year: 1996, month: 4, day: 11, hour: 13 });
assert.equal(s.text, "-327,277.44");
assert.equal(s.year, 1996);
assert.ok(s.part > 277.436 && s.part < 277.437);
assert.ok(s.value > -326722.564 && s.value < -326722.563);
for (const [field, type] of [["text", "string"], ["year", "number"], ["part", "number"], ["value", "number"]]) {
  assert.equal(typeof s[field], type, field);
}
const d = toDateTime("41153.7");
assert.deepEqual(d, { year: 2364, month: 2, day: 26, hour: 6, minute: 6,
  sentence: "February 26, 2364, at 6:06 o'clock." });
assert.deepEqual(toDateTime(41153.7), d);
assert.throws(() => toDateTime("abc"), (e) => e instanceof StarDateError && e.status === 2 &&
  e.message === "Star date is not a valid number." && e.name === "StarDateError");
assert.throws(() => toStarDate({ year: 1996, month: 4, day: 11, hour: "13" }), TypeError);
assert.equal(temvo(["4-11-1996", "13"]).status, 0);
assert.match(kalup("41153.7").output, /Star date 41153\.7 is February 26, 2364, at 6:06 o'clock\.\n$/);
assert.equal(typeof temvoNow(new Date(0)).output, "string");
console.log("consumer: the package's examples, errors and field types hold");
