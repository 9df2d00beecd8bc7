// These are the page's own words: for what a visitor typed that gives no
// date or star date, for what was assumed in reading it, and for the rest;
// made from the engine's facts, so that every number in them is the C++'s.
// The readers' refusals are the library's own plain words, but for a star
// date, whose words name a program.
const wordsFor = (facts) => {
  const range = ([low, high]) => `${low} to ${high}`;
  const windows = facts.twoDigitYears.map(([low, high, century]) =>
    `${low} to ${high} mean ${low + century} to ${high + century}`).join(", ");
  const dateExample = $("date").defaultValue;
  const starExample = $("star-date").defaultValue;
  return {
    facts: { year: range(facts.year), "two-digit-years": windows },
    starDate: `Type a star date as a number, such as ${starExample} or -0.5, or as years and thousandths, such as -327,277.44.`,
    // A link with only one of its two fields.
    link: `The link gives an hour but no date: type the date, such as ${dateExample}.`,
    now: "This browser's clock gives no date that can be converted.",
    fileLink: "This page was opened from a file, so the link works on this computer only.",
    exact: (starDate) => `In full: ${starDate} is it to two decimals.`,
    readDayFirst: "Read day first",
    readMonthFirst: "Read month first",
    noHour: "No hour was given: 0:00, the start of the day.",
    timeFromDate: "The time came from the date field.",
    timeNotUsed: "The time in the date field was not used: the hour field's was.",
    readAs: { "decimal-comma": "the comma taken as a decimal point",
      "digit-groups": "the space taken as the comma between the years and the thousandths" },
    wholeHours: (hour, starDate) => `temvo takes whole hours: for ${hour}:00 it prints ${starDate}.`,
    temvoOwn: (typed, status) => `temvo ${status ? `ends with status ${status} for` : "prints another star date for"} ${typed}: it was given the date read.`,
    kalupOwn: (typed, status) => `kalup ends with status ${status} for ${typed}: it was given the star date read.`,
    kalupMinute: (named, time) => `kalup's minute is rounded, nothing carried: its ${named} is ${time}.`,
    forgotten: "The kept conversions are forgotten.",
  };
};

// "-327,277.44: 327 years before 2323, 277.44 thousandths into the year".
const explained = (facts, starDate) => {
  const parts = /^(-?)(\d+),(.+)$/.exec(starDate || "");
  if (parts === null) return "";
  const years = `${parts[2]} year${parts[2] === "1" ? "" : "s"}`;
  const when = parts[2] === "0" ? `the year ${facts.epochYear}`
    : `${years} ${parts[1] ? "before" : "after"} ${facts.epochYear}`;
  return `${starDate}: ${when}, ${parts[3].replace(/^0+(?=\d)/, "")} thousandths into the year`;
};
