// The physical key model: which keys take part, how a key press becomes a key token, how a
// token is pressed (its chord) and how it is written for the user.
//
// We ignore the character the operating system reports for a key press and name the physical
// key instead, so the user can keep the computer's keyboard on English while typing Hindi.
// A key token is the US-QWERTY character of the key on its base or Shift layer ("d", "D"),
// the same prefixed with "⌥" (U+2325) for the AltGr layers ("⌥d", "⌥D"), or " " for the space
// bar: 189 tokens in all. Tokens are UTF-8 strings at this interface.
//
// Everything here is constant data and pure functions; nothing allocates hidden state.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornelo::keys {

// One typing key: its physical key code and its US-QWERTY characters.
struct Key {
  std::string_view code;  // "KeyA", "Digit1", "Backquote", ...
  char base;              // character alone
  char shifted;           // character with Shift
};

// clang-format off
inline constexpr Key KEY_ROW_1[] = {
    {"Backquote", '`', '~'}, {"Digit1", '1', '!'}, {"Digit2", '2', '@'}, {"Digit3", '3', '#'},
    {"Digit4", '4', '$'},    {"Digit5", '5', '%'}, {"Digit6", '6', '^'}, {"Digit7", '7', '&'},
    {"Digit8", '8', '*'},    {"Digit9", '9', '('}, {"Digit0", '0', ')'}, {"Minus", '-', '_'},
    {"Equal", '=', '+'}};
inline constexpr Key KEY_ROW_2[] = {
    {"KeyQ", 'q', 'Q'},        {"KeyW", 'w', 'W'},         {"KeyE", 'e', 'E'},
    {"KeyR", 'r', 'R'},        {"KeyT", 't', 'T'},         {"KeyY", 'y', 'Y'},
    {"KeyU", 'u', 'U'},        {"KeyI", 'i', 'I'},         {"KeyO", 'o', 'O'},
    {"KeyP", 'p', 'P'},        {"BracketLeft", '[', '{'},  {"BracketRight", ']', '}'},
    {"Backslash", '\\', '|'}};
inline constexpr Key KEY_ROW_3[] = {
    {"KeyA", 'a', 'A'}, {"KeyS", 's', 'S'}, {"KeyD", 'd', 'D'},      {"KeyF", 'f', 'F'},
    {"KeyG", 'g', 'G'}, {"KeyH", 'h', 'H'}, {"KeyJ", 'j', 'J'},      {"KeyK", 'k', 'K'},
    {"KeyL", 'l', 'L'}, {"Semicolon", ';', ':'}, {"Quote", '\'', '"'}};
inline constexpr Key KEY_ROW_4[] = {
    {"KeyZ", 'z', 'Z'}, {"KeyX", 'x', 'X'}, {"KeyC", 'c', 'C'},     {"KeyV", 'v', 'V'},
    {"KeyB", 'b', 'B'}, {"KeyN", 'n', 'N'}, {"KeyM", 'm', 'M'},     {"Comma", ',', '<'},
    {"Period", '.', '>'}, {"Slash", '/', '?'}};
// clang-format on

// The 47 typing keys, four rows top to bottom, each left to right. The space bar is not in a
// row; every caller handles it on its own.
inline constexpr std::array<std::span<const Key>, 4> KEY_ROWS = {KEY_ROW_1, KEY_ROW_2, KEY_ROW_3,
                                                                 KEY_ROW_4};

// The AltGr prefix of a key token, "⌥".
inline constexpr std::string_view ALT_PREFIX = "\u2325";

// Layers of a key: 0 base, 1 Shift, 2 AltGr, 3 AltGr+Shift.
inline constexpr int LAYER_COUNT = 4;

// Every key token has a dense index 0..188 (94 plain, 94 with "⌥", then space) so that key
// maps can be flat arrays; the per-keystroke path never hashes strings.
inline constexpr int TOKEN_COUNT = 189;
std::optional<int> tokenIndex(std::string_view token);
std::string tokenAt(int index);  // REQUIRES: 0 <= index < TOKEN_COUNT

// The token of `key` on `layer` (0..3): base, shifted, "⌥"+base, "⌥"+shifted.
std::string layerToken(const Key& key, int layer);

// The key with this code, or nullptr when it is not one of the 47 typing keys.
const Key* keyByCode(std::string_view code);

// A key press as a token: Space gives " " whatever the modifiers; a code outside KEY_ROWS
// gives none. Any Alt counts as AltGr (Windows reports AltGr as Alt with Control); Control
// and the system keys are the caller's business.
std::optional<std::string> tokenFromEvent(std::string_view code, bool shift, bool alt);

// How to press a token. `code` and `base` point into constant data.
struct Chord {
  std::string_view code;  // key code, "Space" for the space bar
  bool shift = false;
  bool alt = false;
  std::string_view base;  // the key's base character, or "space"
  bool operator==(const Chord&) const = default;
};
std::optional<Chord> chordOf(std::string_view token);

// A keystroke written for the user: "d", "⇧ d", "AltGr d", "AltGr ⇧ ;", "space". Labels
// describe the keystroke, not what it types. No token, or one without a chord, gives "?".
// Apple systems pass "⌥" as the alt label.
std::string chordLabel(std::optional<std::string_view> token, std::string_view altLabel = "AltGr");

// Devanagari character classes by code point.
//   isConsonant: U+0915..U+0939 and the precomposed nukta letters U+0958..U+095F.
//   isMatra: dependent vowel signs U+093E..U+094C, U+0962, U+0963 (not the virama or nukta).
//   isTrailingSign: anusvara U+0902, candrabindu U+0901, visarga U+0903.
// The string forms classify a text of exactly one code point; anything else (an empty text,
// two code points) is in no class.
bool isConsonant(char32_t c);
bool isMatra(char32_t c);
bool isTrailingSign(char32_t c);
bool isConsonant(std::string_view ch);
bool isMatra(std::string_view ch);
bool isTrailingSign(std::string_view ch);

}  // namespace vornelo::keys
