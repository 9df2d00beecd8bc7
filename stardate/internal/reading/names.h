// Holds the letters and names the readers know: blanks, letters in either case,
// the names of the months and the weekdays as people write them, and the
// words that stand for the day of a clock. A new name or short form of a
// month or a weekday is added here (names.cc), and every reader reads it.
#ifndef STARDATE_INTERNAL_READING_NAMES_H_
#define STARDATE_INTERNAL_READING_NAMES_H_

#include <algorithm>
#include <string_view>

namespace stardate {

// A blank between the words of what people type is a space or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Lower gives an ASCII letter in lower case, and any other byte as it is: the readers
// fold only the English letters, whatever the locale.
constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool IsLetter(char c) { return Lower(c) >= 'a' && Lower(c) <= 'z'; }

// SameLetters tells whether two words have the same letters in any case:
//   SameLetters("Noon", "noon") -> true   SameLetters("noon", "noo") -> false
// It is inline, as the readers compare a few short words per text with it.
inline bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// WeekdayNames holds the weekdays by their number, 0 (Sunday)..6, as a message names them.
inline constexpr std::string_view WeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
inline constexpr int DaysPerWeek = 7;

// MonthOfName gives the month a word names, 1..12, or 0 for a word that names no month. A
// month is named whole, by its first three letters or, for September, as
// "Sept", in any case; the calendar's MonthName gives the whole names.
//   MonthOfName("July") -> 7   MonthOfName("jul") -> 7   MonthOfName("SEPT") -> 9
// Surprise: no other short form is read, and no other language: "Juli" and
// "Jully" name no month, and neither does "Septembers".
int MonthOfName(std::string_view word);

// WeekdayOfName gives the weekday a word names, 0 (Sunday)..6, or -1 for a word that names no
// weekday: whole, by its first three letters, or as "Tues", "Weds",
// "Thurs" or "Thur", in any case.
//   WeekdayOfName("Sunday") -> 0   WeekdayOfName("weds") -> 3   WeekdayOfName("Thur") -> 4
// Surprise: "Thur" is the one four-letter form besides "Tues" and "Weds";
// "Frid" and "Satu" name no weekday.
int WeekdayOfName(std::string_view word);

// ClockWordOf knows the words that stand for the day of a clock, in any case: "today" and
// "tonight", which a time may follow, and "now", with the clock's time.
//   ClockWordOf("Tonight") -> Today   ClockWordOf("NOW") -> Now
// Surprise: only the whole word is one: "todays" and "nowhere" are None.
enum class ClockWord { None, Today, Now };
ClockWord ClockWordOf(std::string_view word);

}  // namespace stardate

#endif  // STARDATE_INTERNAL_READING_NAMES_H_
