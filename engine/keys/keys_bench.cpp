// The cost of one keystroke on the typing screen: apply for the new state, then progress on
// the current word for the hint and the off-track check, over a Hindi passage typed with the
// keys encode gives, on each Hindi layout. Reported as ns_per_key.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/keys/keys.h"

namespace vornelo::keys {
namespace {

constexpr const char* PASSAGE =
    "राजस्थान कर्मचारी चयन बोर्ड द्वारा आयोजित कनिष्ठ सहायक परीक्षा में हिंदी टंकण की गति "
    "और शुद्धता दोनों की जाँच की जाती है। अभ्यर्थी को दस मिनट में दिए गए अनुच्छेद को "
    "कंप्यूटर पर टाइप करना होता है। प्रत्येक ग़लत शब्द के लिए अंक काटे जाते हैं, इसलिए "
    "नियमित अभ्यास आवश्यक है। विद्यार्थियों को चाहिए कि वे प्रतिदिन कम से कम एक घंटा "
    "अभ्यास करें और अपनी त्रुटियों पर ध्यान दें। सही मुद्रा में बैठना, उँगलियों को घर की "
    "पंक्ति पर रखना और स्क्रीन की ओर देखते हुए टाइप करना अच्छी आदतें हैं। धीरे-धीरे गति "
    "अपने आप बढ़ती है। राष्ट्रीय स्तर की प्रतियोगिताओं में भी यही नियम लागू होते हैं।";

struct Word {
  std::string text;
  std::vector<std::string> keys;
};

std::vector<Word> words(LayoutId id) {
  std::vector<Word> out;
  std::istringstream in(PASSAGE);
  for (std::string w; in >> w;) {
    Word word{w, {}};
    for (const auto& k : encode(id, w)) {
      if (k) word.keys.push_back(*k);
    }
    out.push_back(std::move(word));
  }
  return out;
}

void BM_KeystrokeApplyProgress(benchmark::State& st, LayoutId id) {
  const std::vector<Word> passage = words(id);
  int64_t keys = 0;
  for (auto _ : st) {
    for (const Word& w : passage) {
      State s = EMPTY;
      for (const auto& k : w.keys) {
        if (auto next = apply(id, s, k)) s = std::move(*next);
        Progress p = progress(id, w.text, s);
        benchmark::DoNotOptimize(p);
        ++keys;
      }
    }
  }
  // A rate of keys per nanosecond, inverted: CPU nanoseconds per key.
  st.counters["ns_per_key"] = benchmark::Counter(
      static_cast<double>(keys) / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_KeystrokeApplyProgress, remington, LayoutId::remington);
BENCHMARK_CAPTURE(BM_KeystrokeApplyProgress, inscript, LayoutId::inscript);
BENCHMARK_CAPTURE(BM_KeystrokeApplyProgress, macqwerty, LayoutId::macqwerty);

}  // namespace
}  // namespace vornelo::keys
