// The arithmetic of the line chart: the scale, where an index and a value sit in the drawing,
// the grid, which x labels are written and which index the pointer hovers.
//
// The drawing is 640 units wide and `height` units tall; the plot spans x 34..628 and
// y 22..height-22. The chart component draws; these functions decide, so the speed-over-time
// chart of a test and the Progress charts share one scale.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace vornelo::session::chart {

inline constexpr double WIDTH = 640;
inline constexpr double PLOT_LEFT = 34;
inline constexpr double PLOT_WIDTH = 594;
inline constexpr double PLOT_TOP = 22;
inline constexpr double DEFAULT_HEIGHT = 220;

// The top of the scale: `yMax` when given, else the first round step at or above 1.1 x the
// largest value of all series (at least 1), in steps of 50 above 200.
double scaleTop(std::span<const std::vector<double>> series, std::optional<double> yMax = {});

// Position of index i of n labels (one label sits in the middle).
double xOf(int i, int n);
// Height of value v on a scale with this top.
double yOf(double v, double top, double height = DEFAULT_HEIGHT);

// The labels of the five grid lines at 0, 25, 50, 75 and 100 % of the top.
std::array<int, 5> gridValues(double top);

// Every step-th x label is written, and always the last: step = max(1, ceil(n / 8)).
int labelStep(int n);
bool showsLabel(int i, int n);

// The index nearest the pointer at `pointerX` on a drawing shown `drawnWidth` pixels wide;
// none when there are no labels or the drawing has no width.
std::optional<int> hoverIndex(double pointerX, double drawnWidth, int n);

}  // namespace vornelo::session::chart
