// Fuzzes temvo's clock over the whole range of its seconds and a list of
// zones: the run is error 8 exactly when localtime_r gives no local date or
// one whose year lies outside -32768..32767, and otherwise the report of
// that date and hour, its star date predicted in whole numbers from
// localtime_r's day of the year. The input: eight bytes of the clock's
// seconds (least significant first), then one choosing the zone.
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "console/in_memory_run.h"
#include "temvo/temvo.h"
#include "testing/expected_texts.h"
#include "testing/fuzz_check.h"
#include "testing/star_date_model.h"

namespace stardate::temvo {

namespace {

// UTC, a day apart either way, a zone with summer time, half and
// quarter hours, and a POSIX rule of the C library's own.
constexpr const char* Zones[] = {
    "UTC",          "Pacific/Kiritimati", "Etc/GMT+12",          "America/New_York",
    "Asia/Kolkata", "Asia/Kathmandu",     "Australia/Lord_Howe", "XST-5:30XDT,M3.5.0,M10.5.0"};

int64_t clockSeconds = 0;
int64_t ReadGivenClock() { return clockSeconds; }
int RunAtGivenClock(Arguments arguments, Console& console) {
  return RunTemvo(arguments, console, ReadGivenClock);
}

std::string ClockErrorRun() {
  return expected::TemvoBanner + expected::TemvoUsage + "\nERROR: (#8) - " +
         expected::TemvoMessages[8] + "\n";
}

std::string Predict(int64_t seconds) {
  // A time_t narrower than 64 bits cannot hold every clock: the C library
  // is then not asked at all.
  const auto time = static_cast<time_t>(seconds);
  if (static_cast<int64_t>(time) != seconds) return ClockErrorRun();
  struct tm local {};
  if (localtime_r(&time, &local) == nullptr) return ClockErrorRun();
  const int64_t year = int64_t{local.tm_year} + 1900;
  if (year < -32768 || year > 32767) return ClockErrorRun();
  return expected::TemvoBanner + "\nReal date = " + std::to_string(local.tm_mon + 1) + "-" +
         std::to_string(local.tm_mday) + "-" + std::to_string(year) + " " +
         std::to_string(local.tm_hour) + ":00\n\nStar date = " +
         model::StarDateText(year, int64_t{local.tm_yday} * 24 + local.tm_hour) + "\n\n";
}

}  // namespace

}  // namespace stardate::temvo

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;         // NOLINT(google-build-using-namespace)
  using namespace stardate::temvo;  // NOLINT(google-build-using-namespace)
  if (size < 9) return 0;
  uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | data[i];
  clockSeconds = static_cast<int64_t>(bits);
  const char* zone = Zones[data[8] % (sizeof Zones / sizeof Zones[0])];
  setenv("TZ", zone, 1);
  tzset();
  static constexpr std::string_view ClockMode[] = {"c"};
  const RunOutcome run = RunInMemory(RunAtGivenClock, ClockMode);
  const std::string want = Predict(clockSeconds);
  const std::string context = std::string(zone) + " at " + std::to_string(clockSeconds) + ":\n" +
                              run.output + "\n--- the model:\n" + want;
  CheckInvariant(run.output == want, "the clock's report or error 8, as localtime_r says", context);
  CheckInvariant(run.status == (want.find("ERROR: (#8)") == std::string::npos ? 0 : 8),
                 "status 0 or 8 with it", context);
  return 0;
}
