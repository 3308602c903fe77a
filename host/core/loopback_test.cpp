#include "host/core/loopback.h"

#include <gtest/gtest.h>

#include <string>

namespace vornelo::host {
namespace {

// Only the exact address a test or a developer was given: a rebinding domain, another port, a
// name for the same machine or a missing header is someone else's request.
TEST(Loopback, AnswersOnlyItsOwnHost) {
  EXPECT_TRUE(isOwnHost("127.0.0.1:8123", 8123));
  for (std::string_view host : {"127.0.0.1:8124", "localhost:8123", "evil.example:8123",
                                "127.0.0.1", "127.0.0.1:8123.evil.example", "", "127.0.0.1:08123"}) {
    EXPECT_FALSE(isOwnHost(host, 8123)) << host;
  }
}

TEST(Loopback, CapsTheRangesOfOneRequest) {
  EXPECT_TRUE(rangesWithinCap(""));
  EXPECT_TRUE(rangesWithinCap("bytes=0-99"));
  std::string ranges = "bytes=0-0";
  for (std::size_t i = 1; i < kMaxRanges; ++i) ranges += ",0-0";
  EXPECT_TRUE(rangesWithinCap(ranges));
  EXPECT_FALSE(rangesWithinCap(ranges + ",0-0"));
}

}  // namespace
}  // namespace vornelo::host
