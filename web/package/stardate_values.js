// The package's own values, as the C++ library gives them: the library's
// conversions compiled into the engine (stardate_module.h). This only moves
// the numbers and texts in and out, and says when a value is not of the
// type the C++ takes.

// A value the conversion refuses, with the program's exit status and its
// message: new StarDateError(3, "First number out of range for a MONTH value.").
class StarDateError extends Error {
  constructor(status, message) {
    super(message);
    this.name = "StarDateError";
    this.status = status;
  }
}

// The conversions over an engine instance.
function StardateValues(engine) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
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
