/*
 * Checks the finger model from both sides: fingerSentence for the wording shown to the user,
 * fingersFor for the raw finger numbers, and the tables, so that every key in KEY_ROWS has a
 * finger in FINGER_OF and each non-empty HOME_KEY entry maps back to its own finger.
 */
#include "engine/keys/fingers.h"

#include <gtest/gtest.h>

#include "engine/keys/key_model.h"

namespace vornelo::keys {
namespace {

// The two apple cases differ by hand: right-hand k moves AltGr to the left thumb, while left-hand
// d keeps it on the right thumb.
TEST(Fingers, Sentences) {
  const struct {
    std::optional<std::string_view> token;
    bool apple;
    const char* sentence;
  } cases[] = {
      {"d", false, "Left middle finger"},
      {"D", false, "Left middle finger, holding ⇧ with your right little finger"},
      {"⌥D", false,
       "Left middle finger, holding ⇧ with your right little finger and AltGr with your right "
       "thumb"},
      {"K", false, "Right middle finger, holding ⇧ with your left little finger"},
      {"⌥k", true, "Right middle finger, holding ⌥ with your left thumb"},
      {"⌥d", true, "Left middle finger, holding ⌥ with your right thumb"},
      {"Backspace", false, "Right little finger"},
      {" ", false, "Right thumb"},
      {std::nullopt, false, ""},
      {"nonsense", false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fingerSentence(c.token, c.apple), c.sentence);
}

TEST(Fingers, Assignments) {
  // K is pressed by the right middle finger 7, so Shift goes first to the left little finger 0;
  // AltGr follows on the right thumb 5, or on the left thumb 4 when apple is set.
  EXPECT_EQ(fingersFor("⌥K", false), (FingerAssignment{7, {0, 5}}));
  EXPECT_EQ(fingersFor("⌥K", true), (FingerAssignment{7, {0, 4}}));
  EXPECT_EQ(fingersFor(" ", true), (FingerAssignment{5, {}}));
  EXPECT_EQ(fingersFor(std::nullopt, false), (FingerAssignment{}));
  // Every typing key has a finger, and the home keys are where the fingers rest.
  for (const auto& row : KEY_ROWS) {
    for (const Key& k : row) EXPECT_TRUE(fingerOf(k.code).has_value()) << k.code;
  }
  for (int f = 0; f < 10; ++f) {
    if (!HOME_KEY[f].empty()) EXPECT_EQ(fingerOf(HOME_KEY[f]), f);
  }
  EXPECT_FALSE(fingerOf("AltRight").has_value());
}

}  // namespace
}  // namespace vornelo::keys
