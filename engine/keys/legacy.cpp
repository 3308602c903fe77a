#include "engine/keys/legacy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "engine/keys/engine.h"
#include "engine/text/text.h"

namespace vornelo::keys {

namespace {

// Windows-1252 characters of the bytes 0x80..0x9F, for text read as Latin-1; 0 where the
// code page has none.
constexpr std::array<char32_t, 32> CP1252_C1 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const LegacyGlyph* glyphOf(char32_t c) {
  for (const auto& g : LEGACY_GLYPHS()) {
    if (g.code == c) return &g;
  }
  return nullptr;
}

bool isLineSpace(char32_t c) { return c == U'\n' || c == U'\r' || c == U'\t'; }

// A word is read by the engine from an empty state; the state is cut back now and then so a
// text without spaces still costs time in proportion to its length (apply walks the state).
constexpr size_t KEEP_CODE_POINTS = 16;
constexpr size_t CUT_AT_BYTES = 512;

class Reader {
 public:
  void key(const std::string& token, size_t pos, std::vector<size_t>& unknown) {
    auto next = apply(LayoutId::remington, state_, token);
    if (!next) {
      unknown.push_back(pos);
      return;
    }
    state_ = std::move(*next);
    if (state_.out.size() > CUT_AT_BYTES && !state_.pendingI) {
      // A reph reaches back one syllable at most; what lies further back is final.
      const std::u32string cps = text::toCodePoints(state_.out);
      const size_t keep = std::min(cps.size(), KEEP_CODE_POINTS);
      done_ += text::fromCodePoints(std::u32string_view(cps).substr(0, cps.size() - keep));
      state_.out = text::fromCodePoints(std::u32string_view(cps).substr(cps.size() - keep));
    }
  }
  void literal(std::string_view text) {
    flush();
    done_ += text;
  }
  void flush() {
    done_ += state_.out;
    if (state_.pendingI) done_ += "\u093F";  // DEVANAGARI VOWEL SIGN I, with nothing to follow
    state_ = EMPTY;
  }
  std::string finish() {
    flush();
    return text::nfc(done_);
  }

 private:
  State state_;
  std::string done_;
};

}  // namespace

// Alt-code glyphs of the KrutiDev 010 / DevLys 010 charts that no key of the typewriter types.
// Each stands for the Remington keys a typist would use for it, so ि and the reph still fall
// into place around it.
const std::vector<LegacyGlyph>& LEGACY_GLYPHS() {
  static const std::vector<LegacyGlyph> table = {
      {/* LATIN SMALL LETTER A WITH RING ABOVE */ 0x00E5, {"⌥0"}, {}},       // ० DIGIT ZERO
      {/* LATIN SMALL LETTER F WITH HOOK */ 0x0192, {"⌥1"}, {}},             // १ DIGIT ONE
      {/* DOUBLE LOW-9 QUOTATION MARK */ 0x201E, {"⌥2"}, {}},                // २ DIGIT TWO
      {/* HORIZONTAL ELLIPSIS */ 0x2026, {"⌥3"}, {}},                        // ३ DIGIT THREE
      {/* DAGGER */ 0x2020, {"⌥4"}, {}},                                     // ४ DIGIT FOUR
      {/* DOUBLE DAGGER */ 0x2021, {"⌥5"}, {}},                              // ५ DIGIT FIVE
      {/* MODIFIER LETTER CIRCUMFLEX ACCENT */ 0x02C6, {"⌥6"}, {}},          // ६ DIGIT SIX
      {/* PER MILLE SIGN */ 0x2030, {"⌥7"}, {}},                             // ७ DIGIT SEVEN
      {/* LATIN CAPITAL LETTER S WITH CARON */ 0x0160, {"⌥8"}, {}},          // ८ DIGIT EIGHT
      {/* SINGLE LEFT-POINTING ANGLE QUOTATION MARK */ 0x2039, {"⌥9"}, {}},  // ९ DIGIT NINE
      {/* VULGAR FRACTION ONE QUARTER */ 0x00BC, {}, "("},                   // LEFT PARENTHESIS
      {/* VULGAR FRACTION ONE HALF */ 0x00BD, {}, ")"},                      // RIGHT PARENTHESIS
      {/* NO-BREAK SPACE */ 0x00A0, {}, " "},                                // SPACE
      {/* LATIN CAPITAL LETTER O WITH STROKE */ 0x00D8, {"d", "z"}, {}},     // क्र KA, RA below
      {/* LATIN CAPITAL LETTER N WITH TILDE */ 0x00D1, {"d", "`"}, {}},      // कृ KA, VOCALIC R
      {/* LATIN CAPITAL LETTER I WITH GRAVE */ 0x00CC, {"⌥y"}, {}},          // द्द DA DA
      {/* LATIN CAPITAL LETTER I WITH ACUTE */ 0x00CD, {"⌥V"}, {}},          // ट्ट TTA TTA
      {/* LATIN CAPITAL LETTER I WITH CIRCUMFLEX */ 0x00CE, {"⌥v", "B"}, {}},  // ट्ठ TTA TTHA
      {/* LATIN CAPITAL LETTER I WITH DIAERESIS */ 0x00CF, {"⌥M"}, {}},      // ड्ड DDA DDA
      {/* PLUS-MINUS SIGN */ 0x00B1, {"Z", "a"}, {}},                        // reph with anusvara
  };
  return table;
}

LegacyText legacyToUnicode(std::string_view legacy) {
  LegacyText out;
  Reader reader;
  const std::u32string cps = text::toCodePoints(legacy);
  for (size_t i = 0; i < cps.size(); ++i) {
    char32_t c = cps[i];
    if (c >= 0x80 && c <= 0x9F && CP1252_C1[c - 0x80]) c = CP1252_C1[c - 0x80];
    if (c == U' ') {
      reader.literal(" ");  // after the word, with a ि still waiting kept as it stands
    } else if (c > 0x20 && c <= 0x7E) {
      reader.key(std::string(1, static_cast<char>(c)), i, out.unknown);
    } else if (isLineSpace(c)) {
      std::string s;
      text::appendUtf8(s, c);
      reader.literal(s);
    } else if (const LegacyGlyph* g = glyphOf(c)) {
      if (!g->text.empty()) reader.literal(g->text);
      for (const auto& t : g->tokens) reader.key(t, i, out.unknown);
    } else {
      out.unknown.push_back(i);
      std::string s;
      text::appendUtf8(s, cps[i]);
      reader.literal(s);
    }
  }
  out.text = reader.finish();
  return out;
}

namespace {

// The commonest short words of Hindi as the typewriter types them: है का की के में से और को
// हैं था थी तथा ने पर कि यह वह भी जो या बहुत आप मैं हो।
constexpr std::string_view COMMON_WORDS[] = {
    "gS", "dk", "dh", "ds", "esa", "ls", "vkSj", "dks", "gSa", "Fkk", "Fkh", "rFkk", "us",
    "ij", "fd", ";g", "og", "Hkh", "tks", ";k", "cgqr", "vki", "eSa", "gks"};

bool wordLooksLegacy(std::string_view w) {
  while (!w.empty() && std::ispunct(static_cast<unsigned char>(w.back())) && w.back() != ';') {
    w.remove_suffix(1);
  }
  if (std::find(std::begin(COMMON_WORDS), std::end(COMMON_WORDS), w) != std::end(COMMON_WORDS)) {
    return true;
  }
  for (size_t i = 1; i < w.size(); ++i) {
    const unsigned char a = w[i - 1];
    const unsigned char b = w[i];
    if (std::islower(a) && std::isupper(b)) return true;  // gS, vkSj, rFkk
  }
  return w.find("kk") != std::string_view::npos || w.find("kj") != std::string_view::npos;
}

}  // namespace

bool looksLegacy(std::string_view t) {
  for (char32_t c : text::toCodePoints(t)) {
    if (c >= 0x0900 && c <= 0x097F) return false;
  }
  int words = 0;
  int legacy = 0;
  size_t i = 0;
  while (i < t.size()) {
    while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
    size_t j = i;
    while (j < t.size() && !std::isspace(static_cast<unsigned char>(t[j]))) ++j;
    const std::string_view w = t.substr(i, j - i);
    if (std::any_of(w.begin(), w.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
      ++words;
      legacy += wordLooksLegacy(w);
    }
    i = j;
  }
  // One word in five: running Hindi has far more, English prose almost none.
  return words > 0 && legacy * 5 >= words;
}

}  // namespace vornelo::keys
