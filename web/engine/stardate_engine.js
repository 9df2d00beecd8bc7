// The JavaScript side of the engine, which the package and the page both
// use. Every rule (reading, ranges, arithmetic, texts) runs in the compiled
// C++, through the same flows as the console programs (stardate_module.h);
// this only moves the arguments in and the output out.

// The programs' runs and the facts of the flows, over an engine instance.
function StardateRuns(engine) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // The bytes in the engine's memory for the call `use`; a call too large
  // for that memory is refused before anything is written.
  const withBytes = (bytes, use) => {
    const at = engine._malloc(bytes.length + 1);
    if (at === 0) throw new RangeError(`no memory in the engine for ${bytes.length} bytes`);
    engine.HEAPU8.set(bytes, at);
    try {
      return use(at, bytes.length);
    } finally {
      engine._free(at);
    }
  };
  // Each argument as its length in four bytes and then its UTF-8, so that
  // a NUL in a text reaches the program as a character (stardate_module.h).
  const commandLine = (args) => {
    const parts = args.map((arg) => encoder.encode(String(arg)));
    const bytes = new Uint8Array(parts.reduce((n, part) => n + 4 + part.length, 0));
    const lengths = new DataView(bytes.buffer);
    let at = 0;
    for (const part of parts) {
      lengths.setUint32(at, part.length, true);
      bytes.set(part, at + 4);
      at += 4 + part.length;
    }
    return bytes;
  };
  const output = () => {
    const at = engine._stardate_output();
    return decoder.decode(engine.HEAPU8.subarray(at, at + engine._stardate_output_size()));
  };
  // Frozen, as every value the package gives.
  const outcome = (status) => Object.freeze({ output: output(), status });
  return {
    // For a page's own words (not exported by stardate.mjs): the ranges and
    // names the flows hold to (stardate_module.h, stardate_facts) ...
    facts() {
      engine._stardate_facts();
      return JSON.parse(output());
    },
    // ... and what temvo makes of a first argument: "date", "prompts" or "clock".
    temvoMode(text) {
      const modes = ["date", "prompts", "clock"];
      return modes[withBytes(encoder.encode(String(text)), (at, size) => engine._stardate_temvo_mode(at, size))];
    },
    // temvo with these arguments, `input` its standard input (for "p").
    temvo(args = [], input = "") {
      return outcome(withBytes(commandLine(args), (argv, size) =>
        withBytes(encoder.encode(input), (text, length) =>
          engine._stardate_temvo(argv, size, text, length))));
    },
    // kalup with the one argument `text`; with none, the usage.
    kalup(text) {
      const args = text === undefined ? [] : [text];
      return outcome(withBytes(commandLine(args), (argv, size) => engine._stardate_kalup(argv, size)));
    },
    // temvo c at the time of `date`, in the page's local time.
    temvoNow(date = new Date()) {
      return outcome(engine._stardate_temvo_at(Math.floor(date.getTime() / 1000)));
    },
    // For a page's echo, in the page's engine only (stardate_module.h,
    // stardate_temvo_reading): what temvo's command line takes from `args`.
    // runs: the month's, day's, year's and hour's digits as found, each
    // with the index of the argument it lies in; taken: those four numbers
    // as temvo holds them; counted: the year, month and day temvo counts;
    // more: the second argument holds more than blanks and the runs taken.
    //   temvoReading(["2-30-2000", "8pm"]) -> { status: 0, runs: [{ field: 0,
    //   text: "2" }, ...], taken: [2, 30, 2000, 8], counted: [2000, 3, 1], more: true }
    temvoReading(args) {
      const texts = args.map((arg) => encoder.encode(String(arg)));
      const at = withBytes(commandLine(args), (argv, size) => engine._stardate_temvo_reading(argv, size)) / 8;
      const r = engine.HEAPF64.slice(at, at + 22);
      const runs = [];
      for (let i = 2; i < 2 + 3 * r[1]; i += 3) runs.push({ field: r[i], text: decoder.decode(texts[r[i]].subarray(r[i + 1], r[i + 2])) });
      return { status: r[0], runs, taken: [...r.subarray(14, 18)], counted: [...r.subarray(18, 21)], more: r[21] === 1 };
    },
    // The time kalup's sentence for `text` names, and the same with a
    // minute 60 or a day past its month's end carried: "0.57" -> { status:
    // 0, named: [2323, 1, 1, 4, 60], carried: [2323, 1, 1, 5, 0] }.
    kalupReading(text) {
      const at = withBytes(encoder.encode(String(text)), (bytes, size) => engine._stardate_kalup_reading(bytes, size)) / 8;
      const r = engine.HEAPF64.slice(at, at + 11);
      return { status: r[0], named: [...r.subarray(1, 6)], carried: [...r.subarray(6, 11)] };
    },
  };
}
