// Checks stardate.mjs against the native programs, byte for byte: a few
// hundred runs of both programs (dates over the whole range, the prompts,
// every input error, negatives, the printed form, the instants next to a
// day's end), and temvoNow against temvo c in two zones.
//   node web/engine/module_test.mjs build/web/stardate.mjs build/programs
import { spawnSync } from "node:child_process";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const [modulePath, nativeDir] = process.argv.slice(2);
if (!modulePath || !nativeDir) {
  console.error("usage: node web/engine/module_test.mjs stardate.mjs native-program-folder");
  process.exit(2);
}
const { temvo, kalup, temvoNow } = await import(pathToFileURL(resolve(modulePath)));

const native = (program, args, input = "", env = {}) => {
  const run = spawnSync(resolve(nativeDir, program), args, {
    input, env: { ...process.env, ...env }, encoding: "utf8",
  });
  if (run.error) throw run.error;
  return { output: run.stdout, status: run.status };
};

let compared = 0;
const failures = [];
const same = (what, got, want) => {
  compared++;
  if (got.output !== want.output || got.status !== want.status) {
    failures.push(`${what}\n  module: ${JSON.stringify(got)}\n  native: ${JSON.stringify(want)}`);
  }
};

// temvo on the command line: dates spread over 1583..9999 and the two-digit
// years, every hour of a day, days past a month's end, and every error.
const temvoCases = [[], ["4-11-1996", "13"], ["4/11/1996", "13"], ["2-31-1900", "0"],
  ["1-1-0079", "5"], ["12-31-99", "23"], ["12-31-9999", "23"], ["1-1-1583", "0"],
  ["4", "11"], ["13-1-1996", "5"], ["1-32-1996", "5"], ["1-1-1582", "5"], ["1-1-1996", "24"],
  ["18446744073709551620-11-1996", "13"], ["P"], ["c4-11-1996 13"], [""], ["x".repeat(300)]];
for (let i = 0; i < 120; i++) {
  const year = 1583 + ((i * 7919) % 8417);
  temvoCases.push([`${1 + (i % 12)}-${1 + ((i * 7) % 31)}-${year}`, String(i % 24)]);
}
for (const args of temvoCases) same(`temvo ${JSON.stringify(args)}`, temvo(args), native("temvo", args));

// The prompts, answered, refused and cut short.
for (const input of ["4\n11\n1996\n13\n", "0\n13\n$C\r\n+7\n96\n1996\n  0\n", "4\n11\n", "",
                     "18446744073709551617\n4\n11\n1996\n13\n", "4\n11\n1996\n13\r"]) {
  same(`temvo p ${JSON.stringify(input)}`, temvo(["p"], input), native("temvo", ["p"], input));
}

// kalup: numbers over the range, negatives, exponents, the printed form of
// temvo's reports, the day ends, and every refusal.
const kalupCases = [undefined, "41153.7", "0", "-0.5", "-1e-14", "-1000", "4.1153e4", "0.57",
  "-327,277.44", "41,153.70", "+41,153.7", "10.958904109589039", "13.6986301369863",
  "13.698630136986299", "2.7397", "2.7397260273972597", "0.11415525114155249",
  "0.01236681887366819", "-1066.875", "30444999.99", "30445000", "-35091000",
  "-35091000.001", "1e63", "1e64", "41153,7", "abc", "", "1 ", "$10",
  "18446744073709551617,000.00", " ".repeat(200) + "1"];
for (let i = -150; i <= 150; i++) kalupCases.push(String(i * 2718.2818284 + i / 7));
for (const args of temvoCases.slice(0, 60)) {
  const star = /Star date = (\S+)/.exec(temvo(args).output);
  if (star) kalupCases.push(star[1]);
}
for (const text of kalupCases) {
  same(`kalup ${JSON.stringify(text)}`, kalup(text), native("kalup", text === undefined ? [] : [text]));
}

// A NUL in a JavaScript text is a character like any other, as a byte no
// command line can hold would be: the text is judged whole.
for (const [args, like] of [[["41153.7\u0000junk"], ["41153.7\u0001junk"]],
                            [["4-11-1996\u000013"], ["4-11-1996\u000113"]],
                            [["\u0000", "4-11-1996", "13"], ["\u0001", "4-11-1996", "13"]],
                            [["4-11-1996", "", "13"], ["4-11-1996", "", "13"]]]) {
  const program = args.length === 1 && args[0].startsWith("41153") ? kalup : temvo;
  const name = program === kalup ? "kalup" : "temvo";
  same(`${name} ${JSON.stringify(args)}`, program === kalup ? kalup(args[0]) : temvo(args), native(name, like));
}
// A call too large for the engine's memory is refused, and leaves the
// engine as it was.
{
  compared++;
  const huge = "\u20ac".repeat(3.6e8);  // 1.08 GB of UTF-8, twice
  let thrown;
  try {
    temvo([huge], huge);
  } catch (error) {
    thrown = error;
  }
  if (!(thrown instanceof RangeError)) failures.push(`a call too large for the heap gave ${thrown}`);
  same("kalup after a refused call", kalup("41153.7"), native("kalup", ["41153.7"]));
}

// temvoNow against temvo c, in two zones a day apart: the module's zone is
// Node's TZ. Tried again should the hour turn between the two runs.
for (const zone of ["Pacific/Kiritimati", "Pacific/Pago_Pago"]) {
  process.env.TZ = zone;
  for (let attempt = 0; ; attempt++) {
    const got = temvoNow(new Date());
    const want = native("temvo", ["c"], "", { TZ: zone });
    if (got.output === want.output || attempt === 2) {
      same(`temvoNow in ${zone}`, got, want);
      break;
    }
  }
}
// Beyond the years a date holds, as temvo c says of such a clock.
process.env.TZ = "UTC";
const error8 = "ERROR: (#8) - The system clock does not give a usable date.\n";
for (const date of [new Date(Date.UTC(40000, 0, 1)), new Date(8.64e15), new Date(NaN)]) {
  compared++;
  const run = temvoNow(date);
  if (run.status !== 8 || !run.output.endsWith(error8)) failures.push(`temvoNow(${date}): ${JSON.stringify(run)}`);
}
compared++;
const far = temvoNow(new Date(Date.UTC(30000, 5, 1, 12, 30)));
if (far.status !== 0 || !far.output.includes("Real date = 6-1-30000 12:00\n")) {
  failures.push(`temvoNow in the year 30000: ${JSON.stringify(far)}`);
}

if (failures.length) {
  console.error(failures.join("\n"));
  console.error(`stardate.mjs: ${failures.length} of ${compared} runs differ from the native programs`);
  process.exit(1);
}
console.log(`stardate.mjs: ${compared} runs, each the same as the native programs'`);
