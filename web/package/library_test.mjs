// Tests the package's values (toStarDate, starDateOf, toDateTime, toDate,
// normalized, dateTimeOf, the readers, StarDateError) against the module's
// own programs, against Date's own arithmetic, against tables of what the
// library gives, against the engine's own exports called bare, and the
// CommonJS module against the ES one, under node --test. Run it in more
// than one zone: the local clock is half of it.
//   STARDATE_MODULE=build/web/stardate.mjs TZ=Asia/Kathmandu node --test web/package/library_test.mjs
// (stardate.cjs, the bare engine stardate_module_engine.js and .wasm, and
// the types package/index.d.ts are taken from beside stardate.mjs).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const modulePath = process.env.STARDATE_MODULE;
if (!modulePath) throw new Error("set STARDATE_MODULE to the stardate.mjs to test");
const esm = await import(pathToFileURL(resolve(modulePath)));
const cjs = createRequire(import.meta.url)(resolve(modulePath).replace(/\.mjs$/, ".cjs"));
const { toStarDate, starDateOf, toDateTime, toDate, normalized, StarDateError, temvo, kalup, temvoNow, dateTimeOf,
  parseDateTime, parseTime, parseStarDate, noteMessage } = esm;
const buildDir = dirname(resolve(modulePath));
const types = readFileSync(resolve(buildDir, "package/index.d.ts"), "utf8");

// The engine alone, its exports called bare: what the package moves in and out.
const engineScript = readFileSync(resolve(buildDir, "stardate_module_engine.js"), "utf8");
const StardateEngine = new Function(`${engineScript}\nreturn StardateEngine;`)();
const engine = await StardateEngine({ wasmBinary: readFileSync(resolve(buildDir, "stardate_module_engine.wasm")) });
const encoder = new TextEncoder();
const decoder = new TextDecoder();
// A reader's bare call on `text`: its status and its numbers, and after a
// refusal the field, the index (a byte offset in the UTF-8) and the words.
const bare = (reader, text) => {
  const bytes = encoder.encode(text);
  const at = engine._malloc(bytes.length + 1);
  engine.HEAPU8.set(bytes, at);
  const status = engine[`_stardate_${reader}`](at, bytes.length);
  engine._free(at);
  const fieldsAt = engine._stardate_fields() / 8;
  const f = [...engine.HEAPF64.subarray(fieldsAt, fieldsAt + 16)];
  const words = (address, size) => decoder.decode(engine.HEAPU8.subarray(address, address + size));
  return status === 0 ? { status, fields: f }
    : { status, field: words(f[0], f[1]), offset: f[2], message: words(f[3], f[4]) };
};

const exportsOfBoth = ["StarDateError", "dateTimeOf", "kalup", "normalized", "noteMessage", "parseDateTime",
  "parseStarDate", "parseTime", "starDateOf", "temvo", "temvoNow", "toDate", "toDateTime", "toStarDate"];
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
  // The package's README has each, and its table of notes every note of the types.
  const readme = readFileSync(new URL("README.md", import.meta.url), "utf8");
  for (const name of exportsOfBoth) assert.match(readme, new RegExp(`\`${name}[(\`]`), name);
  const lines = readme.split("\n");
  const table = lines.slice(lines.indexOf("| note | when |") + 2);
  const notes = table.slice(0, table.findIndex((line) => !line.startsWith("|"))).map((row) => row.split(" | ")[0].slice(2));
  assert.deepEqual(notes, union("Note"));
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
    (e) => e.code === "YearOutOfRange");
  assert.throws(() => starDateOf(8.64e15 + 1), (e) => e.code === "YearOutOfRange");
  assert.throws(() => starDateOf(-9e18, { utc: true }), (e) => e.code === "YearOutOfRange");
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

test("a refused value throws StarDateError with the status, its message, the Status's name and its field", () => {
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
    // An instant's year: the library's status, with its message.
    [() => starDateOf(Date.UTC(40000, 0, 1)), 17, "YearOutOfRange", "year", "The year is outside -32768 to 32767."],
    [() => starDateOf(new Date(Date.UTC(-40000, 0, 1)), { utc: true }), 17, "YearOutOfRange", "year",
      "The year is outside -32768 to 32767."],
    // A Date's year as temvo's date takes it, on either clock.
    [() => toStarDate(new Date(Date.UTC(40000, 0, 1))), 5, "BadYear", "year",
      "Third number out of range for a YEAR value."],
    [() => toStarDate(new Date(Date.UTC(40000, 0, 1)), { utc: true }), 5, "BadYear", "year",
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
  // Every code and field of these conversions' refusals.
  const seen = new Set(refusals.map(([, status, code, field]) => `${status} ${code} ${field}`));
  assert.deepEqual([...seen].sort(), ["17 YearOutOfRange year", "2 NotAStarDate starDate", "207 OutOfRange starDate",
    "3 BadMonth month", "4 BadDay day", "5 BadYear year", "6 BadHour hour"]);
  // The README's table has every status of the types, with its code and its own field.
  const readme = readFileSync(new URL("README.md", import.meta.url), "utf8");
  const rows = [...readme.matchAll(/^\| (\d+) \| (\w+) \| (\w+) \|/gm)].map(([, status, code, field]) =>
    `${status} ${code} ${field}`);
  assert.deepEqual(rows, typeStatuses().map((status) => {
    const error = new StarDateError(status, "");
    return `${status} ${error.code} ${error.field}`;
  }));
  const made = new StarDateError(4, "x");
  assert.deepEqual([made.status, made.code, made.field, made.index, made.message], [4, "BadDay", "day", 0, "x"]);
  const named = new StarDateError(10, "y", "month", 3);
  assert.deepEqual([named.status, named.code, named.field, named.index, named.message],
    [10, "NotADate", "month", 3, "y"]);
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
    () => starDateOf({ year: 1996, month: 4, day: 11, hour: "13" }),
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

// The literal names a union type of index.d.ts lists: `export type Note = "a" | "b";`.
const union = (name) => {
  const found = new RegExp(`export type ${name} = ([^;]*);`).exec(types);
  assert.ok(found, `no type ${name} in index.d.ts`);
  return found[1].split(" | ").map((literal) => JSON.parse(literal));
};
// The statuses StarDateError's type lists.
const typeStatuses = () =>
  /readonly status: ([^;]*);\n  \/\*\* The library's name/.exec(types)[1].split(" | ").map(Number);
// A reading as plain fields and lists, its text read, to be compared whole.
const reading = (r) => {
  const plainReading = { ...r, notes: [...r.notes] };
  if ("other" in r) plainReading.other = { ...r.other };
  if ("part" in r) plainReading.text = r.text;
  return plainReading;
};
// A reading as one line, as the library's own tables write it
// (stardate/internal/reading/reading_test_lines.h), so that a row holds all of it: the time and
// its notes ("+two-digit-year"), the other reading when there is one; or
// the refusal's code, field, index and words. A star date's numbers are
// JavaScript's shortest texts of the same doubles.
const digits = (n, width) => String(n).padStart(width, "0");
const clockOf = (t) => `${digits(t.hour, 2)}:${digits(t.minute, 2)}:${digits(t.second, 2)}.${digits(t.millisecond, 3)}`;
const dayOf = (t) => `${digits(t.year, 4)}-${digits(t.month, 2)}-${digits(t.day, 2)} ${clockOf(t)}`;
const notesOf = (r) => r.notes.map((note) => ` +${note}`).join("");
const described = (read, text) => {
  let r;
  try {
    r = read(text);
  } catch (error) {
    if (!(error instanceof StarDateError)) throw error;
    return `${error.code} ${error.field}@${error.index}: ${error.message}`;
  }
  if (read === parseTime) return clockOf(r) + notesOf(r);
  if (read === parseStarDate) return `${r.year} ${r.part} ${r.value}${notesOf(r)}`;
  return dayOf(r) + notesOf(r) + ("other" in r ? ` or ${dayOf(r.other)}` : "");
};
const time = (year, month, day, hour = 0, minute = 0, second = 0, millisecond = 0) =>
  ({ year, month, day, hour, minute, second, millisecond });
const typeDate = "Type the date as July 14, 1985, 7-14-1985 or 1985-07-14";
const typeTime = "Type the time as 21:30, 9:30 pm, noon or midnight";
const typeStarDate = "Type a star date as a number, such as 41153.7, or as temvo prints it, such as -327,277.44";

test("parseDateTime reads dates as people write them, and says what it assumed", () => {
  const rows = [
    // temvo's order, month first, with any of its separators.
    ["7-14-1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["07/14/1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["7.14.1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["7 14 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["  7 / 14 / 1985  ", "1985-07-14 00:00:00.000 +time-assumed"],
    ["7-14-85", "1985-07-14 00:00:00.000 +two-digit-year +time-assumed"],
    ["7-14-79", "2079-07-14 00:00:00.000 +two-digit-year +time-assumed"],
    ["7-14-5", "2005-07-14 00:00:00.000 +two-digit-year +time-assumed"],
    ["1-1-1583", "1583-01-01 00:00:00.000 +time-assumed"],
    ["12-31-9999 23:59:59.999", "9999-12-31 23:59:59.999"],
    // Day first when the first number can only be a day.
    ["14.07.1985", "1985-07-14 00:00:00.000 +day-first +time-assumed"],
    ["14/7/1985", "1985-07-14 00:00:00.000 +day-first +time-assumed"],
    ["31.12.1999 23:00", "1999-12-31 23:00:00.000 +day-first"],
    // Both orders make a date: month first, and the other reading given.
    ["03.07.1985", "1985-03-07 00:00:00.000 +ambiguous +time-assumed or 1985-07-03 00:00:00.000"],
    ["12/1/2000 13", "2000-12-01 13:00:00.000 +ambiguous or 2000-01-12 13:00:00.000"],
    ["5-5-1985", "1985-05-05 00:00:00.000 +time-assumed"],
    ["1-13-1985", "1985-01-13 00:00:00.000 +time-assumed"],
    // Year first.
    ["1985-07-14", "1985-07-14 00:00:00.000 +time-assumed"],
    ["1985/07/14", "1985-07-14 00:00:00.000 +time-assumed"],
    ["1985-07-14T21:30", "1985-07-14 21:30:00.000"],
    ["1985-07-14 21:30:15.250", "1985-07-14 21:30:15.250"],
    ["1985-07-14t21:30:15.2", "1985-07-14 21:30:15.200"],
    // Month names, full or short, any case, period, comma, ordinal.
    ["July 14, 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["Jul 14 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["jul. 14, 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["14 July 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["14 JULY, 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["July 14th, 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["1st of March 2000", "2000-03-01 00:00:00.000 +time-assumed"],
    ["14-Jul-1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["14/jul/85 21:30", "1985-07-14 21:30:00.000 +two-digit-year"],
    ["Jul-14-1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["Sept 3, 1985", "1985-09-03 00:00:00.000 +time-assumed"],
    ["Sept. 3rd 1985", "1985-09-03 00:00:00.000 +time-assumed"],
    ["sep 3 85", "1985-09-03 00:00:00.000 +two-digit-year +time-assumed"],
    ["February 29, 2000", "2000-02-29 00:00:00.000 +time-assumed"],
    // A weekday, checked.
    ["Sunday, July 14, 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["Sun 14 July 1985", "1985-07-14 00:00:00.000 +time-assumed"],
    ["thurs., 1 january 1970", "1970-01-01 00:00:00.000 +time-assumed"],
    // A weekday settles which order it is, where both make a date.
    ["Wednesday, 03.07.1985", "1985-07-03 00:00:00.000 +day-first +time-assumed"],
    ["Thu 03.07.1985", "1985-03-07 00:00:00.000 +time-assumed"],
    ["Saturday 1 January 1583", "1583-01-01 00:00:00.000 +time-assumed"],
    // Times after the date.
    ["July 14, 1985 9:30 pm", "1985-07-14 21:30:00.000"],
    ["July 14, 1985, 9:30 pm", "1985-07-14 21:30:00.000"],
    ["July 14, 1985 at 9pm", "1985-07-14 21:00:00.000"],
    ["7/14/1985 noon", "1985-07-14 12:00:00.000"],
    ["7/14/1985 midnight", "1985-07-14 00:00:00.000"],
    ["7/14/1985 12 am", "1985-07-14 00:00:00.000"],
    ["7/14/1985 12 p.m.", "1985-07-14 12:00:00.000"],
    ["4-11-1996 13", "1996-04-11 13:00:00.000 +ambiguous or 1996-11-04 13:00:00.000"],
  ];
  assert.deepEqual(rows.map(([text]) => [text, described(parseDateTime, text)]), rows);
});

test("parseDateTime refuses what is no date, saying where in the string and why", () => {
  const rows = [
    // Strict: no counting on past a month's end.
    ["2-30-1985", "NoSuchDay day@2: February 1985 has 28 days"],
    ["February 29, 1900", "NoSuchDay day@9: February 1900 has 28 days"],
    ["31.04.1985", "NoSuchDay day@0: April 1985 has 30 days"],
    ["1985-04-31", "NoSuchDay day@8: April 1985 has 30 days"],
    ["13-13-1985", "BadMonth month@0: 13 is not a month: the months are 1 to 12"],
    ["0-1-1985", "BadMonth month@0: 0 is not a month: the months are 1 to 12"],
    ["1985-13-01", "BadMonth month@5: 13 is not a month: the months are 1 to 12"],
    ["32.1.1985", "BadMonth month@0: 32 is not a month: the months are 1 to 12"],
    ["1-32-1985", "BadDay day@2: 32 is not a day of a month: the days are 1 to 31"],
    ["July 0, 1985", "BadDay day@5: 0 is not a day of a month: the days are 1 to 31"],
    // The years temvo takes.
    ["1-1-1582", "BadYear year@4: 1582 is not a year: the years are 1583 to 9999, or two digits"],
    ["1-1-100", "BadYear year@4: 100 is not a year: the years are 1583 to 9999, or two digits"],
    ["1-1-10000", "BadYear year@4: 10000 is not a year: the years are 1583 to 9999, or two digits"],
    ["July 14", "NotADate year@7: The year is missing: type it after the day, as in July 14, 1985"],
    ["7-14-0079", "BadYear year@5: 79 is not a year: the years are 1583 to 9999, or two digits"],
    ["0085-07-14", "BadYear year@0: 85 is not a year: the years are 1583 to 9999, or two digits"],
    // A weekday that is not the date's.
    ["Monday, July 14, 1985", "WrongWeekday weekday@0: July 14, 1985 was a Sunday, not a Monday"],
    ["Friday 03.07.1985", "WrongWeekday weekday@0: March 7, 1985 was a Thursday, not a Friday"],
    ["Tue 1 January 1970", "WrongWeekday weekday@0: January 1, 1970 was a Thursday, not a Tuesday"],
    // Times.
    ["7/14/1985 25", "BadHour hour@10: 25 is not an hour of the day: the hours are 0 to 23"],
    ["7/14/1985 9:60", "BadMinute minute@12: 60 is not a minute: the minutes are 0 to 59"],
    ["7/14/1985 9:30:60", "BadSecond second@15: 60 is not a second: the seconds are 0 to 59"],
    ["7/14/1985 13 pm", "BadHour hour@10: 13 is not an hour on a 12-hour clock: the hours are 1 to 12"],
    ["7/14/1985 0 am", "BadHour hour@10: 0 is not an hour on a 12-hour clock: the hours are 1 to 12"],
    ["7/14/1985 9:5", `NotATime time@12: ${typeTime}`],
    ["7/14/1985 9:30:15.2500", `NotATime time@18: ${typeTime}`],
    ["7/14/1985 9 o'clock", `NotATime time@12: ${typeTime}`],
    ["7/14/1985 soon", `NotATime time@10: ${typeTime}`],
    // Texts that hold no date.
    ["", `NotADate date@0: ${typeDate}`],
    ["   ", `NotADate date@3: ${typeDate}`],
    ["4 11", `NotADate date@4: ${typeDate}`],
    ["4-11-", `NotADate date@5: ${typeDate}`],
    ["4:11:1996", `NotADate date@1: ${typeDate}`],
    ["Monday", `NotADate date@6: ${typeDate}`],
    ["Jully 14, 1985", "NotADate month@0: \"Jully\" is not the name of a month"],
    ["14 Juli 1985", "NotADate month@3: \"Juli\" is not the name of a month"],
    ["-7-14-1985", `NotADate date@0: ${typeDate}`],
    // Characters of two, three and four UTF-8 bytes before the fault: the
    // index counts the string's own units.
    ["Sunday, July 14, 1985 \u2212 9:30", `NotATime time@22: ${typeTime}`],
    ["July 14, 1985 9 \u00bd pm", `NotATime time@16: ${typeTime}`],
    ["7/14/1985 9:30 \u00e9", `NotATime time@15: ${typeTime}`],
    ["14 \u00e9t\u00e9 1985", `NotADate date@3: ${typeDate}`],
    ["\u{1f596}7/14/1985", `NotADate date@0: ${typeDate}`],
  ];
  assert.deepEqual(rows.map(([text]) => [text, described(parseDateTime, text)]), rows);
});

test("parseTime reads the clock as people write it, and refuses what is no time", () => {
  const rows = [
    ["13", "13:00:00.000"],
    ["013", `NotATime time@0: ${typeTime}`],
    ["13:30", "13:30:00.000"],
    ["13:30:15", "13:30:15.000"],
    ["13:30:15.250", "13:30:15.250"],
    ["0:00", "00:00:00.000"],
    ["23:59:59.999", "23:59:59.999"],
    ["9 pm", "21:00:00.000"],
    ["9pm", "21:00:00.000"],
    ["9 p.m.", "21:00:00.000"],
    ["9 P.M", "21:00:00.000"],
    ["9:30 PM", "21:30:00.000"],
    ["9:30 am", "09:30:00.000"],
    ["12 am", "00:00:00.000"],
    ["12:30 am", "00:30:00.000"],
    ["12 pm", "12:00:00.000"],
    ["11:59 pm", "23:59:00.000"],
    ["noon", "12:00:00.000"],
    ["Midnight", "00:00:00.000"],
    [" 9 ", "09:00:00.000"],
    ["", "00:00:00.000 +time-assumed"],
    ["  ", "00:00:00.000 +time-assumed"],
    ["13 pm", "BadHour hour@0: 13 is not an hour on a 12-hour clock: the hours are 1 to 12"],
    ["25", "BadHour hour@0: 25 is not an hour of the day: the hours are 0 to 23"],
    ["24:00", "BadHour hour@0: 24 is not an hour of the day: the hours are 0 to 23"],
    ["9:60", "BadMinute minute@2: 60 is not a minute: the minutes are 0 to 59"],
    ["9:30:60", "BadSecond second@5: 60 is not a second: the seconds are 0 to 59"],
    ["9 pmx", `NotATime time@2: ${typeTime}`],
    ["noon 1", `NotATime time@5: ${typeTime}`],
    ["9:30:", `NotATime time@5: ${typeTime}`],
    ["-1", `NotATime time@0: ${typeTime}`],
    ["13:30 \u2013 14:00", `NotATime time@6: ${typeTime}`],
    ["9 \u00bd pm", `NotATime time@2: ${typeTime}`],
    ["9\u00a0pm", `NotATime time@1: ${typeTime}`],
  ];
  assert.deepEqual(rows.map(([text]) => [text, described(parseTime, text)]), rows);
});

test("parseStarDate reads kalup's forms as kalup reads them, and pasted ones", () => {
  const rows = [
    ["41153.7", "2364 153.6999999999971 41153.7"],
    ["0", "2323 0 0"],
    ["-0.5", "2322 999.5 -0.5"],
    ["  4.1153e4", "2364 153 41153"],
    ["1e$0", "2323 1 1"],
    ["-327,277.44", "1996 277.44 -326722.56 +temvo-form"],
    ["+41,153.7", "2364 153.7 41153.7 +temvo-form"],
    ["-327277.44", "1995 722.5599999999977 -327277.44"],
    ["Captain's log, stardate 41153.7", "2364 153.6999999999971 41153.7"],
    ["Stardate 41153.7.", "2364 153.6999999999971 41153.7"],
    ["STAR DATE: 41153.7!", "2364 153.6999999999971 41153.7"],
    ["41153.7 ", "2364 153.6999999999971 41153.7"],
    ["\u22120.5", "2322 999.5 -0.5"],
    ["\u20130.5", "2322 999.5 -0.5"],
    ["41153,7", "2364 153.6999999999971 41153.7 +decimal-comma"],
    ["-0,5", "2322 999.5 -0.5 +decimal-comma"],
    ["41,153", "2364 153 41153 +temvo-form"],
    // Gaps between digit groups are temvo's comma.
    ["-297 983.33", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    ["-297\u00a0983.33", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    ["-297\u2009983.33", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    ["-297\u202f983.33", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    ["-297'983.33", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    ["-297\u2019983.33", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    ["-297 983,33", "2026 983.33 -296016.67 +temvo-form +digit-groups +decimal-comma"],
    ["41 153.7", "2364 153.7 41153.7 +temvo-form +digit-groups"],
    ["30 444 999.99", "32767 999.99 30444999.99 +temvo-form +digit-groups"],
    ["Stardate \u2212297 983.33.", "2026 983.33 -296016.67 +temvo-form +digit-groups"],
    // Refused, with the index in the string's own units.
    ["", `NotAStarDate starDate@0: ${typeStarDate}`],
    ["abc", `NotAStarDate starDate@0: ${typeStarDate}`],
    ["Stardate", `NotAStarDate starDate@8: ${typeStarDate}`],
    ["41153.7x", `NotAStarDate starDate@7: ${typeStarDate}`],
    ["-297 98.33", `NotAStarDate starDate@5: ${typeStarDate}`],
    ["-2 97 983.33", `NotAStarDate starDate@3: ${typeStarDate}`],
    ["41,15,3", `NotAStarDate starDate@5: ${typeStarDate}`],
    ["1 234e5", `NotAStarDate starDate@5: ${typeStarDate}`],
    ["1e64", `NotAStarDate starDate@4: ${typeStarDate}`],
    ["\u2212abc", `NotAStarDate starDate@1: ${typeStarDate}`],
    ["\u2212", `NotAStarDate starDate@1: ${typeStarDate}`],
    ["Stardate \u2212297\u202f98.33", `NotAStarDate starDate@14: ${typeStarDate}`],
    ["stardate \u2212\u{1f596}41153.7", `NotAStarDate starDate@10: ${typeStarDate}`],
    ["41153.7 \u{1f596}", `NotAStarDate starDate@7: ${typeStarDate}`],
    ["30445000", "OutOfRange starDate@0: That star date lies outside the years -32768 to 32767"],
    ["-35091000.5", "OutOfRange starDate@0: That star date lies outside the years -32768 to 32767"],
    ["99999 000.00", "OutOfRange starDate@0: That star date lies outside the years -32768 to 32767"],
    ["1e63", "OutOfRange starDate@0: That star date lies outside the years -32768 to 32767"],
  ];
  assert.deepEqual(rows.map(([text]) => [text, described(parseStarDate, text)]), rows);
  // A reading is a star date: its text is what temvo prints for it.
  assert.equal(parseStarDate("-297 983.33").text, "-297,983.33");
  // What kalup reads is the same star date, over the texts the programs print.
  for (let i = 0; i < 200; i++) {
    const text = String((i - 100) * 9876.54321);
    const printed = toStarDate({ year: 1583 + (i * 2819) % 8417, month: 1 + i % 12, day: 1 + (i * 7) % 28,
      hour: i % 24 }).text;
    assert.equal(parseStarDate(text).value, Number(text), text);
    assert.deepEqual(toDateTime(parseStarDate(printed).value), toDateTime(printed), printed);
  }
});

test("starDateOf of fields is the strict star date of a real time, to the bit of an instant's", () => {
  for (const year of sampleYears) {
    for (const [month, day, hour, minute, second, millisecond] of [[1, 1, 0, 0, 0, 0], [2, 28, 13, 59, 59, 999],
      [7, 15, 12, 30, 0, 1], [12, 31, 23, 59, 59, 999]]) {
      const fields = { year, month, day, hour, minute, second, millisecond };
      const utc = utcDate(year, month, day, hour, minute, second, millisecond);
      assert.deepEqual(plain(starDateOf(fields)), plain(starDateOf(utc, { utc: true })), JSON.stringify(fields));
      // Left out, a minute, second and millisecond are 0: a whole hour is temvo's.
      assert.deepEqual(plain(starDateOf({ year, month, day, hour })), plain(toStarDate({ year, month, day, hour })));
      // And back, to the millisecond.
      assert.deepEqual({ ...dateTimeOf(starDateOf(fields).value) }, fields, JSON.stringify(fields));
    }
  }
  // A reading is a time given field by field.
  const read = parseDateTime("1985-07-14 21:30:15.250");
  assert.deepEqual(plain(starDateOf(read)), plain(starDateOf(time(1985, 7, 14, 21, 30, 15, 250))));
});

test("dateTimeOf is the real time of a star date to the millisecond: toDate's in UTC, never kalup's minute 60", () => {
  assert.deepEqual({ ...dateTimeOf(41153.7) }, time(2364, 2, 26, 6, 6, 2, 880));
  assert.deepEqual({ ...dateTimeOf(0.57) }, time(2323, 1, 1, 4, 59, 35, 520));
  assert.deepEqual(Object.keys(dateTimeOf(0)), ["year", "month", "day", "hour", "minute", "second", "millisecond"]);
  // The ends of the years: the last star dates of 32767 are its last millisecond, where toDate's nearest is 32768's first.
  assert.deepEqual({ ...dateTimeOf(30444999.99999999) }, time(32767, 12, 31, 23, 59, 59, 999));
  assert.deepEqual({ ...dateTimeOf(-35091000) }, time(-32768, 1, 1));
  for (let i = 0; i < 2000; i++) {
    const starDate = ((i * 7919) % 100003 - 50000) * 600.37 + i / 7;
    const d = toDate(starDate, { utc: true });
    assert.deepEqual(Object.values(dateTimeOf(starDate)), utcFields(d), String(starDate));
  }
});

test("a reading's notes are the library's names, frozen, and noteMessage gives each one's words", () => {
  const names = union("Note");
  for (const name of names) {
    const words = noteMessage(name);
    assert.ok(typeof words === "string" && words.length > 0, name);
  }
  // The words are the engine's own, note by note.
  const fieldsAt = engine._stardate_fields() / 8;
  const fromEngine = [];
  for (let i = 0; engine._stardate_note(i) !== 0; i++) {
    const f = engine.HEAPF64.subarray(fieldsAt, fieldsAt + 4);
    fromEngine.push([decoder.decode(engine.HEAPU8.subarray(f[0], f[0] + f[1])),
      decoder.decode(engine.HEAPU8.subarray(f[2], f[2] + f[3]))]);
  }
  assert.deepEqual(fromEngine, names.map((name) => [name, noteMessage(name)]));
  for (const wrong of ["two-digits", "Ambiguous", "", undefined, 1]) {
    assert.throws(() => noteMessage(wrong), TypeError, String(wrong));
  }
  // The same notes are the same frozen list.
  const a = parseDateTime("7/14/1985");
  const b = parseDateTime("1985-07-14");
  assert.ok(Object.isFrozen(a.notes));
  assert.equal(a.notes, b.notes);
  assert.throws(() => { a.notes.push("ambiguous"); }, TypeError);
  assert.throws(() => { a.notes[0] = "ambiguous"; }, TypeError);
});

test("every reading is frozen, its notes and its other reading too", () => {
  const readings = [parseDateTime("03.07.1985"), parseDateTime("1985-07-14T21:30"), parseTime("9 pm"),
    parseStarDate("-327,277.44"), dateTimeOf(41153.7), starDateOf(time(1985, 7, 14, 21, 30))];
  for (const r of readings) {
    assert.ok(Object.isFrozen(r), JSON.stringify(r));
    if ("notes" in r) assert.ok(Object.isFrozen(r.notes));
    if ("other" in r) assert.ok(Object.isFrozen(r.other));
    assert.throws(() => { r.year = 0; }, TypeError);
  }
  const ambiguous = parseDateTime("03.07.1985");
  assert.throws(() => { ambiguous.other.month = 3; }, TypeError);
  assert.equal(ambiguous.other.month, 7);
  // `other` is there only when it is another reading.
  assert.ok(!("other" in parseDateTime("7/14/1985")));
  assert.equal(parseStarDate("-327,277.44").text, "-327,277.44");
});

test("the types list the library's names: notes, fields, statuses and codes", () => {
  // Each field's name from the engine, Field::None's "" aside.
  const fields = [];
  const fieldsAt = engine._stardate_fields() / 8;
  for (let field = 1, size; (size = engine._stardate_field_name(field)) !== 0; field++) {
    const at = engine.HEAPF64[fieldsAt];
    fields.push(decoder.decode(engine.HEAPU8.subarray(at, at + size)));
  }
  assert.deepEqual(union("Field"), fields);
  const statuses = typeStatuses();
  const codes = /readonly code: ([^;]*);/.exec(types)[1].split(" | ").map((literal) => JSON.parse(literal));
  assert.deepEqual(statuses.map((status) => new StarDateError(status, "").code), codes);
  for (const status of statuses) assert.ok(fields.includes(new StarDateError(status, "").field), String(status));
});

test("a refusal of a reading or a real time has the library's status, field, words and index", () => {
  // [call, status, code, field, index, message]
  const refusals = [
    [() => parseDateTime("2-30-1985"), 12, "NoSuchDay", "day", 2, "February 1985 has 28 days"],
    [() => starDateOf(time(1985, 2, 30)), 12, "NoSuchDay", "day", 0, "February 1985 has 28 days"],
    [() => starDateOf(time(1985, 13, 1)), 3, "BadMonth", "month", 0, "13 is not a month: the months are 1 to 12"],
    [() => starDateOf(time(1985, 7, 14, 25)), 6, "BadHour", "hour", 0,
      "25 is not an hour of the day: the hours are 0 to 23"],
    [() => starDateOf(time(40000, 1, 1)), 17, "YearOutOfRange", "year", 0,
      "40000 is not a year of a star date: the years are -32768 to 32767"],
    [() => starDateOf(time(-32769, 13, 1)), 17, "YearOutOfRange", "year", 0,
      "-32769 is not a year of a star date: the years are -32768 to 32767"],
    [() => starDateOf(time(2 ** 31 - 1, 1, 1)), 17, "YearOutOfRange", "year", 0,
      "2147483647 is not a year of a star date: the years are -32768 to 32767"],
    [() => starDateOf(time(1985, 7, 0)), 4, "BadDay", "day", 0, "0 is not a day of a month: the days are 1 to 31"],
    [() => starDateOf(time(1985, 7, 14, 21, 60)), 13, "BadMinute", "minute", 0,
      "60 is not a minute: the minutes are 0 to 59"],
    [() => starDateOf(time(1985, 7, 14, 21, 30, -1)), 14, "BadSecond", "second", 0,
      "-1 is not a second: the seconds are 0 to 59"],
    [() => starDateOf(time(1985, 7, 14, 21, 30, 0, 1000)), 15, "BadMillisecond", "millisecond", 0,
      "1000 is not a millisecond: the milliseconds are 0 to 999"],
    [() => dateTimeOf(30445000), 207, "OutOfRange", "starDate", 0, "Star date out of range."],
    [() => dateTimeOf(-35091000.000001), 207, "OutOfRange", "starDate", 0, "Star date out of range."],
    [() => dateTimeOf(-Infinity), 207, "OutOfRange", "starDate", 0, "Star date out of range."],
  ];
  for (const [call, status, code, field, index, message] of refusals) {
    assert.throws(call, (error) => {
      assert.ok(error instanceof StarDateError && error instanceof RangeError && error instanceof Error);
      assert.equal(error.name, "StarDateError");
      assert.deepEqual([error.status, error.code, error.field, error.index, error.message],
        [status, code, field, index, message], String(call));
      return true;
    });
  }
  assert.equal(Object.getPrototypeOf(StarDateError.prototype), RangeError.prototype);
});

test("a refusal's index is where the text stopped making sense, in the string's own units", () => {
  // Texts with characters of two, three and four bytes before the fault.
  const texts = ["\u2212\u2212x", "\u2013\u201341153.7x", "\u00e9\u00e9 41153.7", "41153.7 \u{1f596}",
    "\u{1f596}\u{1f596}", "stardate \u2212\u{1f596}41153.7", "\u2212", "\ud800\u221241153.7?",
    "Sunday, July 14, 1985 \u2212 9:30", "14 \u00e9t\u00e9 1985", "\u{1f596}7/14/1985", "9 \u00bd pm",
    "13:30 \u2013 14:00", "\u00a0\u00a0abc"];
  for (const text of texts) {
    for (const [reader, parse] of [["parse_star_date", parseStarDate], ["parse_date_time", parseDateTime],
      ["parse_time", parseTime]]) {
      const raw = bare(reader, text);
      let error;
      try {
        parse(text);
      } catch (e) {
        error = e;
      }
      if (raw.status === 0) {
        assert.equal(error, undefined, `${reader} ${JSON.stringify(text)}`);
        continue;
      }
      assert.ok(error instanceof StarDateError, `${reader} ${JSON.stringify(text)}`);
      assert.deepEqual([error.status, error.field, error.message], [raw.status, raw.field, raw.message]);
      // The index is the character the engine's byte offset begins.
      assert.ok(error.index >= 0 && error.index <= text.length);
      assert.equal(encoder.encode(text.slice(0, error.index)).length, raw.offset,
        `${reader} ${JSON.stringify(text)}: ${error.index}`);
    }
  }
});

test("the readers and real times take the JavaScript types they name, and no options", () => {
  const wrong = [
    () => parseDateTime(7141985),
    () => parseDateTime(undefined),
    () => parseDateTime("7/14/1985", { dayFirst: true }),
    () => parseTime(13),
    () => parseTime("13", {}),
    () => parseStarDate(41153.7),
    () => parseStarDate(null),
    () => parseStarDate("41153.7", { utc: true }),
    () => dateTimeOf("41153.7"),
    () => dateTimeOf(NaN),
    () => dateTimeOf(41153n),
    () => starDateOf({ year: 1985, month: 7, day: 14 }),
    () => starDateOf({ year: 1985, month: 7, day: 14, hour: 21, minute: 30.5 }),
    () => starDateOf({ year: 1985, month: 7, day: 14, hour: 21, second: "15" }),
    () => starDateOf({ year: 1985, month: 7, day: 14, hour: 21, millisecond: NaN }),
    () => starDateOf({ year: 1985, month: 7, day: 14, hour: 21 }, { utc: true }),
    // The library takes each field as a C int: one beyond would be named as another number.
    () => starDateOf({ year: 1e300, month: 7, day: 14, hour: 21 }),
    () => starDateOf({ year: 2 ** 31, month: 7, day: 14, hour: 21 }),
    () => starDateOf({ year: 1985, month: 7, day: 14, hour: -(2 ** 31) - 1 }),
  ];
  for (const call of wrong) assert.throws(call, TypeError, String(call));
  // A key that is no field's, such as a misspelt one, is named rather than
  // counted as 0; a reading's own keys are taken back.
  for (const key of ["minutes", "ms", "Hour"]) {
    assert.throws(() => starDateOf({ year: 1985, month: 7, day: 14, hour: 21, [key]: 30 }),
      (e) => e instanceof TypeError && e.message.endsWith(`not ${key}`), key);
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
    (m) => plain(m.starDateOf({ year: 1996, month: 4, day: 11, hour: 21, minute: 30 })),
    (m) => ({ ...m.dateTimeOf(41153.7) }),
    (m) => reading(m.parseDateTime("03.07.1985")),
    (m) => reading(m.parseTime("9:30 pm")),
    (m) => reading(m.parseStarDate("-327,277.44")),
    (m) => m.noteMessage("ambiguous"),
  ];
  for (const call of calls) assert.deepEqual(call(cjs), call(esm), String(call));
  for (const m of [esm, cjs]) {
    assert.throws(() => m.toDateTime("abc"), (e) => e instanceof m.StarDateError && e.code === "NotAStarDate");
  }
});
