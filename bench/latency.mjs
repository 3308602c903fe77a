// Keystroke latency of the typing test in headless Chromium, typed with trusted key events by
// physical key code. For the flow view of a timed practice test and the split view of a running
// exam it measures, over 1,000 right keys of the shown words:
//   - handler time: script work per key, from the first keydown listener to the last (the
//     engine's share beside it);
//   - keydown -> next frame: from the event's time stamp to the next animation frame, and
//     keydown -> first visible change, to just after that frame was painted;
// once with one key per frame, once as a burst with no delay, where it also reports the keys
// per second the page absorbs and the longest gap between frames.
//
// Run from the repository root: node bench/latency.mjs
import { startTypingLab, tokenPress } from "../ui/e2e/typing-page.mjs";

const KEYS = Number(process.env.LATENCY_KEYS ?? 1000);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Installed before the page's own scripts: timing listeners around every keydown.
function instrument() {
  const rec = (window.__lat = { handler: [], frame: [], paint: [], frames: [], on: false });
  window.addEventListener(
    "keydown",
    (e) => {
      if (!rec.on) return;
      const start = performance.now();
      const stamp = e.timeStamp;
      rec.pending = start;
      requestAnimationFrame(() => {
        rec.frame.push(performance.now() - stamp);
        const ch = new MessageChannel();
        ch.port1.onmessage = () => rec.paint.push(performance.now() - stamp);
        ch.port2.postMessage(0);
      });
    },
    true,
  );
  window.addEventListener("keydown", () => {
    if (rec.on && rec.pending !== undefined) rec.handler.push(performance.now() - rec.pending);
  });
  const tick = (t) => {
    if (rec.on) rec.frames.push(t);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

function pct(list, p) {
  if (!list.length) return NaN;
  const s = [...list].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
}

const f = (v) => (Number.isFinite(v) ? v.toFixed(2) : "–");

/** The keys of the shown words from the current one on, each word followed by a space. */
async function nextKeys(page, view) {
  return page.evaluate((v) => {
    const sel = v === "flow" ? ".flow-words .w" : ".split-top .split-body .pw";
    const ws = Array.from(document.querySelectorAll(sel));
    const cur = ws.findIndex((w) => w.classList.contains("is-cur"));
    const text = (w) => (v === "flow" ? Array.from(w.querySelectorAll(".g"), (g) => g.textContent).join("") : w.textContent);
    const out = [];
    for (const w of ws.slice(Math.max(0, cur), Math.max(0, cur) + 60)) {
      const seq = window.__lab.encode(window.__layout, text(w));
      if (seq.some((t) => t === null)) break;
      out.push(...seq, " ");
    }
    return out;
  }, view);
}

async function run(lab, name, setup, view, burst) {
  const page = await lab.open(setup);
  await page.evaluate((l) => (window.__layout = l), setup.config.layout);
  await page.evaluate(() => {
    window.__lab.keyPerf.on = true;
    window.__lab.keyPerf.engineMs.length = 0;
    window.__lat.on = true;
  });
  // The trace gives each keydown's CPU time beside its wall time: on a loaded machine the wall
  // time mostly measures the wait for a core.
  await lab.browser.startTracing(page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline"] });
  let queue = [];
  const t0 = Date.now();
  for (let i = 0; i < KEYS; i++) {
    if (queue.length === 0) queue = await nextKeys(page, view);
    await page.keyboard.press(tokenPress(queue.shift()));
    // One key per frame: the next key waits a frame's time (a wait on this side, so the page
    // is not asked anything between keys).
    if (!burst) await sleep(17);
  }
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
  const wall = (Date.now() - t0) / 1000;
  const trace = JSON.parse((await lab.browser.stopTracing()).toString()).traceEvents;
  const cpu = trace
    .filter((e) => e.name === "EventDispatch" && e.args?.data?.type === "keydown" && e.tdur !== undefined)
    .map((e) => e.tdur / 1000);
  const r = await page.evaluate(() => {
    window.__lat.on = false;
    return { ...window.__lat, engine: window.__lab.keyPerf.engineMs };
  });
  const gaps = r.frames.slice(1).map((t, i) => t - r.frames[i]);
  const row = {
    name: `${name} ${burst ? "burst" : "1/frame"}`,
    keys: r.handler.length,
    handler: [50, 95, 99].map((p) => pct(r.handler, p)),
    cpu: [50, 95, 99].map((p) => pct(cpu, p)),
    engine: [50, 95, 99].map((p) => pct(r.engine, p)),
    frame: [50, 95, 99].map((p) => pct(r.frame, p)),
    paint: [50, 95, 99].map((p) => pct(r.paint, p)),
    kps: burst ? r.handler.length / wall : NaN,
    maxGap: Math.max(...gaps),
    late: gaps.filter((g) => g > 25).length,
    errors: page.errors.length,
  };
  await page.close();
  return row;
}

const lab = await startTypingLab();
try {
  const flow = {
    config: { kind: "practice", source: "words", mode: "time", limit: 600, layout: "remington" },
    options: { fingers: true },
  };
  const exam = {
    config: { kind: "exam", source: "passage", mode: "time", limit: 600, preset: "rssb-ldc-typing-test", layout: "remington" },
    options: { showErrors: true },
  };
  const rows = [];
  const open = lab.open.bind(lab);
  lab.open = async (setup) => {
    const page = await open(setup);
    await page.evaluate(instrument);
    return page;
  };
  for (const burst of [false, true]) {
    rows.push(await run(lab, "flow", flow, "flow", burst));
    rows.push(await run(lab, "split exam", exam, "split", burst));
  }
  console.log("\nKeystroke latency in headless Chromium, 1,000 keys each (ms; p50 / p95 / p99)");
  const load = (await import("node:os")).loadavg()[0];
  console.log(`(load average at the end: ${load.toFixed(1)} on ${(await import("node:os")).cpus().length} cores)`);
  console.log(
    "view                | keys | handler wall        | handler CPU         | engine share        | keydown->next frame | keydown->painted    | keys/s | max frame gap | gaps>25ms",
  );
  for (const r of rows) {
    const trio = (t) => t.map(f).join(" / ").padEnd(19);
    console.log(
      `${r.name.padEnd(19)} | ${String(r.keys).padStart(4)} | ${trio(r.handler)} | ${trio(r.cpu)} | ${trio(r.engine)} | ${trio(r.frame)} | ${trio(r.paint)} | ${Number.isFinite(r.kps) ? r.kps.toFixed(0).padStart(6) : "     –"} | ${f(r.maxGap).padStart(13)} | ${String(r.late).padStart(9)}${r.errors ? "  page errors: " + r.errors : ""}`,
    );
  }
} finally {
  await lab.close();
}
