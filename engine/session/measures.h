// Every number we report about a test: speeds, accuracy, keystroke rate, evenness of pace,
// letter counts, estimated marks, and the per-key lists of the result view.
//
// All of them are pure functions of one finished (or running) session's counts, so the live
// figures, the result view and the stored results can never disagree about a definition.
// Rounding is to the nearest integer with halves up, as the result records expect.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/exams/exams.h"
#include "engine/keys/layouts.h"

namespace vornelo::session {

// Nearest integer, halves up (2.5 -> 3, -2.5 -> -2).
int64_t roundHalfUp(double x);

// Speed of a key pressed every `ms` milliseconds, the key taken as a fifth of a word.
// REQUIRES: ms > 0.
int msToWpm(double ms);

// Letter counts of typed words against their targets, code point by code point.
struct LetterCounts {
  int correct = 0;
  int incorrect = 0;
  int extra = 0;   // typed beyond the target's end
  int missed = 0;  // target letters after the typed word's end
  bool operator==(const LetterCounts&) const = default;
};
void addLetterCounts(LetterCounts& counts, std::u32string_view typed, std::u32string_view target);

// One key tally entry. `ms` and `timed` cover only hits that came less than 2 s after the
// previous key, so a pause to read the next word does not make a key look slow.
struct TallyEntry {
  std::string token;
  int hits = 0;
  int misses = 0;
  double ms = 0;  // summed intervals of the timed hits
  int timed = 0;  // number of timed hits
};
// In the order the tokens were first charged, which also breaks ties in the lists below.
using Tally = std::vector<TallyEntry>;

struct WeakKey {
  std::string token;
  std::string out;  // what the token types on the layout, or the token itself
  int miss = 0;
};
struct SlowKey {
  std::string token;
  std::string out;
  int ms = 0;  // rounded mean interval of the timed hits
};
struct WrongWord {
  std::string want;
  std::string got;
};

// Entries with a miss, most misses first, at most 6.
std::vector<WeakKey> weakKeys(const Tally& tally, const keys::Layout& layout);
// Entries with at least 2 timed hits, the space left out, slowest first, at most 5.
std::vector<SlowKey> slowKeys(const Tally& tally, const keys::Layout& layout);

// 100 x correct / keystrokes to one decimal; 0 without keystrokes.
double accuracy(int64_t correct, int64_t keystrokes);

// How even the pace was over the seconds of the test: 100 x (1 - sigma/mu), floored at 0.
// An empty per-second list stands for one second holding all keystrokes.
int consistency(std::span<const int> perSec, int64_t keystrokes);

// min(maxMarks (25 when absent), correct words x marksPerWord); none without a marks rule.
std::optional<double> marks(const exams::Exam* exam, int correctWords);

struct Measures {
  int secs = 0;
  int netWpm = 0;
  int grossWpm = 0;
  double accuracy = 0;
  int kdph = 0;
  int consistency = 0;
};

// `secs` is the test's duration in seconds as fixed at its end; shorter than a second is
// measured as one second.
Measures measure(double secs, int correctWords, int64_t keystrokes, int64_t correct,
                 std::span<const int> perSec);

}  // namespace vornelo::session
