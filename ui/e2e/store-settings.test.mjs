// Damaged settings in real Chromium: every stored "vn:" value a screen reads, in each bad form
// (out of range, the wrong type, not JSON), must leave the Practice screen opening on its
// defaults. A length of a billion words once hung it for good, across restarts.
import assert from "node:assert/strict";
import { after, before, describe, test as nodeTest } from "node:test";

import { startApp } from "./harness.mjs";

// A hung page must fail its case, not stall the run.
const test = (name, fn) => nodeTest(name, { timeout: 60_000 }, fn);

let app;
before(async () => {
  app = await startApp();
});
after(async () => {
  await app?.close();
});

const group = (page, label) => page.getByRole("group", { name: label, exact: true });
const pressed = (page, label) => group(page, label).locator('button[aria-pressed="true"]').allTextContents();
const selectedTab = (page) => page.locator('[role="tab"][aria-selected="true"]').textContent();

async function lengths(page) {
  return { type: await pressed(page, "Test length type"), length: await pressed(page, "Test length"), tab: await selectedTab(page) };
}

async function wheels(page) {
  await page.getByRole("button", { name: /Settings/ }).click();
  const shown = {
    hints: await pressed(page, "Key hints"),
    colours: await pressed(page, "Key colours"),
    target: await page.getByRole("combobox", { name: "Target speed" }).inputValue(),
  };
  await page.keyboard.press("Escape");
  return shown;
}

const DEFAULT_LENGTHS = { type: ["words"], length: ["25"], tab: "key path" };
const DEFAULT_WHEELS = { hints: ["on"], colours: ["fingers"], target: "20" };

// Each key with the bad forms it has met, and what the screen must show for them.
const CASES = [
  ...["1e9", "100000", '"abc"', "-5", "25.5", "null"].map((limit) => ({
    key: "vn:practice", value: `{"limit":${limit}}`, read: lengths, want: DEFAULT_LENGTHS,
  })),
  { key: "vn:practice", value: '{"mode":"time","limit":1e9}', read: lengths, want: { ...DEFAULT_LENGTHS, type: ["time"], length: ["1 min"] } },
  { key: "vn:practice", value: '{"mode":"hours","limit":300}', read: lengths, want: DEFAULT_LENGTHS },
  { key: "vn:practice", value: '{"source":"everything","step":1e12}', read: lengths, want: DEFAULT_LENGTHS },
  {
    key: "vn:practice", value: '{"source":"lesson","lesson":1e9}',
    read: async (page) => pressed(page, "Lessons"), want: ["1. Home row"],
  },
  { key: "vn:practice", value: '{"source":"matra","matra":1e9}', read: async (page) => (await pressed(page, "Matra drills")).length, want: 1 },
  ...["[25]", '"words"', "{broken", ""].map((value) => ({ key: "vn:practice", value, read: lengths, want: DEFAULT_LENGTHS })),
  { key: "vn:wheels", value: '{"hints":5,"colours":"rainbow","keyboard":"yes","backspace":null}', read: wheels, want: DEFAULT_WHEELS },
  { key: "vn:wheels", value: "[true]", read: wheels, want: DEFAULT_WHEELS },
  ...['"diagonal"', "5", "{"].map((value) => ({ key: "vn:view", value, read: (page) => pressed(page, "Screen layout"), want: ["inline"] })),
  ...['{"hi":1e9}', '{"hi":"25"}', "[30]", "abc"].map((value) => ({ key: "vn:target", value, read: wheels, want: DEFAULT_WHEELS })),
  ...["1e9", "-5", "abc", "1.2"].map((value) => ({
    key: "vn:typeScale", value, read: (page) => page.locator(".text-size-p").textContent(), want: "100%",
  })),
  { key: "vn:focus", value: "yes", read: (page) => page.locator(".focus-button").getAttribute("aria-pressed"), want: "false" },
  { key: "vn:theme", value: "neon", read: (page) => page.evaluate(() => document.documentElement.getAttribute("data-theme")), want: null },
  ...["1e9", "-5", "abc", "99999999999999999999"].map((value) => ({
    key: "vn:activeProfile", value,
    read: async (page) => {
      await page.waitForFunction(() => localStorage.getItem("vn:activeProfile") === "1");
      return page.locator(".chip-name").textContent();
    },
    want: "Guest",
  })),
];

describe("a damaged stored setting opens the Practice screen on its defaults", () => {
  for (const c of CASES) {
    test(`${c.key} = ${c.value || "(empty)"}`, async () => {
      const context = await app.browser.newContext({ viewport: { width: 1280, height: 820 } });
      try {
        await context.addInitScript(
          ([key, value]) => {
            if (sessionStorage.getItem("seeded")) return;
            sessionStorage.setItem("seeded", "1");
            localStorage.setItem("vn:onboarded", "1");
            localStorage.setItem(key, value);
          },
          [c.key, c.value],
        );
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", (e) => errors.push(String(e)));
        await page.goto(app.url("/practice"));
        // The engine and the profile load first (slowly on a busy machine); once the typing
        // sheet is there, its words must follow at once.
        await page.waitForSelector('[role="tablist"][aria-label="What to practise"]');
        await page.waitForSelector(".chip-name");
        await page.waitForSelector(".sheet");
        await page.waitForSelector(".sheet:not(.is-loading)", { timeout: 1000 });
        assert.deepEqual(await c.read(page), c.want);
        assert.deepEqual(errors, []);
      } finally {
        await context.close();
      }
    });
  }
});
