import { beforeAll, expect, test } from "vitest";

import { KeyGame, keyGameHeatStep, keyGameIsNewBest, keySets } from "./keygame";
import { readyForTests } from "./testing";

beforeAll(async () => {
  await readyForTests();
});

// What crosses the boundary is what the game screen draws: the phase, target and counts while
// playing, and the result with its per-key times once the round is over.
test("a round played through the facade ends with its result", () => {
  const game = new KeyGame("inscript", 0);
  try {
    expect(game.view()).toMatchObject({ phase: "ready", target: "", found: 0 });
    game.start(100, 42);
    expect(game.press(null, 110)).toBe("ignored");
    const first = game.view().target;
    expect(game.press(first === "a" ? "s" : "a", 120)).toBe("wrong");
    let now = 100;
    let last = "";
    for (let i = 0; i < 30; i++) {
      const v = game.view();
      expect(v).toMatchObject({ phase: "play", found: i, shownAt: now });
      expect(v.target).not.toBe(last);
      last = v.target;
      now += 400;
      expect(game.press(v.target, now)).toBe(i === 29 ? "finished" : "found");
    }
    const r = game.result()!;
    expect(r.average).toBe(400);
    expect(r.accuracy).toBe(97);
    expect(r.perKey.every((k) => k.ms === 400 && typeof k.token === "string")).toBe(true);
    expect(game.view().phase).toBe("done");
  } finally {
    game.dispose();
  }
});

test("the sets, the Mac phonetic targets and the small rules", () => {
  expect(keySets().map((s) => [s.name, s.tokens.length])).toEqual([
    ["home row", 11],
    ["all letters", 33],
    ["with shift", 66],
  ]);
  const mac = new KeyGame("macqwerty", 2);
  expect(mac.targets()).toHaveLength(65);
  expect(mac.targets()).not.toContain("V");
  mac.dispose();
  expect([650, 700, 2500].map(keyGameHeatStep)).toEqual([0, 1, 4]);
  expect(keyGameIsNewBest(800, null)).toBe(true);
  expect(keyGameIsNewBest(800, 800)).toBe(false);
});
