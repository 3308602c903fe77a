// The per-key statistics fold: how one finished test's tally for a key moves the running
// record that the key path, the practice screens and the progress screen read back.
//
// The record lives in the profile database; this file only knows its numbers. The caller
// reads the stored record, folds the test's counts into it and writes it back inside the
// same transaction as the result, so a test counts once or not at all.
//
// Invariants: counts only grow; the interval and accuracy averages are moving averages that
// weigh the stored value 0.7 and the new test 0.3; `best` only falls. Pure, no clock.
#pragma once

#include <cstdint>
#include <optional>

namespace vornelo::store {

// The numeric part of a keystats record. Absent fields are absent because the key has had
// too little data for them so far; readers treat them as "no measure yet".
struct KeyStats {
  int64_t hit = 0;   // correct presses, all tests
  int64_t miss = 0;  // misses charged to this key, all tests
  int64_t n = 0;     // timed hits, all tests
  std::optional<double> ema;    // moving average interval before a timed hit, ms, unrounded
  std::optional<int64_t> last;  // mean interval of the latest test with >= 2 timed hits, ms
  std::optional<int64_t> best;  // lowest per-test mean over tests with >= 3 timed hits, ms
  std::optional<double> acc;    // moving average hit rate, 0..1, unrounded

  bool operator==(const KeyStats&) const = default;
};

// One key's counts in one finished test, in the order the typing test hands them over.
struct KeyTally {
  int64_t hits = 0;
  int64_t misses = 0;
  double sumMs = 0;    // summed intervals of the timed hits
  int64_t timed = 0;   // hits that came within 2 s of the previous press
};

// Folds one test's tally into the stored record (a default KeyStats for a key never seen).
KeyStats foldKeyStats(const KeyStats& stored, const KeyTally& tally);

// Nearest integer, halves up (so 179.5 -> 180, -0.5 -> 0), the rounding every stored
// millisecond figure uses. NaN gives 0; values beyond 2^53 saturate there.
int64_t roundHalfUp(double x);

}  // namespace vornelo::store
