// Writes a Refusal: its status, field and place, and its message put
// together piece by piece in its own room, so that nothing is allocated.
// Every piece past the room is cut, never written beyond it; no message of
// the library comes near RefusalTextSize.
#ifndef STARDATE_INTERNAL_STAR_DATES_REFUSAL_H_
#define STARDATE_INTERNAL_STAR_DATES_REFUSAL_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stardate/stardate.h"

namespace stardate {

// UnanticipatedError is the message of a status or an error number that
// has no message of its own: StatusMessage's for a number outside Status, and the programs' for
// an error number they do not know.
inline constexpr std::string_view UnanticipatedError = "Unanticipated error of unknown type.";

// A RefusalText is a refusal with no message yet:
//   Refuse(Status::BadMonth, Field::Month, 0) << 13 << " is not a month"
class RefusalText {
 public:
  RefusalText(Status status, Field field, std::size_t index) noexcept {
    refusal_.status = status;
    refusal_.field = field;
    refusal_.index = index;
  }
  RefusalText& operator<<(std::string_view piece) noexcept;
  RefusalText& operator<<(int64_t number) noexcept;
  RefusalText& operator<<(int number) noexcept { return *this << static_cast<int64_t>(number); }
  [[nodiscard]] const Refusal& refusal() const noexcept { return refusal_; }
  operator const Refusal&() const noexcept {
    return refusal_;
  }  // NOLINT(google-explicit-constructor)

 private:
  Refusal refusal_;
};

inline RefusalText Refuse(Status status, Field field, std::size_t index) noexcept {
  return {status, field, index};
}

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_REFUSAL_H_
