// Uses every export of the package with the types it gives: tsc --strict
// --noEmit --module nodenext must accept this file in an ES module project
// (index.d.ts) and in a CommonJS one (index.d.cts).
import { StarDateError, dateTimeOf, kalup, normalized, noteMessage, parseDateTime, parseStarDate, parseTime,
  starDateOf, temvo, temvoNow, toDate, toDateTime, toStarDate } from "temvo-kalup";
import type { ClockOptions, ClockTime, DateAndHour, DateTime, DateTimeFields, DateTimeReading, Field, Note,
  RealDateTime, RunOutcome, StarDate, StarDateReading, TimeReading } from "temvo-kalup";

const when: DateAndHour = { year: 1996, month: 4, day: 11, hour: 13 };
const s: StarDate = toStarDate(when);
const text: string = s.text;
const part: number = s.part + s.value + s.year;
const utc: ClockOptions = { utc: true };
const fromDate: StarDate[] = [toStarDate(new Date()), toStarDate(new Date(), utc), starDateOf(new Date()),
  starDateOf(Date.now(), { utc: false }), starDateOf(0, utc)];
const d: DateTime = toDateTime("41153.7");
const fromNumber: DateTime = toDateTime(41153.7);
const sentence: string = d.sentence;
const clock: number = d.year + d.month + d.day + d.hour + d.minute + fromNumber.minute;
const given: ClockTime = { year: 2323, month: 1, day: 32, hour: 0, minute: 0 };
const carried: DateTime[] = [normalized(d), normalized(given)];
const dates: Date[] = [toDate(41153.7), toDate("-327,277.44", utc)];
const runs: RunOutcome[] = [temvo(["4-11-1996", "13"]), temvo(["p"], "4\n11\n1996\n13\n"),
  kalup("41153.7"), kalup(), temvoNow(), temvoNow(new Date())];

// The real times and the readers.
const fields: DateTimeFields = { year: 1996, month: 4, day: 11, hour: 21, minute: 30 };
const read: DateTimeReading = parseDateTime("03.07.1985");
const exact: StarDate[] = [starDateOf(fields), starDateOf({ ...fields, second: 15, millisecond: 250 }),
  starDateOf(read)];
const real: RealDateTime = dateTimeOf(41153.7);
const other: RealDateTime | undefined = read.other;
const day: number = real.day + real.second + real.millisecond + (other === undefined ? 0 : other.month);
const notes: readonly Note[] = read.notes;
const words: string[] = notes.map((note) => noteMessage(note));
const time: TimeReading = parseTime("9:30 pm");
const hour: number = time.hour + time.minute + time.second + time.millisecond + time.notes.length;
const star: StarDateReading = parseStarDate("Captain's log, stardate 41153.7.");
const starText: string = star.text + star.notes.join(",") + String(star.value);
try {
  toDateTime("abc");
} catch (error) {
  if (error instanceof StarDateError) {
    const status: 2 | 3 | 4 | 5 | 6 | 10 | 11 | 12 | 13 | 14 | 15 | 16 | 17 | 207 = error.status;
    const code: "NotAStarDate" | "BadMonth" | "BadDay" | "BadYear" | "BadHour" | "NotADate" | "NotATime" |
      "NoSuchDay" | "BadMinute" | "BadSecond" | "BadMillisecond" | "WrongWeekday" | "YearOutOfRange" |
      "OutOfRange" = error.code;
    const field: Field = error.field;
    const index: number = error.index;
    const message: string = error.message;
    const range: RangeError = error;
    console.log(status, code, field, index, message, range.name);
  }
}
const made = new StarDateError(12, "February 1985 has 28 days", "day", 0);
console.log(text, part, fromDate.length, sentence, clock, carried.length, dates.length, runs.length, exact.length,
  day, words.length, hour, starText, made.field);
