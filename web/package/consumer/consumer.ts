// Every export of the package, used with the types its index.d.ts gives:
// tsc --strict --noEmit must accept this file.
import { StarDateError, kalup, temvo, temvoNow, toDateTime, toStarDate } from "temvo-kalup";
import type { DateAndHour, DateTime, RunOutcome, StarDate } from "temvo-kalup";

const when: DateAndHour = { year: 1996, month: 4, day: 11, hour: 13 };
const s: StarDate = toStarDate(when);
const text: string = s.text;
const part: number = s.part + s.value + s.year;
const d: DateTime = toDateTime("41153.7");
const fromNumber: DateTime = toDateTime(41153.7);
const sentence: string = d.sentence;
const clock: number = d.year + d.month + d.day + d.hour + d.minute + fromNumber.minute;
const runs: RunOutcome[] = [temvo(["4-11-1996", "13"]), temvo(["p"], "4\n11\n1996\n13\n"),
  kalup("41153.7"), kalup(), temvoNow(), temvoNow(new Date())];
try {
  toDateTime("abc");
} catch (error) {
  if (error instanceof StarDateError) {
    const status: number = error.status;
    const message: string = error.message;
    console.log(status, message);
  }
}
console.log(text, part, sentence, clock, runs.length);
