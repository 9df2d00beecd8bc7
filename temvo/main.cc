/*
 * Runs temvo on the process's standard streams; FinishRun then settles the final exit status.
 */
#include <cstdio>

#include "console/arguments.h"
#include "console/console.h"
#include "temvo/temvo.h"

int main(int argc, char** argv) {
  stardate::Console console{stdin, stdout};
  const int status = stardate::temvo::RunTemvo(stardate::ArgumentsOf(argc, argv), console);
  return stardate::FinishRun(console, "temvo", status, stderr);
}
