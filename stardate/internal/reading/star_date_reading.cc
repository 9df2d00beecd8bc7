// Reads a star date: kalup's own forms read as kalup reads them,
// temvo's printed form, and what a paste brings around and inside them.
#include "stardate/internal/reading/star_date_reading.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stardate/internal/calendar/calendar.h"
#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/reading/names.h"
#include "stardate/internal/star_dates/refusal.h"
#include "stardate/internal/star_dates/star_date_text.h"
#include "stardate/internal/star_dates/year_part.h"
#include "stardate/stardate.h"

namespace stardate {

namespace {

Refusal NotAStarDate(std::size_t index) {
  return Refuse(Status::NotAStarDate, Field::StarDate, index)
         << "Type a star date as a number, such as 41153.7, or as temvo prints it, such as "
            "-327,277.44";
}

StarDateReading StarRefused(const Refusal& refusal) {
  StarDateReading reading;
  reading.star = {refusal.status, 0, 0, 0};
  reading.refusal = refusal;
  return reading;
}

StarDateReading OutOfYears(std::size_t index) {
  return StarRefused(Refuse(Status::OutOfRange, Field::StarDate, index)
                     << "That star date lies outside the years " << FirstYear << " to "
                     << LastYear);
}

// OfNumber gives a number read as kalup reads it: the double, split as CivilTimeOf splits it.
StarDateReading OfNumber(double value, Notes notes, std::size_t index) {
  const YearAndPart star = SplitStarDate(value);
  if (!InDateRange(star)) return OutOfYears(index);
  StarDateReading reading;
  reading.star = {Status::Ok, static_cast<int>(star.year), star.yearPart, value};
  reading.notes = notes;
  return reading;
}

// temvo's form: its year and part, made one value as StarDateOf makes it.
// `negative` when the form was written with a minus, which temvo never
// writes before a year count of 0: the year before 2323 is -1,..., and
// "-0,500.00" would be +500.
StarDateReading OfTemvoForm(const YearAndPart& star, Notes notes, std::size_t index,
                            bool negative) {
  if (negative && star.year == StarEpochYear) {
    return StarRefused(Refuse(Status::NotAStarDate, Field::StarDate, index)
                       << "temvo writes no -0: the years before 2323 count from -1");
  }
  if (!InDateRange(star)) return OutOfYears(index);
  const auto year = static_cast<Year>(star.year);
  StarDateReading reading;
  reading.star = {Status::Ok, year, star.yearPart, StarDateOfYearPart(year, star.yearPart)};
  reading.notes = notes | static_cast<Notes>(Note::TemvoForm);
  return reading;
}

// What a paste brings for a minus, and for a gap between digit groups, in
// UTF-8: the minus sign U+2212 and the en dash U+2013; a blank, an
// apostrophe, the no-break space U+00A0, the thin space U+2009, the narrow
// no-break space U+202F and the right single quotation mark U+2019.
constexpr std::string_view Minuses[] = {"-", "\xE2\x88\x92", "\xE2\x80\x93"};
constexpr std::string_view GroupGaps[] = {
    " ", "'", "\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF", "\xE2\x80\x99"};

// StartsWithOne gives the length of the one of `forms` that `text` starts with at `at`, or 0.
template <std::size_t N>
std::size_t StartsWithOne(std::string_view text, std::size_t at,
                          const std::string_view (&forms)[N]) {
  for (const std::string_view form : forms) {
    if (text.substr(at, form.size()) == form) return form.size();
  }
  return 0;
}

bool IsTrailingPunctuation(char c) {
  return IsBlank(c) || c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

// LabelEnd gives the end of a label "... stardate" or "... star date" in any case, the
// last one in the text; 0 when there is none.
std::size_t LabelEnd(std::string_view text) {
  std::size_t end = 0;
  for (const std::string_view label :
       {std::string_view("stardate"), std::string_view("star date")}) {
    for (std::size_t at = 0; at + label.size() <= text.size(); ++at) {
      if (Lower(text[at]) == 's' && SameLetters(text.substr(at, label.size()), label)) {
        end = std::max(end, at + label.size());
      }
    }
  }
  return end;
}

// Normalized makes a pasted star date into one kalup reads, each character with the
// place in the text it came from.
// The text put together is never longer than the text it comes from, and
// the three characters temvo's form may add: "," and ".0".
class Normalized {
 public:
  static constexpr std::size_t Room = 512;
  static constexpr std::size_t LongestPasted = Room - 3;
  void Put(char c, std::size_t from) {
    text_[size_] = c;
    from_[size_++] = from;
  }
  // Puts `c` before the character at `at` (< size): only temvo's form is
  // put so, which is read whole, so the places are not kept.
  void Insert(std::size_t at, char c) {
    std::copy_backward(text_ + at, text_ + size_, text_ + size_ + 1);
    text_[at] = c;
    ++size_;
  }
  [[nodiscard]] std::string_view view() const { return {text_, size_}; }
  // The place in the text of a 1-based position a reading failed at.
  [[nodiscard]] std::size_t From(std::size_t position, std::size_t end) const {
    return position >= 1 && position <= size_ ? from_[position - 1] : end;
  }

 private:
  // Only the first size_ of each are ever read: left unset, as setting
  // them would cost more than the reading.
  char text_[Room];
  std::size_t from_[Room];
  std::size_t size_ = 0;
};

// For a number kalup reads, the 1-based place of its exponent (or one past
// its end) when no digit stands before it, and 0 when one does: kalup reads
// a lone point, "." or "-.e5", as 0, but a person who typed no digit typed
// no star date.
std::size_t PointWithoutDigits(std::string_view number) {
  const std::size_t exponent = std::min(number.find_first_of("eE"), number.size());
  const std::string_view before = number.substr(0, exponent);
  return std::any_of(before.begin(), before.end(), IsDecimalDigit) ? 0 : exponent + 1;
}

StarDateReading ReadPasted(std::string_view text) {
  std::size_t at = LabelEnd(text);
  std::size_t end = text.size();
  while (end > at && IsTrailingPunctuation(text[end - 1])) --end;
  // After a label, what joins it to the number.
  if (at > 0) {
    while (at < end && (IsBlank(text[at]) || text[at] == ':' || text[at] == ',')) ++at;
  }
  while (at < end && IsBlank(text[at])) ++at;
  if (at == end) return StarRefused(NotAStarDate(at));
  if (end - at > Normalized::LongestPasted) {
    return StarRefused(Refuse(Status::NotAStarDate, Field::StarDate, at + Normalized::LongestPasted)
                       << "A pasted star date has "
                       << static_cast<int64_t>(Normalized::LongestPasted) << " characters at most");
  }
  // A star date out of range is refused where it starts.
  const std::size_t numberAt = at;
  Normalized n;
  const std::string_view body = text.substr(0, end);
  if (const std::size_t minus = StartsWithOne(body, at, Minuses)) {
    n.Put('-', at);
    at += minus;
  } else if (body[at] == '+') {
    n.Put('+', at++);
  }
  const auto digitsAt = [&](std::size_t i) { return i < end && IsDecimalDigit(body[i]); };
  const auto takeDigits = [&](std::size_t& i) {
    const std::size_t from = i;
    for (; digitsAt(i); ++i) n.Put(body[i], i);
    return i - from;
  };
  // The whole digits, in groups split by gaps.
  std::size_t groups = 0;
  std::size_t lastGroup = 0;
  std::size_t lastGroupAt = 0;
  for (;;) {
    lastGroupAt = n.view().size();
    lastGroup = takeDigits(at);
    if (lastGroup == 0) break;
    ++groups;
    const std::size_t gap = StartsWithOne(body, at, GroupGaps);
    if (gap == 0 || !digitsAt(at + gap)) break;
    constexpr std::size_t GroupDigits = 3;
    if (groups > 1 && lastGroup != GroupDigits) return StarRefused(NotAStarDate(at - lastGroup));
    at += gap;
  }
  constexpr std::size_t PartDigits = 3;
  Notes notes = 0;
  bool temvoForm = false;
  if (groups > 1) {
    if (lastGroup != PartDigits) return StarRefused(NotAStarDate(at - lastGroup));
    notes |= static_cast<Notes>(Note::DigitGroups);
    temvoForm = true;
  }
  // The comma: temvo's before three digits and the end or a point, else a
  // decimal comma.
  if (at < end && body[at] == ',' && !temvoForm) {
    std::size_t i = at + 1;
    while (digitsAt(i)) ++i;
    if (i - (at + 1) == PartDigits && (i == end || body[i] == '.')) {
      temvoForm = true;
      n.Put(',', at++);
      takeDigits(at);
    }
  }
  // The last group is the part: temvo's comma goes before it.
  if (temvoForm && groups > 1) n.Insert(lastGroupAt, ',');
  if (at < end && (body[at] == '.' || body[at] == ',')) {
    if (body[at] == ',') notes |= static_cast<Notes>(Note::DecimalComma);
    n.Put('.', at++);
    takeDigits(at);
  }
  if (temvoForm) {
    // temvo's form as kalup reads it has a point and digits after the part.
    const std::string_view v = n.view();
    if (v.back() == '.' || v.find('.') == std::string_view::npos) {
      if (v.back() != '.') n.Put('.', at);
      n.Put('0', at);
    }
    if (at != end) return StarRefused(NotAStarDate(at));
    const auto star = ReadStarDateText(n.view());
    if (!star) return StarRefused(NotAStarDate(at));
    return OfTemvoForm(*star, notes, numberAt, n.view()[0] == '-');
  }
  // An exponent, as kalup reads one.
  if (at < end && (body[at] == 'e' || body[at] == 'E')) {
    for (; at < end; ++at) n.Put(body[at], at);
  }
  if (at != end) return StarRefused(NotAStarDate(at));
  const auto number = ReadRealNumber(n.view());
  if (!number.ok()) return StarRefused(NotAStarDate(n.From(number.position, end)));
  if (const std::size_t noDigitAt = PointWithoutDigits(n.view())) {
    return StarRefused(NotAStarDate(n.From(noDigitAt, end)));
  }
  return OfNumber(number.value, notes, numberAt);
}

}  // namespace

StarDateReading ParseStarDate(std::string_view text) noexcept {
  // kalup's own forms, read as kalup reads them.
  const auto number = ReadRealNumber(text);
  if (number.ok()) {
    if (const std::size_t at = PointWithoutDigits(text)) return StarRefused(NotAStarDate(at - 1));
    return OfNumber(number.value, 0, 0);
  }
  if (const auto star = ReadStarDateText(text)) {
    const std::size_t signAt = text.find_first_not_of(' ');
    return OfTemvoForm(*star, 0, signAt, text[signAt] == '-');
  }
  return ReadPasted(text);
}

}  // namespace stardate
