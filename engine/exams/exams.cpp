#include "engine/exams/exams.h"

#include <array>

namespace vornelo::exams {
namespace {

using keys::LayoutId;

constexpr Fact RSSB_HINDI_FACTS[] = {
    {"Hindi speed test", "10 minutes, 25 marks"},
    {"English speed test", "10 minutes, 25 marks"},
    {"Hindi passage", "about 400 words"},
    {"Hindi font & layout", "DevLys 010, Remington (typewriter) layout"},
    {"Marks per correct Hindi word", "0.0625, so 400 correct words (40 wpm) = full 25"},
    {"Wrong or skipped words", "No marks, no negative marking"},
    {"Backspace", "Only inside the current word; Space or Enter locks it"},
    {"Minimum to qualify", "9 of 25 in each test (144 correct Hindi words)"},
    {"Efficiency test", "10 minutes of MS Word tasks (Excel also reported in 2024)"},
};

constexpr Fact RSSB_ENGLISH_FACTS[] = {
    {"English speed test", "10 minutes, 25 marks"},
    {"English passage", "about 500 words"},
    {"Font & layout", "Calibri (Courier New also reported), standard QWERTY"},
    {"Marks per correct English word", "0.05, so 500 correct words (50 wpm) = full 25"},
    {"Counts as an error", "Wrong, missing or doubled words, and wrong capital or small letters"},
    {"Backspace", "Only inside the current word; Space or Enter locks it"},
    {"Minimum to qualify", "9 of 25 (180 correct English words)"},
};

constexpr Fact HIGH_COURT_FACTS[] = {
    {"Hindi speed test", "5 minutes"},
    {"English speed test", "5 minutes"},
    {"Hindi font & layout", "KrutiDev 010, Remington (typewriter) layout"},
    {"Speed benchmark", "Reported differently by different sources; check the notification"},
    {"Keystroke target", "8,000 key depressions per hour (KDPH) is widely reported"},
    {"Also tested", "A computer efficiency test in MS Word"},
};

// The guides these facts were gathered from. Addresses are public pages; they change more
// often than the rules, so they live here as data and nothing else depends on them.
constexpr Source RSSB_HINDI_SOURCES[] = {
    {"IndiaTyping: RSSB Junior Assistant & LDC Grade II typing test",
     "https://indiatyping.com/index.php/typing-jobs/"
     "rssb-junior-assistant-ldc-ii-grade-typing-test"},
    {"Divya Typing: RSMSSB LDC & Junior Assistant typing test guide",
     "https://divyatyping.com/?p=5983"},
    {"Rajasthan Typing Master: Rajasthan government exam typing tests",
     "https://rajtyping.myptet.in/"},
    {"Exam Tricks Adda: guide to government typing tests",
     "https://www.examtricksadda.com/2026/02/"
     "the-ultimate-all-in-one-guide-to-govt.-typing-tests.html"},
};

constexpr Source RSSB_ENGLISH_SOURCES[] = {
    {"IndiaTyping: RSSB Junior Assistant & LDC typing test (English)",
     "https://indiatyping.com/index.php/typing-test/rssb-junior-assistant-ldc-typing-test"},
    {"Divya Typing: RSMSSB LDC & Junior Assistant typing test guide",
     "https://divyatyping.com/?p=5983"},
};

constexpr Source HIGH_COURT_SOURCES[] = {
    {"Rajasthan Typing Master: how to clear the Rajasthan High Court typing test",
     "https://rajtyping.myptet.in/"},
    {"Let's Learn with Ajay Sir: Rajasthan High Court LDC syllabus",
     "https://letslearnwithajaysir.com/notification/rajashthan-high-court-ldc-syllabus"},
};

constexpr std::string_view FONT_NOTE_HINDI =
    "The exam fonts (DevLys 010, KrutiDev 010) are not Unicode, but they use the same "
    "Remington key positions. Practising here in Unicode builds the same finger memory.";

constexpr std::string_view RSSB_HINDI_ADVICE[] = {
    "Set your layout to Remington, work through the nine lessons until the keys feel automatic, "
    "then switch to sentences. Use weak-keys mode on the letters that keep slipping. In the last "
    "weeks, sit the 10-minute exam-mode passage every day and watch net speed and accuracy on "
    "the Progress page.",
    FONT_NOTE_HINDI,
};

constexpr std::string_view HIGH_COURT_ADVICE[] = {
    "Set your layout to Remington, work through the nine lessons until the keys feel automatic, "
    "then switch to sentences. Use weak-keys mode on the letters that keep slipping. In the last "
    "weeks, sit the 5-minute exam-mode passage every day and watch net speed and accuracy on "
    "the Progress page.",
    FONT_NOTE_HINDI,
};

constexpr std::string_view RSSB_ENGLISH_ADVICE[] = {
    "Choose English in practice and work through the lessons: home row first, then capitals and "
    "numbers. Most lost marks in the English test come from capital letters and small slips, so "
    "keep accuracy high before chasing speed. In the last weeks, sit the 10-minute exam-mode "
    "passage every day.",
    "The exam passage is set in Calibri. Vornelo shows English tests in Carlito, which has the "
    "same letter widths, so line lengths look the same as on the exam screen.",
};

const std::array<Exam, 3> ALL = {{
    {"rssb-ldc-typing-test", "RSSB LDC / Junior Assistant typing test",
     "आरएसएसबी एलडीसी हिंदी टाइपिंग टेस्ट", "RSSB Hindi", "Hindi", 10, LayoutId::remington, 0.0625, 25,
     9, RSSB_HINDI_FACTS, RSSB_HINDI_SOURCES, RSSB_HINDI_ADVICE},
    {"rssb-ldc-english-typing-test", "RSSB LDC / Junior Assistant English typing test",
     "आरएसएसबी एलडीसी इंग्लिश टाइपिंग टेस्ट", "RSSB English", "English", 10, LayoutId::english, 0.05, 25,
     9, RSSB_ENGLISH_FACTS, RSSB_ENGLISH_SOURCES, RSSB_ENGLISH_ADVICE},
    {"rajasthan-high-court-ldc-typing-test", "Rajasthan High Court LDC / JJA typing test",
     "राजस्थान हाईकोर्ट एलडीसी टाइपिंग टेस्ट", "High Court Hindi", "Hindi", 5, LayoutId::remington,
     std::nullopt, std::nullopt, std::nullopt, HIGH_COURT_FACTS, HIGH_COURT_SOURCES,
     HIGH_COURT_ADVICE},
}};

}  // namespace

std::span<const Exam> EXAMS() { return ALL; }

const Exam* examBySlug(std::string_view slug) {
  for (const Exam& e : ALL) {
    if (e.slug == slug) return &e;
  }
  return nullptr;
}

}  // namespace vornelo::exams
