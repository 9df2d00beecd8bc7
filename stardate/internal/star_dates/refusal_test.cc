/*
 * Checks that chained pieces form one message in order beside the kept status, field and index,
 * and that overlong messages are cut.
 */
#include "stardate/internal/star_dates/refusal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace stardate {
namespace {

TEST(RefusalText, PutsThePiecesTogetherInItsOwnRoom) {
  // Held by value, since the conversion gives a reference into a temporary that ends with this
  // statement.
  const Refusal r = Refuse(Status::BadMonth, Field::Month, 7)
                    << int64_t{13} << " is not a month: the months are " << 1 << " to " << 12;
  EXPECT_EQ(r.status, Status::BadMonth);
  EXPECT_EQ(r.field, Field::Month);
  EXPECT_EQ(r.index, 7U);
  EXPECT_EQ(r.message(), "13 is not a month: the months are 1 to 12");
  const Refusal extremes = Refuse(Status::BadYear, Field::CalendarYear, 0)
                           << std::numeric_limits<int64_t>::min() << " "
                           << std::numeric_limits<int>::max();
  EXPECT_EQ(extremes.message(), "-9223372036854775808 2147483647");
}

// A message longer than the room is cut at it, never written past it.
TEST(RefusalText, CutsWhatDoesNotFit) {
  const std::string longPiece(RefusalTextSize - 3, 'x');
  // Three characters are left: 123456 goes in as 123, and "more" then finds no room and adds
  // nothing.
  const Refusal r = Refuse(Status::NotADate, Field::Date, 0) << longPiece << 123456 << "more";
  EXPECT_EQ(r.message(), longPiece + "123");
  EXPECT_EQ(r.size, RefusalTextSize);
}

}  // namespace
}  // namespace stardate
