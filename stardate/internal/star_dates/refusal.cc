/*
 * Appends text and numbers to a refusal's message, numbers going through the text overload so that
 * one place does the cutting.
 */
#include "stardate/internal/star_dates/refusal.h"

#include <algorithm>
#include <charconv>

namespace stardate {

RefusalText& RefusalText::operator<<(std::string_view piece) noexcept {
  // The size never passes RefusalTextSize, so this unsigned subtraction cannot wrap.
  const std::size_t room = RefusalTextSize - refusal_.size;
  const std::size_t taken = std::min(room, piece.size());
  std::copy_n(piece.data(), taken, refusal_.text + refusal_.size);
  refusal_.size += taken;
  return *this;
}

RefusalText& RefusalText::operator<<(int64_t number) noexcept {
  // The longest number, -9223372036854775808, takes 20 characters.
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  return *this << std::string_view(digits, static_cast<std::size_t>(written.ptr - digits));
}

}  // namespace stardate
