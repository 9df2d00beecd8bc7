// Types of temvo-kalup: the star-date engine of the temvo and kalup
// programs, compiled from their C++ to WebAssembly. Every value is the one
// the programs print for the same input.

/** What a program run gives: its whole output, with LF line ends, and its exit status. */
export interface RunOutcome {
  /** Exactly what the program prints, banner and all. */
  output: string;
  /** The program's exit status: 0, or the number of its error. */
  status: number;
}

/**
 * A run of temvo with these command-line arguments; `input` is its standard
 * input, for the prompts of `temvo(["p"])`.
 * @example temvo(["4-11-1996", "13"]).output  // "...Star date = -327,277.44\n\n"
 */
export function temvo(args?: readonly string[], input?: string): RunOutcome;

/**
 * A run of kalup with one argument; with none, the usage.
 * @example kalup("41153.7").output  // "...Star date 41153.7 is February 26, 2364, at 6:06 o'clock.\n"
 */
export function kalup(text?: string): RunOutcome;

/**
 * temvo's clock mode ("temvo c") at the time of `date`, in the local time
 * of the page (or of TZ under Node); status 8 for a year outside
 * -32768..32767.
 */
export function temvoNow(date?: Date): RunOutcome;

/** A calendar date and an hour, as temvo takes them. */
export interface DateAndHour {
  /** Any year -32768..32767 (no two-digit years: 96 is the year 96). */
  year: number;
  /** 1..12 */
  month: number;
  /** 1..31; a day past the month's end counts on into the next month. */
  day: number;
  /** 0..23 */
  hour: number;
}

/** A star date, as temvo computes and prints it. */
export interface StarDate {
  /** As temvo prints it after "Star date = ": "-327,277.44". */
  text: string;
  /** The calendar year given. */
  year: number;
  /** The year part, unrounded: the thousandths of the year elapsed, 0 <= part < 1000. */
  part: number;
  /** (year - 2323) * 1000 + part: a number toDateTime reads back to the same instant. */
  value: number;
}

/** A calendar date and clock time, as kalup shows a star date. */
export interface DateTime {
  year: number;
  /** 1..12 */
  month: number;
  /** 1..31, or one past the month's length on its last hour mark ("January 32"). */
  day: number;
  /** 0..23 */
  hour: number;
  /** 0..60: rounded, and the hour is not carried ("4:60"). */
  minute: number;
  /** kalup's words after "is ": "February 26, 2364, at 6:06 o'clock." */
  sentence: string;
}

/**
 * The star date of a date and hour, as temvo converts them.
 * @example toStarDate({ year: 1996, month: 4, day: 11, hour: 13 }).text  // "-327,277.44"
 * @throws {TypeError} when a field is missing or not a whole number.
 * @throws {StarDateError} when a value is out of range: status 3 (month),
 *   4 (day), 5 (year) or 6 (hour), checked in that order.
 */
export function toStarDate(date: DateAndHour): StarDate;

/**
 * The date and time of a star date: a number, or a text as kalup reads it
 * (a decimal number, or temvo's printed form "-327,277.44"). A number
 * reaches the C++ as the same double.
 * @example toDateTime("41153.7").sentence  // "February 26, 2364, at 6:06 o'clock."
 * @example toDateTime(0.57).minute          // 60: the hour is not carried
 * @throws {TypeError} for NaN or a value that is neither a number nor a text.
 * @throws {StarDateError} status 2 for a text that is no star date, 207
 *   for a star date whose year lies outside -32768..32767.
 */
export function toDateTime(starDate: number | string): DateTime;

/** A value the programs would refuse, with their exit status and message. */
export class StarDateError extends Error {
  constructor(status: number, message: string);
  readonly name: "StarDateError";
  /**
   * The program's exit status: 2 not a star date, 3 month, 4 day, 5 year,
   * 6 hour, 207 star date out of range.
   */
  readonly status: number;
}
