// Uses the npm package as a project that installed it does, through
// import: the examples of its README, its errors, and the type of every
// field.
// Ends 1 at the first thing that is not so.
import assert from "node:assert/strict";
import * as all from "temvo-kalup";
import { StarDateError, dateTimeOf, kalup, normalized, noteMessage, parseDateTime, parseStarDate, parseTime,
  starDateOf, temvo, temvoNow, toDate, toDateTime, toStarDate } from "temvo-kalup";

assert.deepEqual(Object.keys(all).sort(), ["StarDateError", "dateTimeOf", "kalup", "normalized", "noteMessage",
  "parseDateTime", "parseStarDate", "parseTime", "starDateOf", "temvo", "temvoNow", "toDate", "toDateTime",
  "toStarDate"]);
const s = toStarDate({ year: 1996, month: 4, day: 11, hour: 13 });
assert.equal(s.text, "-327,277.44");
assert.equal(s.year, 1996);
assert.ok(s.part > 277.436 && s.part < 277.437);
assert.ok(s.value > -326722.564 && s.value < -326722.563);
for (const [field, type] of [["text", "string"], ["year", "number"], ["part", "number"], ["value", "number"]]) {
  assert.equal(typeof s[field], type, field);
}
const d = toDateTime("41153.7");
assert.deepEqual({ ...d }, { year: 2364, month: 2, day: 26, hour: 6, minute: 6 });
assert.equal(d.sentence, "February 26, 2364, at 6:06 o'clock.");
assert.deepEqual(toDateTime(41153.7), d);
assert.deepEqual({ ...normalized(toDateTime(0.57)) }, { year: 2323, month: 1, day: 1, hour: 5, minute: 0 });
assert.throws(() => toDateTime("abc"), (e) => e instanceof StarDateError && e.status === 2 &&
  e.code === "NotAStarDate" && e.field === "starDate" && e.message === "Star date is not a valid number." &&
  e.name === "StarDateError");
assert.throws(() => toStarDate({ year: 1996, month: 4, day: 11, hour: "13" }), TypeError);

// With a Date.
const date = new Date(Date.UTC(1996, 3, 11, 13, 30));
assert.equal(toStarDate(date, { utc: true }).text, "-327,277.44");
const exact = starDateOf(date, { utc: true }).part;
assert.ok(exact > 277.493 && exact < 277.494);
assert.equal(toStarDate(date).text, /Star date = (\S+)/.exec(temvoNow(date).output)[1]);
assert.equal(typeof starDateOf(Date.now()).value, "number");
assert.equal(toDate(41153.7, { utc: true }).toISOString(), "2364-02-26T06:06:02.880Z");
assert.equal(toDate("-327,277.44", { utc: true }).toISOString(), "1996-04-11T13:01:58.656Z");

// The real times and the readers.
assert.equal(starDateOf({ year: 1996, month: 4, day: 11, hour: 13 }).value, s.value);
assert.deepEqual({ ...dateTimeOf(41153.7) },
  { year: 2364, month: 2, day: 26, hour: 6, minute: 6, second: 2, millisecond: 880 });
const read = parseDateTime("03.07.1985");
assert.deepEqual([read.year, read.month, read.day, read.other.month, read.other.day], [1985, 3, 7, 7, 3]);
assert.ok(read.notes.includes("ambiguous") && Object.isFrozen(read) && Object.isFrozen(read.notes));
for (const note of read.notes) assert.equal(typeof noteMessage(note), "string");
assert.deepEqual({ ...parseTime("9:30 pm"), notes: [] }, { hour: 21, minute: 30, second: 0, millisecond: 0, notes: [] });
const star = parseStarDate("-327,277.44");
assert.deepEqual([star.text, star.notes], ["-327,277.44", ["temvo-form"]]);
assert.throws(() => parseDateTime("2-30-1985"), (e) => e instanceof StarDateError && e instanceof RangeError &&
  e.code === "NoSuchDay" && e.field === "day" && e.message === "February 1985 has 28 days");
assert.throws(() => starDateOf(date, { UTC: true }), (e) => e instanceof TypeError && e.message.includes("UTC"));

assert.equal(temvo(["4-11-1996", "13"]).status, 0);
assert.match(kalup("41153.7").output, /Star date 41153\.7 is February 26, 2364, at 6:06 o'clock\.\n$/);
assert.equal(typeof temvoNow(new Date(0)).output, "string");
console.log("consumer.mjs: the package's examples, errors and field types hold through import");
