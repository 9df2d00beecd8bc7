// This is the JavaScript side of the engine, which the package and the page
// both use. Every rule (reading, ranges, arithmetic, texts) runs in the
// compiled C++, through the same flows as the console programs
// (stardate_module.h); this only moves the arguments in and the output out.

// StardateRuns gives the programs' runs and the facts of the flows over an
// engine instance, and reads its numbers by name (StardateResults, made
// from result_layout.h).
function StardateRuns(engine) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const results = StardateResults(engine);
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
  // A run's outcome is frozen, as every value the package gives.
  const outcome = (status) => Object.freeze({ output: output(), status });
  // A reading's fields by name, the names of its notes in place of their
  // bits, or a refusal's field and words, as the engine left them.
  const utf8 = (at, size) => decoder.decode(engine.HEAPU8.subarray(at, at + size));
  let noteNames = null;
  const namesOf = (bits) => {
    if (noteNames === null) {
      noteNames = [];
      for (let i = 0, bit; (bit = engine._stardate_note(i)) !== 0; i++) noteNames.push([bit, results.note().name]);
    }
    return noteNames.filter(([bit]) => (bits & bit) !== 0).map(([, name]) => name);
  };
  const taken = (reading) => ({ status: 0, ...reading, notes: namesOf(reading.notes) });
  const refused = (status) => {
    const { field, message } = results.refusal();
    return { status, field, message };
  };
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
    // Runs temvo with these arguments, `input` its standard input (for "p").
    temvo(args = [], input = "") {
      return outcome(withBytes(commandLine(args), (argv, size) =>
        withBytes(encoder.encode(input), (text, length) =>
          engine._stardate_temvo(argv, size, text, length))));
    },
    // Runs kalup with the one argument `text`; with none, kalup prints its
    // usage.
    kalup(text) {
      const args = text === undefined ? [] : [text];
      return outcome(withBytes(commandLine(args), (argv, size) => engine._stardate_kalup(argv, size)));
    },
    // Runs temvo c at the time of `date`, in the page's local time.
    temvoNow(date = new Date()) {
      return outcome(engine._stardate_temvo_at(Math.floor(date.getTime() / 1000)));
    },
    // Gives the time kalup's sentence for `text` names, and the same with a
    // minute 60 or a day past its month's end carried: "0.57" -> { status:
    // 0, named: { year: 2323, month: 1, day: 1, hour: 4, minute: 60 },
    // carried: { ..., hour: 5, minute: 0 } }.
    kalupReading(text) {
      return results.kalupReading(withBytes(encoder.encode(String(text)),
        (bytes, size) => engine._stardate_kalup_reading(bytes, size)) / 8);
    },
    // For the page, the library's readers and its exact star date of a
    // real time (stardate_module.h): the fields by name as result_layout.h
    // names them, `notes` the library's names of the notes; after a
    // refusal, its field's name and plain message instead.
    //   read("time", "9:30 pm") -> { status: 0, hour: 21, minute: 30, second: 0, millisecond: 0, notes: [] }
    //   read("time", "25") -> { status: 6, field: "hour", message: "25 is not an hour ..." }
    // With `now` ([year, month, day, hour, minute, second, millisecond], the
    // local clock), a date and time is read on it: "today", "tonight", "now"
    // (a time or a star date has no day, and `now` is not asked of it); the
    // page's engine reads dates only so.
    read(kind, text, now) {
      const reader = { dateTime: [engine._stardate_parse_date_time, results.dateTimeReading],
        time: [engine._stardate_parse_time, results.timeReading],
        starDate: [engine._stardate_parse_star_date, results.starDateReading] }[kind];
      const status = withBytes(encoder.encode(String(text)), (at, size) => (now === undefined || kind !== "dateTime"
        ? reader[0](at, size) : engine._stardate_parse_date_time_at(at, size, ...now)));
      return status === 0 ? taken(reader[1]()) : refused(status);
    },
    // Gives the exact star date of a real time, field by field, and its text
    // as temvo writes one: { status: 0, value, text: "-314,537.96" }.
    starDateOf(year, month, day, hour, minute, second, millisecond) {
      const status = engine._stardate_star_date_of_date_time(year, month, day, hour, minute, second, millisecond);
      if (status !== 0) return refused(status);
      const { year: y, part, value } = results.starDate();
      const size = engine._stardate_star_date_text(y, part, value);
      return { status, value, text: utf8(engine._stardate_text(), size) };
    },
  };
}
