import { beforeAll, beforeEach, expect, test, vi } from "vitest";

// First: the fake IndexedDB must be in place before Dexie is loaded.
import { firstStart } from "../store/fakes";
import { readyForTests } from "../engine/testing";
import { db, keystatsId, type Profile } from "../store/db";
import { TestRunner, type RunnerHost } from "./runner";

beforeAll(async () => {
  await readyForTests();
});
beforeEach(async () => {
  await firstStart();
});

const profile = { id: 1, name: "Guest", exam: "general", layout: "english" } as Profile;

function host(layout: string, lang: "en" | "hi"): RunnerHost {
  return {
    config: { kind: "practice", source: "words", mode: "words", limit: 1 },
    layout,
    lang,
    compact: false,
    profile,
    update: () => {},
    hintMode: "pause",
  };
}

// Both words start with the key f. It is a sure key on English only, so the pause before the
// hints is long there and short on Remington, whose statistics are empty.
test("the pause before the hints follows the statistics of the test's own layout", async () => {
  await db.keystats.put({ id: keystatsId(1, "english", "f"), profileId: 1, layout: "english", token: "f", hit: 40, miss: 0, n: 40 });
  const runner = new TestRunner(host("english", "en"));
  await runner.start(["fit"]);
  await vi.waitFor(() => expect(runner.session.hintDelayMs()).toBe(2500));

  runner.setHost(host("remington", "hi"));
  await runner.start(["कि"]);
  expect(runner.session.nextKey()).toBe("f");
  await vi.waitFor(() => expect(runner.session.hintDelayMs()).toBe(1200));
  runner.dispose();
});
