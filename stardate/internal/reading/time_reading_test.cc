/*
 * Checks the reading of a time of day at three levels. ParseTime is run on whole texts and its
 * reading or refusal compared as one string; ReadClockTime is run on a Scanner, to see the fields
 * and their places before any range check; Placed is given refusals made by hand, and one from
 * Check. Together they follow a bad field from where it was read to the place its refusal names.
 */
#include "stardate/internal/reading/time_reading.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "stardate/internal/reading/reading_test_lines.h"
#include "stardate/stardate.h"

namespace stardate {
namespace {

using namespace reading_lines;

// Rows come in near pairs that mark a boundary: 23:59:59.999 is read and 24:00 refused, "9 P.M" is
// read and "9 p.x" refused. "13 pm" and "25" share a status but not a message, as the first fails
// on the 12-hour clock and the second in the range check.
TEST(ParseTime, ReadsTheClockAsPeopleWriteIt) {
  const Row rows[] = {
      {"13", "13:00:00.000"},
      {"013", "NotATime time@0: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"13:30", "13:30:00.000"},
      {"13:30:15", "13:30:15.000"},
      {"13:30:15.250", "13:30:15.250"},
      {"0:00", "00:00:00.000"},
      {"23:59:59.999", "23:59:59.999"},
      {"9 pm", "21:00:00.000"},
      {"9pm", "21:00:00.000"},
      {"9 p.m.", "21:00:00.000"},
      {"9 P.M", "21:00:00.000"},
      {"9:30 PM", "21:30:00.000"},
      {"9:30 am", "09:30:00.000"},
      {"12 am", "00:00:00.000"},
      {"12:30 am", "00:30:00.000"},
      {"12 pm", "12:00:00.000"},
      {"11:59 pm", "23:59:00.000"},
      {"noon", "12:00:00.000"},
      {"Midnight", "00:00:00.000"},
      {" 9 ", "09:00:00.000"},
      {"", "00:00:00.000 +time-assumed"},
      {"  ", "00:00:00.000 +time-assumed"},
      {"13 pm", "BadHour hour@0: 13 is not an hour on a 12-hour clock: the hours are 1 to 12"},
      {"25", "BadHour hour@0: 25 is not an hour of the day: the hours are 0 to 23"},
      {"24:00", "BadHour hour@0: 24 is not an hour of the day: the hours are 0 to 23"},
      {"9:60", "BadMinute minute@2: 60 is not a minute: the minutes are 0 to 59"},
      {"9:30:60", "BadSecond second@5: 60 is not a second: the seconds are 0 to 59"},
      {"9 pmx", "NotATime time@2: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"noon 1", "NotATime time@5: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"9:30:", "NotATime time@5: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"-1", "NotATime time@0: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"1 am", "01:00:00.000"},
      {"1:15 pm", "13:15:00.000"},
      {"9 pm ", "21:00:00.000"},
      {"13:30:15.25", "13:30:15.250"},
      {"9 xm", "NotATime time@2: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"9pm+", "NotATime time@3: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"9 p.x", "NotATime time@2: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"9 p.m+", "NotATime time@5: Type the time as 21:30, 9:30 pm, noon or midnight"},
  };
  for (const Row& row : rows) {
    // The quotes make the empty and the blank text visible when a row fails.
    EXPECT_EQ(Described(ParseTime(row.text)), row.reading) << '"' << row.text << '"';
  }
}

TEST(ParseTime, ReadsNothingPastTheText) {
  reading_lines::ExpectNothingReadPastTheText(
      [](std::string_view text) { return ParseTime(text); });
}

// ReadClockTime reads the fields and where they stand, for the date's
// reader to check with the date: an hour or a minute out of range is read,
// and only a 12-hour clock's hour is refused here.
TEST(ReadClockTime, ReadsTheFieldsAndTheirPlacesUnchecked) {
  // A field the text does not give has place 0, as has an hour at the very start, so the minute
  // and second of "25" stand at 0 too.
  const struct {
    std::string_view text;
    std::string_view read;  // hour:minute:second.millisecond hour@minute@second, or the refusal
  } rows[] = {
      {" 9:30:15.25 pm", "21:30:15.250 1@3@6"},
      {"25", "25:00:00.000 0@0@0"},
      {"9:60:99", "09:60:99.000 0@2@5"},
      {"noon", "12:00:00.000 0@0@0"},
      {"  ", "00:00:00.000 0@0@0 +time-assumed"},
      {"13 pm", "BadHour hour@0: 13 is not an hour on a 12-hour clock: the hours are 1 to 12"},
      {"9:5", "NotATime time@2: Type the time as 21:30, 9:30 pm, noon or midnight"},
  };
  for (const auto& row : rows) {
    // Scanner, ClockTime and Refusal are new for each row: ReadClockTime leaves fields it does not
    // read as they were, and an earlier row's minutes would show up in "noon".
    Scanner s(row.text);
    ClockTime t;
    Refusal refusal;
    std::string read;
    if (ReadClockTime(s, t, refusal)) {
      // Success means the whole text was taken, trailing blanks included.
      EXPECT_TRUE(s.Done()) << row.text;
      // The hour is the converted one, but its place is still that of the typed digits: "
      // 9:30:15.25 pm" gives 21 with place 1.
      read = Clock(t.hour, t.minute, t.second, t.millisecond) + " " +
             std::to_string(t.places.hour) + "@" + std::to_string(t.places.minute) + "@" +
             std::to_string(t.places.second) + NotesOf(t.notes);
    } else {
      read = Refused(refusal);
    }
    EXPECT_EQ(read, row.read) << row.text;
  }
}

// A refusal of a field that was read is moved to where that field stands;
// one of any other field keeps its place.
TEST(Placed, MovesARefusalToItsFieldInTheText) {
  // Each place is different, so a case that took its neighbour's place would show.
  FieldPlaces places;
  places.month = 1;
  places.day = 2;
  places.hour = 3;
  places.minute = 4;
  places.second = 5;
  const struct {
    Field field;
    std::size_t index;
  } rows[] = {{Field::Month, 1},        {Field::Day, 2},    {Field::Hour, 3},
              {Field::Minute, 4},       {Field::Second, 5}, {Field::Millisecond, 9},
              {Field::CalendarYear, 9}, {Field::Date, 9}};
  for (const auto& row : rows) {
    Refusal refusal;
    refusal.field = row.field;
    // 9 is none of the places above, so an index still at 9 proves the refusal was not moved.
    refusal.index = 9;
    EXPECT_EQ(Placed(refusal, places).index, row.index) << FieldName(row.field);
  }
  // The date is a real one and the hour is in range, so the minute, 60, is the first fault Check
  // meets. It comes back with index 0 and must end at 4, the minute's place.
  const Refusal minute = Placed(Check(DateTime{Status::Ok, 1985, 7, 14, 9, 60}), places);
  EXPECT_EQ(Refused(minute), "BadMinute minute@4: 60 is not a minute: the minutes are 0 to 59");
}

}  // namespace
}  // namespace stardate
