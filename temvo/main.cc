/*
 * Runs temvo on the program's own stdin and stdout, then has FinishRun settle the exit status.
 */
#include <cstdio>

#include "common/arguments.h"
#include "common/console.h"
#include "temvo/temvo.h"

int main(int argc, char** argv) {
  stardate::Console console{stdin, stdout};
  const int status = stardate::temvo::RunTemvo(stardate::ArgumentsOf(argc, argv), console);
  return stardate::FinishRun(console, "temvo", status, stderr);
}
