// Uses the installed library: the two examples of its header, a refusal of
// each kind, the words of a status, and <stardate/chrono.h> (so built as
// C++20): an instant and back; and a real civil time both ways, and a
// refusal of one. Prints what it checked; ends 1 at the first value that is
// not what the programs print.
#include <stardate/chrono.h>
#include <stardate/stardate.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Counted rather than acted on at once, so the later checks still run; main turns a count above 0
// into exit status 1.
int failures = 0;

void Expect(bool holds, const std::string& what) {
  std::printf("%s: %s\n", holds ? "ok" : "FAILED", what.c_str());
  if (!holds) ++failures;
}

}  // namespace

int main() {
  const stardate::StarDate s = stardate::ToStarDate(1996, 4, 11, 13);
  // The text is not the value rounded: it sets -327 beside 277.44, while the value is -327 * 1000
  // + 277.436..., or -326722.563..., so each has its own check.
  Expect(s.status == stardate::Status::Ok && s.text == "-327,277.44" && s.year == 1996 &&
             s.part > 277.436 && s.part < 277.437 && s.value > -326722.564 && s.value < -326722.563,
         "ToStarDate(1996, 4, 11, 13) is " + s.text);
  const stardate::CivilTimeText d = stardate::ToDateTime("41153.7");
  Expect(d.status == stardate::Status::Ok && d.year == 2364 && d.month == 2 && d.day == 26 &&
             d.hour == 6 && d.minute == 6 && d.sentence == "February 26, 2364, at 6:06 o'clock.",
         "ToDateTime(\"41153.7\") is " + d.sentence);
  Expect(stardate::ToDateTime(41153.7).sentence == d.sentence, "ToDateTime(41153.7) is the same");
  Expect(stardate::ToStarDate(1996, 13, 1, 0).status == stardate::Status::BadMonth,
         "month 13 is refused");
  const stardate::CivilTimeText refused = stardate::ToDateTime("abc");
  // A refusal leaves the sentence empty, so the words printed come from the status.
  Expect(refused.status == stardate::Status::NotAStarDate && refused.sentence.empty(),
         "\"abc\" is refused: " + std::string(stardate::StatusMessage(refused.status)));
  Expect(stardate::ToDateTime(1e63).status == stardate::Status::OutOfRange, "1e63 is out of range");
  using namespace std::chrono;
  const sys_days april{year{1996} / April / 11};
  const stardate::StarDateValue v = stardate::StarDateOf(april + hours{13});
  Expect(v.status == stardate::Status::Ok && v.value == s.value,
         "StarDateOf(1996-04-11 13:00 UTC) is ToStarDate's value");
  Expect(stardate::StarDateOf(year{1996} / April / 11, hours{13}).value == s.value,
         "StarDateOf(1996y / April / 11, 13h) is the same");
  const stardate::StarDateValue halfPast = stardate::StarDateOf(april + hours{13} + minutes{30});
  Expect(halfPast.part > s.part, "half past is later in the year");
  // In 1996 a millisecond is about 3.2e-8 of a star date, while doubles of this size lie about
  // 5.8e-11 apart, so the value is fine enough to give the exact instant back.
  Expect(stardate::ToSysTime(halfPast.value) == april + hours{13} + minutes{30},
         "ToSysTime brings half past back to the millisecond");
  // Local and system time points are of different clocks, so their counts since the epoch are
  // compared instead.
  Expect(
      stardate::ToLocalTime(s.value).time_since_epoch() == (april + hours{13}).time_since_epoch(),
      "ToLocalTime counts the same");
  // A bare time point has no status to carry a refusal: the number that ToDateTime calls
  // OutOfRange gives the latest instant here.
  Expect(stardate::ToSysTime(1e63) == sys_time<milliseconds>::max(), "1e63 saturates");
  const stardate::DateTime clock = stardate::DateTimeOf(41153.7);
  // 153.7 thousandths of the 8784 hours of 2364 are 1350.1008 hours: 56 days, which lead to 26
  // February, and 6.1008 hours, which are 6:06:02.880.
  Expect(clock == stardate::DateTime{stardate::Status::Ok, 2364, 2, 26, 6, 6, 2, 880},
         "DateTimeOf(41153.7) is 6:06:02.880 on 26 February 2364");
  Expect(stardate::StarDateOf(stardate::DateTime{stardate::Status::Ok, 1996, 4, 11, 13, 30}) ==
             halfPast,
         "StarDateOf a DateTime is chrono's star date of the same instant");
  // The day is held to the length of its month, and the message names that length: 1985 is no leap
  // year.
  Expect(stardate::Check(stardate::DateTime{stardate::Status::Ok, 1985, 2, 30}).message() ==
             "February 1985 has 28 days",
         "30 February 1985 is refused: " +
             std::string(stardate::Check({stardate::Status::Ok, 1985, 2, 30}).message()));
  return failures == 0 ? 0 : 1;
}
