// Randomness for the content generators.
//
// Every random choice in the content engine is either a uniform pick from a list or a uniform
// number in [0, 1) compared with a probability, so a generator only has to give that number.
// The generator is always passed in: the pages seed one from a true random source per call,
// tests seed it with a fixed number, and a test that wants to force one branch can script
// the numbers itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vornelo::content {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform number in [0, 1).
  virtual double next() = 0;
  // A uniform whole number in [0, n). REQUIRES: n > 0.
  std::size_t below(std::size_t n);
};

// xoshiro256**, seeded through SplitMix64: small, fast and the same in both builds.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  double next() override;

 private:
  std::uint64_t s_[4];
};

// One element chosen uniformly. REQUIRES: !list.empty().
template <typename T>
const T& pick(const std::vector<T>& list, Random& rng) {
  return list[rng.below(list.size())];
}

// pick(list) with the given probability, else `otherwise`.
std::string maybe(const std::vector<std::string>& list, double probability,
                  const std::string& otherwise, Random& rng);

// A uniform whole number from 1 to n, in ASCII digits. n below 1 counts as 1.
std::string randomUpTo(Random& rng, int n = 9999);

}  // namespace vornelo::content
