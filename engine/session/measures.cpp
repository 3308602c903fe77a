#include "engine/session/measures.h"

#include <algorithm>
#include <cmath>

namespace vornelo::session {
namespace {

std::string outputOf(const keys::Layout& layout, const std::string& token) {
  const std::string* text = layout.text(token);
  return text ? *text : token;
}

}  // namespace

int64_t roundHalfUp(double x) { return static_cast<int64_t>(std::floor(x + 0.5)); }

int msToWpm(double ms) { return static_cast<int>(roundHalfUp(60000.0 / (5.0 * ms))); }

void addLetterCounts(LetterCounts& counts, std::u32string_view typed, std::u32string_view target) {
  const size_t n = std::max(typed.size(), target.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= typed.size()) {
      ++counts.missed;
    } else if (i >= target.size()) {
      ++counts.extra;
    } else if (typed[i] == target[i]) {
      ++counts.correct;
    } else {
      ++counts.incorrect;
    }
  }
}

std::vector<WeakKey> weakKeys(const Tally& tally, const keys::Layout& layout) {
  std::vector<const TallyEntry*> picked;
  for (const auto& e : tally) {
    if (e.misses > 0) picked.push_back(&e);
  }
  std::stable_sort(picked.begin(), picked.end(),
                   [](const TallyEntry* a, const TallyEntry* b) { return a->misses > b->misses; });
  if (picked.size() > 6) picked.resize(6);
  std::vector<WeakKey> out;
  for (const auto* e : picked) out.push_back({e->token, outputOf(layout, e->token), e->misses});
  return out;
}

std::vector<SlowKey> slowKeys(const Tally& tally, const keys::Layout& layout) {
  std::vector<SlowKey> out;
  for (const auto& e : tally) {
    if (e.timed < 2 || e.token == " ") continue;
    out.push_back(
        {e.token, outputOf(layout, e.token), static_cast<int>(roundHalfUp(e.ms / e.timed))});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const SlowKey& a, const SlowKey& b) { return a.ms > b.ms; });
  if (out.size() > 5) out.resize(5);
  return out;
}

double accuracy(int64_t correct, int64_t keystrokes) {
  if (keystrokes <= 0) return 0;
  // One division of exact integers, so a true x.x5 is not nudged across the rounding edge.
  return static_cast<double>(
             roundHalfUp(1000.0 * static_cast<double>(correct) / static_cast<double>(keystrokes))) /
         10.0;
}

int consistency(std::span<const int> perSec, int64_t keystrokes) {
  double sum = 0;
  double n = 0;
  auto each = [&](auto&& f) {
    if (perSec.empty()) {
      f(static_cast<double>(keystrokes));
    } else {
      for (int v : perSec) f(static_cast<double>(v));
    }
  };
  each([&](double v) {
    sum += v;
    n += 1;
  });
  const double mu = sum / n;
  if (mu == 0) return 0;
  double sq = 0;
  each([&](double v) { sq += (v - mu) * (v - mu); });
  const double sigma = std::sqrt(sq / n);
  return static_cast<int>(std::max<int64_t>(0, roundHalfUp(100.0 * (1.0 - sigma / mu))));
}

std::optional<double> marks(const exams::Exam* exam, int correctWords) {
  if (!exam || !exam->marksPerWord) return std::nullopt;
  const double top = exam->maxMarks.value_or(25);
  return std::min(top, correctWords * *exam->marksPerWord);
}

Measures measure(double secs, int correctWords, int64_t keystrokes, int64_t correct,
                 std::span<const int> perSec) {
  const double d = std::max(secs, 1.0);
  const double minutes = d / 60.0;
  Measures m;
  m.secs = static_cast<int>(roundHalfUp(secs));
  m.netWpm = static_cast<int>(roundHalfUp(correctWords / minutes));
  m.grossWpm = static_cast<int>(roundHalfUp(static_cast<double>(keystrokes) / 5.0 / minutes));
  m.accuracy = accuracy(correct, keystrokes);
  m.kdph = static_cast<int>(roundHalfUp(static_cast<double>(keystrokes) / d * 3600.0));
  m.consistency = consistency(perSec, keystrokes);
  return m;
}

}  // namespace vornelo::session
