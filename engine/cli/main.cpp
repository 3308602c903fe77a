// vornelo-engine: the engine on the command line, JSON in and out, for developers and scripts.
//
//   vornelo-engine COMMAND ARGS...
//
// Commands that take a text or a token list read one item per line from standard input when
// it is left out, and print one result per line, so a large word list costs one process.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cli/commands.h"

namespace {

void usage() {
  std::fputs("usage: vornelo-engine COMMAND ARGS...\ncommands:\n", stderr);
  for (const auto& c : vornelo::cli::COMMANDS) std::fprintf(stderr, "  %s %s\n", c.name, c.args);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    usage();
    return 2;
  }
  const std::string_view name = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& c : vornelo::cli::COMMANDS) {
    if (name == c.name) return c.run(args);
  }
  std::fprintf(stderr, "vornelo-engine: unknown command '%s'\n", argv[1]);
  usage();
  return 2;
}
