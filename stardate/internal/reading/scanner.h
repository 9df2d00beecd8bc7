// A Scanner is the readers' one pass over a text: a place in it that moves left to
// right, taking blanks, a character, a run of digits or a word, and never
// reading past the text's end. It is all inline, as every reader steps it
// a character at a time.
#ifndef STARDATE_INTERNAL_READING_SCANNER_H_
#define STARDATE_INTERNAL_READING_SCANNER_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stardate/internal/numbers/number_reading.h"
#include "stardate/internal/reading/names.h"

namespace stardate {

// A Digits is a run of decimal digits in the text: where it starts, how many digits it
// has, and its value (stopped at Beyond, so that nothing overflows).
struct Digits {
  std::size_t start = 0;
  std::size_t count = 0;
  int64_t value = 0;
};
inline constexpr int64_t Beyond = 1'000'000'000;

// A Word is a run of letters in the text and where it starts.
struct Word {
  std::size_t start = 0;
  std::string_view letters;
};

// A scanner over "July 14" takes the word "July" at 0, skips the blank and
// takes the digits 14 at 5; then it is Done, and Peek gives '\0'.
// Surprise: Peek past the end gives '\0', so that a reader looks ahead
// without counting; a '\0' in the text looks the same to Peek, and only
// Done tells the two apart.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  [[nodiscard]] std::size_t at() const { return at_; }
  [[nodiscard]] bool Done() const { return at_ >= text_.size(); }
  [[nodiscard]] char Peek(std::size_t ahead = 0) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
  }
  void Step(std::size_t count = 1) { at_ = std::min(text_.size(), at_ + count); }
  // Skips blanks; true when there were any.
  bool SkipBlanks() {
    const std::size_t from = at_;
    while (!Done() && IsBlank(text_[at_])) ++at_;
    return at_ != from;
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }
  Digits TakeDigits() {
    Digits d{at_, 0, 0};
    while (!Done() && IsDecimalDigit(text_[at_])) {
      d.value = std::min(Beyond, d.value * 10 + (text_[at_] - '0'));
      ++d.count;
      ++at_;
    }
    return d;
  }
  Word TakeWord() {
    const std::size_t from = at_;
    while (!Done() && IsLetter(text_[at_])) ++at_;
    return {from, text_.substr(from, at_ - from)};
  }
  [[nodiscard]] bool AtLetter() const { return IsLetter(Peek()); }
  [[nodiscard]] bool AtDigit() const { return IsDecimalDigit(Peek()); }
  [[nodiscard]] std::string_view Slice(std::size_t start, std::size_t count) const {
    return text_.substr(start, count);
  }
  // WordAhead gives the letters ahead, without taking them.
  [[nodiscard]] std::string_view WordAhead() const {
    std::size_t end = at_;
    while (end < text_.size() && IsLetter(text_[end])) ++end;
    return text_.substr(at_, end - at_);
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace stardate

#endif  // STARDATE_INTERNAL_READING_SCANNER_H_
