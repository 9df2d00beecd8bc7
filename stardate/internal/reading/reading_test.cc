/*
 * Holds the readers of typed dates, times and star dates to tables of texts and the exact line
 * each must give. A row's text goes to ParseDateTime, ParseTime or ParseStarDate; an overload of
 * Described turns the result into one line, checking on the way that its parts agree, and that
 * line is compared with the row's. Refusals are mostly compared the same way, with their place and
 * full message, so a change of wording breaks rows here. Star dates are also held to CivilTimeOf's
 * reading of the same text, and one is written back with WriteStarDateText. The last test reads
 * growing prefixes of two texts from buffers with no spare byte. The tests share only helpers and
 * constants, so they may run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "stardate/stardate.h"

namespace stardate {
namespace {

// A reading as one line, so that a table row holds all of it: the time and
// its notes ("+two-digit-year"), the other reading when ambiguous; or the
// refusal's status, field, place and message.
std::string StatusName(Status status) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point here
  // when a Status is added without its name.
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
  // Reached only by a value that matches no case. Returning "?" makes the row's comparison fail
  // readably, where running off the end of the function would be undefined.
  return "?";
}

// For "1-32-1985" this gives "BadDay day@2: 32 is not a day of a month: the days are 1 to 31". The
// place counts bytes from 0 and may equal the text's length, as for "July 14", whose missing year
// is at 7.
std::string Refused(const Refusal& r) {
  return StatusName(r.status) + " " + std::string(FieldName(r.field)) + "@" +
         std::to_string(r.index) + ": " + std::string(r.message());
}

// The fields are padded with zeros, so milliseconds can't be misread: .2 typed is 200 and shows as
// .200, while a wrong reading of 2 would show as .002.
std::string Clock(int hour, int minute, int second, int millisecond) {
  char text[32];
  // The returned length is dropped on purpose: a time such as 23:59:59.999 takes 12 characters and
  // the final null, well within 32, and snprintf cuts longer output instead of overrunning.
  static_cast<void>(
      std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", hour, minute, second, millisecond));
  return text;
}

// The format ends in a space, so the clock can be joined on directly: "1985-07-14 " and
// "21:30:00.000".
std::string Day(const DateTime& t) {
  char text[32];
  static_cast<void>(std::snprintf(text, sizeof text, "%04d-%02d-%02d ", t.year, t.month, t.day));
  return text + Clock(t.hour, t.minute, t.second, t.millisecond);
}

// Gives an empty string for no notes, so a row without notes ends at its last number. Each name
// brings its own leading space and plus sign.
std::string NotesOf(Notes notes) {
  std::string text;
  // Names come out in the order of AllNotes, not in the order the reader met them, and the rows
  // must list them so: "-297 983,33" ends in "+temvo-form +digit-groups +decimal-comma".
  for (const Note note : AllNotes) {
    if (Has(notes, note)) text += " +" + std::string(NoteName(note));
  }
  return text;
}

// Besides making the line, this checks what the line can't show. The checks are EXPECT and not
// ASSERT, because gtest's fatal assertions return without a value and so need a void function.
std::string Described(const DateTimeReading& r) {
  if (r.time.status != Status::Ok) {
    EXPECT_EQ(r.time.status, r.refusal.status);
    // A refused time carries the status and zeros, so no half-read date is left in it: "2-30-1985"
    // must not leave 1985 or February behind. The outer parentheses keep the macro from splitting
    // the braces at their commas.
    EXPECT_EQ(r.time, (DateTime{r.refusal.status, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.other, r.time);
    return Refused(r.refusal);
  }
  // An accepted reading says Ok in its refusal as well, so a caller may test either status.
  EXPECT_EQ(r.refusal.status, Status::Ok);
  std::string text = Day(r.time) + NotesOf(r.notes);
  // The second date is printed only when both orders make a date: "03.07.1985" shows March 7 and
  // then July 3. In the other branch it is checked instead, since the line would hide a
  // difference.
  if (Has(r.notes, Note::Ambiguous)) {
    text += " or " + Day(r.other);
  } else {
    // Without the ambiguous note the other reading repeats the first. This holds when the order
    // was swapped too: for "Wednesday, 03.07.1985" both are July 3.
    EXPECT_EQ(r.other, r.time);
  }
  return text;
}

// One table entry: what is typed and the line expected for it. Both are views of string literals,
// which live as long as the program, so rows can be copied freely.
struct Row {
  std::string_view text;
  std::string_view reading;
};

TEST(ParseDateTime, ReadsDatesAsPeopleWriteThem) {
  // Rows that look alike differ by one rule. In "Sun 07.04.1985", July 4 was a Thursday and April
  // 7 a Sunday, so the weekday picks day first and the note is day-first, not ambiguous. In "Thu
  // 03.07.1985", March 7 was the Thursday, so the usual order stands and no note on order is
  // given.
  const Row rows[] = {
      // temvo's order, month first, with any of its separators.
      {"7-14-1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"07/14/1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"7.14.1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"7 14 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"  7 / 14 / 1985  ", "1985-07-14 00:00:00.000 +time-assumed"},
      {"7-14-85", "1985-07-14 00:00:00.000 +two-digit-year +time-assumed"},
      {"7-14-79", "2079-07-14 00:00:00.000 +two-digit-year +time-assumed"},
      {"7-14-5", "2005-07-14 00:00:00.000 +two-digit-year +time-assumed"},
      {"1-1-1583", "1583-01-01 00:00:00.000 +time-assumed"},
      {"12-31-9999 23:59:59.999", "9999-12-31 23:59:59.999"},
      {"12-31-99", "1999-12-31 00:00:00.000 +two-digit-year +time-assumed"},
      {"7-14-0", "2000-07-14 00:00:00.000 +two-digit-year +time-assumed"},
      // Day first when the first number can only be a day.
      {"14.07.1985", "1985-07-14 00:00:00.000 +day-first +time-assumed"},
      {"14/7/1985", "1985-07-14 00:00:00.000 +day-first +time-assumed"},
      {"31.12.1999 23:00", "1999-12-31 23:00:00.000 +day-first"},
      {"13-1-1985", "1985-01-13 00:00:00.000 +day-first +time-assumed"},
      // Both orders make a date: month first, and the other reading given.
      {"03.07.1985", "1985-03-07 00:00:00.000 +ambiguous +time-assumed or 1985-07-03 00:00:00.000"},
      {"12/1/2000 13", "2000-12-01 13:00:00.000 +ambiguous or 2000-01-12 13:00:00.000"},
      {"5-5-1985", "1985-05-05 00:00:00.000 +time-assumed"},
      {"1-13-1985", "1985-01-13 00:00:00.000 +time-assumed"},
      {"5/12/2000", "2000-05-12 00:00:00.000 +ambiguous +time-assumed or 2000-12-05 00:00:00.000"},
      {"1/5/2000", "2000-01-05 00:00:00.000 +ambiguous +time-assumed or 2000-05-01 00:00:00.000"},
      // Year first.
      {"1985-07-14", "1985-07-14 00:00:00.000 +time-assumed"},
      {"1985/07/14", "1985-07-14 00:00:00.000 +time-assumed"},
      {"1985-07-14T21:30", "1985-07-14 21:30:00.000"},
      {"1985-07-14 21:30:15.250", "1985-07-14 21:30:15.250"},
      {"1985-07-14t21:30:15.2", "1985-07-14 21:30:15.200"},
      {"1985-07-14T9:30", "1985-07-14 09:30:00.000"},
      // Month names, full or short, any case, period, comma, ordinal.
      {"July 14, 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"Jul 14 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"jul. 14, 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"14 July 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"14 JULY, 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"July 14th, 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"1st of March 2000", "2000-03-01 00:00:00.000 +time-assumed"},
      {"14-Jul-1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"14/jul/85 21:30", "1985-07-14 21:30:00.000 +two-digit-year"},
      {"Jul-14-1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"Sept 3, 1985", "1985-09-03 00:00:00.000 +time-assumed"},
      {"Sept. 3rd 1985", "1985-09-03 00:00:00.000 +time-assumed"},
      {"sep 3 85", "1985-09-03 00:00:00.000 +two-digit-year +time-assumed"},
      {"February 29, 2000", "2000-02-29 00:00:00.000 +time-assumed"},
      {"December 31, 1999 23:59", "1999-12-31 23:59:00.000"},
      {"25 dec 2000", "2000-12-25 00:00:00.000 +time-assumed"},
      // A weekday, checked.
      {"Sunday, July 14, 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"Sun 14 July 1985", "1985-07-14 00:00:00.000 +time-assumed"},
      {"thurs., 1 january 1970", "1970-01-01 00:00:00.000 +time-assumed"},
      {"Weds, July 17, 1985", "1985-07-17 00:00:00.000 +time-assumed"},
      {"Thur 1 Jan 1970", "1970-01-01 00:00:00.000 +time-assumed"},
      {"Wed. December 31, 1969", "1969-12-31 00:00:00.000 +time-assumed"},
      // A weekday settles which order it is, where both make a date.
      {"Wednesday, 03.07.1985", "1985-07-03 00:00:00.000 +day-first +time-assumed"},
      {"Thu 03.07.1985", "1985-03-07 00:00:00.000 +time-assumed"},
      {"Sun 07.04.1985", "1985-04-07 00:00:00.000 +day-first +time-assumed"},
      {"Saturday 1 January 1583", "1583-01-01 00:00:00.000 +time-assumed"},
      // Times after the date.
      {"July 14, 1985 9:30 pm", "1985-07-14 21:30:00.000"},
      {"July 14, 1985, 9:30 pm", "1985-07-14 21:30:00.000"},
      {"July 14, 1985 at 9pm", "1985-07-14 21:00:00.000"},
      {"7/14/1985 noon", "1985-07-14 12:00:00.000"},
      {"7/14/1985 midnight", "1985-07-14 00:00:00.000"},
      {"7/14/1985 12 am", "1985-07-14 00:00:00.000"},
      {"7/14/1985 12 p.m.", "1985-07-14 12:00:00.000"},
      {"4-11-1996 13", "1996-04-11 13:00:00.000 +ambiguous or 1996-11-04 13:00:00.000"},
      {"7/14/1985 at9pm", "1985-07-14 21:00:00.000"},
  };
  // EXPECT_EQ goes on after a mismatch, so one run reports each row that differs. The text is
  // streamed in because the compared lines don't always show what was typed.
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseDateTime(row.text)), row.reading) << row.text;
  }
}

TEST(ParseDateTime, RefusesWhatIsNoDateSayingWhereAndWhy) {
  // The place is that of the part at fault, and for a missing part the place where it was looked
  // for. Numbers are judged by length as well as value: "0000000014" is refused though it is 14.
  // Text quoted in a message is cut at 24 characters, so the 28 letters of the "Abcdef..." row end
  // at x. For "Friday 03.07.1985", which fits neither order, the message names the month-first
  // date, March 7.
  const Row rows[] = {
      // Strict: no counting on past a month's end.
      {"2-30-1985", "NoSuchDay day@2: February 1985 has 28 days"},
      {"February 29, 1900", "NoSuchDay day@9: February 1900 has 28 days"},
      {"31.04.1985", "NoSuchDay day@0: April 1985 has 30 days"},
      {"1985-04-31", "NoSuchDay day@8: April 1985 has 30 days"},
      {"13-13-1985", "BadMonth month@0: 13 is not a month: the months are 1 to 12"},
      {"0-1-1985", "BadMonth month@0: 0 is not a month: the months are 1 to 12"},
      {"1985-13-01", "BadMonth month@5: 13 is not a month: the months are 1 to 12"},
      {"32.1.1985", "BadMonth month@0: 32 is not a month: the months are 1 to 12"},
      {"1-32-1985", "BadDay day@2: 32 is not a day of a month: the days are 1 to 31"},
      {"July 0, 1985", "BadDay day@5: 0 is not a day of a month: the days are 1 to 31"},
      {"Monday 13-13-1985", "BadMonth month@7: 13 is not a month: the months are 1 to 12"},
      // The years temvo takes.
      {"1-1-1582", "BadYear year@4: 1582 is not a year: the years are 1583 to 9999, or two digits"},
      {"1-1-100", "BadYear year@4: 100 is not a year: the years are 1583 to 9999, or two digits"},
      {"1-1-10000",
       "BadYear year@4: 10000 is not a year: the years are 1583 to 9999, or two digits"},
      {"July 14",
       "NotADate year@7: The year is missing: type it after the day, as in July 14, 1985"},
      // Only a year of one or two digits is a two-digit year.
      {"7-14-0079", "BadYear year@5: 79 is not a year: the years are 1583 to 9999, or two digits"},
      {"7-14-005", "BadYear year@5: 5 is not a year: the years are 1583 to 9999, or two digits"},
      {"0085-07-14", "BadYear year@0: 85 is not a year: the years are 1583 to 9999, or two digits"},
      {"July 14, 0085",
       "BadYear year@9: 85 is not a year: the years are 1583 to 9999, or two digits"},
      {"1500-07-14",
       "BadYear year@0: 1500 is not a year: the years are 1583 to 9999, or two digits"},
      {"July 14, 1500",
       "BadYear year@9: 1500 is not a year: the years are 1583 to 9999, or two digits"},
      {"7-14-19850",
       "BadYear year@5: 19850 is not a year: the years are 1583 to 9999, or two digits"},
      {"July, 1985",
       "NotADate day@6: The day is missing: type it before the year, as in July 14, 1985"},
      {"July", "NotADate date@4: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"99999999999999999999999999999-1-1985",
       "NotADate date@0: \"999999999999999999999999\" has more digits than a day, a month or a "
       "year"},
      {"July 0000000014, 1985",
       "NotADate date@5: \"0000000014\" has more digits than a day, a month or a year"},
      {"14 July 1234567890",
       "NotADate date@8: \"1234567890\" has more digits than a day, a month or a year"},
      // A weekday that is not the date's.
      {"Monday, July 14, 1985", "WrongWeekday weekday@0: July 14, 1985 was a Sunday, not a Monday"},
      {"Friday 03.07.1985", "WrongWeekday weekday@0: March 7, 1985 was a Thursday, not a Friday"},
      {"Tue 1 January 1970",
       "WrongWeekday weekday@0: January 1, 1970 was a Thursday, not a Tuesday"},
      {"  mon 14 July 1985", "WrongWeekday weekday@2: July 14, 1985 was a Sunday, not a Monday"},
      {"Sunday, July 15, 1985", "WrongWeekday weekday@0: July 15, 1985 was a Monday, not a Sunday"},
      // Times.
      {"7/14/1985 25", "BadHour hour@10: 25 is not an hour of the day: the hours are 0 to 23"},
      {"7/14/1985 9:60", "BadMinute minute@12: 60 is not a minute: the minutes are 0 to 59"},
      {"7/14/1985 9:30:60", "BadSecond second@15: 60 is not a second: the seconds are 0 to 59"},
      {"7/14/1985 13 pm",
       "BadHour hour@10: 13 is not an hour on a 12-hour clock: the hours are 1 to 12"},
      {"7/14/1985 0 am",
       "BadHour hour@10: 0 is not an hour on a 12-hour clock: the hours are 1 to 12"},
      {"7/14/1985 9:5", "NotATime time@12: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"7/14/1985 9:30:15.2500",
       "NotATime time@18: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"7/14/1985 9 o'clock",
       "NotATime time@12: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"7/14/1985 soon", "NotATime time@10: Type the time as 21:30, 9:30 pm, noon or midnight"},
      // Texts that hold no date.
      {"", "NotADate date@0: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"   ", "NotADate date@3: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"4 11", "NotADate date@4: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"4-11-", "NotADate date@5: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"4:11:1996", "NotADate date@1: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"Monday", "NotADate date@6: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"Jully 14, 1985", "NotADate month@0: \"Jully\" is not the name of a month"},
      {"14 Juli 1985", "NotADate month@3: \"Juli\" is not the name of a month"},
      {"-7-14-1985", "NotADate date@0: Type the date as July 14, 1985, 7-14-1985 or 1985-07-14"},
      {"Septembers 3, 1985", "NotADate month@0: \"Septembers\" is not the name of a month"},
      {"Abcdefghijklmnopqrstuvwxyzab 3, 1985",
       "NotADate month@0: \"Abcdefghijklmnopqrstuvwx\" is not the name of a month"},
      {"7-14-1985x5", "NotATime time@9: Type the time as 21:30, 9:30 pm, noon or midnight"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseDateTime(row.text)), row.reading) << row.text;
  }
}

// The library has no clock: the words for the day of one are read only with
// the caller's, and refused plainly without it, never as month names.
TEST(ParseDateTime, ReadsTodayTonightAndNowOnTheClockGiven) {
  // A fixed moment, a Sunday evening, so the results don't depend on the day the test runs. Its
  // time of day is neither 0:00 nor a round hour, which tells "now", giving 19:32:05.250, from
  // "today", giving 0:00 with the time-assumed note.
  const DateTime now{Status::Ok, 2027, 1, 3, 19, 32, 5, 250};
  // A time typed after the word replaces the clock's: "now 9pm" is 21:00:00.000, with none of the
  // 5.250 seconds left over. The words match whole, so "todays" and "nowhere" fall through to the
  // month names and are refused there.
  const Row rows[] = {
      {"today", "2027-01-03 00:00:00.000 +time-assumed"},
      {"  Today  ", "2027-01-03 00:00:00.000 +time-assumed"},
      {"TONIGHT", "2027-01-03 00:00:00.000 +time-assumed"},
      {"today 9pm", "2027-01-03 21:00:00.000"},
      {"today, 9:30 pm", "2027-01-03 21:30:00.000"},
      {"tonight 21:30", "2027-01-03 21:30:00.000"},
      {"tonight at 11 p.m.", "2027-01-03 23:00:00.000"},
      {"today noon", "2027-01-03 12:00:00.000"},
      {"now", "2027-01-03 19:32:05.250"},
      {" NOW ", "2027-01-03 19:32:05.250"},
      {"Sunday today", "2027-01-03 00:00:00.000 +time-assumed"},
      {"Monday today", "WrongWeekday weekday@0: January 3, 2027 was a Sunday, not a Monday"},
      {"today 25", "BadHour hour@6: 25 is not an hour of the day: the hours are 0 to 23"},
      {"today x", "NotATime time@6: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"now 9pm", "2027-01-03 21:00:00.000"},
      {"now x", "NotATime time@4: Type the time as 21:30, 9:30 pm, noon or midnight"},
      {"todays", "NotADate month@0: \"todays\" is not the name of a month"},
      {"nowhere", "NotADate month@0: \"nowhere\" is not the name of a month"},
      {"7-14-1985 9 pm", "1985-07-14 21:00:00.000"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseDateTime(row.text, now)), row.reading) << row.text;
  }
  // The same words without a clock. The message quotes the word as typed, so "Now" keeps its
  // capital, and the place skips leading blanks: " tonight 9pm" is refused at 1.
  const Row clockless[] = {
      {"today",
       "NotADate date@0: No clock was given to say what \"today\" is: type the date, as "
       "July 14, 1985"},
      {" tonight 9pm",
       "NotADate date@1: No clock was given to say what \"tonight\" is: type the "
       "date, as July 14, 1985"},
      {"Now",
       "NotADate date@0: No clock was given to say what \"Now\" is: type the date, as July "
       "14, 1985"},
  };
  // The clock argument is left out here; passing one would turn these refusals into dates.
  for (const Row& row : clockless) {
    EXPECT_EQ(Described(ParseDateTime(row.text)), row.reading) << row.text;
  }
  // A clock that gives no real time is refused as Check refuses it.
  EXPECT_EQ(Described(ParseDateTime("today", DateTime{Status::Ok, 2027, 2, 30})),
            "NoSuchDay day@0: February 2027 has 28 days");
  // The clock matters only when a word calls for it. February 30 as the clock refuses "today" just
  // above, but a date written out is read as if no clock had been given.
  EXPECT_EQ(Described(ParseDateTime("7-14-1985", DateTime{Status::Ok, 2027, 2, 30})),
            "1985-07-14 00:00:00.000 +time-assumed");
}

// The overload for a time alone. Here the status stands in the reading itself, not in a nested
// value, and only it is compared with the refusal's; the other fields of a refused time go
// unchecked.
std::string Described(const TimeReading& r) {
  if (r.status != Status::Ok) {
    EXPECT_EQ(r.status, r.refusal.status);
    return Refused(r.refusal);
  }
  return Clock(r.hour, r.minute, r.second, r.millisecond) + NotesOf(r.notes);
}

TEST(ParseTime, ReadsTheClockAsPeopleWriteIt) {
  // On the 12-hour clock 12 counts as 0 and pm adds 12: "12:30 am" is 0:30, "12 pm" is 12:00 and
  // "1:15 pm" is 13:15. Fractions are filled on the right, so .25 is 250. An empty text and
  // "Midnight" give the same time, but only the empty one notes that it was assumed. "9 pmx" is
  // refused where the unknown word starts, at 2, but "9pm+" after the finished pm, at 3.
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
  // The quotes make the empty and the blank rows visible in a failure message.
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseTime(row.text)), row.reading) << '"' << row.text << '"';
  }
}

// Gives the year, the thousandths within it and the whole value, then the notes. Showing all three
// catches a reading whose value is right but whose split into year and part is not.
std::string Described(const StarDateReading& r) {
  if (r.star.status != Status::Ok) {
    EXPECT_EQ(r.star.status, r.refusal.status);
    // As with dates, a refused star date holds the status and zeros, never the number that was
    // turned down.
    EXPECT_EQ(r.star, (StarDateValue{r.refusal.status, 0, 0, 0}));
    return Refused(r.refusal);
  }
  // Room for the longest line: 11 characters for an int, 24 for each %.17g, two spaces and the
  // final null make 62.
  char text[64];
  // Seventeen significant digits tell any two different doubles apart. That shows how a part was
  // reached: "41153.7" leaves 153.69999999999709 once 41000 is taken off, while "41,153.7" has its
  // part read directly, as 153.69999999999999.
  static_cast<void>(
      std::snprintf(text, sizeof text, "%d %.17g %.17g", r.star.year, r.star.part, r.star.value));
  return text + NotesOf(r.notes);
}

// The reading of a text as kalup reads it: the number, or temvo's form.
std::string AsKalupReadsIt(std::string_view text) {
  // The yardstick: CivilTimeOf given the text itself, without ParseStarDate in between.
  const CivilTime kalup = CivilTimeOf(text);
  const StarDateReading reading = ParseStarDate(text);
  // Checked before the early return, so a text that one of the two refuses and the other reads is
  // reported.
  EXPECT_EQ(reading.star.status, kalup.status) << text;
  // The empty string matches no row of the table, so a text refused by both still fails the test.
  if (kalup.status != Status::Ok) return "";
  // Now the overload that takes a number: the value ParseStarDate gave must lead to the same civil
  // time as the text did.
  const CivilTime time = CivilTimeOf(reading.star.value);
  EXPECT_EQ(time, kalup) << text;
  return Described(reading);
}

TEST(ParseStarDate, ReadsKalupsFormsAsKalupReadsThem) {
  // The comma changes the meaning below zero. "-327,277.44" is year 2323 - 327 = 1996 and part
  // 277.44, so its value is -327000 + 277.44 = -326722.56. "-327277.44" is a plain number, -328000
  // + 722.56, which falls in 1995.
  const Row rows[] = {
      {"41153.7", "2364 153.69999999999709 41153.699999999997"},
      {"0", "2323 0 0"},
      {"-0.5", "2322 999.5 -0.5"},
      {"  4.1153e4", "2364 153 41153"},
      {"1e$0", "2323 1 1"},
      {"-327,277.44", "1996 277.44 -326722.56 +temvo-form"},
      {"+41,153.7", "2364 153.69999999999999 41153.699999999997 +temvo-form"},
      {"-327277.44", "1995 722.55999999999767 -327277.44"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(AsKalupReadsIt(row.text), row.reading) << row.text;
  }
}

TEST(ParseStarDate, ReadsPastedForms) {
  // The digits after a comma decide its role: "41,153" is temvo's form, "41153,7" has a decimal
  // comma. With several gaps the last one parts off the thousandths: "30 444 999.99" is 30444
  // years, so 2323 + 30444 = 32767. Literals are split after some \x escapes because an escape
  // takes in all hex digits that follow, so an unsplit "\x92" before "0.5" would swallow the 0.
  const Row rows[] = {
      {"Captain's log, stardate 41153.7", "2364 153.69999999999709 41153.699999999997"},
      {"Stardate 41153.7.", "2364 153.69999999999709 41153.699999999997"},
      {"STAR DATE: 41153.7!", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7 ", "2364 153.69999999999709 41153.699999999997"},
      {"  41153.7 ", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7;", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7:", "2364 153.69999999999709 41153.699999999997"},
      {"41153.7?", "2364 153.69999999999709 41153.699999999997"},
      {"+41153,7", "2364 153.69999999999709 41153.699999999997 +decimal-comma"},
      {",5", "2323 0.5 0.5 +decimal-comma"},
      {"\xE2\x88\x92"
       "0.5",
       "2322 999.5 -0.5"},
      {"\xE2\x80\x93"
       "0.5",
       "2322 999.5 -0.5"},
      {"41153,7", "2364 153.69999999999709 41153.699999999997 +decimal-comma"},
      {"-0,5", "2322 999.5 -0.5 +decimal-comma"},
      {"41,153", "2364 153 41153 +temvo-form"},
      // Gaps between digit groups are temvo's comma: the same as the
      // comma, and for a star date below zero not the digits joined.
      {"-297 983.33", "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xC2\xA0"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xE2\x80\x89"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xE2\x80\xAF"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297'983.33", "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297\xE2\x80\x99"
       "983.33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
      {"-297 983,33",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups +decimal-comma"},
      {"41 153.7", "2364 153.69999999999999 41153.699999999997 +temvo-form +digit-groups"},
      {"30 444 999.99", "32767 999.99000000000001 30444999.989999998 +temvo-form +digit-groups"},
      {"Stardate \xE2\x88\x92"
       "297 983.33.",
       "2026 983.33000000000004 -296016.66999999998 +temvo-form +digit-groups"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseStarDate(row.text)), row.reading) << row.text;
  }
  // The groups read as one value and as temvo's printed form agree: the
  // text temvo prints for the reading is the text pasted, with its comma.
  const StarDateReading pasted = ParseStarDate("-297 983.33");
  char text[StarDateTextSize];
  // The view's length is taken from the end pointer that comes back, so the check doesn't need a
  // null after the text.
  const auto written = WriteStarDateText(text, text + sizeof text, pasted.star);
  EXPECT_EQ(std::string_view(text, static_cast<std::size_t>(written.ptr - text)), "-297,983.33");
}

TEST(ParseStarDate, RefusesWhatIsNoStarDate) {
  // The message shared by the rows below, kept once; a row then needs only its text, status and
  // place.
  const std::string_view type =
      "Type a star date as a number, such as 41153.7, or as temvo prints it, such as -327,277.44";
  // Places are in bytes. "-297 98.33" is refused at 5, where a group of two digits starts;
  // "41,15,3" at 5, its second comma; "1 234e5" at 5, the exponent after groups. The minus of
  // three bytes puts the x of "1e+x" at 6. "1e64" is no star date at all, while "1e63", further
  // down, is read and found out of range.
  const struct {
    std::string_view text;
    std::string_view status;
    std::size_t index;
  } rows[] = {
      {"", "NotAStarDate", 0},
      {"abc", "NotAStarDate", 0},
      {"Stardate", "NotAStarDate", 8},
      {"41153.7x", "NotAStarDate", 7},
      {"-297 98.33", "NotAStarDate", 5},
      {"-2 97 983.33", "NotAStarDate", 3},
      {"41,15,3", "NotAStarDate", 5},
      {"1 234e5", "NotAStarDate", 5},
      {"1e64", "NotAStarDate", 4},
      {"sd 41153.7", "NotAStarDate", 0},
      // A point and no digit, which kalup reads as 0.
      {".", "NotAStarDate", 1},
      {"-.", "NotAStarDate", 2},
      {" +.e5", "NotAStarDate", 3},
      {"\xE2\x88\x92.", "NotAStarDate", 3},
      {"Stardate .", "NotAStarDate", 8},
      {"\xE2\x88\x92"
       "1e+x",
       "NotAStarDate", 6},
      {"\xE2\x88\x92"
       "abc",
       "NotAStarDate", 3},
  };
  for (const auto& row : rows) {
    const StarDateReading r = ParseStarDate(row.text);
    EXPECT_EQ(Refused(r.refusal), std::string(row.status) + " starDate@" +
                                      std::to_string(row.index) + ": " + std::string(type))
        << row.text;
    // Refused shows only the refusal's status. Described isn't used here, so the value's own
    // status needs this separate check.
    EXPECT_EQ(r.star.status, Status::NotAStarDate) << row.text;
  }
  // temvo's form with a minus before no years, which temvo never writes:
  // read as kalup reads it, the minus would be lost.
  for (const std::string_view minusZero : {"-0,500.00",
                                           " \xE2\x88\x92"
                                           "0,500.00",
                                           "-0 500.00"}) {
    const Refusal r = ParseStarDate(minusZero).refusal;
    // The place is the minus: 1 in the row that starts with a blank, otherwise 0. A gap counts as
    // the comma, so "-0 500.00" is refused too; "-0,5" is not, since one digit after the comma
    // makes it a decimal comma.
    EXPECT_EQ(Refused(r), "NotAStarDate starDate@" + std::to_string(minusZero[0] == ' ' ? 1 : 0) +
                              ": temvo writes no -0: the years before 2323 count from -1")
        << minusZero;
  }
  // A paste longer than any star date needs, beyond what kalup reads bare.
  const std::string pasted = "Stardate 4" + std::string(600, '0') + ",5";
  // The limit counts from the number and not from the words before it: "Stardate " takes 9 bytes,
  // and 9 + 509 = 518 is the first byte too many. The number here has 603 characters.
  EXPECT_EQ(Refused(ParseStarDate(pasted).refusal),
            "NotAStarDate starDate@518: A pasted star date has 509 characters at most");
  // Out of the years, refused where the star date starts.
  const struct {
    std::string_view text;
    std::size_t index;
  } outOfRange[] = {{"30445000", 0},
                    {"-35091000.5", 0},
                    {"99999 000.00", 0},
                    {"1e63", 0},
                    {"Stardate 1e63.", 9},
                    {"  -99999,000.00 ", 2},
                    {"\xE2\x88\x92"
                     "35091000,5",
                     0}};
  // The first two rows lie just outside the ends: 30445000 would be year 2323 + 30445 = 32768, and
  // -35091000.5 rounds down to -35092 thousands, year -32769. Later rows check that the place
  // skips blanks and the word before the number.
  for (const auto& row : outOfRange) {
    EXPECT_EQ(Refused(ParseStarDate(row.text).refusal),
              "OutOfRange starDate@" + std::to_string(row.index) +
                  ": That star date lies outside the years -32768 to 32767")
        << row.text;
  }
}

TEST(Notes, HaveNamesAndPlainWords) {
  // Row is used with other meanings here: text is the note's name and reading its message. The
  // rows follow the order of AllNotes, so a new or moved note needs its row in the same position.
  const Row rows[] = {
      {"two-digit-year",
       "The year was written in two digits, as temvo reads them: 00 to 79 are 2000 to 2079, 80 to "
       "99 are 1980 to 1999."},
      {"day-first",
       "The first number cannot be a month, so it was read as the day: day, month, year."},
      {"ambiguous",
       "Both orders make a date: it was read month first, as temvo reads dates; day first is the "
       "other reading."},
      {"time-assumed", "No time was given: 0:00, the start of the day, was taken."},
      {"temvo-form",
       "Read as temvo prints a star date: the years since 2323, a comma, and the thousandths of "
       "the year."},
      {"digit-groups", "The space between digit groups was read as the comma temvo prints."},
      {"decimal-comma", "The comma was read as a decimal point."},
  };
  // This one is fatal: the loop indexes AllNotes by the number of rows, and would read past its
  // end if there were more rows than notes.
  ASSERT_EQ(std::size(rows), std::size(AllNotes));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(NoteName(AllNotes[i]), rows[i].text);
    EXPECT_EQ(NoteMessage(AllNotes[i]), rows[i].reading);
  }
}

// Nothing past the end of the text is read: each reading of every prefix of
// a text, held in a buffer of exactly its size, is the reading of that
// prefix as a string (the sanitizer build catches a read beyond it).
TEST(Readers, ReadNothingPastTheText) {
  // The two texts hold a weekday, an ordinal, a full time, a word before a number, and marks of
  // several bytes, so the cuts below fall inside each of these, even in the middle of a mark.
  for (const std::string_view whole :
       {std::string_view("Sunday, July 14th, 1985 at 9:30:15.250 p.m."),
        std::string_view("Captain's log, stardate \xE2\x88\x92"
                         "297\xE2\x80\xAF"
                         "983,33.")}) {
    // The bound is included, so both the empty text and the whole one are tried.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
      // The string keeps a null after its last character, so a reader that looked one byte too far
      // would find a harmless end here. The buffer below has no such byte, which is what makes the
      // two differ.
      const std::string copy(whole.substr(0, size));
      // A size of 0 is allowed and gives a buffer with no readable byte.
      const auto held = std::make_unique<char[]>(size);
      std::copy(copy.begin(), copy.end(), held.get());
      const std::string_view text(held.get(), size);
      // Both texts go through all three readers, so refusals are compared as well, with their
      // places and messages. Which result is right doesn't matter here, only that the two agree.
      EXPECT_EQ(Described(ParseDateTime(text)), Described(ParseDateTime(copy)));
      EXPECT_EQ(Described(ParseTime(text)), Described(ParseTime(copy)));
      EXPECT_EQ(Described(ParseStarDate(text)), Described(ParseStarDate(copy)));
    }
  }
}

}  // namespace
}  // namespace stardate
