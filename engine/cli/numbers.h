// Numbers read from the command line's JSON, checked before they become integers: a value out
// of range must be refused, never cast (a double beyond the range of int is undefined
// behaviour, and a count of a billion would hang the builder).
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/cli/json.h"

namespace vornelo::cli {

// A finite whole number within [lo, hi]; none for anything else, a fraction included.
inline std::optional<int> wholeIn(const json::Value& v, int lo, int hi) {
  if (!v.isNumber()) return std::nullopt;
  const double d = v.asNumber();
  if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
  return static_cast<int>(d);
}

// Any finite number seeds the generator: its magnitude modulo 2^53, as the pages do.
inline std::optional<std::uint64_t> seedOf(const json::Value& v) {
  if (!v.isNumber() || !std::isfinite(v.asNumber())) return std::nullopt;
  return static_cast<std::uint64_t>(std::fmod(std::fabs(v.asNumber()), 9007199254740992.0));
}

// Event times in milliseconds. A thousand years either way is far beyond any clock a page
// reads, and keeps every duration the session derives within the range of its integers.
inline constexpr double MAX_EVENT_MS = 3.2e13;

inline std::optional<double> eventTimeOf(const json::Value& v) {
  if (!v.isNumber() || !(std::fabs(v.asNumber()) <= MAX_EVENT_MS)) return std::nullopt;
  return v.asNumber();
}

}  // namespace vornelo::cli
