// The readers' tests see a reading as one line, so that a table row holds
// all of it: the time and its notes ("+two-digit-year"), the other reading
// when ambiguous; or the refusal's status, field, place and message. Only
// the tests of this folder include it.
#ifndef STARDATE_INTERNAL_READING_READING_TEST_LINES_H_
#define STARDATE_INTERNAL_READING_READING_TEST_LINES_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "stardate/stardate.h"

namespace stardate {
namespace reading_lines {

// A Row is a row of a table: a text and its reading as one line.
struct Row {
  std::string_view text;
  std::string_view reading;
};

inline std::string StatusName(Status status) {
  switch (status) {
    case Status::Ok:
      return "Ok";
    case Status::NotAStarDate:
      return "NotAStarDate";
    case Status::BadMonth:
      return "BadMonth";
    case Status::BadDay:
      return "BadDay";
    case Status::BadYear:
      return "BadYear";
    case Status::BadHour:
      return "BadHour";
    case Status::NotADate:
      return "NotADate";
    case Status::NotATime:
      return "NotATime";
    case Status::NoSuchDay:
      return "NoSuchDay";
    case Status::BadMinute:
      return "BadMinute";
    case Status::BadSecond:
      return "BadSecond";
    case Status::BadMillisecond:
      return "BadMillisecond";
    case Status::WrongWeekday:
      return "WrongWeekday";
    case Status::YearOutOfRange:
      return "YearOutOfRange";
    case Status::OutOfRange:
      return "OutOfRange";
  }
  return "?";
}

inline std::string Refused(const Refusal& r) {
  return StatusName(r.status) + " " + std::string(FieldName(r.field)) + "@" +
         std::to_string(r.index) + ": " + std::string(r.message());
}

inline std::string Clock(int hour, int minute, int second, int millisecond) {
  char text[32];
  static_cast<void>(
      std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", hour, minute, second, millisecond));
  return text;
}

inline std::string Day(const DateTime& t) {
  char text[32];
  static_cast<void>(std::snprintf(text, sizeof text, "%04d-%02d-%02d ", t.year, t.month, t.day));
  return text + Clock(t.hour, t.minute, t.second, t.millisecond);
}

inline std::string NotesOf(Notes notes) {
  std::string text;
  for (const Note note : AllNotes) {
    if (Has(notes, note)) text += " +" + std::string(NoteName(note));
  }
  return text;
}

inline std::string Described(const DateTimeReading& r) {
  if (r.time.status != Status::Ok) {
    EXPECT_EQ(r.time.status, r.refusal.status);
    EXPECT_EQ(r.time, (DateTime{r.refusal.status, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.other, r.time);
    return Refused(r.refusal);
  }
  EXPECT_EQ(r.refusal.status, Status::Ok);
  std::string text = Day(r.time) + NotesOf(r.notes);
  if (Has(r.notes, Note::Ambiguous)) {
    text += " or " + Day(r.other);
  } else {
    EXPECT_EQ(r.other, r.time);
  }
  return text;
}

inline std::string Described(const TimeReading& r) {
  if (r.status != Status::Ok) {
    EXPECT_EQ(r.status, r.refusal.status);
    return Refused(r.refusal);
  }
  return Clock(r.hour, r.minute, r.second, r.millisecond) + NotesOf(r.notes);
}

inline std::string Described(const StarDateReading& r) {
  if (r.star.status != Status::Ok) {
    EXPECT_EQ(r.star.status, r.refusal.status);
    EXPECT_EQ(r.star, (StarDateValue{r.refusal.status, 0, 0, 0}));
    return Refused(r.refusal);
  }
  char text[64];
  static_cast<void>(
      std::snprintf(text, sizeof text, "%d %.17g %.17g", r.star.year, r.star.part, r.star.value));
  return text + NotesOf(r.notes);
}

// Nothing past the end of the text is read: each reading of every prefix of
// a text, held in a buffer of exactly its size, is the reading of that
// prefix as a string (the sanitizer build catches a read beyond it).
template <typename Read>
void ExpectNothingReadPastTheText(Read read) {
  for (const std::string_view whole :
       {std::string_view("Sunday, July 14th, 1985 at 9:30:15.250 p.m."),
        std::string_view("Captain's log, stardate \xE2\x88\x92"
                         "297\xE2\x80\xAF"
                         "983,33.")}) {
    for (std::size_t size = 0; size <= whole.size(); ++size) {
      const std::string copy(whole.substr(0, size));
      const auto held = std::make_unique<char[]>(size);
      std::copy(copy.begin(), copy.end(), held.get());
      const std::string_view text(held.get(), size);
      EXPECT_EQ(Described(read(text)), Described(read(copy))) << copy;
    }
  }
}

}  // namespace reading_lines
}  // namespace stardate

#endif  // STARDATE_INTERNAL_READING_READING_TEST_LINES_H_
