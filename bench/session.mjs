// Cost of one key press in the engine's typing session, as WebAssembly under node, through the
// same embind calls the typing test makes (keyDown with its effects, then view()). Measured on
// the ten-minute Remington exam at its start and after 6,000 events; the two must match.
//
// Run from the repository root: node bench/session.mjs [path/to/wasm/dir]
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { pathToFileURL } from "node:url";

const dir = resolve(process.argv[2] ?? "build/wasm");
const createEngine = (await import(pathToFileURL(`${dir}/vornelo-engine.js`).href)).default;
const m = await createEngine({ wasmBinary: readFileSync(`${dir}/vornelo-engine.wasm`) });

const WORDS = ["राजस्थान", "की", "प्रशासनिक", "सेवा", "में", "विद्यालय", "कार्य", "हिंदी", "धर्म", "प्रश्न"];
const STEP_MS = 90; // a fast typist: 6,050 keys fit into the ten minutes
const BATCH = 200;
const ROUNDS = 40;

// Right keys of each word and a space, with a slip and its Backspace every fifth word.
function stream(n) {
  const out = [];
  for (let w = 0; out.length < n; w++) {
    // The raw export answers one packed string (a leading mark, then tokens one per line),
    // which the typed facade unpacks the same way.
    const seq = m.encode("remington", WORDS[w % WORDS.length]).slice(1).split("\n");
    seq.forEach((token, i) => {
      if (w % 5 === 4 && i === 1) {
        out.push({ code: "KeyQ", key: "q", shift: false, alt: false, ctrl: false, meta: false });
        out.push({ code: "Backspace", key: "Backspace", shift: false, alt: false, ctrl: false, meta: false });
      }
      const c = m.chordOf(token);
      out.push({ code: c.code, key: "", shift: c.shift, alt: c.alt, ctrl: c.alt, meta: false });
    });
    out.push({ code: "Space", key: " ", shift: false, alt: false, ctrl: false, meta: false });
  }
  return out.slice(0, n);
}

const config = {
  kind: "exam",
  source: "passage",
  mode: "time",
  limit: 600,
  preset: "rssb-ldc-typing-test",
  layout: "remington",
};

function prepared(events, before) {
  const s = new m.Session();
  const words = [];
  for (let i = 0; i < 150; i++) words.push(WORDS[i % WORDS.length]);
  s.start(config, words);
  let nextTick = 1000;
  for (let i = 0; i < before; i++) {
    const t = STEP_MS * i;
    if (t >= nextTick) {
      s.tick(nextTick);
      nextTick += 1000;
    }
    answer(s, s.keyDown(events[i], t));
  }
  return s;
}

// What the page does with a key's answer: top-ups get their words at once.
function answer(s, res) {
  for (const e of res.effects) {
    if (e.kind === "topUp") s.appendWords(e.generation, Array.from({ length: e.count }, (_, i) => WORDS[i % 10]));
  }
}

function perKey(before, withView) {
  const events = stream(before + BATCH);
  const times = [];
  for (let r = 0; r < ROUNDS; r++) {
    const s = prepared(events, before);
    if (s.view().done) throw new Error("the prepared test is not running");
    const t0 = performance.now();
    for (let i = before; i < before + BATCH; i++) {
      answer(s, s.keyDown(events[i], STEP_MS * i));
      if (withView) s.view();
    }
    times.push((performance.now() - t0) / BATCH);
    s.delete();
  }
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], best: times[0] };
}

const us = (ms) => `${(ms * 1000).toFixed(2)} µs`.padStart(10);
perKey(0, true); // warm up the JIT and the module's memory first
console.log("session key press, wasm under node: median / best of 40 batches of 200 keys");
for (const withView of [false, true]) {
  const what = withView ? "keyDown + view()" : "keyDown";
  const start = perKey(0, withView);
  const late = perKey(6000, withView);
  console.log(`  ${what.padEnd(17)} at the start ${us(start.median)} / ${us(start.best)}`);
  console.log(`  ${what.padEnd(17)} after 6,000  ${us(late.median)} / ${us(late.best)}`);
}
