// Uses the types refuse: tsc --strict --noEmit must reject this file, each
// line with its own error.
import { StarDateError, toStarDate } from "temvo-kalup";

// The hour is a number, not a text.
toStarDate({ year: 1996, month: 4, day: 11, hour: "13" });
// Options go with a Date, not with fields.
toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }, { utc: true });
// No status but the library's.
new StarDateError(1, "no such status");
