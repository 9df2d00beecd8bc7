/*
 * Checks ParseDateTime from typed text to finished reading, comparing one line of text per case. A
 * row pairs an input with the line Described makes of the result: date, time, notes and second
 * reading when it is accepted, or status, field, index and message when it is refused. The rows go
 * through the overload without a clock, except in the clock test, which fixes its own "now" so
 * that the results do not depend on the day of the run. A change to a message's wording, a note or
 * an index therefore fails here just as a wrong date does.
 */
#include "stardate/internal/reading/date_time_reading.h"

#include <gtest/gtest.h>

#include <string_view>

#include "stardate/internal/reading/reading_test_lines.h"
#include "stardate/stardate.h"

namespace stardate {
namespace {

using namespace reading_lines;

// Accepted forms. The notes in a line are part of the contract: "+time-assumed" stands where no
// time was typed, so "7/14/1985 midnight" and plain "7/14/1985" give the same 00:00 but differ in
// that note. Two-digit years fall in two centuries: 85 and 99 give 1985 and 1999, while 0, 5 and
// 79 give 2000, 2005 and 2079.
TEST(ParseDateTime, ReadsDatesAsPeopleWriteThem) {
  // Order of numbers, traced: in "14.07.1985" the 14 is above 12 and at most 31 and the 7 is a
  // month, so the day comes first. In "03.07.1985" both could be months and they differ, so March
  // 7 is the reading and July 3 the other. "5-5-1985" is not ambiguous because a swap changes
  // nothing, nor is "1-13-1985", as 13 is no month. With "Wednesday" in front, March 7 (a
  // Thursday) fails and July 3 fits, so the two are swapped, the day-first note is set and the
  // ambiguity is dropped.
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
  // The input is streamed into the failure message because the two compared lines do not contain
  // it, and several rows share the same expected line.
  for (const Row& row : rows) {
    // The whole line is compared, so a note too many fails as surely as one missing. EXPECT lets
    // the remaining rows run after a failure, which shows whether a change broke one form or a
    // family of them.
    EXPECT_EQ(Described(ParseDateTime(row.text)), row.reading) << row.text;
  }
}

// Refusals also fix the order of the checks. Month and day are checked before the weekday, so
// "Monday 13-13-1985" is a BadMonth and no weekday is computed for a month that does not exist.
// The year is judged while the date is being read, ahead of month and day. When a weekday fits
// neither order, as in "Friday 03.07.1985", the message speaks of the month-first date.
TEST(ParseDateTime, RefusesWhatIsNoDateSayingWhereAndWhy) {
  // The number after "@" is a zero-based index into the full text, leading blanks and weekday
  // included: "  mon 14 July 1985" points at 2. It follows the field and not the position:
  // "31.04.1985" is read day first, so its bad day is at 0, while "32.1.1985" cannot be day first,
  // as 32 is above 31, and its 32 is a bad month at 0. Length counts typed digits, not value:
  // "0000000014" is ten digits, over the limit of nine, though it is worth 14. Quoted words are
  // cut at 24 characters, so the 28-letter word loses its last four.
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
  // A text that is wrongly accepted fails here too, since its line would then start with a date
  // instead of a status.
  for (const Row& row : rows) {
    // Because index and message are both compared, rewording a refusal or moving the place it
    // points at means updating the rows that show it.
    EXPECT_EQ(Described(ParseDateTime(row.text)), row.reading) << row.text;
  }
}

// The library has no clock: the words for the day of one are read only with
// the caller's, and refused plainly without it, never as month names.
TEST(ParseDateTime, ReadsTodayTonightAndNowOnTheClockGiven) {
  // January 3, 2027 is a Sunday, which the two weekday rows rely on. Hour, minute, second and
  // millisecond are all nonzero, so a clock time that leaked into "today" would show against the
  // expected 00:00, and a part that "now" failed to copy would show as well.
  const DateTime now{Status::Ok, 2027, 1, 3, 19, 32, 5, 250};
  // "now" takes the clock's time only when no time follows: the reader sees the time-assumed note
  // and puts the clock's time in its place, which is why that row carries no note. In "now 9pm" a
  // time was typed, so the 32 minutes and 5 seconds of the clock are gone too. "now x" is still
  // refused, as the clock's time does not excuse what follows. Clock words match as whole words:
  // "todays" goes on to the month names and is refused there.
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
  // The last row has a typed date, which must come out the same with a clock as without one.
  for (const Row& row : rows) {
    EXPECT_EQ(Described(ParseDateTime(row.text, now)), row.reading) << row.text;
  }
  // The refusal comes as soon as the word is taken, so the "9pm" after "tonight" is not looked at.
  // The index is where the word starts, 1 after the leading blank, and the word is quoted with the
  // capitals it was typed in.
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
  for (const Row& row : clockless) {
    // The overload with one argument hands the reader a null clock, which is what leads to this
    // refusal.
    EXPECT_EQ(Described(ParseDateTime(row.text)), row.reading) << row.text;
  }
  // A clock that gives no real time is refused as Check refuses it.
  EXPECT_EQ(Described(ParseDateTime("today", DateTime{Status::Ok, 2027, 2, 30})),
            "NoSuchDay day@0: February 2027 has 28 days");
  // The same impossible clock, February 30, does no harm to a typed date: the clock is consulted
  // for the clock words alone and is not checked beforehand.
  EXPECT_EQ(Described(ParseDateTime("7-14-1985", DateTime{Status::Ok, 2027, 2, 30})),
            "1985-07-14 00:00:00.000 +time-assumed");
}

// A string_view has a length and need not end in a zero character, so the reader has to stop by
// the length. The places to watch are those that look ahead, such as the test for a digit after
// "T" or for the word "at" when the text ends right there.
TEST(ParseDateTime, ReadsNothingPastTheText) {
  // The lambda picks the overload without a clock, since the bare name ParseDateTime stands for
  // two functions.
  reading_lines::ExpectNothingReadPastTheText(
      [](std::string_view text) { return ParseDateTime(text); });
}

}  // namespace
}  // namespace stardate
