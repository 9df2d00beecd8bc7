// The engine for a web page or any JavaScript: whole runs of temvo and
// kalup, and temvo's clock mode at a given time, through the same flows as
// the console programs, with the console held in memory. The JavaScript
// only moves text in and out (web/stardate_api.js); every rule runs
// here.
#ifndef WEB_STARDATE_MODULE_H_
#define WEB_STARDATE_MODULE_H_

#include <cstddef>

extern "C" {

// A run of temvo with the arguments `arguments` (each ended by a NUL, `size`
// bytes in all) and `input` as its standard input; kalup likewise, with no
// input. Each returns the exit status; the output is then at
// stardate_output(), stardate_output_size() bytes, with LF line ends.
//   stardate_temvo("4-11-1996\0" "13\0", 13, "", 0) -> 0, output ending in
//   "Star date = -327,277.44\n\n"
int stardate_temvo(const char* arguments, size_t size, const char* input, size_t inputSize);
int stardate_kalup(const char* arguments, size_t size);

// temvo c with the clock at `secondsSinceEpoch` (a JavaScript Date's time,
// in seconds, rounded down), in the local time of the page as the C
// library gives it: error 8 for a year outside -32768..32767.
int stardate_temvo_at(double secondsSinceEpoch);

const char* stardate_output();
size_t stardate_output_size();
}

#endif  // WEB_STARDATE_MODULE_H_
