// The test builder: turns "what to practise" into the words a typing test shows.
//
// adaptiveWords serves the key path; makeTest serves every other practice source (lessons,
// common words, sentences, weak keys, vowel-sign drills, special keys). A "word" is whatever
// stands between two spaces in the test, so it may carry punctuation ("है।"), be a made-up
// syllable, a number or a date. Generated candidates a layout cannot type are dropped, so a
// matra or special test may come out shorter than asked, but only after many attempts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/bank.h"
#include "engine/content/random.h"

namespace vornelo::content {

struct TestRequest {
  LayoutId layoutId = LayoutId::english;
  std::string source;  // "lesson", "words", "sentences", "weak", "matra" or "special"
  int lesson = 0;
  std::optional<int> step;  // matra or special set; absent counts as 0
  int count = 0;
  std::optional<std::vector<std::string>> weakKeys;
  std::optional<std::vector<std::string>> mixKeys;
};

struct TestResult {
  std::vector<std::string> words;
};

// The most words one request serves. A timed test asks for 150 and tops up by 80, a word test
// for its limit; a count beyond this is a damaged setting or a hostile caller, and serving it
// would hang the page (the generators try up to 30 candidates per word).
inline constexpr int MAX_TEST_WORDS = 10000;

// The sources makeTest serves.
bool isTestSource(std::string_view source);

// The words of the request, its count clamped to [0, MAX_TEST_WORDS]; none when the source
// is not one of isTestSource's.
std::optional<TestResult> makeTest(const TestRequest& request, Random& rng);

// `count` words for the key path with `openKeys` keys open, leaning on `focus`; the count is
// clamped as makeTest's.
std::vector<std::string> adaptiveWords(LayoutId layoutId, int openKeys,
                                       const std::optional<std::string>& focus, int count,
                                       Random& rng);

// The words with each replaced, with probability `rate`, by a pool word that holds one of
// the mix keys; unchanged when no pool word holds one.
std::vector<std::string> mixIn(LayoutId layout, std::vector<std::string> words,
                               const std::vector<std::string>& pool,
                               const std::vector<std::string>& mixKeys, double rate, Random& rng);

// The fixed lists of the generators.
const std::vector<std::string>& DRILL_CONSONANTS();
const std::vector<std::string>& BARAKHADI_SIGNS();  // "" (the bare consonant) first
const std::vector<std::string>& DRILL_CONJUNCTS();
const std::vector<std::string>& APOSTROPHE_WORDS();
const std::vector<std::string>& HYPHEN_WORDS();

}  // namespace vornelo::content
