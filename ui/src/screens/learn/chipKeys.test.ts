import { beforeAll, describe, expect, test } from "vitest";

import { readyForTests } from "../../engine/testing";
import { chipLabels, typableOn } from "./chipKeys";
import { FINDER_GROUPS } from "./rules";

beforeAll(async () => {
  await readyForTests();
});

// The chips the rule cards draw, as the user reads them, on the three Hindi layouts.
const RULE_CHIPS: [text: string, remington: string, inscript: string, macqwerty: string][] = [
  ["कि", "f d", "k f", "k i"],
  ["क्य", "⇧ d ;", "k d /", "k f y"],
  ["प्र", "i z", "h ⇧ 3", "p f r"],
  ["धर्म", "/ k e ⇧ z", "⇧ o ⇧ 4 c", "⇧ d r f m"],
  ["ई", "b ⇧ z", "⇧ r", "AltGr ⇧ i"],
  ["माँ", "e k ⇧ w a", "c e ⇧ x", "m a ⇧ z"],
  ["ज़", "t ⇧ =", "p ]", "j ⇧ f"],
  ["क्ष", "⇧ [ k", "⇧ 7", "⇧ x"],
  ["ज्ञ", "⇧ k", "⇧ 5", "AltGr j"],
  ["।", "⇧ a", "⇧ .", "."],
  ["राजस्थान", "j k t ⇧ l ⇧ f k k u", "j e p m d ⇧ l e v", "r a j s f ⇧ t a n"],
  ["कंप्यूटर", "d a ⇧ i ; w ⇧ v j", "k x h d / t ' j", "k ⇧ m p f y ⇧ u AltGr t r"],
];

describe("rule-card chips", () => {
  test.each(RULE_CHIPS)("%s", (text, remington, inscript, macqwerty) => {
    const chips = (layout: "remington" | "inscript" | "macqwerty", alt = "AltGr") => chipLabels(layout, text, alt).join(" ");
    expect([chips("remington"), chips("inscript"), chips("macqwerty")]).toEqual([remington, inscript, macqwerty]);
    // Apple systems name the third-level key by its own sign.
    expect(chips("macqwerty", "⌥")).toBe(macqwerty.replaceAll("AltGr", "⌥"));
  });
});

// A lone sign on Remington shows the typewriter keys that add it to a letter, so the finder
// has an answer for every button on every Hindi layout.
test("every letter of the finder has keys on every Hindi layout", () => {
  for (const layout of ["remington", "inscript", "macqwerty"] as const) {
    const missing = FINDER_GROUPS.flat().filter((letter) => !typableOn(layout, letter));
    expect(missing, layout).toEqual([]);
  }
  const signs = ["ि", "ो", "ं", "ँ", "्", "़"].map((s) => chipLabels("remington", s, "AltGr").join(" "));
  expect(signs).toEqual(["f", "k s", "a", "⇧ w a", "⇧ `", "⇧ ="]);
  // An uncovered character still reads as "?" and makes the text untypable.
  expect(chipLabels("remington", "ॐ", "AltGr")).toEqual(["?"]);
  expect(typableOn("remington", "ॐ")).toBe(false);
});
