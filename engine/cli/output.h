// What every table command of vornelo-engine prints: one JSON value on one line, or a usage
// message on standard error with status 2.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/cli/json.h"

namespace vornelo::cli {

inline int fail(const char* message) {
  std::fprintf(stderr, "vornelo-engine: %s\n", message);
  return 2;
}

inline void print(const json::Value& v) { std::puts(json::write(v).c_str()); }

inline json::Array strings(const std::vector<std::string>& list) {
  return json::Array(list.begin(), list.end());
}

}  // namespace vornelo::cli
