/*
 * Connects RunKalup to the process's standard streams and exits with what FinishRun makes of its
 * status.
 */
#include <cstdio>

#include "console/arguments.h"
#include "console/console.h"
#include "kalup/kalup.h"

int main(int argc, char** argv) {
  stardate::Console console{stdin, stdout};
  const int status = stardate::kalup::RunKalup(stardate::ArgumentsOf(argc, argv), console);
  return stardate::FinishRun(console, "kalup", status, stderr);
}
