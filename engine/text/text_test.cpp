#include "engine/text/text.h"

#include <gtest/gtest.h>

namespace vornelo::text {
namespace {

// Round trip over ASCII, Devanagari, and a code point outside the BMP.
TEST(Text, Utf8RoundTrip) {
  for (std::string s : {"", "abc", "भारत", "क़", "😀x"}) {
    EXPECT_EQ(fromCodePoints(toCodePoints(s)), s) << s;
  }
  EXPECT_EQ(toCodePoints("क"), std::u32string{0x0915});
}

// Outside text may be any bytes: each bad sequence becomes one U+FFFD, never a crash.
TEST(Text, MalformedUtf8BecomesReplacement) {
  struct Case {
    std::string in;
    std::u32string want;
  } cases[] = {
      {"\xFF", U"\uFFFD"},
      {"a\xC3", U"a\uFFFD"},            // truncated two-byte sequence
      {"\xC0\xAF", U"\uFFFD"},          // overlong '/'
      {"\xED\xA0\x80", U"\uFFFD"},      // UTF-16 surrogate
      {"\xE0\xA4x", U"\uFFFDx"},        // truncated three-byte sequence before ASCII
  };
  for (const auto& c : cases) EXPECT_EQ(toCodePoints(c.in), c.want) << c.in;
}

// Precomposed nukta letters decompose under NFC; ऩ keeps its single code point.
TEST(Text, NfcComposesAndDecomposesAsUnicodeSays) {
  EXPECT_EQ(nfc("\u0958"), "\u0915\u093C");  // क़ -> क + ़
  EXPECT_EQ(nfc("\u0928\u093C"), "\u0929");  // न + ़ -> ऩ
  EXPECT_EQ(nfc("e\u0301"), "\u00E9");
  EXPECT_EQ(nfc("plain"), "plain");
  EXPECT_EQ(nfc(U"\u095B"), (std::u32string{0x091C, 0x093C}));
}

}  // namespace
}  // namespace vornelo::text
