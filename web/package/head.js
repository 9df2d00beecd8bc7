// temvo-kalup: the exact star-date engine of the temvo and kalup programs,
// the WebAssembly inside; the same in this ES module (index.js, for import
// and for pages) and the CommonJS one (index.cjs, for require). In a page
// or in Node:
//
//   import { toStarDate, starDateOf, toDateTime, toDate } from "temvo-kalup";
//   toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }).text;   // "-327,277.44"
//   toDateTime("41153.7").sentence;   // "February 26, 2364, at 6:06 o'clock."
//   starDateOf(new Date());           // the exact star date of now, on the local clock
//   toDate(41153.7, { utc: true });   // 2364-02-26T06:06:02.880Z
//
// the library's real times, strict and to the millisecond, and its readers
// of what people type, each saying what it assumed:
//
//   starDateOf({ year: 1996, month: 4, day: 11, hour: 21, minute: 30 });
//   dateTimeOf(41153.7);              // { ..., hour: 6, minute: 6, second: 2, millisecond: 880 }
//   parseDateTime("03.07.1985");      // March 7, notes ["ambiguous", "time-assumed"], other July 3
//   parseTime("9 pm"); parseStarDate("Captain's log, stardate 41153.7.");
//   noteMessage("ambiguous");         // the library's words for a note
//
// and the programs themselves, each returning { output, status }: what it
// prints, with LF line ends, and its exit status:
//
//   temvo(["4-11-1996", "13"]).output;   // ... "Star date = -327,277.44\n\n"
//   kalup("41153.7");                    // { output: "...at 6:06 o'clock.\n", status: 0 }
//   temvoNow(date);                      // temvo c at that Date, on the local clock
//
// A refused value throws a StarDateError (a RangeError) with the status,
// the message, the field and, for a text, the index where it stopped
// making sense; a value of the wrong type, a TypeError. Every result is
// frozen.

