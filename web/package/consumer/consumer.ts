// Every export of the package, used with the types it gives: tsc --strict
// --noEmit --module nodenext must accept this file in an ES module project
// (index.d.ts) and in a CommonJS one (index.d.cts).
import { StarDateError, kalup, normalized, starDateOf, temvo, temvoNow, toDate, toDateTime, toStarDate }
  from "temvo-kalup";
import type { ClockOptions, ClockTime, DateAndHour, DateTime, RunOutcome, StarDate } from "temvo-kalup";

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
try {
  toDateTime("abc");
} catch (error) {
  if (error instanceof StarDateError) {
    const status: 2 | 3 | 4 | 5 | 6 | 207 = error.status;
    const code: "NotAStarDate" | "BadMonth" | "BadDay" | "BadYear" | "BadHour" | "OutOfRange" = error.code;
    const field: "month" | "day" | "year" | "hour" | "starDate" = error.field;
    const message: string = error.message;
    console.log(status, code, field, message);
  }
}
console.log(text, part, fromDate.length, sentence, clock, carried.length, dates.length, runs.length);
