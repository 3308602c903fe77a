// What the training content costs the pages, measured on the engine's WebAssembly module
// under node, through the same calls the facade makes:
//   - first use: every key order, the unrestricted pool and the nine lesson pools, and the
//     special sets of all four layouts, on a freshly loaded module (so the banks are parsed
//     and every bank word encoded inside the timing); the median of several fresh modules;
//   - one makeTest call of 150 words for several sources, and one adaptiveWords call, once
//     everything is in place (mean over many calls).
//
// Run from the repository root: node bench/content.mjs
// VORNELO_WASM_DIR names another wasm build tree (default build/wasm).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { performance } from "node:perf_hooks";

const dir = resolve(process.env.VORNELO_WASM_DIR ?? "build/wasm");
const require = createRequire(import.meta.url);
const createEngine = require(resolve(dir, "vornelo-engine.js"));
const wasmBinary = readFileSync(resolve(dir, "vornelo-engine.wasm"));
const LAYOUTS = ["remington", "inscript", "macqwerty", "english"];
const FRESH_MODULES = 7;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function buildEverything(m) {
  for (const layout of LAYOUTS) {
    m.keyOrder(layout);
    m.wordPool(layout, null, "all");
    for (let lesson = 0; lesson < 9; lesson++) {
      m.wordPool(layout, m.lessonKeys(lesson).allowed, `lesson${lesson}`);
    }
    m.specialSets(layout);
  }
}

// Wall time, and the process's CPU time beside it: on a busy machine the wall time mostly
// measures the wait for a core.
const firstUse = [];
const firstUseCpu = [];
let m;
for (let i = 0; i < FRESH_MODULES; i++) {
  m = await createEngine({ wasmBinary });
  const c0 = process.cpuUsage();
  const t0 = performance.now();
  buildEverything(m);
  firstUse.push(performance.now() - t0);
  const c = process.cpuUsage(c0);
  firstUseCpu.push((c.user + c.system) / 1000);
}

function perCall(fn, calls = 200) {
  fn();
  const t0 = performance.now();
  for (let i = 0; i < calls; i++) fn();
  return (performance.now() - t0) / calls;
}

const request = (layoutId, source, lesson = 0, step = 0) => ({
  layoutId,
  source,
  lesson,
  step,
  count: 150,
  mixKeys: ["d", "k", "u"],
});
const focusAt = (layout, open) => m.keyOrder(layout)[open - 1];
const rows = [
  ["first use, all four layouts (median of fresh modules)", median(firstUse)],
  ["  the same, process CPU time", median(firstUseCpu)],
  ["makeTest remington words x150", perCall(() => m.makeTest(request("remington", "words"), 1))],
  ["makeTest remington lesson 3 x150", perCall(() => m.makeTest(request("remington", "lesson", 2), 1))],
  ["makeTest remington matra set 2 x150", perCall(() => m.makeTest(request("remington", "matra", 0, 2), 1))],
  ["makeTest remington special set 0 x150", perCall(() => m.makeTest(request("remington", "special", 0, 0), 1))],
  ["makeTest english lesson 1 x150", perCall(() => m.makeTest(request("english", "lesson", 0), 1))],
  ["adaptiveWords remington 6 open x150", perCall(() => m.adaptiveWords("remington", 6, focusAt("remington", 6), 150, 1))],
  ["adaptiveWords remington 30 open x150", perCall(() => m.adaptiveWords("remington", 30, focusAt("remington", 30), 150, 1))],
  ["adaptiveWords english 6 open x150", perCall(() => m.adaptiveWords("english", 6, focusAt("english", 6), 150, 1))],
];

console.log("content (wasm under node)");
for (const [name, ms] of rows) console.log(`  ${name.padEnd(56)} ${ms.toFixed(3).padStart(9)} ms`);
