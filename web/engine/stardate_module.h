// The engine for a web page or any JavaScript: whole runs of temvo and
// kalup, and temvo's clock mode at a given time, through the same flows as
// the console programs, with the console held in memory. The JavaScript
// only moves text in and out (stardate_engine.js, and the package's
// stardate_values.js); every rule runs here.
#ifndef WEB_ENGINE_STARDATE_MODULE_H_
#define WEB_ENGINE_STARDATE_MODULE_H_

#include <cstddef>

extern "C" {

// A run of temvo with the arguments `arguments` (`size` bytes in all: each
// its length in four bytes, least significant first, then its bytes, so
// that a NUL in a text is a character like any other) and `input` as its
// standard input; kalup likewise, with no input. Each returns the exit
// status; the output is then at stardate_output(), stardate_output_size()
// bytes, with LF line ends.
//   stardate_temvo("\x09\0\0\0" "4-11-1996" "\x02\0\0\0" "13", 19, "", 0) -> 0,
//   output ending in "Star date = -327,277.44\n\n"
int stardate_temvo(const char* arguments, size_t size, const char* input, size_t inputSize);
int stardate_kalup(const char* arguments, size_t size);

// temvo c with the clock at `secondsSinceEpoch` (a JavaScript Date's time,
// in seconds, rounded down), in the local time of the page as the C
// library gives it: error 8 for a year outside -32768..32767.
int stardate_temvo_at(double secondsSinceEpoch);

// The library's conversions (stardate/stardate.h), called directly: each
// returns the status; then the output is the text (StarDate's text,
// DateTime's sentence) or, on a refusal, the status's message, in ASCII,
// and stardate_fields() points at seven numbers: the year, part and value of
// a star date, or the year, month, day, hour and minute of a date and time;
// then, at 5 and 6, the output's address and size, so that one call gives
// all of a result. After a refusal only those two mean anything.
//   stardate_to_star_date(1996, 4, 11, 13) -> 0, output "-327,277.44",
//   fields {1996, 277.436..., -326722.563..., 0, 0, address, 11}
// The values are doubles, so that any JavaScript number reaches the C++
// as it is: a whole number beyond an int is out of every range.
int stardate_to_star_date(double year, double month, double day, double hour);
int stardate_to_date_time(double starDate);
int stardate_to_date_time_text(const char* text, size_t size);
const double* stardate_fields();

const char* stardate_output();
size_t stardate_output_size();

// For a page's own words: the ranges temvo holds its values to, the
// two-digit years' windows, kalup's years, the epoch year and the month
// names, as JSON in the output; returns its size.
//   {"month":[1,12],"day":[1,31],"year":[1583,9999],"hour":[0,23],
//    "starYears":[-32768,32767],"twoDigitYears":[[0,79,2000],[80,99,1900]],
//    "epochYear":2323,"months":["January",...,"December"]}
size_t stardate_facts();

// What temvo makes of this first argument (`size` bytes): 0 a date on the
// command line, 1 the prompts ("p"), 2 the clock ("c"); temvo::ModeOf.
int stardate_temvo_mode(const char* text, size_t size);

// ---------------------------------------------------------------------------
// For a page that says what was counted: what temvo's command line takes
// from these arguments (coded as for stardate_temvo), and the time kalup's
// sentence names with its carries made. Each returns 22 doubles, valid
// until the next call of either.

// [0] ReadCommandLineDate's error (0, or 2..6), [1] how many digit runs
// it found (0..4); then per run, the month's, the day's, the year's and the
// hour's, at 2 + 3i: the argument it lies in and its first byte and the byte
// after it there; [14..17] the month, day, year (two-digit ones made whole)
// and hour taken; [18..20] the year, month and day counted (a day past its
// month's end counts on into the next); [21] 1 when the second argument
// holds more than blanks and the runs taken from it.
//   {"2-30-2000", "8:30"} -> {0, 4, 0,0,1, 0,2,4, 0,5,9, 1,0,1,
//                             2, 30, 2000, 8, 2000, 3, 1, 1}
// Surprise: what lies past the 255 characters temvo reads is in no run,
// though it can make [21] 1.
const double* stardate_temvo_reading(const char* arguments, size_t size);

// [0] the status of kalup's reading of `text`, [1..5] the year, month,
// day, hour and minute its sentence names, [6..10] the same Normalized
// (stardate/stardate.h): "0.57" -> {0, 2323, 1, 1, 4, 60, 2323, 1, 1, 5, 0}.
const double* stardate_kalup_reading(const char* text, size_t size);
}

#endif  // WEB_ENGINE_STARDATE_MODULE_H_
