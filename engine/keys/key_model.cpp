/*
 * Maps key tokens to keys through a compile-time table indexed by printable ASCII, where each of
 * the 94 characters '!'..'~' points back to its key and whether Shift types it. Token indices,
 * chords, labels and key-event tokens are all derived from that table and KEY_ROWS, with the space
 * bar handled on its own by each function. The Devanagari classifiers test code-point ranges.
 */
#include "engine/keys/key_model.h"

#include "engine/text/text.h"

namespace vornelo::keys {

namespace {

// The 94 base and shifted characters are exactly printable ASCII '!'..'~'.
constexpr char FIRST_CHAR = '!';
constexpr int CHAR_COUNT = 94;
// Space follows both 94-token blocks, so it gets index 188, the last of the 189.
constexpr int SPACE_INDEX = 2 * CHAR_COUNT;

struct CharKey {
  const Key* key = nullptr;
  bool shifted = false;
};

// character -> (key, shifted flag), built at compile time from KEY_ROWS.
constexpr std::array<CharKey, CHAR_COUNT> buildCharKeys() {
  std::array<CharKey, CHAR_COUNT> table{};
  for (const auto& row : KEY_ROWS) {
    for (const Key& k : row) {
      // Cells are offsets from '!': 'd' (100) lands at 67 and 'D' (68) at 35.
      table[k.base - FIRST_CHAR] = {&k, false};
      table[k.shifted - FIRST_CHAR] = {&k, true};
    }
  }
  return table;
}
constexpr std::array<CharKey, CHAR_COUNT> CHAR_KEYS = buildCharKeys();

const CharKey* charKey(char c) {
  // This rejects space, control characters and the bytes of multibyte UTF-8, which are negative
  // when char is signed or at least 0x80 otherwise, both outside 33..126.
  if (c < FIRST_CHAR || c >= FIRST_CHAR + CHAR_COUNT) return nullptr;
  const CharKey& ck = CHAR_KEYS[c - FIRST_CHAR];
  // A cell left at its default has a null key, so a character that no key types gives nullptr.
  return ck.key ? &ck : nullptr;
}

// Splits "⌥x" into (true, "x"), "x" into (false, "x").
std::pair<bool, std::string_view> splitAlt(std::string_view token) {
  if (token.starts_with(ALT_PREFIX)) return {true, token.substr(ALT_PREFIX.size())};
  return {false, token};
}

}  // namespace

std::optional<int> tokenIndex(std::string_view token) {
  if (token == " ") return SPACE_INDEX;
  auto [alt, rest] = splitAlt(token);
  if (rest.size() != 1 || !charKey(rest[0])) return std::nullopt;
  // For "⌥D": 'D' is offset 35, plus 94 for the prefix, gives 129.
  return (alt ? CHAR_COUNT : 0) + (rest[0] - FIRST_CHAR);
}

std::string tokenAt(int index) {
  if (index == SPACE_INDEX) return " ";
  std::string out;
  // Indices 94..187 form the prefixed block; subtracting 94 leaves the character offset.
  if (index >= CHAR_COUNT) {
    out = ALT_PREFIX;
    index -= CHAR_COUNT;
  }
  out += static_cast<char>(FIRST_CHAR + index);
  return out;
}

std::string layerToken(const Key& key, int layer) {
  std::string out = layer >= 2 ? std::string(ALT_PREFIX) : std::string();
  // Odd layers are the Shift layers: layer 3 on the d key gives "⌥D".
  out += (layer % 2) ? key.shifted : key.base;
  return out;
}

const Key* keyByCode(std::string_view code) {
  for (const auto& row : KEY_ROWS) {
    for (const Key& k : row) {
      if (k.code == code) return &k;
    }
  }
  return nullptr;
}

std::optional<std::string> tokenFromEvent(std::string_view code, bool shift, bool alt) {
  if (code == "Space") return " ";
  const Key* k = keyByCode(code);
  if (!k) return std::nullopt;
  // The layer is alt*2 + shift, the same 0..3 numbering layerToken uses.
  return layerToken(*k, (alt ? 2 : 0) + (shift ? 1 : 0));
}

std::optional<Chord> chordOf(std::string_view token) {
  // Space is matched first because it sits outside KEY_ROWS and has no cell in the table.
  if (token == " ") return Chord{"Space", false, false, "space"};
  auto [alt, rest] = splitAlt(token);
  if (rest.size() != 1) return std::nullopt;
  const CharKey* ck = charKey(rest[0]);
  if (!ck) return std::nullopt;
  // The base character as a view into the constant key table.
  return Chord{ck->key->code, ck->shifted, alt, std::string_view(&ck->key->base, 1)};
}

std::string chordLabel(std::optional<std::string_view> token, std::string_view altLabel) {
  if (!token) return "?";
  const auto chord = chordOf(*token);
  if (!chord) return "?";
  std::string out;
  if (chord->alt) {
    out += altLabel;
    out += ' ';
  }
  if (chord->shift) out += "\u21e7 ";
  out += chord->base;
  return out;
}

bool isConsonant(char32_t c) {
  return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F);
}
bool isMatra(char32_t c) { return (c >= 0x093E && c <= 0x094C) || c == 0x0962 || c == 0x0963; }
bool isTrailingSign(char32_t c) { return c == 0x0902 || c == 0x0901 || c == 0x0903; }

namespace {
// The only code point of `ch`, or 0 (in no class) when it has none or several.
char32_t single(std::string_view ch) {
  const std::u32string cps = text::toCodePoints(ch);
  return cps.size() == 1 ? cps[0] : 0;
}
}  // namespace

bool isConsonant(std::string_view ch) { return isConsonant(single(ch)); }
bool isMatra(std::string_view ch) { return isMatra(single(ch)); }
bool isTrailingSign(std::string_view ch) { return isTrailingSign(single(ch)); }

}  // namespace vornelo::keys
