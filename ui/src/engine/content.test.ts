import { beforeAll, expect, test } from "vitest";

import {
  adaptiveWords,
  bank,
  keyOrder,
  keyStates,
  focusKey,
  LESSONS,
  makeTest,
  openCount,
  openingStep,
  specialSets,
  typable,
  weakByConfidence,
} from "./content";
import { readyForTests } from "./testing";

beforeAll(async () => {
  await readyForTests();
});

// The pages only see the engine through these calls: the records must arrive as plain
// JavaScript values with the field names the screens use.
test("banks, lessons and special sets arrive as plain records", () => {
  const hi = bank("remington");
  expect(hi.words.length).toBeGreaterThan(1000);
  expect(hi.passages[0]).toEqual({ title: expect.any(String), text: expect.any(String) });
  expect(bank("inscript").words).toEqual(hi.words);
  expect(LESSONS).toHaveLength(9);
  expect(LESSONS.map((l) => l.name)[0]).toBe("Home row");
  expect(LESSONS[8].sentences).toBe(true);
  const sets = specialSets("english");
  expect(sets.map((s) => s.name)).toEqual(["Capitals", "Punctuation & numbers"]);
  expect(sets[0].items[0]).toEqual({ text: "A", keys: ["A"] });
  expect(typable("english", "“x”")).toBe(false);
});

// Same seed, same words; the words honour the request.
test("the test builder is seeded per call and honours the count", () => {
  const request = { layoutId: "english", source: "sentences", count: 25 } as const;
  const a = makeTest(request, 42).words;
  expect(a).toHaveLength(25);
  expect(makeTest(request, 42).words).toEqual(a);
  expect(makeTest({ layoutId: "nowhere" as "english", source: "words", count: 5 }).words).toEqual([]);
  expect(() => makeTest({ layoutId: "english", source: "path" as "words", count: 5 })).toThrow(/unknown source/);
  expect(makeTest({ layoutId: "english", source: "words", count: 1e12 }).words).toHaveLength(10000);
  const order = keyOrder("english");
  const words = adaptiveWords("english", 6, order[5], 40, 7);
  expect(words).toHaveLength(40);
  for (const w of words) expect(typable("english", w, [...order.slice(0, 6), " "])).toBe(true);
});

// The page hands in its own statistics and profile records; the engine reads what it needs.
test("key path reads the page's statistics and profile records", () => {
  const order = keyOrder("english");
  expect(openCount({ keysOpen: { english: 3 } }, "english")).toBe(6);
  expect(openCount(undefined, "english")).toBe(6);
  const fast = (token: string) => ({ token, hit: 40, miss: 0, n: 30, ema: 200, acc: 1 });
  const stats = Object.fromEntries(order.slice(0, 6).map((t) => [t, fast(t)]));
  const states = keyStates("english", 6, stats, 30);
  expect(states[0]).toMatchObject({ token: order[0], open: true, conf: 1.5 });
  expect(states[0].stat).toEqual(fast(order[0]));
  expect(focusKey(states)).toBe(order[0]);
  expect(openingStep("english", {}, Object.values(stats), 30)).toEqual({
    count: 7,
    store: true,
    opened: order[6],
  });
  expect(weakByConfidence([{ token: "q", hit: 2, miss: 2 }], 30)).toEqual(["q"]);
});
