// Calls a second of the library in Node, against a whole run of kalup in
// the same module: plain node, no other package.
//   node web/package/library_bench.mjs build/web/stardate.mjs [--check]
// With --check, fails unless toDateTime(number) and toStarDate each make at
// least 2 million calls a second.
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [modulePath, flag] = process.argv.slice(2);
if (!modulePath) {
  console.error("usage: node web/package/library_bench.mjs stardate.mjs [--check]");
  process.exit(2);
}
const { toStarDate, toDateTime, kalup } = await import(pathToFileURL(resolve(modulePath)));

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

const dates = Array.from({ length: 4096 }, (_, i) =>
  ({ year: 1583 + (i * 2819) % 8417, month: 1 + i % 12, day: 1 + (i * 7) % 28, hour: i % 24 }));
const numbers = Array.from({ length: 4096 }, (_, i) => ((i * 7919) % 100000) * 3.7 - 150000);
const texts = numbers.map(String);
const results = [
  ["toDateTime(number)", rate((i) => toDateTime(numbers[i & 4095]).minute)],
  ["toStarDate", rate((i) => toStarDate(dates[i & 4095]).part)],
  ["toDateTime(text)", rate((i) => toDateTime(texts[i & 4095]).minute)],
  ["kalup(text)", rate((i) => kalup(texts[i & 4095]).status)],
];
const kalupRate = results[3][1];
for (const [name, perSecond] of results) {
  console.log(`${name.padEnd(20)} ${Math.round(perSecond).toLocaleString("en-US").padStart(12)} calls a second, ` +
    `${(perSecond / kalupRate).toFixed(1)} times kalup(text)`);
}
if (flag === "--check") {
  const slow = results.slice(0, 2).filter(([, perSecond]) => perSecond < 2e6);
  if (slow.length > 0) {
    console.error(`library_bench: below 2,000,000 calls a second: ${slow.map(([n]) => n).join(", ")}`);
    process.exit(1);
  }
}
