// Local-data timings in real Chromium on its real IndexedDB: saving a ten-minute exam's result
// with its tally of about 60 keys, and restoring a profile with 5,000 results.
// Prints one table; `node bench/store.mjs` from the repository root.
import { startStorePage } from "../ui/e2e/store-page.mjs";

const lab = await startStorePage();
try {
  const page = await lab.open();
  const figures = await page.evaluate(async () => {
    const s = window.__store;
    const pid = (await s.ensureProfile("remington")).id;
    const tokens = [..."abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ;',./[]"].slice(0, 60);
    const tally = Object.fromEntries(tokens.map((t, i) => [t, [20 + i, i % 4, (20 + i) * 310, 18 + i]]));
    const result = (ts) => ({
      profileId: pid, ts, layout: "remington", kind: "exam", source: "passage", test: "rssb-ldc · 10 min",
      lesson: null, preset: "rssb-ldc", secs: 600, netWpm: 28, grossWpm: 31, accuracy: 96.4, kdph: 9300,
      words: 290, correctWords: 280, keystrokes: 1550, errors: 10, marks: 14.5, consistency: 78,
    });
    const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
    const max = (xs) => Math.max(...xs);

    const save = [];
    for (let i = 0; i < 45; i++) {
      const t0 = performance.now();
      await s.saveResult(result(1_790_000_000_000 + i), tally);
      save.push(performance.now() - t0);
    }
    const firstSave = save[0];
    const warmSave = save.slice(5);

    const doc = await s.exportProfile(pid);
    const rows = [];
    for (let i = 0; i < 5000; i++) rows.push({ ...result(1_700_000_000_000 + i * 60_000), id: i + 1 });
    const big = { ...doc, results: rows };
    const text = JSON.stringify(big);
    const imp = [];
    const impText = [];
    for (let i = 0; i < 5; i++) {
      let t0 = performance.now();
      await s.importProfile(big);
      imp.push(performance.now() - t0);
      t0 = performance.now();
      await s.restoreBackup(new Blob([text]));
      impText.push(performance.now() - t0);
    }
    return {
      "saveResult, 60-key tally, first (ms)": firstSave,
      "saveResult, 60-key tally, median of 40 (ms)": median(warmSave),
      "saveResult, 60-key tally, worst of 40 (ms)": max(warmSave),
      "importProfile, 5,000 results + 60 keys, median of 5 (ms)": median(imp),
      "restore from file text (read+parse+import), median of 5 (ms)": median(impText),
      "backup file size, 5,000 results (MB)": text.length / 1024 / 1024,
    };
  });
  console.log("store (Chromium, real IndexedDB)");
  for (const [k, v] of Object.entries(figures)) console.log(`  ${k.padEnd(62)} ${v.toFixed(1)}`);
} finally {
  await lab.close();
}
