// The cost of one keystroke on the typing screen in the pages: keysApply for the new state,
// then progress on the current word, through the same module calls the facade makes, over a
// Hindi passage typed with the keys encode gives, on each Hindi layout. Prints ns per key
// (CPU time, median of several rounds).
//
// Run from the repository root: node bench/keys.mjs
// VORNELO_WASM_DIR names another wasm build tree (default build/wasm).
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { resolve } from "node:path";

const dir = resolve(process.env.VORNELO_WASM_DIR ?? "build/wasm");
const require = createRequire(import.meta.url);
const createEngine = require(resolve(dir, "vornelo-engine.js"));
const m = await createEngine({ wasmBinary: readFileSync(resolve(dir, "vornelo-engine.wasm")) });

const PASSAGE =
  "राजस्थान कर्मचारी चयन बोर्ड द्वारा आयोजित कनिष्ठ सहायक परीक्षा में हिंदी टंकण की गति " +
  "और शुद्धता दोनों की जाँच की जाती है। अभ्यर्थी को दस मिनट में दिए गए अनुच्छेद को " +
  "कंप्यूटर पर टाइप करना होता है। प्रत्येक ग़लत शब्द के लिए अंक काटे जाते हैं, इसलिए " +
  "नियमित अभ्यास आवश्यक है। विद्यार्थियों को चाहिए कि वे प्रतिदिन कम से कम एक घंटा " +
  "अभ्यास करें और अपनी त्रुटियों पर ध्यान दें। सही मुद्रा में बैठना, उँगलियों को घर की " +
  "पंक्ति पर रखना और स्क्रीन की ओर देखते हुए टाइप करना अच्छी आदतें हैं। धीरे-धीरे गति " +
  "अपने आप बढ़ती है। राष्ट्रीय स्तर की प्रतियोगिताओं में भी यही नियम लागू होते हैं।";
const ROUNDS = 15;

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// What the facade (ui/src/engine/keys.ts) does around the two calls: unpack the flat answers.
function apply(layout, state, token) {
  const packed = m.keysApply(layout, state.out, state.pendingI, token);
  return packed === "" ? null : { out: packed.slice(1), pendingI: packed[0] === "1" };
}
function progress(layout, target, state) {
  const packed = m.progress(layout, target, state.out, state.pendingI);
  const cut = packed.indexOf("\n");
  if (cut < 0) return { seq: [], next: Number(packed) };
  const seq = packed.slice(cut + 1).split("\n").map((k) => (k === "" ? null : k));
  return { seq, next: Number(packed.slice(0, cut)) };
}

function typePassage(layout, words) {
  let keys = 0;
  for (const w of words) {
    let s = { out: "", pendingI: false };
    for (const k of w.keys) {
      s = apply(layout, s, k) ?? s;
      progress(layout, w.text, s);
      keys++;
    }
  }
  return keys;
}

// A trivial engine call, for scale: on a busy machine every figure here grows with it.
function trivialCallNs() {
  const n = 20000;
  for (let i = 0; i < n; i++) m.engineVersion();
  const c0 = process.cpuUsage();
  for (let i = 0; i < n; i++) m.engineVersion();
  const c = process.cpuUsage(c0);
  return ((c.user + c.system) * 1e3) / n;
}

console.log("keys: apply + progress per keystroke (wasm, node)");
console.log(`  (one trivial engine call: ${Math.round(trivialCallNs())} ns)`);
for (const layout of ["remington", "inscript", "macqwerty"]) {
  const words = PASSAGE.split(" ").map((text) => ({
    text,
    keys: m.encode(layout, text).split("\n").filter((k) => k !== ""),
  }));
  typePassage(layout, words); // warm up: first use builds the tables
  const perKey = [];
  for (let r = 0; r < ROUNDS; r++) {
    // CPU time of this process, not the wall clock: the figure should not depend on what
    // else the machine is running.
    const c0 = process.cpuUsage();
    const keys = typePassage(layout, words);
    const c = process.cpuUsage(c0);
    perKey.push(((c.user + c.system) * 1e3) / keys);
  }
  console.log(`  ${layout.padEnd(10)} ${Math.round(median(perKey))} ns/key`);
}
