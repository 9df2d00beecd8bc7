// Matches the names of the months and the weekdays on their folded forms,
// which are built when the library is compiled.
#include "stardate/internal/reading/names.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "stardate/internal/calendar/calendar.h"

namespace stardate {

namespace {

// A word is folded to lower case when it is no longer than the longest name
// of a month or a weekday: the names are matched on these, a length and a
// few bytes, rather than letter by letter in any case.
constexpr std::size_t LongestName = 9;  // "September", "Wednesday"
struct Folded {
  char text[LongestName] = {};
  std::size_t size = 0;
  [[nodiscard]] constexpr std::string_view view() const { return {text, size}; }
};

constexpr Folded Fold(std::string_view word) {
  Folded folded;
  if (word.size() > LongestName) return folded;  // matches nothing
  for (const char c : word) folded.text[folded.size++] = Lower(c);
  return folded;
}

// NameForms holds a name as people write it: whole, its first three letters, or one longer
// short form.
struct NameForms {
  Folded whole, three, other;
};

constexpr NameForms FormsOf(std::string_view name, std::string_view other) {
  return {Fold(name), Fold(name.substr(0, 3)), Fold(other)};
}

constexpr bool Matches(const NameForms& forms, const Folded& word) {
  return word.size > 0 && (word.view() == forms.whole.view() || word.view() == forms.three.view() ||
                           word.view() == forms.other.view());
}

constexpr std::array<NameForms, 12> MonthForms = [] {
  std::array<NameForms, 12> forms{};
  for (int m = January; m <= December; ++m) {
    const auto month = static_cast<MonthOfYear>(m);
    forms[static_cast<std::size_t>(m)] =
        FormsOf(MonthName(month), month == September ? "Sept" : "");
  }
  return forms;
}();

constexpr std::array<NameForms, DaysPerWeek> WeekdayForms = [] {
  constexpr std::string_view Other[] = {"", "", "Tues", "Weds", "Thurs", "", ""};
  std::array<NameForms, DaysPerWeek> forms{};
  for (std::size_t d = 0; d < forms.size(); ++d) forms[d] = FormsOf(WeekdayNames[d], Other[d]);
  return forms;
}();

}  // namespace

int MonthOfName(std::string_view word) {
  const Folded folded = Fold(word);
  for (std::size_t m = 0; m < MonthForms.size(); ++m) {
    if (Matches(MonthForms[m], folded)) return static_cast<int>(m) + 1;
  }
  return 0;
}

int WeekdayOfName(std::string_view word) {
  const Folded folded = Fold(word);
  for (std::size_t d = 0; d < WeekdayForms.size(); ++d) {
    if (Matches(WeekdayForms[d], folded)) return static_cast<int>(d);
  }
  return folded.view() == "thur" ? 4 : -1;
}

ClockWord ClockWordOf(std::string_view word) {
  const Folded folded = Fold(word);
  if (folded.view() == "today" || folded.view() == "tonight") return ClockWord::Today;
  return folded.view() == "now" ? ClockWord::Now : ClockWord::None;
}

}  // namespace stardate
