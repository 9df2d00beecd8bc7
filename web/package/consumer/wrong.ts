// Uses the types refuse: tsc --strict --noEmit must reject this file, each
// line that is not a comment or the import with its own error.
import { StarDateError, dateTimeOf, noteMessage, parseDateTime, parseStarDate, starDateOf, toDate, toStarDate }
  from "temvo-kalup";
import type { Note } from "temvo-kalup";

// The hour is a number, not a text.
toStarDate({ year: 1996, month: 4, day: 11, hour: "13" });
// Options go with a Date, not with fields.
toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }, { utc: true });
// No status but the library's.
new StarDateError(1, "no such status");
// A result is frozen: its fields are readonly.
toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }).year = 2000;
// ... and its notes a readonly list.
parseDateTime("03.07.1985").notes.push("ambiguous");
// No note but the library's.
const note: Note = "two-digits";
noteMessage("ambiguity");
// A real time needs its hour; options go with a Date or milliseconds.
starDateOf({ year: 1996, month: 4, day: 11 });
starDateOf({ year: 1996, month: 4, day: 11, hour: 13 }, { utc: true });
// No option but utc.
toDate(41153.7, { UTC: true });
// dateTimeOf takes a number, the readers a text.
dateTimeOf("41153.7");
parseStarDate(41153.7);
// No field but the library's.
new StarDateError(3, "13 is not a month", "months");
