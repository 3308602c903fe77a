#include "engine/store/keystats.h"

#include <algorithm>
#include <cmath>

namespace vornelo::store {

namespace {
// The weight a fresh test gets in the moving averages: recent enough to follow a learner who
// is improving, heavy enough on history that one bad test does not undo a week.
constexpr double kNewWeight = 0.3;
constexpr double kOldWeight = 0.7;
}  // namespace

int64_t roundHalfUp(double x) {
  // Stored records can come from a restored file, so a value may be anything a number can be;
  // converting a non-finite or huge double is undefined (a trap in wasm), so saturate instead.
  constexpr double kLimit = 9007199254740992.0;  // 2^53, the exact-integer range of a JS number
  if (!(x == x)) return 0;
  const double r = std::floor(x + 0.5);
  return static_cast<int64_t>(std::clamp(r, -kLimit, kLimit));
}

KeyStats foldKeyStats(const KeyStats& stored, const KeyTally& t) {
  KeyStats out = stored;
  out.hit = stored.hit + t.hits;
  out.miss = stored.miss + t.misses;
  out.n = stored.n + t.timed;

  // One timed hit is a single interval, too noisy to move the averages; two give a mean.
  if (t.timed >= 2) {
    const double mean = t.sumMs / static_cast<double>(t.timed);
    out.ema = stored.ema ? kOldWeight * *stored.ema + kNewWeight * mean : mean;
    out.last = roundHalfUp(mean);
    // The best is the rounded smaller value, so a stored 180 against a mean of 179.5 stays 180.
    if (t.timed >= 3) {
      const double smaller = stored.best ? std::min(static_cast<double>(*stored.best), mean) : mean;
      out.best = roundHalfUp(smaller);
    }
  }

  const int64_t presses = t.hits + t.misses;
  if (presses >= 2) {
    const double rate = static_cast<double>(t.hits) / static_cast<double>(presses);
    out.acc = stored.acc ? kOldWeight * *stored.acc + kNewWeight * rate : rate;
  }
  return out;
}

}  // namespace vornelo::store
