// The package's values (toStarDate, starDateOf, toDateTime, toDate,
// normalized, StarDateError) against the module's own programs, against
// Date's own arithmetic, and the CommonJS module against the ES one, under
// node --test. Run it in more than one zone: the local clock is half of it.
//   STARDATE_MODULE=build/web/stardate.mjs TZ=Asia/Kathmandu node --test web/package/library_test.mjs
// (stardate.cjs is taken from beside stardate.mjs).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const modulePath = process.env.STARDATE_MODULE;
if (!modulePath) throw new Error("set STARDATE_MODULE to the stardate.mjs to test");
const esm = await import(pathToFileURL(resolve(modulePath)));
const cjs = createRequire(import.meta.url)(resolve(modulePath).replace(/\.mjs$/, ".cjs"));
const { toStarDate, starDateOf, toDateTime, toDate, normalized, StarDateError, temvo, kalup, temvoNow } = esm;

const exportsOfBoth = ["StarDateError", "kalup", "normalized", "starDateOf", "temvo", "temvoNow", "toDate",
  "toDateTime", "toStarDate"];
const lineAfter = (output, prefix) => {
  const line = output.split("\n").find((l) => l.startsWith(prefix));
  return line === undefined ? undefined : line.slice(prefix.length);
};
// A result as plain fields, its text or sentence read.
const plain = (r) => ("sentence" in r ? { ...r, sentence: r.sentence } : { ...r, text: r.text });
const hoursInYear = (year) => ((year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 8784 : 8760);
// A Date at these UTC fields, any year (Date.UTC takes 0..99 as 1900..1999).
const utcDate = (year, month, day, hour = 0, minute = 0, second = 0, ms = 0) => {
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day);
  date.setUTCHours(hour, minute, second, ms);
  return date;
};
// The same on the local clock.
const localDate = (year, month, day, hour = 0, minute = 0, second = 0, ms = 0) => {
  const date = new Date(0);
  date.setFullYear(year, month - 1, day);
  date.setHours(hour, minute, second, ms);
  return date;
};
const localFields = (d) => [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(),
  d.getSeconds(), d.getMilliseconds()];
const utcFields = (d) => [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate(), d.getUTCHours(),
  d.getUTCMinutes(), d.getUTCSeconds(), d.getUTCMilliseconds()];
// Years over the whole range, the two-digit ones and the negative ones among them.
const sampleYears = [-32768, -32767, -4713, -1, 0, 1, 7, 42, 96, 99, 100, 1583, 1900, 1970, 1996, 2000, 2024,
  2323, 2364, 9999, 10000, 32767];
for (let year = -32768; year <= 32767; year += 997) sampleYears.push(year);

test("the ES and CommonJS modules export the same functions, and nothing else", () => {
  assert.deepEqual(Object.keys(esm).sort(), exportsOfBoth);
  assert.deepEqual(Object.keys(cjs).sort(), exportsOfBoth);
  assert.equal(esm.default, undefined);
});

test("toStarDate gives temvo's star date as values", () => {
  const s = toStarDate({ year: 1996, month: 4, day: 11, hour: 13 });
  assert.deepEqual(Object.keys(s), ["year", "part", "value"]);
  assert.equal(s.text, "-327,277.44");
  assert.equal(s.year, 1996);
  assert.equal(s.part, (101 * 24 + 13) * (1000 / 8784));
  assert.equal(s.value, -327000 + s.part);
  assert.equal(toStarDate({ year: 1900, month: 2, day: 31, hour: 0 }).part,
    toStarDate({ year: 1900, month: 3, day: 3, hour: 0 }).part);
  assert.equal(toStarDate({ year: 96, month: 1, day: 1, hour: 0 }).text, "-2227,000.00");
});

test("toDateTime gives kalup's date and time as values", () => {
  const want = { year: 2364, month: 2, day: 26, hour: 6, minute: 6, sentence: "February 26, 2364, at 6:06 o'clock." };
  assert.deepEqual(plain(toDateTime("41153.7")), want);
  assert.deepEqual(plain(toDateTime(41153.7)), want);
  assert.deepEqual(Object.keys(toDateTime(41153.7)), ["year", "month", "day", "hour", "minute"]);
  assert.deepEqual(plain(toDateTime("-327,277.44")), { year: 1996, month: 4, day: 11, hour: 13, minute: 2,
    sentence: "April 11, 1996, at 13:02 o'clock." });
  assert.equal(toDateTime(0.57).minute, 60);
  assert.equal(toDateTime("84.93150684931507").day, 32);
  assert.equal(toDateTime("13.6986301369863").sentence, "January 6, 2323, at 0:00 o'clock.");
  // A text that is not ASCII reaches the C++ as its UTF-8.
  assert.throws(() => toDateTime("41153.7\u00e9"), StarDateError);
});

test("every result is frozen: no field can be set or added, and its text and sentence stay the library's", () => {
  const s = toStarDate({ year: 1996, month: 4, day: 11, hour: 13 });
  const d = toDateTime(41153.7);
  const results = [s, d, toStarDate(new Date(829229400000)), starDateOf(829229400123, { utc: true }),
    toDateTime("-327,277.44"), normalized(d), normalized({ year: 2000, month: 13, day: 1, hour: 0, minute: 0 }),
    temvo(["4-11-1996", "13"]), kalup("41153.7"), temvoNow(new Date(0))];
  for (const r of results) {
    assert.ok(Object.isFrozen(r), JSON.stringify(r));
    const [key] = Object.keys(r);
    // This module is strict: a frozen field or a new one throws as it is set.
    assert.throws(() => { r[key] = 0; }, TypeError);
    assert.throws(() => { r.added = 0; }, TypeError);
    assert.throws(() => { delete r[key]; }, TypeError);
  }
  assert.throws(() => { s.part = 1000; }, TypeError);
  assert.throws(() => { d.month = 13; }, TypeError);
  assert.equal(s.text, "-327,277.44");
  assert.equal(d.sentence, "February 26, 2364, at 6:06 o'clock.");
  assert.throws(() => Object.defineProperty(s, "year", { value: 2323 }), TypeError);
  assert.equal(s.year, 1996);
});

test("toStarDate of a Date is the star date of its hour on the local clock or in UTC, as temvoNow prints it", () => {
  for (const year of sampleYears) {
    for (const [month, day, hour, minute, second, ms] of [[1, 1, 0, 0, 0, 0], [2, 29, 13, 59, 59, 999],
      [7, 15, 12, 30, 0, 1], [12, 31, 23, 59, 59, 999]]) {
      const local = localDate(year, month, day, hour, minute, second, ms);
      const [y, m, d, h] = localFields(local);
      assert.deepEqual(plain(toStarDate(local)), plain(toStarDate({ year: y, month: m, day: d, hour: h })),
        `${local}`);
      assert.deepEqual(plain(toStarDate(local, { utc: false })), plain(toStarDate(local)));
      const utc = utcDate(year, month, day, hour, minute, second, ms);
      const [uy, um, ud, uh] = utcFields(utc);
      assert.deepEqual(plain(toStarDate(utc, { utc: true })),
        plain(toStarDate({ year: uy, month: um, day: ud, hour: uh })), utc.toISOString());
      const run = temvoNow(local);
      if (run.status === 0) assert.equal(lineAfter(run.output, "Star date = "), toStarDate(local).text, `${local}`);
    }
  }
  // The first instant past the years has no star date.
  const after = utcDate(32768, 1, 1);
  assert.throws(() => toStarDate(after, { utc: true }), (e) => e.code === "BadYear" && e.field === "year");
});

test("starDateOf of a whole hour is toStarDate's star date to the bit", () => {
  for (const year of sampleYears) {
    for (const [month, day, hour] of [[1, 1, 0], [3, 1, 5], [12, 31, 23]]) {
      const want = toStarDate({ year, month, day, hour });
      const utc = utcDate(year, month, day, hour);
      assert.deepEqual(plain(starDateOf(utc, { utc: true })), plain(want), utc.toISOString());
      assert.deepEqual(plain(starDateOf(utc.getTime(), { utc: true })), plain(want));
      const local = localDate(year, month, day, hour);
      if (local.getHours() !== hour) continue;  // a skipped hour of the local clock
      assert.deepEqual(plain(starDateOf(local)), plain(want), `${local}`);
      assert.deepEqual(plain(starDateOf(local.getTime())), plain(want));
    }
  }
});

test("starDateOf counts minutes, seconds and milliseconds as their share of the year", () => {
  for (const year of sampleYears) {
    const start = utcDate(year, 1, 1).getTime();
    for (const into of [1, 999, 60000, 1800000, 86399999, 5e9, hoursInYear(year) * 3600000 - 1]) {
      const s = starDateOf(start + into, { utc: true });
      const part = (into / 3600000) * (1000 / hoursInYear(year));
      assert.equal(s.year, year);
      assert.ok(Math.abs(s.part - part) <= 1e-9, `${year} + ${into} ms: ${s.part}, not ${part}`);
      assert.ok(Math.abs(s.value - ((year - 2323) * 1000 + part)) <= 1e-6);
    }
  }
  // On the local clock: the instant's local fields, seconds and all (a zone's
  // old local mean time is not whole minutes).
  for (const time of [Date.UTC(1850, 0, 1, 12, 0, 0, 1), Date.UTC(1996, 3, 11, 13, 30), Date.UTC(2024, 2, 10, 7, 15),
    Date.UTC(-500, 5, 6, 7, 8, 9, 10)]) {
    const date = new Date(time);
    const [y, m, d, h, min, s, ms] = localFields(date);
    assert.deepEqual(plain(starDateOf(date)), plain(starDateOf(utcDate(y, m, d, h, min, s, ms), { utc: true })),
      `${date}`);
    assert.deepEqual(plain(starDateOf(time)), plain(starDateOf(date)));
  }
  assert.throws(() => starDateOf(utcDate(-32769, 12, 31, 23, 59, 59, 999), { utc: true }),
    (e) => e.code === "BadYear");
  assert.throws(() => starDateOf(8.64e15 + 1), (e) => e.code === "BadYear");
  assert.throws(() => starDateOf(-9e18, { utc: true }), (e) => e.code === "BadYear");
});

test("toDate gives back the instant of starDateOf to the millisecond, any year", () => {
  for (const year of sampleYears) {
    const start = utcDate(year, 1, 1).getTime();
    const length = hoursInYear(year) * 3600000;
    for (let k = 0; k < 40; k++) {
      const time = start + Math.floor(((k * 7919 + 13) % 997) / 997 * length) + (k % 3);
      const utc = toDate(starDateOf(time, { utc: true }).value, { utc: true });
      assert.equal(utc.getTime(), time, `${year}: ${new Date(time).toISOString()}`);
      // On the local clock the fields come back (an instant in an hour the
      // clock goes through twice comes back as the first).
      const local = new Date(time);
      assert.deepEqual(localFields(toDate(starDateOf(local).value)), localFields(local), `${local}`);
    }
  }
  // The years 0..99 and those before 0 are those years, on either clock.
  for (const year of [-32768, -1, 0, 1, 42, 96, 99, 100, 32767]) {
    const value = toStarDate({ year, month: 1, day: 1, hour: 0 }).value;
    assert.deepEqual(utcFields(toDate(value, { utc: true })), [year, 1, 1, 0, 0, 0, 0]);
    const local = toDate(value);
    if (local.getHours() === 0) assert.deepEqual(localFields(local), [year, 1, 1, 0, 0, 0, 0]);
  }
  assert.equal(toDate(41153.7, { utc: true }).toISOString(), "2364-02-26T06:06:02.880Z");
  assert.equal(toDate("41153.7", { utc: true }).getTime(), toDate(41153.7, { utc: true }).getTime());
  // temvo's printed form is its year and part, 1996 April 11, 13:01:58.656.
  assert.equal(toDate("-327,277.44", { utc: true }).toISOString(), "1996-04-11T13:01:58.656Z");
  assert.deepEqual(utcFields(toDate(0.57, { utc: true })), [2323, 1, 1, 4, 59, 35, 520]);
  assert.deepEqual(utcFields(toDate(30444999.99999999, { utc: true })).slice(0, 3), [32768, 1, 1]);
});

test("normalized carries minute 60 and a day past the month's end, and keeps a clock time", () => {
  const cases = [
    [toDateTime(0.57), [2323, 1, 1, 5, 0], "January 1, 2323, at 5:00 o'clock."],
    [toDateTime("84.93150684931507"), [2323, 2, 1, 0, 0], "February 1, 2323, at 0:00 o'clock."],
    [{ year: 1999, month: 12, day: 31, hour: 23, minute: 60 }, [2000, 1, 1, 0, 0], "January 1, 2000, at 0:00 o'clock."],
    [{ year: 2000, month: 2, day: 30, hour: 0, minute: 0 }, [2000, 3, 1, 0, 0], "March 1, 2000, at 0:00 o'clock."],
    [{ year: 2001, month: 2, day: 28, hour: 23, minute: 60 }, [2001, 3, 1, 0, 0], "March 1, 2001, at 0:00 o'clock."],
    [{ year: 32767, month: 12, day: 31, hour: 23, minute: 60 }, [32768, 1, 1, 0, 0], "January 1, 32768, at 0:00 o'clock."],
    [toDateTime(41153.7), [2364, 2, 26, 6, 6], "February 26, 2364, at 6:06 o'clock."],
    // No time toDateTime gives: unchanged, and no sentence.
    [{ year: 2000, month: 13, day: 1, hour: 0, minute: 0 }, [2000, 13, 1, 0, 0], null],
  ];
  for (const [time, [year, month, day, hour, minute], sentence] of cases) {
    const n = normalized(time);
    assert.deepEqual({ ...n }, { year, month, day, hour, minute }, JSON.stringify(time));
    if (sentence === null) assert.throws(() => n.sentence, RangeError);
    else assert.equal(n.sentence, sentence);
  }
  // Every hour read back is that hour at minute 0, over a sample of hours.
  for (const year of sampleYears) {
    for (let i = 0; i < 60; i++) {
      const [month, day, hour] = [1 + i % 12, 1 + (i * 7) % 28, (i * 5) % 24];
      const back = normalized(toDateTime(toStarDate({ year, month, day, hour }).value));
      assert.deepEqual({ ...back }, { year, month, day, hour, minute: 0 }, `${year}-${month}-${day} ${hour}:00`);
    }
  }
});

test("a refused value throws StarDateError with the program's status, message, the Status's name and its field", () => {
  const refusals = [
    [() => toDateTime("abc"), 2, "NotAStarDate", "starDate", "Star date is not a valid number."],
    [() => toDateTime("41153.7 "), 2, "NotAStarDate", "starDate", "Star date is not a valid number."],
    // The text reaches the C++ with its length: a NUL is one more character.
    [() => toDateTime("41153.7\u0000junk"), 2, "NotAStarDate", "starDate", "Star date is not a valid number."],
    [() => toDate("41153,7"), 2, "NotAStarDate", "starDate", "Star date is not a valid number."],
    [() => toDateTime("1e63"), 207, "OutOfRange", "starDate", "Star date out of range."],
    [() => toDateTime(Infinity), 207, "OutOfRange", "starDate", "Star date out of range."],
    [() => toDateTime(30445000), 207, "OutOfRange", "starDate", "Star date out of range."],
    [() => toDate(30445000), 207, "OutOfRange", "starDate", "Star date out of range."],
    [() => toDate(-Infinity, { utc: true }), 207, "OutOfRange", "starDate", "Star date out of range."],
    [() => toDate("18446744073709551617,000.00"), 207, "OutOfRange", "starDate", "Star date out of range."],
    [() => toStarDate({ year: 1996, month: 13, day: 1, hour: 0 }), 3, "BadMonth", "month",
      "First number out of range for a MONTH value."],
    [() => toStarDate({ year: 1996, month: 1, day: 32, hour: 0 }), 4, "BadDay", "day",
      "Second number out of range for a DAY value."],
    [() => toStarDate({ year: 32768, month: 1, day: 1, hour: 0 }), 5, "BadYear", "year",
      "Third number out of range for a YEAR value."],
    [() => toStarDate({ year: 1e300, month: 1, day: 1, hour: 0 }), 5, "BadYear", "year",
      "Third number out of range for a YEAR value."],
    [() => starDateOf(Date.UTC(40000, 0, 1)), 5, "BadYear", "year", "Third number out of range for a YEAR value."],
    [() => toStarDate(new Date(Date.UTC(40000, 0, 1))), 5, "BadYear", "year",
      "Third number out of range for a YEAR value."],
    [() => toStarDate({ year: 1996, month: 1, day: 1, hour: 24 }), 6, "BadHour", "hour",
      "Fourth number out of range for a HOUR value."],
  ];
  for (const [call, status, code, field, message] of refusals) {
    assert.throws(call, (error) => {
      assert.ok(error instanceof StarDateError);
      assert.ok(error instanceof Error);
      assert.equal(error.name, "StarDateError");
      assert.deepEqual([error.status, error.code, error.field, error.message], [status, code, field, message]);
      return true;
    });
  }
  // Every code and field, as the README's table gives them.
  const seen = new Set(refusals.map(([, status, code, field]) => `${status} ${code} ${field}`));
  assert.deepEqual([...seen].sort(), ["2 NotAStarDate starDate", "207 OutOfRange starDate", "3 BadMonth month",
    "4 BadDay day", "5 BadYear year", "6 BadHour hour"]);
  // The README's table says the same.
  const readme = readFileSync(new URL("README.md", import.meta.url), "utf8");
  const rows = [...readme.matchAll(/^\| (\d+) \| (\w+) \| (\w+) \|/gm)].map(([, status, code, field]) =>
    `${status} ${code} ${field}`);
  assert.deepEqual(rows.sort(), [...seen].sort());
  const made = new StarDateError(4, "x");
  assert.deepEqual([made.status, made.code, made.field, made.message], [4, "BadDay", "day", "x"]);
});

test("an option other than utc throws TypeError naming it, in every function that takes options", () => {
  const date = new Date(829229400000);
  const calls = [
    (options) => toStarDate(date, options),
    (options) => starDateOf(date, options),
    (options) => starDateOf(829229400000, options),
    (options) => toDate(41153.7, options),
    (options) => toDate("41153.7", options),
  ];
  for (const call of calls) {
    for (const [options, key] of [[{ UTC: true }, "UTC"], [{ timeZone: "UTC" }, "timeZone"],
      [{ utc: true, local: false }, "local"], [Object.create({ inherited: 1 }), "inherited"]]) {
      assert.throws(() => call(options), (e) => e instanceof TypeError && e.message.includes(`"${key}"`),
        `${call} with ${JSON.stringify(options)}`);
    }
    // The options it knows still read as they did.
    assert.doesNotThrow(() => call({ utc: true }));
    assert.doesNotThrow(() => call({ utc: false }));
    assert.doesNotThrow(() => call({}));
  }
});

test("a value of the wrong type throws TypeError, an invalid Date RangeError", () => {
  const wrong = [
    () => toStarDate({ year: 1996, month: 4, day: 11, hour: "13" }),
    () => toStarDate({ year: 1996, month: 4, day: 11 }),
    () => toStarDate({ year: 1996, month: 4, day: 11.5, hour: 13 }),
    () => toStarDate({ year: NaN, month: 4, day: 11, hour: 13 }),
    () => toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }, { utc: true }),
    () => toStarDate(null),
    () => toStarDate("4-11-1996 13"),
    () => toStarDate(829227600000),
    () => toStarDate(new Date(0), { utc: "yes" }),
    () => toStarDate(new Date(0), true),
    () => starDateOf("1996-04-11"),
    () => starDateOf(1.5),
    () => starDateOf(NaN),
    () => starDateOf(829227600000n),
    () => starDateOf({ year: 1996, month: 4, day: 11, hour: 13 }),
    () => starDateOf(new Date(0), null),
    () => toDateTime(NaN),
    () => toDateTime(undefined),
    () => toDateTime({}),
    () => toDateTime(41153n),
    () => toDate(NaN),
    () => toDate(null),
    () => toDate(new Date(0)),
    () => toDate(0, { utc: 1 }),
    () => normalized(null),
    () => normalized({ year: 2323, month: 1, day: 1, hour: 4 }),
    () => normalized({ year: 2323, month: 1, day: 1, hour: 4, minute: 59.5 }),
  ];
  for (const call of wrong) assert.throws(call, TypeError, String(call));
  for (const call of [() => toStarDate(new Date(NaN)), () => toStarDate(new Date(NaN), { utc: true }),
    () => starDateOf(new Date(NaN)), () => starDateOf(new Date(NaN), { utc: true })]) {
    assert.throws(call, RangeError, String(call));
  }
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

test("require gives what import gives", () => {
  const calls = [
    (m) => plain(m.toStarDate({ year: 1996, month: 4, day: 11, hour: 13 })),
    (m) => plain(m.toStarDate(new Date(829229400000))),
    (m) => plain(m.toStarDate(new Date(829229400000), { utc: true })),
    (m) => plain(m.starDateOf(829229400123)),
    (m) => plain(m.starDateOf(new Date(829229400123), { utc: true })),
    (m) => plain(m.toDateTime("41153.7")),
    (m) => plain(m.toDateTime(-0.5)),
    (m) => m.toDate("-327,277.44").getTime(),
    (m) => m.toDate(41153.7, { utc: true }).getTime(),
    (m) => plain(m.normalized(m.toDateTime(0.57))),
    (m) => m.temvo(["4-11-1996", "13"]),
    (m) => m.kalup("41153.7"),
    (m) => m.temvoNow(new Date(829229400000)),
  ];
  for (const call of calls) assert.deepEqual(call(cjs), call(esm), String(call));
  for (const m of [esm, cjs]) {
    assert.throws(() => m.toDateTime("abc"), (e) => e instanceof m.StarDateError && e.code === "NotAStarDate");
  }
});
