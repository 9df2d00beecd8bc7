// Fuzzes the engine's C functions (stardate_module.h), built natively, as
// a hostile page would call them: argument buffers whose lengths lie, NULs
// and empty texts, any double for the clock and the conversions (NaN, the
// infinities, every int64). Each call is held to the same run or
// conversion made directly: the flows in memory with the arguments read
// here from the buffer, and the library (stardate/stardate.h). The input:
// a byte choosing the call, then its bytes.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/in_memory_run.h"
#include "kalup/kalup.h"
#include "stardate/stardate.h"
#include "temvo/temvo.h"
#include "testing/fuzz_check.h"
#include "web/engine/stardate_module.h"

namespace stardate {

namespace {

std::string Output() { return {stardate_output(), stardate_output_size()}; }

// The texts of an argument buffer, read as stardate_module.h says: a
// length in four bytes, least significant first, then that many bytes,
// or as many as are left.
std::vector<std::string_view> Texts(std::string_view buffer) {
  std::vector<std::string_view> texts;
  while (buffer.size() >= 4) {
    uint32_t length = 0;
    for (size_t i = 4; i-- > 0;) length = length << 8 | static_cast<unsigned char>(buffer[i]);
    buffer.remove_prefix(4);
    texts.push_back(buffer.substr(0, length));
    buffer.remove_prefix(texts.back().size());
  }
  return texts;
}

double DoubleOf(std::string_view bytes) {
  uint64_t bits = 0;
  for (size_t i = 0; i < 8 && i < bytes.size(); ++i) bits |= uint64_t{uint8_t(bytes[i])} << (8 * i);
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// How the module takes a double where an int is due: the int nearest,
// NaN as the lowest.
int Whole(double value) {
  if (std::isnan(value) || value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}

std::string LibraryText() {
  const double* fields = stardate_fields();
  // The module hands JavaScript the text's address as a number; here it
  // is turned back into the pointer it was made from.
  return {reinterpret_cast<const char*>(  // NOLINT(performance-no-int-to-ptr)
              static_cast<uintptr_t>(fields[5])),
          static_cast<size_t>(fields[6])};
}

int64_t givenClock = 0;
int64_t ReadGivenClock() { return givenClock; }
int TemvoAtGivenClock(Arguments arguments, Console& console) {
  return temvo::RunTemvo(arguments, console, ReadGivenClock);
}

void CheckRun(int status, const RunOutcome& want, std::string_view what) {
  const std::string context =
      std::string(what) + ":\n" + Output() + "\n--- directly:\n" + want.output;
  CheckInvariant(status == want.status && Output() == want.output, "the same run as directly",
                 context);
}

void CheckDateTime(int status, const DateTime& want, std::string_view what) {
  const double* f = stardate_fields();
  const bool ok = want.status == Status::Ok;
  const std::string text = ok ? want.sentence : std::string(StatusMessage(want.status));
  // A refusal's numbers are no part of it: the text is its message.
  CheckInvariant(status == static_cast<int>(want.status) && LibraryText() == text &&
                     (!ok || (f[0] == want.year && f[1] == want.month && f[2] == want.day &&
                              f[3] == want.hour && f[4] == want.minute)),
                 "the library's date and time", what);
}

}  // namespace

}  // namespace stardate

// libFuzzer calls it by this name, with C linkage, from its own main.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace stardate;  // NOLINT(google-build-using-namespace)
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The buffers are copied so that the sanitizer sees their true ends.
  const std::string copy(bytes);
  switch (data[0] % 6) {
    case 0: {  // temvo: arguments, then after the first "\n\n" the input
      const size_t split = copy.find("\n\n");
      const std::string arguments = copy.substr(0, split);
      const std::string input = split == std::string::npos ? "" : copy.substr(split + 2);
      const std::vector<std::string_view> texts = Texts(arguments);
      if (!texts.empty() && texts[0] == "c") return 0;  // the system's clock: see case 2
      const int status =
          stardate_temvo(arguments.data(), arguments.size(), input.data(), input.size());
      CheckRun(status, RunInMemory(temvo::RunTemvo, texts, input), "temvo");
      break;
    }
    case 1: {
      const int status = stardate_kalup(copy.data(), copy.size());
      CheckRun(status, RunInMemory(kalup::RunKalup, Texts(copy)), "kalup");
      break;
    }
    case 2: {  // temvo c at any double of seconds
      const double seconds = DoubleOf(bytes);
      const int status = stardate_temvo_at(seconds);
      static constexpr std::string_view ClockMode[] = {"c"};
      if (!(std::fabs(seconds) < 9.2e18)) {
        CheckInvariant(status == 8, "no clock a time_t holds: error 8", std::to_string(seconds));
        break;
      }
      givenClock = static_cast<int64_t>(std::floor(seconds));
      CheckRun(status, RunInMemory(TemvoAtGivenClock, ClockMode), "temvo c");
      break;
    }
    case 3: {  // toStarDate with any four doubles
      double d[4];
      for (int i = 0; i < 4; ++i)
        d[i] = DoubleOf(bytes.substr(std::min(bytes.size(), size_t(8 * i))));
      const int status = stardate_to_star_date(d[0], d[1], d[2], d[3]);
      const StarDate want = ToStarDate(Whole(d[0]), Whole(d[1]), Whole(d[2]), Whole(d[3]));
      const double* f = stardate_fields();
      const bool ok = want.status == Status::Ok;
      const std::string text = ok ? want.text : std::string(StatusMessage(want.status));
      CheckInvariant(status == static_cast<int>(want.status) && LibraryText() == text &&
                         (!ok || (f[0] == want.year && f[1] == want.part && f[2] == want.value)),
                     "the library's star date", copy);
      break;
    }
    case 4: {
      const double starDate = DoubleOf(bytes);
      CheckDateTime(stardate_to_date_time(starDate), ToDateTime(starDate),
                    std::to_string(starDate));
      break;
    }
    default:
      CheckDateTime(stardate_to_date_time_text(copy.data(), copy.size()), ToDateTime(copy), copy);
  }
  return 0;
}
