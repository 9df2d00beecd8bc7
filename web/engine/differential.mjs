// Checks stardate.mjs against the native programs over generated texts of
// the kinds only JavaScript hands over: lone surrogates (which become U+FFFD
// on the way in, as they do on the way to a native program), NULs (which no
// command line holds: natively the same text with \x01 in their place, a
// byte that is no digit, blank or part of a number either), other non-ASCII,
// empty texts and very long ones. The texts come from a seeded generator, so
// a failure names a run that can be made again.
//   node web/engine/differential.mjs build/web/stardate.mjs build/programs [runs] [seed]
import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [modulePath, nativeDir, runsText = "400", seedText = "20261224"] = process.argv.slice(2);
if (!modulePath || !nativeDir) {
  console.error("usage: node web/engine/differential.mjs stardate.mjs native-program-folder [runs] [seed]");
  process.exit(2);
}
const { temvo, kalup } = await import(pathToFileURL(resolve(modulePath)));

// A small generator of its own (xorshift) makes the texts, the same on
// every Node.
let state = Number(seedText) >>> 0 || 1;
const next = () => {
  state ^= state << 13; state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5; state >>>= 0;
  return state;
};
const pick = (items) => items[next() % items.length];

const pieces = ["4", "11", "1996", "13", "-", "/", " ", ".", ",", "e", "E", "+", "$C", "p", "c",
  "41153.7", "-327,277.44", "0", "9", "\u0000", "\ud800", "\udfff", "\ud83d\ude80", "\u00e9",
  "\u20ac", "\u0660", "\uff11", "\r", "\n", "\t", "\u00a0", "\ufeff"];
const text = () => {
  const kind = next() % 10;
  if (kind === 0) return "";
  if (kind === 1) {
    // Very long, but within the 128 KiB a Linux command line takes per argument.
    const piece = pick(pieces);
    return piece.repeat(1 + (next() % Math.floor(100000 / Buffer.byteLength(piece))));
  }
  let t = "";
  for (let n = next() % 12; n > 0; n--) t += pick(pieces);
  return t;
};

const native = (program, args) => {
  const run = spawnSync(resolve(nativeDir, program), args.map((a) => a.replaceAll("\u0000", "\u0001")),
    { encoding: "utf8", maxBuffer: 1 << 26 });
  if (run.error) throw run.error;
  return { output: run.stdout, status: run.status };
};

const runs = Number(runsText);
const failures = [];
for (let i = 0; i < runs; i++) {
  const kalupRun = i % 2 === 0;
  const args = kalupRun ? [text()] : Array.from({ length: next() % 5 }, text);
  const got = kalupRun ? kalup(args[0]) : temvo(args);
  const want = native(kalupRun ? "kalup" : "temvo", args);
  // kalup echoes its argument, which natively holds \x01 for each NUL.
  const output = kalupRun ? got.output.replaceAll("\u0000", "\u0001") : got.output;
  if (output !== want.output || got.status !== want.status) {
    const shown = JSON.stringify(args).slice(0, 300);
    failures.push(`run ${i} ${kalupRun ? "kalup" : "temvo"} ${shown}\n  module: ${JSON.stringify(got).slice(0, 300)}\n  native: ${JSON.stringify(want).slice(0, 300)}`);
  }
}
if (failures.length) {
  console.error(failures.slice(0, 10).join("\n"));
  console.error(`differential: ${failures.length} of ${runs} runs differ (seed ${seedText})`);
  process.exit(1);
}
console.log(`differential: ${runs} runs over generated texts (surrogates, NUL, non-ASCII, up to ` +
  `100,000 bytes), each the same as the native programs' (seed ${seedText})`);
