// Uses the npm package as a CommonJS project does, through require: the
// same values as through import (consumer.mjs), the engine ready when
// require returns. Ends 1 at the first thing that is not so.
"use strict";
const assert = require("node:assert/strict");
const all = require("temvo-kalup");
const { StarDateError, dateTimeOf, normalized, noteMessage, parseDateTime, parseStarDate, parseTime, starDateOf,
  temvoNow, toDate, toDateTime, toStarDate } = all;

assert.deepEqual(Object.keys(all).sort(), ["StarDateError", "dateTimeOf", "kalup", "normalized", "noteMessage",
  "parseDateTime", "parseStarDate", "parseTime", "starDateOf", "temvo", "temvoNow", "toDate", "toDateTime",
  "toStarDate"]);
assert.equal(toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }).text, "-327,277.44");
assert.equal(toDateTime("41153.7").sentence, "February 26, 2364, at 6:06 o'clock.");
assert.equal(normalized(toDateTime(0.57)).sentence, "January 1, 2323, at 5:00 o'clock.");
const date = new Date(Date.UTC(1996, 3, 11, 13, 30));
assert.equal(toStarDate(date, { utc: true }).text, "-327,277.44");
assert.equal(toStarDate(date).text, /Star date = (\S+)/.exec(temvoNow(date).output)[1]);
assert.equal(starDateOf(date, { utc: true }).value, starDateOf(date.getTime(), { utc: true }).value);
assert.equal(toDate(41153.7, { utc: true }).toISOString(), "2364-02-26T06:06:02.880Z");
assert.throws(() => toStarDate({ year: 1996, month: 13, day: 1, hour: 0 }), (e) => e instanceof StarDateError &&
  e.status === 3 && e.code === "BadMonth" && e.field === "month");
assert.equal(starDateOf({ year: 1996, month: 4, day: 11, hour: 13, minute: 30 }).value,
  starDateOf(date, { utc: true }).value);
assert.equal(dateTimeOf(41153.7).millisecond, 880);
assert.equal(parseDateTime("03.07.1985").other.day, 3);
assert.equal(parseTime("9:30 pm").hour, 21);
assert.equal(parseStarDate("-327,277.44").text, "-327,277.44");
assert.equal(typeof noteMessage("ambiguous"), "string");
assert.throws(() => parseStarDate("abc"), (e) => e instanceof StarDateError && e instanceof RangeError &&
  e.code === "NotAStarDate" && e.index === 0);
console.log("consumer.cjs: the package's examples, errors and field types hold through require");
