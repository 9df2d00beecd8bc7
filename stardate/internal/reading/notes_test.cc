/*
 * Pins the exact words that NoteName and NoteMessage give for each note, and the empty answer for
 * other values. The messages about two-digit years and star dates are assembled from calendar
 * facts at compile time, so a change to those facts shows up here as a changed sentence.
 */
#include "stardate/internal/reading/notes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "stardate/internal/reading/reading_test_lines.h"
#include "stardate/stardate.h"

namespace stardate {
namespace {

using namespace reading_lines;

TEST(Notes, HaveNamesAndPlainWords) {
  // The rows stand in the order of AllNotes, as they are paired by index: text holds the name and
  // reading the message.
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
  // This one is an ASSERT because the loop indexes both arrays with the same i, and must not run
  // when their lengths differ.
  ASSERT_EQ(std::size(rows), std::size(AllNotes));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(NoteName(AllNotes[i]), rows[i].text);
    EXPECT_EQ(NoteMessage(AllNotes[i]), rows[i].reading);
  }
}

// Notes are bits: a value of two of them, or of none, is no one note.
TEST(Notes, NameNoValueThatIsNoOneNote) {
  const Note two = static_cast<Note>(static_cast<unsigned>(Note::DayFirst) |
                                     static_cast<unsigned>(Note::Ambiguous));
  // These values match no case of either switch, so they reach the return of "" after it.
  for (const Note none : {two, static_cast<Note>(0U), static_cast<Note>(1U << 7)}) {
    EXPECT_EQ(NoteName(none), "");
    EXPECT_EQ(NoteMessage(none), "");
  }
}

}  // namespace
}  // namespace stardate
