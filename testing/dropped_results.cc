// This file is compiled, never run, by the test Library.IgnoredResultsAreWarnedOf
// (testing/count_warnings.cmake): every call below drops a result the
// library marks [[nodiscard]], so each line marked "dropped" must draw
// exactly one warning. It is compiled as C++17, the header's promise.
#include "stardate/stardate.h"

void DropEveryResult() {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  char room[64];
  StatusMessage(Status::BadMonth);                       // dropped
  StatusCategory();                                      // dropped
  make_error_code(Status::BadDay);                       // dropped
  StarDateOf(1996, 13, 1, 0);                            // dropped
  CivilTimeOf(41153.7);                                  // dropped
  CivilTimeOf(std::string_view("41153.7"));              // dropped
  Normalized(CivilTime{});                               // dropped
  WriteStarDateText(room, room + sizeof room, {});       // dropped
  WriteSentence(room, room + sizeof room, CivilTime{});  // dropped
  ToStarDate(1996, 4, 11, 13);                           // dropped
  ToDateTime("41153.7");                                 // dropped
  ToDateTime(41153.7);                                   // dropped
  FieldName(Field::Month);                               // dropped
  Check(DateTime{});                                     // dropped
  StarDateOf(DateTime{});                                // dropped
  DateTimeOf(41153.7);                                   // dropped
}
