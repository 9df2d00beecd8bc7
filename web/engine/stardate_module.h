// This is the engine for a web page or any JavaScript: whole runs of temvo
// and kalup, and temvo's clock mode at a given time, through the same flows
// as the console programs, with the console held in memory. The JavaScript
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

// The library's values (stardate/stardate.h, stardate/chrono.h), called
// directly, for the package only: numbers in, numbers out, no text unless
// asked for. Each returns the status (0, or a Status's number); then
// stardate_fields() points at its numbers. After a refusal they mean
// nothing.
// The values are doubles, so that any JavaScript number reaches the C++
// as it is: a whole number beyond an int is out of every range.
//
// StarDateOf: fields {year, part, value}.
//   stardate_star_date_of(1996, 4, 11, 13) -> 0, {1996, 277.436..., -326722.563...}
//   stardate_star_date_of(1996, 13, 1, 0) -> 3 (BadMonth)
int stardate_star_date_of(double year, double month, double day, double hour);

// StarDateOf(local_time<milliseconds>) of a civil time `milliseconds` after
// 1970-01-01 0:00 (a JavaScript time, or one shifted by its zone's offset
// to the local clock), or with `wholeHour` of the hour it lies in, as
// std::chrono::floor takes it, and as temvo takes a date and hour: the
// value StarDateOf(y, m, d, h)'s to the bit, and a year outside
// -32768..32767 BadYear, as that refuses it; fields as
// stardate_star_date_of's. A count that is no whole number is taken
// rounded down.
//   stardate_star_date_of_time(829227600000, 0) -> 0, {1996, 277.436..., ...} (1996-04-11 13:00)
//   stardate_star_date_of_time(829229400000, 1) -> the same: 13:30 in its hour
//   stardate_star_date_of_time(-1e15, 0) -> 17 (YearOutOfRange)
//   stardate_star_date_of_time(-1e15, 1) -> 5 (BadYear)
int stardate_star_date_of_time(double milliseconds, int wholeHour);

// The same on the local clock of a JavaScript time `milliseconds` whose
// local fields (a Date's getDay(), getHours(), getMinutes(), getSeconds())
// are these: its UTC time plus the zone's offset, seconds and all (which
// getTimezoneOffset(), whole minutes, is not for a zone's old local mean
// time). The local date is the UTC one or a day either side, and the
// weekday says which; every zone's offset is whole seconds, so the
// milliseconds are the UTC time's.
//   stardate_star_date_of_local(829227600000, 4, 8, 0, 0) -> as 1996-04-11 8:00 (New York)
int stardate_star_date_of_local(double milliseconds, double localWeekday, double hour,
                                double minute, double second);

// CivilTimeOf, of a number and of a text (`size` bytes, as kalup reads its
// argument), and Normalized of a time given field by field: fields {year,
// month, day, hour, minute}.
//   stardate_civil_time_of(41153.7) -> 0, {2364, 2, 26, 6, 6}
//   stardate_civil_time_of_text("abc", 3) -> 2 (NotAStarDate)
//   stardate_normalized(2323, 1, 1, 4, 60) -> 0, {2323, 1, 1, 5, 0}
int stardate_civil_time_of(double starDate);
int stardate_civil_time_of_text(const char* text, size_t size);
int stardate_normalized(double year, double month, double day, double hour, double minute);

// The instant of a star date, a number or a text, read as a civil time
// (ToLocalTime): fields {milliseconds after 1970-01-01 0:00}. OutOfRange
// (and NotAStarDate for a text) as CivilTimeOf says.
//   stardate_time_of(0) -> 0, {11139552000000}      (2323-01-01 0:00)
//   stardate_time_of_text("-327,277.44", 11) -> 0, {829227718656} (1996-04-11 13:01:58.656)
int stardate_time_of(double starDate);
int stardate_time_of_text(const char* text, size_t size);

// The real times and the readers (stardate/stardate.h: DateTime and
// below). After a refusal of one of these, fields {FieldName's address,
// its size, the index where the text stopped making sense (a byte offset
// in the text given, 0 for fields), the message's address, its size}: the
// Refusal's, or for DateTimeOf, which has none, the star date's and
// StatusMessage's. The texts stay until the next call.
//
// StarDateOf(const DateTime&) of a time given field by field (each as
// stardate_star_date_of takes it): fields as stardate_star_date_of's; a
// refusal is Check's.
//   stardate_star_date_of_date_time(1996, 4, 11, 21, 30, 0, 0) -> 0, {1996, 278.403..., ...}
//   stardate_star_date_of_date_time(1985, 2, 30, 0, 0, 0, 0) -> 12 (NoSuchDay),
//   {"day", 0, "February 1985 has 28 days"}
int stardate_star_date_of_date_time(double year, double month, double day, double hour,
                                    double minute, double second, double millisecond);

// DateTimeOf: fields {year, month, day, hour, minute, second, millisecond}.
//   stardate_date_time_of(41153.7) -> 0, {2364, 2, 26, 6, 6, 2, 880}
//   stardate_date_time_of(3.1e7) -> 207 (OutOfRange),
//   {"starDate", 0, "Star date out of range."}
int stardate_date_time_of(double starDate);

// The readers, of `size` bytes of UTF-8. ParseDateTime: fields {year,
// month, day, hour, minute, second, millisecond, notes (the bits of
// Notes), 1 when `other` is another reading (Note::Ambiguous) and 0 when
// it is the same, then `other`'s seven}.
//   stardate_parse_date_time("03.07.1985", 10) -> 0, {1985, 3, 7, 0, 0, 0, 0, notes, 1,
//                                                    1985, 7, 3, 0, 0, 0, 0}
int stardate_parse_date_time(const char* text, size_t size);
// The same on the clock of the caller, its local date and time given field
// by field (a Date's, each a small whole number): "today", "tonight" and
// "now" are read on it (ParseDateTime's overload); fields as
// stardate_parse_date_time's.
//   stardate_parse_date_time_at("today 9pm", 9, 2027, 1, 3, 19, 32, 0, 0) -> 0,
//   {2027, 1, 3, 21, 0, 0, 0, 0, 0, 2027, 1, 3, 21, 0, 0, 0}
int stardate_parse_date_time_at(const char* text, size_t size, int year, int month, int day,
                                int hour, int minute, int second, int millisecond);
// ParseTime: fields {hour, minute, second, millisecond, notes}.
//   stardate_parse_time("9:30 pm", 7) -> 0, {21, 30, 0, 0, 0}
int stardate_parse_time(const char* text, size_t size);
// ParseStarDate: fields {year, part, value, notes}.
//   stardate_parse_star_date("-327,277.44", 11) -> 0, {1996, 277.44, -326722.56, TemvoForm}
int stardate_parse_star_date(const char* text, size_t size);

// The notes, in the order of AllNotes: the bit of the note at `index`, 0
// past the last; fields {NoteName's address, its size, NoteMessage's
// address, its size}.
//   stardate_note(0) -> 1 (TwoDigitYear), {"two-digit-year", 14, "The year was written...", ...}
unsigned stardate_note(size_t index);

// FieldName of the field numbered `field`, from Field::None (0) to
// Field::StarDate: returns its size, fields {its address}; 0 past them.
//   stardate_field_name(11) -> 8, "starDate"
size_t stardate_field_name(int field);

const double* stardate_fields();

// The texts, in ASCII, written at stardate_text(): each returns the size,
// 0 for a value the writer refuses (WriteStarDateText, WriteSentence).
//   stardate_star_date_text(1996, 277.436..., -326722.563...) -> 11, "-327,277.44"
//   stardate_sentence(2364, 2, 26, 6, 6) -> 35, "February 26, 2364, at 6:06 o'clock."
size_t stardate_star_date_text(double year, double part, double value);
size_t stardate_sentence(double year, double month, double day, double hour, double minute);
const char* stardate_text();

// StatusMessage's text for a status, where the library keeps it: returns
// its size, and fields {its address}.
//   stardate_status_message(3) -> 44, "First number out of range for a MONTH value."
size_t stardate_status_message(int status);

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
// For a page that says what was counted: the time kalup's sentence names
// with its carries made, valid until the next call: the status of kalup's
// reading of `text`, the time its sentence names and the same Normalized
// (stardate/stardate.h), laid out as KalupReading (result_layout.h).
//   "0.57" -> {0, 2323, 1, 1, 4, 60, 2323, 1, 1, 5, 0}
const double* stardate_kalup_reading(const char* text, size_t size);
}

#endif  // WEB_ENGINE_STARDATE_MODULE_H_
