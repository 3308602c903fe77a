#include "engine/session/measures.h"

#include <gtest/gtest.h>

#include "engine/text/text.h"

namespace vornelo::session {
namespace {

TEST(Measures, Definitions) {
  struct {
    const char* name;
    double secs;
    int correctWords;
    int64_t k, c;
    std::vector<int> perSec;
    Measures want;
  } cases[] = {
      // 400 correct words in the ten-minute exam is 40 wpm.
      {"ten minutes", 600, 400, 2500, 2400, {5, 3}, {600, 40, 50, 96.0, 15000, 75}},
      {"shorter than a second is one second", 0.4, 1, 5, 5, {}, {0, 60, 60, 100.0, 18000, 100}},
      {"no keystrokes", 12, 0, 0, 0, {}, {12, 0, 0, 0.0, 0, 0}},
      {"accuracy rounds halves up", 60, 1, 16, 1, {16}, {60, 1, 3, 6.3, 960, 100}},
      {"accuracy to one decimal", 60, 1, 3, 2, {0, 3}, {60, 1, 1, 66.7, 180, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Measures m = measure(c.secs, c.correctWords, c.k, c.c, c.perSec);
    EXPECT_EQ(m.secs, c.want.secs);
    EXPECT_EQ(m.netWpm, c.want.netWpm);
    EXPECT_EQ(m.grossWpm, c.want.grossWpm);
    EXPECT_DOUBLE_EQ(m.accuracy, c.want.accuracy);
    EXPECT_EQ(m.kdph, c.want.kdph);
    EXPECT_EQ(m.consistency, c.want.consistency);
  }
}

TEST(Measures, Consistency) {
  EXPECT_EQ(consistency({}, 7), 100);  // one second holding every key: perfectly even
  EXPECT_EQ(consistency({}, 0), 0);
  const std::vector<int> even{5, 5, 5, 5};
  EXPECT_EQ(consistency(even, 20), 100);
  const std::vector<int> uneven{2, 6};  // mu 4, sigma 2
  EXPECT_EQ(consistency(uneven, 8), 50);
  const std::vector<int> wild{0, 0, 0, 10};  // sigma > mu
  EXPECT_EQ(consistency(wild, 10), 0);
}

TEST(Measures, MarksNeverExceedTheMaximum) {
  const exams::Exam* hindi = exams::examBySlug("rssb-ldc-typing-test");
  const exams::Exam* english = exams::examBySlug("rssb-ldc-english-typing-test");
  const exams::Exam* court = exams::examBySlug("rajasthan-high-court-ldc-typing-test");
  EXPECT_EQ(marks(hindi, 144), 9.0);
  EXPECT_EQ(marks(hindi, 400), 25.0);
  EXPECT_EQ(marks(hindi, 900), 25.0);
  EXPECT_EQ(marks(english, 500), 25.0);
  EXPECT_FALSE(marks(court, 400).has_value());
  EXPECT_FALSE(marks(nullptr, 400).has_value());
}

TEST(Measures, LetterCounts) {
  struct {
    const char* typed;
    const char* target;
    LetterCounts want;
  } cases[] = {
      {"the", "the", {3, 0, 0, 0}},
      {"thee", "the", {3, 0, 1, 0}},
      {"qu", "quick", {2, 0, 0, 3}},
      {"Rule", "rule", {3, 1, 0, 0}},  // capitals count
      // Devanagari by code point: भारत typed as भरत has two letters in the wrong place.
      {"\u092d\u0930\u0924", "\u092d\u093e\u0930\u0924", {1, 2, 0, 1}},
  };
  for (const auto& c : cases) {
    LetterCounts got;
    addLetterCounts(got, text::toCodePoints(c.typed), text::toCodePoints(c.target));
    EXPECT_EQ(got, c.want) << c.typed;
  }
}

TEST(Measures, KeySpeed) {
  EXPECT_EQ(msToWpm(200), 60);
  EXPECT_EQ(msToWpm(480), 25);
  EXPECT_EQ(msToWpm(960), 13);  // 12.5 rounds up
}

TEST(Measures, WeakAndSlowKeys) {
  const keys::Layout& rem = keys::layout(keys::LayoutId::remington);
  Tally t = {
      {"d", 10, 3, 1000, 4}, {"k", 5, 5, 900, 2}, {" ", 9, 1, 9000, 9}, {"a", 1, 3, 0, 0},
      {"e", 1, 1, 700, 1},   {"x", 0, 2, 0, 0},   {"z", 1, 1, 0, 0},    {"q", 1, 1, 0, 0},
      {"j", 2, 0, 1200, 2},  {"r", 2, 0, 400, 2}, {"s", 2, 0, 500, 2},  {"u", 2, 0, 601, 2},
  };
  const auto weak = weakKeys(t, rem);
  ASSERT_EQ(weak.size(), 6u);  // eight keys were missed; the six worst are listed
  EXPECT_EQ(weak[0].token, "k");
  EXPECT_EQ(weak[0].out, "\u093e");  // what the key types on the layout
  EXPECT_EQ(weak[1].token, "d");     // ties keep the order the keys were first charged
  EXPECT_EQ(weak[2].token, "a");
  EXPECT_EQ(weak[3].token, "x");
  EXPECT_EQ(weak[4].token, " ");
  EXPECT_EQ(weak[4].out, " ");

  const auto slow = slowKeys(t, rem);
  ASSERT_EQ(slow.size(), 5u);  // the space and keys with fewer than 2 timed hits are left out
  EXPECT_EQ(slow[0].token, "j");
  EXPECT_EQ(slow[0].ms, 600);
  EXPECT_EQ(slow[1].token, "k");
  EXPECT_EQ(slow[2].token, "u");
  EXPECT_EQ(slow[2].ms, 301);     // 300.5 rounds up
  EXPECT_EQ(slow[3].token, "d");  // ties keep the order the keys were first charged
  EXPECT_EQ(slow[4].token, "s");
}

}  // namespace
}  // namespace vornelo::session
