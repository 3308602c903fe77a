// Random addresses through the whole handler: under the sanitizers this is the check that no
// address (malformed escapes, NUL bytes, traversal, huge paths) can crash or read out of bounds,
// and that every one is answered with a stored file.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "host/core/handler.h"
#include "host/core/resolve.h"

namespace vornelo::host {
const PageStore& fixtureStore();
namespace {

std::string randomAddress(std::mt19937& rng) {
  static const std::string_view kPieces[] = {"/",
                                             "//",
                                             "%",
                                             "%2",
                                             "%2F",
                                             "%2f",
                                             "%00",
                                             "%zz",
                                             "..",
                                             ".",
                                             "?",
                                             "#",
                                             "practice",
                                             "learn",
                                             "inscript",
                                             ".html",
                                             ".txt",
                                             "index",
                                             "/index.html",
                                             "%E0%A4%95",
                                             "\xE0\xA4",
                                             "\xff",
                                             std::string_view("\0", 1),
                                             " ",
                                             "section",
                                             "%25"};
  std::uniform_int_distribution<size_t> count(0, 12), piece(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> byte(0, 255), coin(0, 9);
  std::string s = coin(rng) ? "/" : "";
  for (size_t n = count(rng); n > 0; --n) {
    if (coin(rng) == 0) {
      s.push_back(static_cast<char>(byte(rng)));
    } else {
      s += kPieces[piece(rng)];
    }
  }
  if (coin(rng) == 0) s.append(std::uniform_int_distribution<size_t>(1, 20000)(rng), '/');
  return s;
}

TEST(ResolveFuzz, EveryAddressGetsAStoredFile) {
  std::mt19937 rng(20261216);
  const PageStore& store = fixtureStore();
  for (int i = 0; i < 20000; ++i) {
    std::string address = randomAddress(rng);
    auto r = respond(store, address);
    ASSERT_TRUE(r) << address;
    ASSERT_NE(store.find(r->path), nullptr) << address;
    ASSERT_EQ(r->body.size(), store.find(r->path)->rawSize);
    ASSERT_NE(r->path, "/404.html") << address;
  }
}

}  // namespace
}  // namespace vornelo::host
