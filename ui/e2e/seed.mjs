// Records written straight into the app's own IndexedDB database, and read back from it, with
// the raw API rather than through the store, for the screens that only show stored data.
//
//   const { page } = await openFresh(app, "/progress", { timezoneId: "Asia/Kolkata" });
//   const id = await activeId(page);                  // the Guest the first load made
//   await seed(page, { results: [...], keystats: [...] });   // then reload to read them
//   snapshot(page)                                    // every record (from ./store-page.mjs)
export { snapshot } from "./store-page.mjs";

/** A new browser context (empty storage, first-run dialog already seen) on a page of the app. */
export async function openFresh(app, path, { storage = {}, ...options } = {}) {
  const context = await app.browser.newContext({ viewport: { width: 1280, height: 820 }, ...options });
  await context.addInitScript((items) => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
  }, { "vn:onboarded": "1", ...storage });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await page.goto(app.url(path));
  return { page, context, errors };
}

/** The id in `vn:activeProfile`, once the profile context has chosen or made one. */
export async function activeId(page) {
  const handle = await page.waitForFunction(() => localStorage.getItem("vn:activeProfile"));
  return Number(await handle.jsonValue());
}

/**
 * Adds records in one transaction: `profiles` as given (their ids generated), `results` and
 * `keystats` for `profileId` (default: the active profile) unless a record names its own.
 * Answers the ids of the added profiles.
 */
export function seed(page, { profiles = [], results = [], keystats = [], profileId } = {}) {
  return page.evaluate(
    async ({ profiles, results, keystats, profileId }) => {
      const owner = profileId ?? Number(localStorage.getItem("vn:activeProfile"));
      const db = await new Promise((ok, fail) => {
        const r = indexedDB.open("vornelo");
        r.onsuccess = () => ok(r.result);
        r.onerror = () => fail(r.error);
      });
      const ids = [];
      await new Promise((ok, fail) => {
        const tx = db.transaction(["profiles", "results", "keystats"], "readwrite");
        for (const p of profiles) tx.objectStore("profiles").add(p).onsuccess = (e) => ids.push(e.target.result);
        for (const r of results) tx.objectStore("results").add({ profileId: owner, ...r });
        for (const s of keystats) {
          const pid = s.profileId ?? owner;
          tx.objectStore("keystats").put({ id: `${pid}|${s.layout}|${s.token}`, profileId: pid, ...s });
        }
        tx.oncomplete = ok;
        tx.onerror = () => fail(tx.error);
      });
      db.close();
      return ids;
    },
    { profiles, results, keystats, profileId },
  );
}

/** A stored practice result; `over` replaces any field. */
export function result(ts, over = {}) {
  return {
    ts,
    layout: "remington",
    kind: "practice",
    source: "words",
    test: "words 25",
    lesson: null,
    secs: 60,
    netWpm: 30,
    grossWpm: 34,
    accuracy: 95,
    kdph: 10200,
    words: 25,
    correctWords: 24,
    keystrokes: 170,
    errors: 3,
    marks: null,
    consistency: 80,
    ...over,
  };
}
