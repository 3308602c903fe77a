#include "engine/keys/legacy.h"

#include <gtest/gtest.h>

#include "engine/content/bank.h"
#include "engine/keys/decompose.h"
#include "engine/text/text.h"

namespace vornelo::keys {
namespace {

// Each rule of the typewriter order as a legacy file holds it, and the Alt-code glyphs.
TEST(LegacyToUnicode, ReadsTypewriterOrder) {
  const struct {
    const char* name;
    const char* legacy;
    const char* unicode;
  } cases[] = {
      {"i sign before its letter", "fd", "कि"},
      {"i sign over a conjunct", "f[kykSuk", "खिलौना"},
      {"reph after its syllable", "/keZ", "धर्म"},
      {"reph over its syllable and a conjunct", "dk;kZy; lw;kZLr", "कार्यालय सूर्यास्त"},
      {"half letters", "dEI;wVj", "कम्प्यूटर"},
      {"k makes a half letter full", "Hkkjr", "भारत"},
      {"nukta under a letter with i", "ft+yk", "ज़िला"},
      {"conjunct keys", "{ks= Kku", "क्षेत्र ज्ञान"},
      {"punctuation", "gS A dk] ds\\ Fkk", "है । का, के? था"},
      {"ASCII digits", "12-5", "12.5"},
      {"Alt-code digits", "ƒ„…†‡ˆ‰Š‹å", "१२३४५६७८९०"},
      {"Alt-code digits read as Latin-1", "\u0083\u0084", "१२"},
      {"brackets", "¼dey½", "(कमल)"},
      {"Alt-code conjuncts", "Øe Ñ\u00A0ÌÍÎÏ", "क्रम कृ द्दट्टट्ठड्ड"},
      {"i sign before an Alt-code conjunct", "fØ;k", "क्रिया"},
      {"reph with anusvara", "ek±", "र्मां"},
      {"lines and tabs stay", "gS\r\n\tFkk", "है\r\n\tथा"},
      {"a waiting i sign is kept, not dropped", "f f", "ि ि"},
  };
  for (const auto& c : cases) {
    const LegacyText out = legacyToUnicode(c.legacy);
    EXPECT_EQ(out.text, c.unicode) << c.name;
    EXPECT_TRUE(out.unknown.empty()) << c.name;
  }
}

// A glyph code outside the charts stays in the text where it was, and its position (in code
// points of the input) is reported.
TEST(LegacyToUnicode, KeepsAndReportsUnknownCodes) {
  const LegacyText out = legacyToUnicode("dÔk ¥\x01");
  EXPECT_EQ(out.text, "कÔा ¥\x01");
  EXPECT_EQ(out.unknown, (std::vector<size_t>{1, 4, 5}));
}

// Every passage of the Hindi bank, typed on the typewriter and saved as a legacy file, reads
// back as the passage.
TEST(LegacyToUnicode, ReadsBackEveryHindiPassage) {
  for (const auto& p : content::bank(LayoutId::remington).passages) {
    std::string legacy;
    for (const auto& k : encode(LayoutId::remington, p.text)) {
      ASSERT_TRUE(k && k->size() == 1) << p.title << ": a letter no plain key types";
      legacy += *k;
    }
    const LegacyText out = legacyToUnicode(legacy);
    EXPECT_EQ(out.text, text::nfc(p.text)) << p.title << "\n" << legacy;
    EXPECT_TRUE(out.unknown.empty()) << p.title;
  }
}

TEST(LooksLegacy, TellsTypewriterHindiFromOtherText) {
  const struct {
    const char* text;
    bool legacy;
  } cases[] = {
      {"Hkkjr ,d cM+k ns'k gSA", true},
      {" esjk uke jke gSA", true},
      {"vkSj", true},
      {"Jaipur is known as the Pink City.", false},
      {"Please file the report before Friday, 12/05.", false},
      {"भारत एक बड़ा देश है।", false},
      {"Hkkjr भारत", false},  // any Devanagari: already Unicode
      {"", false},
      {"12 34, 56", false},
  };
  for (const auto& c : cases) EXPECT_EQ(looksLegacy(c.text), c.legacy) << c.text;
}

}  // namespace
}  // namespace vornelo::keys
