#include "engine/session/chart.h"

#include <gtest/gtest.h>

namespace vornelo::session::chart {
namespace {

TEST(Chart, ScaleTop) {
  struct {
    double largest;
    double top;
  } cases[] = {{0, 10},    {9, 10},    {45, 50},   {46, 60},
               {100, 120}, {181, 200}, {190, 250}, {400, 450}};
  for (const auto& c : cases) {
    const std::vector<std::vector<double>> series = {{0, c.largest / 2}, {c.largest}};
    EXPECT_EQ(scaleTop(series), c.top) << c.largest;
  }
  EXPECT_EQ(scaleTop({}), 10);
  EXPECT_EQ(scaleTop({}, 75.0), 75);  // a fixed top wins
}

TEST(Chart, Positions) {
  EXPECT_EQ(xOf(0, 1), 331);  // a single label sits in the middle
  EXPECT_EQ(xOf(0, 5), 34);
  EXPECT_EQ(xOf(4, 5), 628);
  EXPECT_EQ(yOf(0, 50), 198);
  EXPECT_EQ(yOf(50, 50), 22);
  EXPECT_EQ(yOf(25, 50, 300), 150);
  EXPECT_EQ(gridValues(50), (std::array<int, 5>{0, 13, 25, 38, 50}));  // 12.5 rounds up
}

TEST(Chart, XLabels) {
  // Twenty labels: every third one and the last.
  std::vector<int> shown;
  for (int i = 0; i < 20; ++i) {
    if (showsLabel(i, 20)) shown.push_back(i);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 3, 6, 9, 12, 15, 18, 19}));
  EXPECT_EQ(labelStep(8), 1);
  EXPECT_EQ(labelStep(9), 2);
  EXPECT_EQ(labelStep(0), 1);
}

TEST(Chart, HoverIndex) {
  // A drawing shown at 320 px: half scale.
  EXPECT_EQ(hoverIndex(17, 320, 11), 0);
  EXPECT_EQ(hoverIndex(165.5, 320, 11), 5);  // the middle of the plot
  EXPECT_EQ(hoverIndex(0, 320, 11), 0);      // left of the plot clamps
  EXPECT_EQ(hoverIndex(320, 320, 11), 10);   // right of it too
  EXPECT_EQ(hoverIndex(100, 320, 1), 0);
  EXPECT_FALSE(hoverIndex(100, 320, 0).has_value());
  EXPECT_FALSE(hoverIndex(100, 0, 5).has_value());
}

}  // namespace
}  // namespace vornelo::session::chart
