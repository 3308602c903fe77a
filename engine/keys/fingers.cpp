#include "engine/keys/fingers.h"

#include "engine/keys/key_model.h"

namespace vornelo::keys {

std::optional<int> fingerOf(std::string_view code) {
  for (const auto& [c, f] : FINGER_OF) {
    if (c == code) return f;
  }
  return std::nullopt;
}

namespace {

constexpr int LEFT_LITTLE = 0, LEFT_THUMB = 4, RIGHT_THUMB = 5, RIGHT_LITTLE = 9;

struct Assigned {
  FingerAssignment fingers;
  bool shift = false;  // the first held finger is a Shift finger
  bool alt = false;    // the last held finger is the AltGr thumb
};

Assigned assign(std::optional<std::string_view> token, bool apple) {
  if (!token) return {};
  if (*token == "Backspace") return {{RIGHT_LITTLE, {}}};
  const auto chord = chordOf(*token);
  if (!chord) return {};
  Assigned a;
  a.fingers.main = fingerOf(chord->code);
  const bool leftHand = a.fingers.main && *a.fingers.main <= LEFT_THUMB;
  // Shift is held by the little finger of the other hand.
  if (chord->shift) {
    a.fingers.hold.push_back(leftHand ? RIGHT_LITTLE : LEFT_LITTLE);
    a.shift = true;
  }
  // AltGr sits right of the space bar; on Apple keyboards Option exists on both sides, so a
  // right-hand key is chorded with the left one.
  if (chord->alt) {
    a.fingers.hold.push_back(apple && !leftHand && a.fingers.main ? LEFT_THUMB : RIGHT_THUMB);
    a.alt = true;
  }
  return a;
}

}  // namespace

FingerAssignment fingersFor(std::optional<std::string_view> token, bool apple) {
  return assign(token, apple).fingers;
}

std::string fingerSentence(std::optional<std::string_view> token, bool apple) {
  const Assigned a = assign(token, apple);
  if (!a.fingers.main) return "";
  std::string out(FINGER_NAMES[*a.fingers.main]);
  out[0] = static_cast<char>(out[0] - 'a' + 'A');
  for (size_t i = 0; i < a.fingers.hold.size(); ++i) {
    out += i == 0 ? ", holding " : " and ";
    const bool isShift = a.shift && i == 0;
    out += isShift ? "\u21e7" : (apple ? "\u2325" : "AltGr");
    out += " with your ";
    out += FINGER_NAMES[a.fingers.hold[i]];
  }
  return out;
}

}  // namespace vornelo::keys
