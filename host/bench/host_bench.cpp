// Figures of the host's page store: its size and the time to decompress all of it. Prints a
// small table. The window's start-up and key figures are host_window_bench's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "host/core/handler.h"

namespace {

using namespace vornelo::host;
using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void storeFigures() {
  const PageStore& store = pageStore();
  size_t raw = 0, compressed = 0;
  for (const auto& f : store.files) raw += f.rawSize, compressed += f.data.size();
  std::printf("page store: %zu files, %zu bytes compressed, %zu bytes raw\n", store.files.size(),
              compressed, raw);
  std::vector<double> times;
  for (int round = 0; round < 15; ++round) {
    auto start = Clock::now();
    size_t total = 0;
    for (const auto& f : store.files) total += decompress(f)->size();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (total != raw) std::printf("decompressed size mismatch\n");
  }
  std::printf("decompress whole store: %.2f ms (median of %zu)\n", median(times), times.size());
}

}  // namespace

int main() {
  std::printf("host\n");
  storeFigures();
  return 0;
}
