#include <cstdio>

#include "common/console.h"
#include "kalup/kalup.h"

int main(int argc, char** argv) {
  stardate::Console console{stdin, stdout};
  const int status =
      stardate::kalup::RunKalup({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)}, console);
  return stardate::FinishRun(console, "kalup", status, stderr);
}
