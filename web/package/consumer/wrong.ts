// A use the types refuse: tsc --strict --noEmit must reject this file.
import { toStarDate } from "temvo-kalup";

// The hour is a number, not a text.
toStarDate({ year: 1996, month: 4, day: 11, hour: "13" });
