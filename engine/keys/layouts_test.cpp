#include "engine/keys/layouts.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/text/text.h"

namespace vornelo::keys {
namespace {

std::string textOf(LayoutId id, std::string_view token) {
  const std::string* t = layout(id).text(token);
  return t ? *t : "-";
}

TEST(Layouts, Records) {
  EXPECT_EQ(layout(LayoutId::remington).name, "Remington typewriter (DevLys 010 / KrutiDev)");
  EXPECT_EQ(layout(LayoutId::macqwerty).shortName, "Mac phonetic");
  EXPECT_FALSE(layout(LayoutId::macqwerty).numpad);
  EXPECT_EQ(layout(LayoutId::english).lang, "en");
  EXPECT_EQ(layout(LayoutId::inscript).blurb,
            "The government standard Unicode layout, built into Windows as \u201cHindi "
            "Traditional\u201d. Vowel signs on the left hand, consonants on the right.");
  for (LayoutId id : ALL_LAYOUTS) {
    EXPECT_EQ(layout(id).id, id);
    EXPECT_EQ(layoutFromName(layoutName(id)), id);
    EXPECT_EQ(layout(id).kind == EngineKind::remington, id == LayoutId::remington);
  }
  EXPECT_FALSE(layoutFromName("dvorak").has_value());
}

// Each table names the 47 typing keys once, and every map entry is NFC.
TEST(Layouts, TablesCoverTheKeysAndMapsAreNfc) {
  for (auto table : {remingtonTable(), inscriptTable(), macqwertyTable()}) {
    std::set<std::string_view> codes;
    for (const auto& row : table) {
      EXPECT_NE(keyByCode(row.code), nullptr) << row.code;
      codes.insert(row.code);
    }
    EXPECT_EQ(codes.size(), 47u);
  }
  for (LayoutId id : ALL_LAYOUTS) {
    for (const auto& [token, t] : layout(id).entries()) EXPECT_EQ(text::nfc(t), t) << token;
  }
  EXPECT_EQ(layout(LayoutId::english).entries().size(), 94u);
}

TEST(Layouts, CellsThatMatter) {
  const struct {
    LayoutId layout;
    const char* token;
    const char* text;
  } cases[] = {
      {LayoutId::remington, "⌥D", "ष्ठ"},
      {LayoutId::inscript, "⌥D", "-"},
      {LayoutId::english, "⌥D", "-"},
      {LayoutId::remington, "f", "ि"},
      {LayoutId::remington, "Z", "र्"},
      {LayoutId::remington, "⌥j", "-"},
      {LayoutId::remington, "⌥J", "श्"},
      {LayoutId::remington, "⌥u", "\u092B\u093C"},  // फ़ held as फ + nukta
      {LayoutId::inscript, "V", "\u0929"},          // ऩ keeps its code point
      {LayoutId::inscript, "?", "\u092F\u093C"},    // य़ decomposed
      {LayoutId::macqwerty, "a", "ा"},
      {LayoutId::macqwerty, "A", "ा"},
      {LayoutId::macqwerty, "w", "अ"},
      {LayoutId::macqwerty, "⌥a", "अ"},
      {LayoutId::macqwerty, "⌥|", "|"},
      {LayoutId::english, "{", "{"},
      {LayoutId::english, " ", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(textOf(c.layout, c.token), c.text) << c.token;
}

}  // namespace
}  // namespace vornelo::keys
