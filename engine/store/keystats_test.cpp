#include "engine/store/keystats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace vornelo::store {
namespace {

KeyStats stored(double ema, int64_t best, double acc) {
  KeyStats s;
  s.hit = 40;
  s.miss = 3;
  s.n = 30;
  s.ema = ema;
  s.last = 290;
  s.best = best;
  s.acc = acc;
  return s;
}

// The worked cases of the fold: which fields a test may touch depends on how much it measured.
TEST(FoldKeyStats, Cases) {
  struct Case {
    const char* name;
    KeyStats before;
    KeyTally tally;
    KeyStats want;
  };
  const KeyStats none;
  const KeyStats old = stored(300, 180, 0.9);
  Case cases[] = {
      {"one timed hit moves only the counts", old, {1, 0, 250, 1},
       {41, 3, 31, 300.0, 290, 180, 0.9}},
      {"new key, two timed hits: ema and last, no best", none, {2, 0, 500, 2},
       {2, 0, 2, 250.0, 250, std::nullopt, 1.0}},
      {"new key, three timed hits: best too", none, {3, 0, 600, 3},
       {3, 0, 3, 200.0, 200, 200, 1.0}},
      {"stored ema 300, mean 200 -> 270; stored acc 0.9, rate 0.5 -> 0.78", old, {2, 2, 400, 2},
       {42, 5, 32, 270.0, 200, 180, 0.78}},
      {"best compares then rounds: 179.5 against 180 stays 180", old, {3, 0, 538.5, 3},
       {43, 3, 33, 0.7 * 300 + 0.3 * 179.5, 180, 180, 1.0 * 0.3 + 0.9 * 0.7}},
      {"two misses on a new key: acc 0, no interval fields", none, {0, 2, 0, 0},
       {0, 2, 0, std::nullopt, std::nullopt, std::nullopt, 0.0}},
      {"two misses on a stored key: acc 0.7 x stored", old, {0, 2, 0, 0},
       {40, 5, 30, 300.0, 290, 180, 0.7 * 0.9}},
  };
  for (const auto& c : cases) {
    const KeyStats got = foldKeyStats(c.before, c.tally);
    EXPECT_EQ(got.hit, c.want.hit) << c.name;
    EXPECT_EQ(got.miss, c.want.miss) << c.name;
    EXPECT_EQ(got.n, c.want.n) << c.name;
    EXPECT_EQ(got.last, c.want.last) << c.name;
    EXPECT_EQ(got.best, c.want.best) << c.name;
    ASSERT_EQ(got.ema.has_value(), c.want.ema.has_value()) << c.name;
    if (got.ema) EXPECT_NEAR(*got.ema, *c.want.ema, 1e-9) << c.name;
    ASSERT_EQ(got.acc.has_value(), c.want.acc.has_value()) << c.name;
    if (got.acc) EXPECT_NEAR(*got.acc, *c.want.acc, 1e-12) << c.name;
  }
}

// A stored accuracy of exactly 0 is a measure, not a missing one: it is averaged, not replaced.
TEST(FoldKeyStats, StoredZeroAccuracyIsAveraged) {
  KeyStats s;
  s.acc = 0.0;
  EXPECT_NEAR(*foldKeyStats(s, {2, 0, 0, 0}).acc, 0.3, 1e-12);
}

// Over many random tests the invariants a reader relies on hold: counts add up, best never
// rises, accuracy stays a fraction.
TEST(FoldKeyStats, RandomFoldsKeepInvariants) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> count(0, 30);
  std::uniform_real_distribution<double> interval(50, 1999);
  KeyStats s;
  int64_t hits = 0, misses = 0, timed = 0;
  for (int i = 0; i < 5000; ++i) {
    KeyTally t;
    t.hits = count(rng);
    t.misses = count(rng) / 5;
    t.timed = std::min<int64_t>(t.hits, count(rng));
    for (int64_t k = 0; k < t.timed; ++k) t.sumMs += interval(rng);
    const auto bestBefore = s.best;
    s = foldKeyStats(s, t);
    hits += t.hits;
    misses += t.misses;
    timed += t.timed;
    if (bestBefore) {
      ASSERT_TRUE(s.best);
      EXPECT_LE(*s.best, *bestBefore);
    }
    if (s.acc) EXPECT_TRUE(*s.acc >= 0 && *s.acc <= 1);
    if (s.ema) EXPECT_TRUE(*s.ema >= 50 && *s.ema <= 1999);
  }
  EXPECT_EQ(s.hit, hits);
  EXPECT_EQ(s.miss, misses);
  EXPECT_EQ(s.n, timed);
}

TEST(RoundHalfUp, HalvesGoUp) {
  EXPECT_EQ(roundHalfUp(179.5), 180);
  EXPECT_EQ(roundHalfUp(179.49), 179);
  EXPECT_EQ(roundHalfUp(250), 250);
  // Records restored from a file may hold anything; rounding must never trap.
  EXPECT_EQ(roundHalfUp(std::nan("")), 0);
  EXPECT_EQ(roundHalfUp(std::numeric_limits<double>::infinity()), int64_t{1} << 53);
}

}  // namespace
}  // namespace vornelo::store
