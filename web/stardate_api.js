// The JavaScript side of the engine. Every rule (reading, ranges,
// arithmetic, texts) runs in the compiled C++, through the same flows as the
// console programs or the library's conversions (web/stardate_module.h);
// this only moves the arguments in and the output out, and says when a
// value is not of the type the C++ takes.

// A value the conversion refuses, with the program's exit status and its
// message: new StarDateError(3, "First number out of range for a MONTH value.").
class StarDateError extends Error {
  constructor(status, message) {
    super(message);
    this.name = "StarDateError";
    this.status = status;
  }
}

function StardateApi(engine) {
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
  const outcome = (status) => ({ output: output(), status });
  // The library's texts are ASCII, which Node's Buffer reads several times
  // faster than a TextDecoder; elsewhere the decoder reads them.
  const fieldsAt = engine._stardate_fields() / 8;
  const nodeBuffer = typeof Buffer === "function" && typeof Buffer.prototype.latin1Slice === "function";
  let bytes = null;
  const ascii = (at, size) => {
    if (!nodeBuffer) return decoder.decode(engine.HEAPU8.subarray(at, at + size));
    if (bytes === null || bytes.buffer !== engine.HEAPU8.buffer) bytes = Buffer.from(engine.HEAPU8.buffer);
    return bytes.latin1Slice(at, at + size);
  };
  // The text of the library's result, or a StarDateError for its status
  // with the message that is its text; its numbers are then at fieldsAt.
  const resultText = (status) => {
    const heap = engine.HEAPF64;
    const text = ascii(heap[fieldsAt + 5], heap[fieldsAt + 6]);
    if (status !== 0) throw new StarDateError(status, text);
    return text;
  };
  // A text for the library, in a buffer of the engine's kept from call to
  // call; grown, never freed.
  let scratch = 0;
  let scratchSize = 0;
  const textIn = (text) => {
    // UTF-8 takes at most three bytes for each UTF-16 unit.
    if (scratchSize < text.length * 3) {
      if (scratch !== 0) engine._free(scratch);
      scratchSize = Math.max(64, text.length * 3);
      scratch = engine._malloc(scratchSize);
      if (scratch === 0) {
        scratchSize = 0;
        throw new RangeError("no memory for a text of this length");
      }
    }
    return encoder.encodeInto(text, engine.HEAPU8.subarray(scratch, scratch + scratchSize)).written;
  };
  const whole = (name, value) => {
    if (!Number.isInteger(value)) {
      throw new TypeError(`${name} must be a whole number, not ${typeof value === "number" ? value : typeof value}`);
    }
    return value;
  };
  const dateTime = (status) => {
    const sentence = resultText(status);
    const heap = engine.HEAPF64;
    return { year: heap[fieldsAt], month: heap[fieldsAt + 1], day: heap[fieldsAt + 2],
      hour: heap[fieldsAt + 3], minute: heap[fieldsAt + 4], sentence };
  };
  return {
    // For a page's own words (not exported by stardate.mjs): the ranges and
    // names the flows hold to (web/stardate_module.h, stardate_facts) ...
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
    // The star date of a date and hour, as temvo converts them.
    toStarDate(date) {
      if (typeof date !== "object" || date === null) {
        throw new TypeError("toStarDate takes { year, month, day, hour }");
      }
      const status = engine._stardate_to_star_date(whole("year", date.year),
        whole("month", date.month), whole("day", date.day), whole("hour", date.hour));
      const text = resultText(status);
      const heap = engine.HEAPF64;
      return { text, year: heap[fieldsAt], part: heap[fieldsAt + 1], value: heap[fieldsAt + 2] };
    },
    // The date and time of a star date, a number or a text as kalup reads it.
    toDateTime(starDate) {
      if (typeof starDate === "string") {
        const length = textIn(starDate);
        return dateTime(engine._stardate_to_date_time_text(scratch, length));
      }
      if (typeof starDate !== "number" || Number.isNaN(starDate)) {
        throw new TypeError(`toDateTime takes a number or a text, not ${Number.isNaN(starDate) ? "NaN" : typeof starDate}`);
      }
      return dateTime(engine._stardate_to_date_time(starDate));
    },
  };
}
