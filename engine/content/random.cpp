#include "engine/content/random.h"

namespace vornelo::content {

std::size_t Random::below(std::size_t n) {
  const auto i = static_cast<std::size_t>(next() * static_cast<double>(n));
  // A generator that rounds up to 1.0 must still land inside the list.
  return i < n ? i : n - 1;
}

namespace {

std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
  for (auto& s : s_) s = splitMix(seed);
}

double SeededRandom::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  // The top 53 bits fill a double's mantissa exactly: uniform in [0, 1), never 1.
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

std::string maybe(const std::vector<std::string>& list, double probability,
                  const std::string& otherwise, Random& rng) {
  if (!list.empty() && rng.next() < probability) return pick(list, rng);
  return otherwise;
}

std::string randomUpTo(Random& rng, int n) {
  if (n < 1) n = 1;
  return std::to_string(1 + rng.below(static_cast<std::size_t>(n)));
}

}  // namespace vornelo::content
