// Keystroke latency of the typing test in headless Chromium, on the app's own pages as users see
// them (header, footer band and all, served by build/vornelo-serve), typed with trusted key
// events by physical key code. Three tests, each over 1,000 keys of the shown words:
//   - flow: a timed English practice test (flow view);
//   - Remington: the same in Hindi on Remington, where about a third of the keys are Shift
//     chords (Shift goes down, the key, both up: two keydowns, and the keyboard changes sheets);
//   - split exam: the RSSB Hindi exam on Remington (split view, its answer pane growing).
// For each it reports:
//   - handler time: script work per key, from the first keydown listener to the last, as wall
//     time and, from a trace of a first pass, as CPU time;
//   - frame script: the script of each display frame's animation step, where the test draws
//     what the keys since the last frame changed, and the main thread's whole frame (script,
//     style, layout, paint), both as CPU time from the trace;
//   - from a second pass without the trace: the wall-clock figures below, and the frames;
//   - keydown -> next frame: from the event's time stamp to the next animation frame;
//   - keydown -> presented: the browser's own event timing, from the time stamp to the frame
//     that shows the change on screen (8 ms steps; under 16 ms is not reported, shown "<16");
// once with one key per frame, once as a burst with no delay, where it also reports the keys
// per second the page absorbs and the gaps between frames. Two figures tell the page's own
// share of a late frame from the machine's: the frames whose main-thread work alone took longer
// than a display frame (from the trace), and the late frames of the same page left idle. The
// engine's own share of a key is measured by bench/keys.mjs.
//
// Run from the repository root after make build: node bench/latency.mjs
import { readFileSync, readdirSync } from "node:fs";
import os from "node:os";

import { startApp } from "../ui/e2e/harness.mjs";
import { openFresh } from "../ui/e2e/screen-page.mjs";
import { tokenPress } from "../ui/e2e/typing-page.mjs";
import { facade } from "./lib/engine.mjs";

const KEYS = Number(process.env.LATENCY_KEYS ?? 1000);
/** Frames further apart than this missed a display refresh: they fell behind. */
const LATE_MS = 25;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Timing listeners around every keydown, added once the page is up (a capture listener on the
// window runs before the test's own).
function instrument() {
  const rec = (window.__lat = { handler: [], frame: [], presented: [], keydowns: 0, frames: [], on: false });
  window.addEventListener(
    "keydown",
    (e) => {
      if (!rec.on) return;
      rec.keydowns++;
      const start = performance.now();
      const stamp = e.timeStamp;
      rec.pending = start;
      requestAnimationFrame(() => rec.frame.push(performance.now() - stamp));
    },
    true,
  );
  window.addEventListener("keydown", () => {
    if (rec.on && rec.pending !== undefined) rec.handler.push(performance.now() - rec.pending);
  });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) if (rec.on && e.name === "keydown") rec.presented.push(e.duration);
  }).observe({ type: "event", durationThreshold: 16 });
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
async function nextKeys(page, view, layout) {
  const words = await page.evaluate((v) => {
    const sel = v === "split" ? ".split-top .split-body .pw" : ".flow-words .w";
    const ws = Array.from(document.querySelectorAll(sel));
    const cur = ws.findIndex((w) => w.classList.contains("is-cur"));
    // A word's own text: its letters, not the extra letters typed past its end.
    const text = (w) => Array.from(w.childNodes, (n) => (n.classList?.contains("extra") ? "" : n.textContent)).join("");
    return ws.slice(Math.max(0, cur), Math.max(0, cur) + 60).map(text);
  }, view);
  const out = [];
  for (const w of words) {
    const seq = facade.encode(layout, w);
    if (seq.some((t) => t === null)) break;
    out.push(...seq, " ");
  }
  return out;
}

// CPU time (ms) used so far by chosen browser threads (a process kind, and the process's main
// thread or a thread-name pattern; no pattern: the whole process), and by this script, which
// drives the keys. Read from /proc: on this machine every process shares the same cores,
// so where the time goes is what makes a frame late.
const THREADS = [
  ["renderer", "main", "page main thread"],
  ["renderer", /^Compositor$/, "page compositor"],
  ["renderer", /^ThreadPoolForeg/, "page workers (raster)"],
  ["gpu-process", /^VizCompositorTh/, "display compositor"],
  ["browser", null, "browser process"],
];

function cpuNow() {
  const ticks = (stat) => {
    const f = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return (Number(f[11]) + Number(f[12])) * 10; // utime + stime, in 10 ms clock ticks
  };
  const out = Object.fromEntries(THREADS.map(([, , label]) => [label, 0]));
  for (const pid of readdirSync("/proc").filter((d) => /^\d+$/.test(d))) {
    let cmd;
    try {
      cmd = readFileSync(`/proc/${pid}/cmdline`, "utf8");
    } catch {
      continue;
    }
    if (!/^\S*\/chromium(\0|\s|$)/.test(cmd)) continue;
    const kind = cmd.match(/--type=([\w-]+)/)?.[1] ?? "browser";
    for (const [k, thread, label] of THREADS) {
      if (k !== kind) continue;
      try {
        if (!thread) out[label] += ticks(readFileSync(`/proc/${pid}/stat`, "utf8"));
        else
          for (const tid of readdirSync(`/proc/${pid}/task`)) {
            const st = readFileSync(`/proc/${pid}/task/${tid}/stat`, "utf8");
            const name = st.slice(st.indexOf("(") + 1, st.lastIndexOf(")"));
            if (thread === "main" ? tid === pid : thread.test(name)) out[label] += ticks(st);
          }
      } catch {
        // the process ended while being read
      }
    }
  }
  const own = process.cpuUsage();
  out["key driver (this script)"] = (own.user + own.system) / 1000;
  return out;
}

// The three tests: each opens a fresh browser profile on its screen and starts its test.
const TESTS = [
  { name: "flow", view: "flow", layout: "english", path: "/practice" },
  { name: "Remington", view: "flow", layout: "remington", path: "/practice" },
  { name: "split exam", view: "split", layout: "remington", path: "/exam?preset=rssb-ldc-typing-test" },
];
// A timed test of the longest practice length, so that 1,000 keys never reach its end.
const PRACTICE = { "vn:practice": JSON.stringify({ source: "words", lesson: 0, step: 0, mode: "time", limit: 300 }) };

async function openTest(app, test) {
  const { page, context, errors } = await openFresh(app, test.path, { storage: PRACTICE });
  page.errors = errors;
  page.closeAll = () => context.close();
  if (test.view === "split") {
    await page.getByRole("button", { name: /^Start the \d+-minute test$/ }).click();
    await page.waitForSelector(".split-top .split-body .pw.is-cur");
  } else {
    await page.waitForSelector(".sheet:not(.is-loading)");
    const group = page.getByRole("group", { name: "Keyboard layout", exact: true });
    const button = group.getByRole("button", { name: test.layout === "english" ? "English" : "Remington", exact: true });
    if ((await button.getAttribute("aria-pressed")) !== "true") {
      await button.click();
      await page.waitForSelector(`.flow-words[lang="${test.layout === "english" ? "en" : "hi"}"] .w.is-cur`);
    }
  }
  await page.locator(".sheet").focus();
  await page.evaluate(instrument);
  return page;
}

// Types KEYS keys on a fresh page and returns what the page recorded, and with `traced` the
// browser's trace of it (CPU time per event, frame work). Tracing costs the browser enough to
// make frames late by itself, so the wall-clock figures come from a second, untraced pass.
async function pass(app, test, burst, traced) {
  const page = await openTest(app, test);
  await page.evaluate(() => (window.__lat.on = true));
  if (traced) await app.browser.startTracing(page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline", "cc"] });
  let queue = [];
  let chords = 0;
  const cpu0 = cpuNow();
  const t0 = Date.now();
  for (let i = 0; i < KEYS; i++) {
    if (queue.length === 0) queue = await nextKeys(page, test.view, test.layout);
    const press = tokenPress(queue.shift());
    if (press.includes("Shift+")) chords++;
    await page.keyboard.press(press);
    // One key per frame: the next key waits a frame's time (a wait on this side, so the page
    // is not asked anything between keys).
    if (!burst) await sleep(17);
  }
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
  const wall = (Date.now() - t0) / 1000;
  const cpu1 = cpuNow();
  const cpuUsed = Object.fromEntries(Object.keys(cpu1).map((k) => [k, cpu1[k] - cpu0[k]]));
  const trace = traced ? JSON.parse((await app.browser.stopTracing()).toString()).traceEvents : [];
  const rec = await page.evaluate(() => {
    window.__lat.on = false;
    const track = document.querySelector(".band-track");
    return { ...window.__lat, band: track ? getComputedStyle(track).animationPlayState : "none" };
  });
  const errors = page.errors.length;
  await page.closeAll();
  return { rec, trace, wall, errors, cpuUsed, chords };
}

async function run(app, test, burst) {
  const { trace, errors: traceErrors } = await pass(app, test, burst, true);
  const { rec: r, wall, errors, cpuUsed, chords } = await pass(app, test, burst, false);
  const main = trace.find((e) => e.name === "thread_name" && e.args?.name === "CrRendererMain");
  const onMain = (name) => trace.filter((e) => e.name === name && e.pid === main?.pid && e.tid === main?.tid && e.tdur !== undefined);
  const cpu = onMain("EventDispatch")
    .filter((e) => e.args?.data?.type === "keydown")
    .map((e) => e.tdur / 1000);
  const frameScript = onMain("FireAnimationFrame").map((e) => e.tdur / 1000);
  const frameCpu = onMain("ProxyMain::BeginMainFrame").map((e) => e.tdur / 1000);
  const overBudget = frameCpu.filter((t) => t > 1000 / 60).length;
  // Keydowns presented within 16 ms are not reported: they count as the fastest.
  const presented = [...Array(Math.max(0, r.keydowns - r.presented.length)).fill(0), ...r.presented];
  const trio = (list) => [50, 95, 99].map((p) => pct(list, p));
  return {
    name: `${test.name} ${burst ? "burst" : "1/frame"}`,
    keys: KEYS,
    chords,
    keydowns: r.keydowns,
    band: r.band,
    handler: trio(r.handler),
    cpu: trio(cpu),
    frameScript: trio(frameScript),
    frameCpu: trio(frameCpu),
    overBudget,
    cpuPerFrame: Object.fromEntries(Object.entries(cpuUsed).map(([k, v]) => [k, v / Math.max(1, r.frames.length)])),
    frames: r.frames.length,
    frame: trio(r.frame),
    presented: trio(presented).map((v) => (v === 0 ? "<16" : v)),
    kps: burst ? KEYS / wall : NaN,
    ...frameGaps(r.frames),
    errors: errors + traceErrors,
  };
}

/** The late frames and the longest gap among frame times (ms). */
function frameGaps(times) {
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  return { late: gaps.filter((g) => g > LATE_MS).length, maxGap: Math.max(...gaps) };
}

const IDLE_S = 10;

// Frames of a test page nobody types on: how often this machine alone makes a frame late.
async function idleFrames(app, test) {
  const page = await openTest(app, test);
  await page.evaluate(() => (window.__lat.on = true));
  await sleep(IDLE_S * 1000);
  const frames = await page.evaluate(() => window.__lat.frames);
  await page.closeAll();
  return { frames: frames.length, ...frameGaps(frames) };
}

const app = await startApp();
try {
  const rows = [];
  for (const burst of [false, true]) for (const test of TESTS) rows.push(await run(app, test, burst));
  const idle = await idleFrames(app, TESTS[0]);
  console.log(`\nKeystroke latency in headless Chromium on the app's pages, ${KEYS.toLocaleString("en")} keys each (ms; p50 / p95 / p99)`);
  console.log(`(load average at the end: ${os.loadavg().map((l) => l.toFixed(1)).join(" ")} on ${os.cpus().length} cores)`);
  const cols = [
    ["test", 20, (r) => r.name],
    ["keys", 5, (r) => r.keys],
    ["Shift", 5, (r) => r.chords],
    ["handler wall", 20, (r) => r.handler],
    ["handler CPU", 20, (r) => r.cpu],
    ["frame script CPU", 20, (r) => r.frameScript],
    ["whole frame CPU", 20, (r) => r.frameCpu],
    ["frames >16.7 ms CPU", 19, (r) => r.overBudget],
    ["frames", 6, (r) => r.frames],
    ["keydown->next frame", 20, (r) => r.frame],
    ["keydown->presented", 20, (r) => r.presented],
    ["keys/s", 6, (r) => (Number.isFinite(r.kps) ? r.kps.toFixed(0) : "–")],
    ["max frame gap", 13, (r) => f(r.maxGap)],
    [`gaps>${LATE_MS}ms`, 9, (r) => r.late],
  ];
  const cell = (v) => (Array.isArray(v) ? v.map((x) => (typeof x === "number" ? f(x) : x)).join(" / ") : String(v));
  console.log(cols.map(([h, w]) => h.padEnd(w)).join(" | "));
  for (const r of rows) {
    console.log(cols.map(([, w, get]) => cell(get(r)).padEnd(w)).join(" | ") + (r.errors ? `  page errors: ${r.errors}` : ""));
  }
  console.log(`(keydowns counted by the page: Shift chords add one each; the footer band while typing: ${[...new Set(rows.map((r) => r.band))].join(", ")})`);
  console.log("\nCPU time per frame by thread, ms (untraced pass; 10 ms clock ticks, so approximate):");
  for (const r of rows) {
    const parts = Object.entries(r.cpuPerFrame).map(([k, v]) => `${k} ${v.toFixed(1)}`);
    const total = Object.values(r.cpuPerFrame).reduce((a, b) => a + b, 0);
    console.log(`  ${r.name.padEnd(20)} ${parts.join(" · ")} · all ${total.toFixed(1)} of ${((os.cpus().length * 1000) / 60).toFixed(1)} a frame on ${os.cpus().length} cores`);
  }
  console.log(`The flow page left idle for ${IDLE_S} s: ${idle.frames} frames, ${idle.late} more than ${LATE_MS} ms apart (max gap ${f(idle.maxGap)} ms)`);
} finally {
  await app.close();
}
