/*
 * Runs kalup once on stdin and stdout; FinishRun's result, given kalup's status, is the exit code.
 */
#include <cstdio>

#include "common/arguments.h"
#include "common/console.h"
#include "kalup/kalup.h"

int main(int argc, char** argv) {
  stardate::Console console{stdin, stdout};
  const int status = stardate::kalup::RunKalup(stardate::ArgumentsOf(argc, argv), console);
  return stardate::FinishRun(console, "kalup", status, stderr);
}
