// Holds the fixed texts the two programs print, written out here
// once, apart from the code that prints them, for the tests and the fuzzers
// to hold the output against.
#ifndef TESTING_EXPECTED_TEXTS_H_
#define TESTING_EXPECTED_TEXTS_H_

#include <string>

#include "console/version.h"

namespace stardate {

namespace expected {

// ReleaseLine is the release line of both banners; the version and the date are the
// build's (console/version.h), so that a release changes no test.
inline const std::string ReleaseLine =
    std::string("Released ") + ReleaseDate +
    " by the TEMVO and KALUP developers; free to use and share.\n";

inline const std::string TemvoBanner = std::string("TEMVO v") + BannerVersion +
                                       " - Free DOS tool: real date to star date convertor.\n" +
                                       ReleaseLine;
inline const std::string TemvoUsage =
    "\n"
    "  Usage :  TEMVO mm-dd-yyyy hour\n"
    "   or   :  TEMVO c  <- Current date will be converted\n"
    "   or   :  TEMVO p  <- Prompt for a date to be converted\n"
    "\n";
// temvo's error messages by number; 0 and 1 have none.
inline const std::string TemvoMessages[9] = {
    "",
    "",
    "Couldn't find sufficient numbers on the command line.",
    "First number out of range for a MONTH value.",
    "Second number out of range for a DAY value.",
    "Third number out of range for a YEAR value.",
    "Fourth number out of range for a HOUR value.",
    "Input ended before a valid answer was given.",
    "The system clock does not give a usable date."};
// TemvoPrompts are the month, day, year and hour prompts, in the order temvo asks.
inline const std::string TemvoPrompts[4] = {"Please specify a month, in the range 1 to 12: ",
                                            "Please specify a date, in the range 1 to 31: ",
                                            "Please specify a year, in the range 1583 to 9999: ",
                                            "Please specify an hour, in the range 0 to 23: "};

inline const std::string KalupBanner = std::string("KALUP v") + BannerVersion +
                                       " - Free DOS tool: star date to real date convertor.\n" +
                                       ReleaseLine;
inline const std::string KalupUsage =
    "\n"
    "  Usage :  KALUP star date\n"
    "\n"
    "Example :  KALUP 41153.7\n"
    "\n";
inline const std::string KalupNotANumberLine = "\nERROR: (#2) - Star date is not a valid number.\n";
inline const std::string KalupOutOfRangeLine = "\nERROR: (#207) - Star date out of range.\n";

}  // namespace expected

}  // namespace stardate

#endif  // TESTING_EXPECTED_TEXTS_H_
