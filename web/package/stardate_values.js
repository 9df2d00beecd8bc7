// These are the package's own values, as the C++ library gives them: the
// library's functions compiled into the engine (stardate_module.h). This
// only moves numbers in and out, says when a value is not of the type the
// C++ takes, and reads a Date's clock; every range, rule and text is the
// C++'s. Before this file, the build puts stardateStatuses, made from the
// library's Status: each refusal's status with its code and the field it is
// about, e.g. 3: ["BadMonth", "month"].

// A value the library refuses, with its status and message, the name of
// the library's Status, the field refused (the status's own unless the
// library names another) and where in a text it stopped making sense:
// new StarDateError(3, "First number out of range for a MONTH value.")
// has code "BadMonth", field "month" and index 0.
class StarDateError extends RangeError {
  constructor(status, message, field = undefined, index = 0) {
    super(message);
    const [code, statusField] = stardateStatuses[status] ?? [undefined, undefined];
    this.name = "StarDateError";
    this.status = status;
    this.code = code;
    this.field = field ?? statusField;
    this.index = index;
  }
}

// StardateValues gives the conversions over an engine instance and reads
// its numbers by name (StardateResults, made from result_layout.h).
function StardateValues(engine) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  const results = StardateResults(engine);
  const textAt = engine._stardate_text();
  // The library's texts are ASCII, which Node's Buffer reads several times
  // faster than a TextDecoder; elsewhere the decoder reads them.
  const nodeBuffer = typeof Buffer === "function" && typeof Buffer.prototype.latin1Slice === "function";
  let bytes = null;
  const ascii = (at, size) => {
    if (!nodeBuffer) return decoder.decode(engine.HEAPU8.subarray(at, at + size));
    if (bytes === null || bytes.buffer !== engine.HEAPU8.buffer) bytes = Buffer.from(engine.HEAPU8.buffer);
    return bytes.latin1Slice(at, at + size);
  };
  const refusal = (status) => {
    const size = engine._stardate_status_message(status);
    return new StarDateError(status, ascii(results.text().address, size));
  };
  // The index in `text` of the UTF-16 unit that begins the character its
  // UTF-8 byte `offset` lies in (text.length past its end), its bytes as
  // textIn wrote them: a lone surrogate as U+FFFD's three.
  const unitAt = (text, offset) => {
    let bytes = 0;
    for (let i = 0; i < text.length; i++) {
      const c = text.charCodeAt(i);
      const pair = c >= 0xd800 && c <= 0xdbff && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00;
      bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : pair ? 4 : 3;
      if (bytes > offset) return i;
      if (pair) i++;
    }
    return text.length;
  };
  // Makes the refusal of a real time or a reading, as the engine wrote it
  // (stardate_module.h): the field, the index, the plain message; the
  // index in `text`'s own units when a text was read.
  const refused = (status, text) => {
    const { field, index, message } = results.refusal();
    return new StarDateError(status, message, field, text === undefined ? index : unitAt(text, index));
  };

  // The notes as the library names them, in its order, with their words;
  // a reading's notes are one frozen list for each set of them, made once.
  const notes = [];
  for (let index = 0, bit; (bit = engine._stardate_note(index)) !== 0; index++) {
    const { name, message } = results.note();
    notes.push([bit, name, message]);
  }
  const noteWords = new Map(notes.map(([, name, words]) => [name, words]));
  const noteLists = [];
  const notesOf = (bits) => noteLists[bits] ??
    (noteLists[bits] = Object.freeze(notes.filter(([bit]) => (bits & bit) !== 0).map(([, name]) => name)));
  // A text the writer refuses is of fields that no conversion gave.
  const written = (size, what) => {
    if (size === 0) throw new RangeError(`no ${what} for these fields: they are none the library gives`);
    return ascii(textAt, size);
  };

  // The results: the numbers as fields, the text written when it is read.
  // Each is frozen as it is made, so the fields the text is written from
  // stay those the library gave.
  class StarDate {
    constructor(year, part, value) {
      this.year = year;
      this.part = part;
      this.value = value;
    }

    get text() {
      return written(engine._stardate_star_date_text(this.year, this.part, this.value), "text");
    }
  }
  class DateTime {
    constructor(year, month, day, hour, minute) {
      this.year = year;
      this.month = month;
      this.day = day;
      this.hour = hour;
      this.minute = minute;
    }

    get sentence() {
      return written(engine._stardate_sentence(this.year, this.month, this.day, this.hour, this.minute),
        "sentence");
    }
  }
  class StarDateReading extends StarDate {
    constructor(year, part, value, notes) {
      super(year, part, value);
      this.notes = notes;
    }
  }
  const starDateHere = () => {
    const { year, part, value } = results.starDate();
    return Object.freeze(new StarDate(year, part, value));
  };
  const starDate = (status) => {
    if (status !== 0) throw refusal(status);
    return starDateHere();
  };
  // A real time's seven fields, in their order.
  const realTime = ({ year, month, day, hour, minute, second, millisecond }) =>
    Object.freeze({ year, month, day, hour, minute, second, millisecond });
  const dateTime = (status) => {
    if (status !== 0) throw refusal(status);
    const { year, month, day, hour, minute } = results.civilTime();
    return Object.freeze(new DateTime(year, month, day, hour, minute));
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
    // Most texts are ASCII, which goes in a character a byte, far faster
    // than encodeInto does a short text.
    const heap = engine.HEAPU8;
    for (let i = 0; i < text.length; i++) {
      const c = text.charCodeAt(i);
      if (c > 0x7f) return encoder.encodeInto(text, heap.subarray(scratch, scratch + scratchSize)).written;
      heap[scratch + i] = c;
    }
    return text.length;
  };
  const kind = (value) => (Number.isNaN(value) ? "NaN" : value === null ? "null" : typeof value);
  const whole = (name, value) => {
    if (!Number.isInteger(value)) {
      throw new TypeError(`${name} must be a whole number, not ${typeof value === "number" ? value : kind(value)}`);
    }
    return value;
  };
  // A field of a real time, which the library takes as a C int and names
  // in its refusal: one beyond 32 bits would be named as the int it was
  // cut to, so it is no field of a real time.
  const field = (name, value) => {
    if ((value | 0) !== value) {
      throw new TypeError(`${name} must be a whole number of 32 bits, not ${
        typeof value === "number" ? value : kind(value)}`);
    }
    return value;
  };
  const optionalField = (name, value) => (value === undefined ? 0 : field(name, value));
  // The keys of a real time given field by field, and those a reading of
  // parseDateTime adds, so that one is taken back as it is: any other, such
  // as "minutes" for "minute", would otherwise count as 0 unnoticed.
  const realTimeKeys = new Set(["year", "month", "day", "hour", "minute", "second", "millisecond",
    "notes", "other"]);
  const realTimeFields = (name, time) => {
    for (const key in time) {
      if (!realTimeKeys.has(key)) {
        throw new TypeError(`${name} takes { year, month, day, hour, minute?, second?, millisecond? }, not ${key}`);
      }
    }
    return time;
  };
  // Puts in a text for a reader, with nothing after it: a reader takes no
  // options.
  const readerText = (name, text, more) => {
    if (typeof text !== "string" || more !== undefined) {
      throw new TypeError(`${name} takes one text, not ${more !== undefined ? "more" : kind(text)}`);
    }
    return textIn(text);
  };
  const starDateNumber = (name, value) => {
    if (typeof value !== "number" || Number.isNaN(value)) {
      throw new TypeError(`${name} takes a number or a text, not ${kind(value)}`);
    }
    return value;
  };
  // Whether the options ask for UTC: { utc: true }; none, or { utc: false },
  // is the local clock. Any other key is refused by name: { UTC: true } or
  // { timeZone: "UTC" } would otherwise read the local clock unnoticed.
  const inUtc = (name, options) => {
    if (options === undefined) return false;
    const taken = `${name}'s options are { utc: true } or { utc: false }`;
    if (typeof options !== "object" || options === null) throw new TypeError(taken);
    for (const key in options) {
      if (key !== "utc") throw new TypeError(`${name} has no option ${JSON.stringify(key)}: ${taken}`);
    }
    if (options.utc !== undefined && typeof options.utc !== "boolean") throw new TypeError(taken);
    return options.utc === true;
  };
  const timeOf = (date) => {
    const time = date.getTime();
    if (Number.isNaN(time)) throw new RangeError("an invalid Date has no time");
    return time;
  };

  // A Date whose clock is set to a time in milliseconds after 1970 on it:
  // the same fields, set in UTC or on the local clock.
  const onClock = (milliseconds, utc) => {
    const date = new Date(milliseconds);
    if (utc) return date;
    const [year, month, day] = [date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate()];
    const [hour, minute, second, ms] =
      [date.getUTCHours(), date.getUTCMinutes(), date.getUTCSeconds(), date.getUTCMilliseconds()];
    // setFullYear, unlike new Date(year, ...), takes the years 0..99 as they are.
    date.setFullYear(year, month, day);
    date.setHours(hour, minute, second, ms);
    return date;
  };
  // starDateOf reads a number on the local clock with this Date.
  const clock = new Date(0);

  return {
    // The star date of a date and hour, as temvo converts them: { year,
    // month, day, hour }, or a Date's date and hour, as temvo's clock takes
    // them (the minutes dropped).
    toStarDate(date, options) {
      const utc = inUtc("toStarDate", options);
      // A Date's date and hour as temvo takes them, on either clock.
      if (date instanceof Date) {
        if (utc) return starDate(engine._stardate_star_date_of_time(timeOf(date), 1));
        const year = date.getFullYear();
        if (Number.isNaN(year)) timeOf(date);
        return starDate(engine._stardate_star_date_of(year, date.getMonth() + 1, date.getDate(),
          date.getHours()));
      }
      if (typeof date !== "object" || date === null || options !== undefined) {
        throw new TypeError("toStarDate takes { year, month, day, hour }, or a Date and its options");
      }
      return starDate(engine._stardate_star_date_of(whole("year", date.year), whole("month", date.month),
        whole("day", date.day), whole("hour", date.hour)));
    },
    // The exact star date of an instant, a Date or milliseconds since
    // 1970, on the local clock or in UTC; or of a real time given field by
    // field, strictly.
    starDateOf(time, options) {
      if (typeof time === "object" && time !== null && !(time instanceof Date)) {
        if (options !== undefined) throw new TypeError("starDateOf takes options with a Date or milliseconds, not with fields");
        realTimeFields("starDateOf", time);
        const status = engine._stardate_star_date_of_date_time(field("year", time.year), field("month", time.month),
          field("day", time.day), field("hour", time.hour), optionalField("minute", time.minute),
          optionalField("second", time.second), optionalField("millisecond", time.millisecond));
        if (status !== 0) throw refused(status);
        return starDateHere();
      }
      const utc = inUtc("starDateOf", options);
      let date = time;
      if (!(time instanceof Date)) {
        if (typeof time !== "number" || !Number.isInteger(time)) {
          throw new TypeError(`starDateOf takes a Date or whole milliseconds, not ${
            typeof time === "number" ? time : kind(time)}`);
        }
        clock.setTime(time);
        // Beyond a Date's range is beyond every star date's year, whatever the zone.
        if (utc || Number.isNaN(clock.getTime())) return starDate(engine._stardate_star_date_of_time(time, 0));
        date = clock;
      }
      const instant = timeOf(date);
      if (utc) return starDate(engine._stardate_star_date_of_time(instant, 0));
      // The local clock's time, as the Date's own local fields show it.
      return starDate(engine._stardate_star_date_of_local(instant, date.getDay(), date.getHours(),
        date.getMinutes(), date.getSeconds()));
    },
    // The date and time of a star date, a number or a text as kalup reads it.
    toDateTime(starDate) {
      if (typeof starDate === "string") {
        const length = textIn(starDate);
        return dateTime(engine._stardate_civil_time_of_text(scratch, length));
      }
      return dateTime(engine._stardate_civil_time_of(starDateNumber("toDateTime", starDate)));
    },
    // Gives the Date of a star date, to the millisecond, on the local clock
    // or in UTC.
    toDate(starDate, options) {
      const utc = inUtc("toDate", options);
      let status;
      if (typeof starDate === "string") {
        const length = textIn(starDate);
        status = engine._stardate_time_of_text(scratch, length);
      } else {
        status = engine._stardate_time_of(starDateNumber("toDate", starDate));
      }
      if (status !== 0) throw refusal(status);
      return onClock(results.instant().milliseconds, utc);
    },
    // Gives the real time of a star date, to the millisecond.
    dateTimeOf(starDate) {
      if (typeof starDate !== "number" || Number.isNaN(starDate)) {
        throw new TypeError(`dateTimeOf takes a number, not ${kind(starDate)}`);
      }
      const status = engine._stardate_date_time_of(starDate);
      if (status !== 0) throw refused(status);
      return realTime(results.dateTime());
    },
    // A date and time as people write it, with what was assumed.
    parseDateTime(text, more) {
      const length = readerText("parseDateTime", text, more);
      const status = engine._stardate_parse_date_time(scratch, length);
      if (status !== 0) throw refused(status, text);
      const reading = results.dateTimeReadingFields();
      const { year, month, day, hour, minute, second, millisecond } = reading;
      const notes = notesOf(reading.notes);
      // `other` only when it is another reading, and only then decoded.
      return Object.freeze(reading.ambiguous === 0
        ? { year, month, day, hour, minute, second, millisecond, notes }
        : { year, month, day, hour, minute, second, millisecond, notes,
          other: realTime(results.dateTimeReadingOther()) });
    },
    // Reads a time of day, for an hour field.
    parseTime(text, more) {
      const length = readerText("parseTime", text, more);
      const status = engine._stardate_parse_time(scratch, length);
      if (status !== 0) throw refused(status, text);
      const { hour, minute, second, millisecond, notes } = results.timeReading();
      return Object.freeze({ hour, minute, second, millisecond, notes: notesOf(notes) });
    },
    // A star date as people write and paste it.
    parseStarDate(text, more) {
      const length = readerText("parseStarDate", text, more);
      const status = engine._stardate_parse_star_date(scratch, length);
      if (status !== 0) throw refused(status, text);
      const { year, part, value, notes } = results.starDateReading();
      return Object.freeze(new StarDateReading(year, part, value, notesOf(notes)));
    },
    // What a note says, in the library's plain words.
    noteMessage(name) {
      const words = noteWords.get(name);
      if (words === undefined) {
        throw new TypeError(`noteMessage takes a note's name (${[...noteWords.keys()].join(", ")}), not ${
          typeof name === "string" ? JSON.stringify(name) : kind(name)}`);
      }
      return words;
    },
    // Makes a date and time a real clock time: minute 60 carried into the
    // next hour, a day past its month's end into the next month.
    normalized(time) {
      if (typeof time !== "object" || time === null) {
        throw new TypeError("normalized takes { year, month, day, hour, minute }");
      }
      return dateTime(engine._stardate_normalized(whole("year", time.year), whole("month", time.month),
        whole("day", time.day), whole("hour", time.hour), whole("minute", time.minute)));
    },
  };
}
