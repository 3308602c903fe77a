/*
 * Tests the key model: that the rows hold 47 keys whose four layers plus space give exactly
 * TOKEN_COUNT distinct tokens with an index that round-trips; that key codes and modifiers become
 * tokens; that chords and labels come out right for good and malformed tokens; and that the
 * Devanagari classifiers hold at their range edges.
 */
#include "engine/keys/key_model.h"

#include <gtest/gtest.h>

#include <set>

namespace vornelo::keys {
namespace {

TEST(KeyModel, FortySevenKeysAndEveryTokenOnce) {
  size_t keys = 0;
  std::set<std::string> tokens{" "};
  for (const auto& row : KEY_ROWS) {
    for (const Key& k : row) {
      ++keys;
      for (int layer = 0; layer < LAYER_COUNT; ++layer) tokens.insert(layerToken(k, layer));
    }
  }
  EXPECT_EQ(keys, 47u);
  // The set drops duplicates, so reaching 189 shows that no two key layers type the same token.
  EXPECT_EQ(tokens.size(), static_cast<size_t>(TOKEN_COUNT));
  // The dense index names each token exactly once.
  for (const auto& t : tokens) EXPECT_EQ(tokenAt(*tokenIndex(t)), t);
}

TEST(KeyModel, TokenFromEvent) {
  const struct {
    const char* code;
    bool shift, alt;
    std::optional<std::string> token;
  } cases[] = {
      {"KeyD", false, false, "d"},      {"KeyD", true, false, "D"},
      {"KeyD", true, true, "⌥D"},       {"KeyD", false, true, "⌥d"},
      {"Digit1", true, false, "!"},     {"BracketLeft", false, false, "["},
      {"Backquote", false, false, "`"}, {"Backslash", true, false, "|"},
      {"Space", false, false, " "},     {"Space", true, true, " "},
      {"Tab", false, false, {}},        {"Enter", false, false, {}},
      {"Backspace", false, false, {}},  {"Numpad1", false, false, {}},
      {"F1", false, false, {}},         {"", false, false, {}},
  };
  // Tab, Enter and Backspace have fingers but are not in KEY_ROWS, so they give no token, while
  // Space gives " " even with Shift and Alt.
  for (const auto& c : cases) {
    EXPECT_EQ(tokenFromEvent(c.code, c.shift, c.alt), c.token) << c.code;
  }
}

TEST(KeyModel, ChordOfAndLabel) {
  EXPECT_EQ(chordOf(" "), (Chord{"Space", false, false, "space"}));
  EXPECT_EQ(chordOf("⌥:"), (Chord{"Semicolon", true, true, ";"}));
  EXPECT_EQ(chordOf("d"), (Chord{"KeyD", false, false, "d"}));
  // These are empty, two characters, a bare prefix, a non-ASCII letter, a prefixed space, a
  // control character and a doubled prefix; "⌥ " fails because only a bare " " is matched as
  // space.
  for (const char* bad : {"", "dd", "⌥", "क", "⌥ ", "\t", "⌥⌥d"}) {
    EXPECT_FALSE(chordOf(bad).has_value()) << bad;
  }
  const struct {
    std::optional<std::string_view> token;
    const char* label;
  } cases[] = {
      {"d", "d"},          {"D", "⇧ d"},   {"⌥d", "AltGr d"},   {"⌥:", "AltGr ⇧ ;"},
      {"!", "⇧ 1"},        {" ", "space"}, {"⌥J", "AltGr ⇧ j"}, {"~", "⇧ `"},
      {std::nullopt, "?"}, {"xyz", "?"},   {"", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(chordLabel(c.token), c.label);
  // The alt label replaces only "AltGr"; the Shift sign stays.
  EXPECT_EQ(chordLabel("⌥D", "⌥"), "⌥ ⇧ d");
}

TEST(KeyModel, CharacterClasses) {
  EXPECT_TRUE(isConsonant(U'\u0915'));
  EXPECT_TRUE(isConsonant(U'\u0939'));
  EXPECT_TRUE(isConsonant(U'\u095F'));
  EXPECT_FALSE(isConsonant(U'\u0914'));
  // U+093A lies just past the consonant range U+0915..U+0939.
  EXPECT_FALSE(isConsonant(U'\u093A'));
  EXPECT_TRUE(isMatra(U'\u093E'));
  EXPECT_TRUE(isMatra(U'\u094C'));
  EXPECT_TRUE(isMatra(U'\u0963'));
  EXPECT_FALSE(isMatra(U'\u094D'));  // the virama
  EXPECT_FALSE(isMatra(U'\u093C'));  // the nukta
  for (char32_t c : {U'\u0901', U'\u0902', U'\u0903'}) EXPECT_TRUE(isTrailingSign(c));
  EXPECT_FALSE(isTrailingSign(U'\u093D'));
  EXPECT_TRUE(isConsonant("क"));
  EXPECT_TRUE(isMatra("ि"));
  EXPECT_FALSE(isConsonant(""));
  // A consonant plus a matra is two code points, so the string is in no class.
  EXPECT_FALSE(isConsonant("कि"));
}

}  // namespace
}  // namespace vornelo::keys
