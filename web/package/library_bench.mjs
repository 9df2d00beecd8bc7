// Measures the package's speed in Node: calls a second of each value
// function and reader, the best of five half-second rounds, beside the bare
// WebAssembly exports they call (the engine loaded on its own, from the
// build folder) and a whole run of kalup; and the time an import and a
// require of the package take in a fresh node, beyond node's own start and
// its loader's. Plain node, no other package; pin it to one core to read it
// (taskset -c 1).
//   node web/package/library_bench.mjs build/web [--check]
// With --check, ends 1 when a target is missed: toStarDate (fields and
// Date), starDateOf(Date) and toDateTime(number) 8 million calls a second,
// toDateTime(text) 2 million, an import or a require 10 ms.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [buildDir, flag] = process.argv.slice(2);
if (!buildDir || (flag !== undefined && flag !== "--check")) {
  console.error("usage: node web/package/library_bench.mjs build/web [--check]");
  process.exit(2);
}
const esm = resolve(buildDir, "stardate.mjs");
const cjs = resolve(buildDir, "stardate.cjs");
const m = await import(pathToFileURL(esm));

// The engine alone, as the package wraps it: the bare exports' speed.
const engineScript = readFileSync(resolve(buildDir, "stardate_module_engine.js"), "utf8");
const StardateEngine = new Function(`${engineScript}\nreturn StardateEngine;`)();
const engine = await StardateEngine({ wasmBinary: readFileSync(resolve(buildDir, "stardate_module_engine.wasm")) });
const fieldsAt = engine._stardate_fields() / 8;

// Calls a second of `call(i)`, the best of five half-second rounds.
const rate = (call) => {
  let best = 0;
  let sink = 0;
  for (let round = 0; round < 5; round++) {
    let calls = 0;
    const start = performance.now();
    let elapsed = 0;
    while (elapsed < 500) {
      for (let i = 0; i < 1000; i++) sink += call(calls + i);
      calls += 1000;
      elapsed = performance.now() - start;
    }
    best = Math.max(best, (calls / elapsed) * 1000);
  }
  if (Number.isNaN(sink)) throw new Error("no result");
  return best;
};

const n = 4096;
const fields = Array.from({ length: n }, (_, i) =>
  ({ year: 1583 + (i * 2819) % 8417, month: 1 + i % 12, day: 1 + (i * 7) % 28, hour: i % 24 }));
// Dates at any minute, second and millisecond. V8 keeps a Date's local
// fields once read, so after the first round these measure the package's
// work, not the zone's lookup (which starDateOf(milliseconds) pays).
const dates = fields.map((f, i) => new Date(Date.UTC(f.year, f.month - 1, f.day, f.hour, i % 60, (i * 7) % 60, i % 1000)));
const times = dates.map((d) => d.getTime());
const numbers = Array.from({ length: n }, (_, i) => ((i * 7919) % 100000) * 3.7 - 150000);
// Texts as typed or printed: two decimals, and temvo's form; and the
// shortest texts that read back as the numbers above, most of 17 digits,
// which the C library's strtod reads several times slower.
const texts = numbers.map((x, i) => (i % 2 === 0 ? x.toFixed(2) : m.toStarDate(fields[i]).text));
const longTexts = numbers.map(String);
const encoder = new TextEncoder();
const textsAt = engine._malloc(n * 32);
texts.forEach((t, i) => encoder.encodeInto(t, engine.HEAPU8.subarray(textsAt + i * 32, textsAt + i * 32 + 32)));

// Texts people type, as the readers take them.
const typed = fields.map((f, i) => [`${f.month}/${f.day}/${f.year}`, `${f.year}-${String(f.month).padStart(2, "0")}-${
  String(f.day).padStart(2, "0")}T${f.hour}:30`, `July ${f.day}, ${f.year} ${1 + f.hour % 12}:15 pm`][i % 3]);
const clocks = fields.map((f, i) => (i % 2 === 0 ? `${f.hour}:${String(i % 60).padStart(2, "0")}` : `${1 + f.hour % 12} pm`));
const pasted = texts.map((t, i) => (i % 4 === 0 ? `Stardate ${t}.` : t));
// Written out, not spread from `fields`: V8 reads the fields of a spread
// object several times slower.
const realTimes = fields.map((f, i) => ({ year: f.year, month: f.month, day: f.day, hour: f.hour, minute: i % 60,
  second: (i * 7) % 60, millisecond: i % 1000 }));
const typedAt = engine._malloc(n * 48);
typed.forEach((t, i) => encoder.encodeInto(t, engine.HEAPU8.subarray(typedAt + i * 48, typedAt + i * 48 + 48)));

const at = (i) => i & (n - 1);
// [name, calls a second, target or 0]
const results = [
  ["toStarDate(fields)", rate((i) => m.toStarDate(fields[at(i)]).part), 8e6],
  ["toStarDate(Date)", rate((i) => m.toStarDate(dates[at(i)]).part), 8e6],
  ["toStarDate(Date, utc)", rate((i) => m.toStarDate(dates[at(i)], { utc: true }).part), 0],
  ["starDateOf(Date)", rate((i) => m.starDateOf(dates[at(i)]).part), 8e6],
  ["starDateOf(Date, utc)", rate((i) => m.starDateOf(dates[at(i)], { utc: true }).part), 0],
  ["starDateOf(ms, utc)", rate((i) => m.starDateOf(times[at(i)], { utc: true }).part), 0],
  ["starDateOf(ms)", rate((i) => m.starDateOf(times[at(i)]).part), 0],
  ["toDateTime(number)", rate((i) => m.toDateTime(numbers[at(i)]).minute), 8e6],
  ["toDateTime(text)", rate((i) => m.toDateTime(texts[at(i)]).minute), 2e6],
  ["toDateTime(long text)", rate((i) => m.toDateTime(longTexts[at(i)]).minute), 0],
  [".sentence of a number", rate((i) => m.toDateTime(numbers[at(i)]).sentence.length), 0],
  ["normalized", rate((i) => m.normalized(m.toDateTime(numbers[at(i)])).minute), 0],
  ["toDate(number)", rate((i) => m.toDate(numbers[at(i)]).getTime()), 0],
  ["toDate(number, utc)", rate((i) => m.toDate(numbers[at(i)], { utc: true }).getTime()), 0],
  ["kalup(text)", rate((i) => m.kalup(texts[at(i)]).status), 0],
  ["starDateOf(fields)", rate((i) => m.starDateOf(realTimes[at(i)]).part), 0],
  ["dateTimeOf", rate((i) => m.dateTimeOf(numbers[at(i)]).second), 0],
  ["parseDateTime", rate((i) => m.parseDateTime(typed[at(i)]).day), 0],
  ["parseTime", rate((i) => m.parseTime(clocks[at(i)]).hour), 0],
  ["parseStarDate", rate((i) => m.parseStarDate(pasted[at(i)]).part), 0],
  ["bare star_date_of", rate((i) => {
    const f = fields[at(i)];
    engine._stardate_star_date_of(f.year, f.month, f.day, f.hour);
    return engine.HEAPF64[fieldsAt + 1];
  }), 0],
  ["bare star_date_of_time", rate((i) => {
    engine._stardate_star_date_of_time(times[at(i)], 0);
    return engine.HEAPF64[fieldsAt + 1];
  }), 0],
  ["bare civil_time_of", rate((i) => {
    engine._stardate_civil_time_of(numbers[at(i)]);
    return engine.HEAPF64[fieldsAt + 4];
  }), 0],
  ["bare civil_time_of_text", rate((i) => {
    engine._stardate_civil_time_of_text(textsAt + at(i) * 32, texts[at(i)].length);
    return engine.HEAPF64[fieldsAt + 4];
  }), 0],
  ["bare parse_date_time", rate((i) => {
    engine._stardate_parse_date_time(typedAt + at(i) * 48, typed[at(i)].length);
    return engine.HEAPF64[fieldsAt + 2];
  }), 0],
];
for (const [name, perSecond, target] of results) {
  const goal = target > 0 ? `  (target ${(target / 1e6).toFixed(0)} M)` : "";
  console.log(`${name.padEnd(24)} ${(perSecond / 1e6).toFixed(2).padStart(7)} M calls a second${goal}`);
}

// Milliseconds an import or a require of the package takes in a fresh
// node, timed inside it from just before to just after, so that node's own
// start (some 40 to 130 ms here, and as noisy) is left out; and less the
// same of an empty file, the cost of node's own loader on first use (about
// 6 ms for an ES module): the best of seven fresh nodes of each.
const loadTime = (args) => {
  let best = Infinity;
  for (let i = 0; i < 7; i++) {
    const printed = execFileSync(process.execPath, args, { encoding: "utf8" });
    best = Math.min(best, Number(printed));
  }
  if (!Number.isFinite(best)) throw new Error(`no time printed by node ${args.join(" ")}`);
  return best;
};
const timed = (load) => `const start = performance.now(); ${load}; console.log(performance.now() - start);`;
const importTime = (file) =>
  loadTime(["--input-type=module", "-e", timed(`await import(${JSON.stringify(pathToFileURL(file).href)})`)]);
const requireTime = (file) => loadTime(["-e", timed(`require(${JSON.stringify(file)})`)]);
const emptyDir = mkdtempSync(join(tmpdir(), "library-bench-"));
writeFileSync(join(emptyDir, "empty.mjs"), "export {};\n");
writeFileSync(join(emptyDir, "empty.cjs"), "\n");
const loads = [
  ["import", importTime(esm), importTime(join(emptyDir, "empty.mjs"))],
  ["require", requireTime(cjs), requireTime(join(emptyDir, "empty.cjs"))],
].map(([name, ms, empty]) => [name, ms - empty, ms, empty]);
rmSync(emptyDir, { recursive: true });
for (const [name, net, ms, empty] of loads) {
  console.log(`${name.padEnd(24)} ${net.toFixed(1).padStart(7)} ms  (target 10 ms): ${ms.toFixed(1)} ms in a fresh node ` +
    `beyond its start, ${empty.toFixed(1)} ms of which for an empty file`);
}

if (flag === "--check") {
  const slow = results.filter(([, perSecond, target]) => perSecond < target).map(([name]) => name);
  const heavy = loads.filter(([, ms]) => ms > 10).map(([name]) => name);
  if (slow.length + heavy.length > 0) {
    console.error(`library_bench: below its target: ${[...slow, ...heavy].join(", ")}`);
    process.exit(1);
  }
}
