// This header is included by every unit whose printed digits rest on the last bit of its
// double arithmetic: temvo's year part (stardate/internal/star_dates/year_part.cc), the share
// of an hour of a real time or an instant and the millisecond of a star
// date (stardate/internal/star_dates/date_time.cc), and kalup's month split and minute
// (stardate/internal/star_dates/month_split.cc, stardate/internal/star_dates/real_date.cc). Those
// units do their operations in a fixed order, each rounded to a double (see the comments at each),
// and nothing else gives the same digits on every processor.
//
// The build pins the rest for every library (cmake/flags.cmake,
// stardate_exact_arithmetic): no
// contraction of a multiply and an add into one fused, singly rounded
// operation, and SSE2 arithmetic where the target would otherwise keep
// intermediates in 80-bit x87 registers. Without it, 32-bit x86 prints
// "January 1, 2323, at 0:60" for star date 0.11415525114155249 instead of
// "1:00". Where a compiler still evaluates doubles with excess precision,
// these units do not compile.
#ifndef STARDATE_INTERNAL_STAR_DATES_EXACT_ARITHMETIC_H_
#define STARDATE_INTERNAL_STAR_DATES_EXACT_ARITHMETIC_H_

#include <cfloat>

namespace stardate {

static_assert(FLT_EVAL_METHOD == 0,
              "doubles are evaluated with excess precision here (FLT_EVAL_METHOD != 0), which "
              "changes the printed minutes: build with SSE2 arithmetic (-msse2 -mfpmath=sse), as "
              "cmake/flags.cmake does where the compiler takes it");

}  // namespace stardate

#endif  // STARDATE_INTERNAL_STAR_DATES_EXACT_ARITHMETIC_H_
