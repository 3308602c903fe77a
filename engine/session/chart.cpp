#include "engine/session/chart.h"

#include <algorithm>
#include <cmath>

#include "engine/session/measures.h"

namespace vornelo::session::chart {

double scaleTop(std::span<const std::vector<double>> series, std::optional<double> yMax) {
  if (yMax) return *yMax;
  double largest = 0;
  for (const auto& s : series) {
    for (double v : s) largest = std::max(largest, v);
  }
  const double h = std::max(1.0, 1.1 * largest);
  for (double step : {10, 20, 25, 40, 50, 60, 80, 100, 120, 150, 200}) {
    if (step >= h) return step;
  }
  return 50 * std::ceil(h / 50);
}

double xOf(int i, int n) {
  if (n <= 1) return PLOT_LEFT + PLOT_WIDTH / 2;
  return PLOT_LEFT + static_cast<double>(i) / (n - 1) * PLOT_WIDTH;
}

double yOf(double v, double top, double height) {
  return PLOT_TOP + (1 - v / top) * (height - 2 * PLOT_TOP);
}

std::array<int, 5> gridValues(double top) {
  std::array<int, 5> out{};
  for (int k = 0; k < 5; ++k) out[k] = static_cast<int>(roundHalfUp(k / 4.0 * top));
  return out;
}

int labelStep(int n) { return std::max(1, (n + 7) / 8); }

bool showsLabel(int i, int n) { return i % labelStep(n) == 0 || i == n - 1; }

std::optional<int> hoverIndex(double pointerX, double drawnWidth, int n) {
  if (n <= 0 || !(drawnWidth > 0)) return std::nullopt;
  const double x = pointerX / drawnWidth * WIDTH;
  const int64_t i = roundHalfUp((x - PLOT_LEFT) / PLOT_WIDTH * (n - 1));
  return static_cast<int>(std::clamp<int64_t>(i, 0, n - 1));
}

}  // namespace vornelo::session::chart
