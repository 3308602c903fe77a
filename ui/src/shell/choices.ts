// The exam and layout choices the first-run dialog offers.
//
// TEMPORARY: these belong to the engine's exam catalogue and layout table; once their typed
// facades are in src/engine/, this file reads them from there instead of holding a copy.
export interface ExamChoice {
  slug: string;
  short: string;
  layout: string;
}
export interface LayoutChoice {
  id: string;
  short: string;
  blurb: string;
}

export const EXAM_CHOICES: readonly ExamChoice[] = [
  { slug: "rssb-ldc-typing-test", short: "RSSB Hindi", layout: "remington" },
  { slug: "rssb-ldc-english-typing-test", short: "RSSB English", layout: "english" },
  { slug: "rajasthan-high-court-ldc-typing-test", short: "High Court Hindi", layout: "remington" },
];

export const LAYOUT_CHOICES: readonly LayoutChoice[] = [
  {
    id: "remington",
    short: "Remington",
    blurb:
      "The typewriter layout used in RSSB and Rajasthan High Court typing tests (DevLys 010 / KrutiDev 010). The ◌ि sign is typed before its letter, and the reph (र्) after it.",
  },
  {
    id: "inscript",
    short: "InScript",
    blurb:
      "The government standard Unicode layout, built into Windows as “Hindi Traditional”. Vowel signs on the left hand, consonants on the right.",
  },
  {
    id: "macqwerty",
    short: "Mac phonetic",
    blurb: "Apple’s phonetic Hindi layout: क on k, म on m. Easy to start with if you already type English.",
  },
  {
    id: "english",
    short: "English",
    blurb: "Standard QWERTY for the English speed test. Capital letters and punctuation count, exactly as in the exam.",
  },
];
