// The subcommands of vornelo-engine. Each area of the engine adds its commands to COMMANDS
// (commands.cpp) and defines them in its own file here.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vornelo::cli {

using Args = std::vector<std::string>;

struct Command {
  const char* name;
  const char* args;  // shown in the usage text
  int (*run)(const Args& args);
};

extern const std::span<const Command> COMMANDS;

int version(const Args& args);

// content_commands.cpp
int contentBank(const Args& args);
int contentKeyOrder(const Args& args);
int contentPool(const Args& args);
int contentSpecialSets(const Args& args);
int contentMakeTest(const Args& args);
int contentAdaptive(const Args& args);

// keys_commands.cpp
int keysEncode(const Args& args);
int keysRun(const Args& args);
int keysProgress(const Args& args);
int keysLegacy(const Args& args);

// tables_commands.cpp
int tablesLayout(const Args& args);
int tablesLessons(const Args& args);
int tablesExams(const Args& args);

// session_commands.cpp
int sessionReplay(const Args& args);

}  // namespace vornelo::cli
