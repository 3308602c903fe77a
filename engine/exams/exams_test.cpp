#include "engine/exams/exams.h"

#include <gtest/gtest.h>

namespace vornelo::exams {
namespace {

// The figures that drive an exam test and its marks.
TEST(Exams, Catalogue) {
  ASSERT_EQ(EXAMS().size(), 3u);
  EXPECT_EQ(EXAMS()[0].slug, "rssb-ldc-typing-test");  // the exam screen's default
  struct {
    const char* slug;
    const char* shortName;
    int minutes;
    keys::LayoutId layout;
    std::optional<double> perWord;
    size_t facts, sources;
  } cases[] = {
      {"rssb-ldc-typing-test", "RSSB Hindi", 10, keys::LayoutId::remington, 0.0625, 9, 4},
      {"rssb-ldc-english-typing-test", "RSSB English", 10, keys::LayoutId::english, 0.05, 7, 2},
      {"rajasthan-high-court-ldc-typing-test", "High Court Hindi", 5, keys::LayoutId::remington,
       std::nullopt, 6, 2},
  };
  for (const auto& c : cases) {
    const Exam* e = examBySlug(c.slug);
    ASSERT_NE(e, nullptr) << c.slug;
    EXPECT_EQ(e->shortName, c.shortName);
    EXPECT_EQ(e->minutes, c.minutes);
    EXPECT_EQ(e->layout, c.layout);
    EXPECT_EQ(e->marksPerWord, c.perWord);
    EXPECT_EQ(e->facts.size(), c.facts);
    EXPECT_EQ(e->sources.size(), c.sources);
    for (const auto& s : e->sources) EXPECT_EQ(s.address.substr(0, 8), "https://");
    ASSERT_EQ(e->advice.size(), 2u);
    // The advice names the record's own length.
    EXPECT_NE(e->advice[0].find(std::to_string(c.minutes) + "-minute"), std::string_view::npos);
  }
  // The High Court record has no marks rule at all.
  const Exam* court = examBySlug("rajasthan-high-court-ldc-typing-test");
  EXPECT_FALSE(court->maxMarks.has_value());
  EXPECT_FALSE(court->qualifying.has_value());
  EXPECT_EQ(examBySlug("rssb-ldc-typing-test")->qualifying, 9);
  EXPECT_EQ(examBySlug("ssc-chsl"), nullptr);
  EXPECT_EQ(examBySlug(""), nullptr);
}

}  // namespace
}  // namespace vornelo::exams
