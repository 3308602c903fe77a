// The finger model: which finger presses each physical key and which fingers hold Shift or
// AltGr for a keystroke. Fingers are numbered 0..9 from the left little finger to the right
// little finger; 4 and 5 are the thumbs.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornelo::keys {

inline constexpr std::array<std::string_view, 10> FINGER_NAMES = {
    "left little finger", "left ring finger",   "left middle finger", "left index finger",
    "left thumb",         "right thumb",        "right index finger", "right middle finger",
    "right ring finger",  "right little finger"};

// Key code -> finger. Keys not listed (Alt, AltGr, Windows, Menu, numeric keypad, ...) have
// no finger; no key belongs to the left thumb.
// clang-format off
inline constexpr std::pair<std::string_view, int> FINGER_OF[] = {
    {"Backquote", 0}, {"Digit1", 0}, {"KeyQ", 0}, {"KeyA", 0}, {"KeyZ", 0}, {"Tab", 0},
    {"CapsLock", 0}, {"ShiftLeft", 0}, {"ControlLeft", 0},
    {"Digit2", 1}, {"KeyW", 1}, {"KeyS", 1}, {"KeyX", 1},
    {"Digit3", 2}, {"KeyE", 2}, {"KeyD", 2}, {"KeyC", 2},
    {"Digit4", 3}, {"Digit5", 3}, {"KeyR", 3}, {"KeyT", 3}, {"KeyF", 3}, {"KeyG", 3},
    {"KeyV", 3}, {"KeyB", 3},
    {"Space", 5},
    {"Digit6", 6}, {"Digit7", 6}, {"KeyY", 6}, {"KeyU", 6}, {"KeyH", 6}, {"KeyJ", 6},
    {"KeyN", 6}, {"KeyM", 6},
    {"Digit8", 7}, {"KeyI", 7}, {"KeyK", 7}, {"Comma", 7},
    {"Digit9", 8}, {"KeyO", 8}, {"KeyL", 8}, {"Period", 8},
    {"Digit0", 9}, {"Minus", 9}, {"Equal", 9}, {"KeyP", 9}, {"BracketLeft", 9},
    {"BracketRight", 9}, {"Backslash", 9}, {"Semicolon", 9}, {"Quote", 9}, {"Slash", 9},
    {"Backspace", 9}, {"Enter", 9}, {"ShiftRight", 9}, {"ControlRight", 9}};
// clang-format on

// Finger -> its home key; "" for the thumbs.
inline constexpr std::array<std::string_view, 10> HOME_KEY = {
    "KeyA", "KeyS", "KeyD", "KeyF", "", "", "KeyJ", "KeyK", "KeyL", "Semicolon"};

std::optional<int> fingerOf(std::string_view code);

// The finger that presses the key and the fingers that hold modifiers (the Shift finger
// first, then the AltGr thumb).
struct FingerAssignment {
  std::optional<int> main;
  std::vector<int> hold;
  bool operator==(const FingerAssignment&) const = default;
};

// `token` is a key token or the word "Backspace"; none gives {none, []}. `apple` is true when
// the platform's alt label is "⌥": there the AltGr of a right-hand key is held by the left
// thumb.
FingerAssignment fingersFor(std::optional<std::string_view> token, bool apple);

// "Left middle finger, holding ⇧ with your right little finger", or "" when no finger is known.
std::string fingerSentence(std::optional<std::string_view> token, bool apple);

}  // namespace vornelo::keys
