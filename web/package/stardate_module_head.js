// stardate.mjs: the exact star-date engine as one ES module, the
// WebAssembly inside. In a page or in Node:
//
//   import { temvo, kalup, temvoNow } from "./stardate.mjs";
//   temvo(["4-11-1996", "13"]).output;   // ... "Star date = -327,277.44\n\n"
//   kalup("41153.7");                    // { output: "...at 6:06 o'clock.\n", status: 0 }
//
// Each returns { output, status }: what the program prints, with LF line
// ends, and its exit status. temvoNow(date) is temvo c for a Date, in the
// local time of the page. And as values, as the C++ library gives them:
//
//   toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }).text;   // "-327,277.44"
//   toDateTime("41153.7").sentence;   // "February 26, 2364, at 6:06 o'clock."
//
// A refused value throws a StarDateError with the program's status and
// message; a value of the wrong type, a TypeError.
