// Reads a time of day as people write it: ParseTime (declared in
// stardate.h) for an hour field, and ReadClockTime, the same reading at a
// scanner, for the time that may follow a date (ParseDateTime).
//   "13", "13:30:15.250", "9 pm", "9:30 p.m.", "noon", "midnight"
//   "12 am" -> 0:00   "12 pm" -> 12:00   "" -> 0:00, TimeAssumed
// Surprise: an hour of three digits is no time ("013" is refused), and the
// milliseconds are read from one to three digits: "13:30:15.25" is 250 ms.
#ifndef STARDATE_INTERNAL_READING_TIME_READING_H_
#define STARDATE_INTERNAL_READING_TIME_READING_H_

#include <cstddef>

#include "stardate/internal/reading/scanner.h"
#include "stardate/stardate.h"

namespace stardate {

// Where the fields Check can refuse of what the readers give stand in the
// text: its year is temvo's and its millisecond three digits at most, so
// neither is ever refused.
struct FieldPlaces {
  std::size_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// Check's refusal of a time that was read, with its index moved to where
// the refused field stands in the text; a refusal of another field keeps
// its index: the refusal of the minute of "7/14/1985 9:60" is placed at
// 12, where "60" stands.
Refusal Placed(Refusal refusal, const FieldPlaces& places);

// A ClockTime is a time of day as read, not yet checked for range, with where each field
// stands and the note it takes.
struct ClockTime {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  FieldPlaces places;
  Notes notes = 0;
};

// ReadClockTime reads a time of day at the scanner, up to the end of the text: ParseTime's
// forms, blanks before and after it allowed. The fields are checked for
// range by the caller, with the date; only a 12-hour clock's hour (1..12
// before "am" or "pm") is checked here, as it is made a 24-hour one. False,
// with the refusal, for what is no time.
//   "9:30 pm" -> {21, 30, 0, 0}   "" -> {0, 0, 0, 0}, TimeAssumed
// Surprise: "25" and "9:60" are read, to be refused by Check; "13 pm" is
// refused here, BadHour.
bool ReadClockTime(Scanner& s, ClockTime& t, Refusal& refusal);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_READING_TIME_READING_H_
