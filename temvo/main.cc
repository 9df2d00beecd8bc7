#include <cstdio>

#include "common/console.h"
#include "temvo/temvo.h"

int main(int argc, char** argv) {
  stardate::Console console{stdin, stdout};
  const int status =
      stardate::temvo::RunTemvo({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)}, console);
  return stardate::FinishRun(console, "temvo", status, stderr);
}
