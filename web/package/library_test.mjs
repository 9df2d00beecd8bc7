// The library calls of stardate.mjs (toStarDate, toDateTime, StarDateError)
// against the module's own programs, under node --test:
//   STARDATE_MODULE=build/web/stardate.mjs node --test web/package/library_test.mjs
import assert from "node:assert/strict";
import { resolve } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const modulePath = process.env.STARDATE_MODULE;
if (!modulePath) throw new Error("set STARDATE_MODULE to the stardate.mjs to test");
const { toStarDate, toDateTime, StarDateError, temvo, kalup } =
  await import(pathToFileURL(resolve(modulePath)));

const lineAfter = (output, prefix) => {
  const line = output.split("\n").find((l) => l.startsWith(prefix));
  return line === undefined ? undefined : line.slice(prefix.length);
};

test("toStarDate gives temvo's star date as values", () => {
  const s = toStarDate({ year: 1996, month: 4, day: 11, hour: 13 });
  assert.deepEqual(Object.keys(s), ["text", "year", "part", "value"]);
  assert.equal(s.text, "-327,277.44");
  assert.equal(s.year, 1996);
  assert.equal(s.part, (101 * 24 + 13) * (1000 / 8784));
  assert.equal(s.value, -327000 + s.part);
  assert.equal(toStarDate({ year: 1900, month: 2, day: 31, hour: 0 }).part,
    toStarDate({ year: 1900, month: 3, day: 3, hour: 0 }).part);
  assert.equal(toStarDate({ year: 96, month: 1, day: 1, hour: 0 }).text, "-2227,000.00");
});

test("toDateTime gives kalup's date and time as values", () => {
  const want = { year: 2364, month: 2, day: 26, hour: 6, minute: 6,
    sentence: "February 26, 2364, at 6:06 o'clock." };
  assert.deepEqual(toDateTime("41153.7"), want);
  assert.deepEqual(toDateTime(41153.7), want);
  assert.deepEqual(toDateTime("-327,277.44"), { year: 1996, month: 4, day: 11, hour: 13,
    minute: 2, sentence: "April 11, 1996, at 13:02 o'clock." });
  assert.equal(toDateTime(0.57).minute, 60);
  assert.equal(toDateTime("84.93150684931507").day, 32);
  assert.equal(toDateTime("13.6986301369863").sentence, "January 6, 2323, at 0:00 o'clock.");
});

test("a refused value throws StarDateError with the program's status and message", () => {
  const refusals = [
    [() => toDateTime("abc"), 2, "Star date is not a valid number."],
    [() => toDateTime("41153.7 "), 2, "Star date is not a valid number."],
    // The text reaches the C++ with its length: a NUL is one more character.
    [() => toDateTime("41153.7\u0000junk"), 2, "Star date is not a valid number."],
    [() => toDateTime("1e63"), 207, "Star date out of range."],
    [() => toDateTime(Infinity), 207, "Star date out of range."],
    [() => toDateTime(30445000), 207, "Star date out of range."],
    [() => toStarDate({ year: 1996, month: 13, day: 1, hour: 0 }), 3,
      "First number out of range for a MONTH value."],
    [() => toStarDate({ year: 1996, month: 1, day: 32, hour: 0 }), 4,
      "Second number out of range for a DAY value."],
    [() => toStarDate({ year: 32768, month: 1, day: 1, hour: 0 }), 5,
      "Third number out of range for a YEAR value."],
    [() => toStarDate({ year: 1e300, month: 1, day: 1, hour: 0 }), 5,
      "Third number out of range for a YEAR value."],
    [() => toStarDate({ year: 1996, month: 1, day: 1, hour: 24 }), 6,
      "Fourth number out of range for a HOUR value."],
  ];
  for (const [call, status, message] of refusals) {
    assert.throws(call, (error) => {
      assert.ok(error instanceof StarDateError);
      assert.ok(error instanceof Error);
      assert.equal(error.name, "StarDateError");
      assert.equal(error.status, status);
      assert.equal(error.message, message);
      return true;
    });
  }
});

test("a value of the wrong type throws TypeError", () => {
  const wrong = [
    () => toStarDate({ year: 1996, month: 4, day: 11, hour: "13" }),
    () => toStarDate({ year: 1996, month: 4, day: 11 }),
    () => toStarDate({ year: 1996, month: 4, day: 11.5, hour: 13 }),
    () => toStarDate({ year: NaN, month: 4, day: 11, hour: 13 }),
    () => toStarDate(null),
    () => toStarDate("4-11-1996 13"),
    () => toDateTime(NaN),
    () => toDateTime(undefined),
    () => toDateTime({}),
    () => toDateTime(41153n),
  ];
  for (const call of wrong) assert.throws(call, TypeError);
});

test("the values are what the programs print", () => {
  for (let i = 0; i < 400; i++) {
    const [year, month, day, hour] = [1583 + (i * 2819) % 8417, 1 + i % 12, 1 + (i * 7) % 31, i % 24];
    const run = temvo([`${month}-${day}-${year}`, String(hour)]);
    assert.equal(toStarDate({ year, month, day, hour }).text, lineAfter(run.output, "Star date = "));
    const text = String((i - 200) * 9876.54321);
    const sentence = lineAfter(kalup(text).output, `Star date ${text} is `);
    assert.equal(toDateTime(text).sentence, sentence);
    assert.equal(toDateTime(Number(text)).sentence, sentence);
  }
});
