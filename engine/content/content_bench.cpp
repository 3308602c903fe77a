// What the content costs the pages: the first use of everything kept for the run (banks, key
// orders, every lesson pool and the special sets of all four layouts), and one test-builder
// call once that is in place.
#include <benchmark/benchmark.h>

#include "engine/content/content.h"
#include "engine/content/memo.h"

namespace vornelo::content {
namespace {

void buildEverything() {
  for (LayoutId id : keys::ALL_LAYOUTS) {
    benchmark::DoNotOptimize(keyOrder(id).size());
    benchmark::DoNotOptimize(wordPool(id, nullptr, "all").size());
    for (int lesson = 0; lesson < static_cast<int>(LESSONS().size()); ++lesson) {
      const auto allowed = lessonKeys(lesson).allowed;
      benchmark::DoNotOptimize(wordPool(id, &allowed, "lesson" + std::to_string(lesson)).size());
    }
    benchmark::DoNotOptimize(specialSets(id).size());
  }
}

void BM_FirstUseAllLayouts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    internal::forgetMemos();
    state.ResumeTiming();
    buildEverything();
  }
}
BENCHMARK(BM_FirstUseAllLayouts)->Unit(benchmark::kMillisecond);

void BM_MakeTest(benchmark::State& state, LayoutId layout, const char* source, int lesson,
                 int step) {
  buildEverything();
  TestRequest request;
  request.layoutId = layout;
  request.source = source;
  request.lesson = lesson;
  request.step = step;
  request.count = 150;  // a timed test's first batch
  request.mixKeys = std::vector<std::string>{"d", "k", "u"};
  SeededRandom rng(1);
  for (auto _ : state) benchmark::DoNotOptimize(makeTest(request, rng)->words.size());
}
BENCHMARK_CAPTURE(BM_MakeTest, remington_words, LayoutId::remington, "words", 0, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MakeTest, remington_lesson2, LayoutId::remington, "lesson", 2, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MakeTest, remington_matra2, LayoutId::remington, "matra", 0, 2)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MakeTest, remington_special0, LayoutId::remington, "special", 0, 0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MakeTest, english_lesson0, LayoutId::english, "lesson", 0, 0)
    ->Unit(benchmark::kMicrosecond);

void BM_AdaptiveWords(benchmark::State& state, LayoutId layout) {
  buildEverything();
  const int open = static_cast<int>(state.range(0));
  const auto focus = keyOrder(layout)[static_cast<size_t>(open - 1)];
  SeededRandom rng(2);
  for (auto _ : state)
    benchmark::DoNotOptimize(adaptiveWords(layout, open, focus, 150, rng).size());
}
BENCHMARK_CAPTURE(BM_AdaptiveWords, remington, LayoutId::remington)
    ->Arg(6)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AdaptiveWords, english, LayoutId::english)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornelo::content
