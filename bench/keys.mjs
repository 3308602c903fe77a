// The cost of one keystroke on the typing screen in the pages: apply for the new state, then
// progress on the current word, through the typed facade the pages use (ui/src/engine/keys.ts,
// bundled here as it is for the pages), over a Hindi passage typed with the keys encode gives,
// on each Hindi layout. Prints ns per key (CPU time, median of several rounds).
//
// Run from the repository root: node bench/keys.mjs
import { engine as m, facade } from "./lib/engine.mjs";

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

function typePassage(layout, words) {
  let keys = 0;
  for (const w of words) {
    let s = facade.EMPTY;
    for (const k of w.keys) {
      s = facade.apply(layout, s, k) ?? s;
      facade.progress(layout, w.text, s);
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

const LAYOUTS = ["remington", "inscript", "macqwerty"];
const PASSES = 10; // passages typed per round: a round of a few thousand keys

const wordsOf = Object.fromEntries(
  LAYOUTS.map((layout) => [
    layout,
    PASSAGE.split(" ").map((text) => ({ text, keys: facade.encode(layout, text).filter((k) => k !== null) })),
  ]),
);
// Warm up on every layout before measuring any: the first thousands of calls run unoptimised
// script and build the engine's tables, and would otherwise be charged to the first layout.
for (let i = 0; i < 3 * PASSES; i++) for (const layout of LAYOUTS) typePassage(layout, wordsOf[layout]);

console.log("keys: apply + progress per keystroke (wasm, node, through the facade)");
console.log(`  (one trivial engine call: ${Math.round(trivialCallNs())} ns)`);
for (const layout of LAYOUTS) {
  const perKey = [];
  for (let r = 0; r < ROUNDS; r++) {
    // CPU time of this process, not the wall clock: the figure should not depend on what
    // else the machine is running.
    const c0 = process.cpuUsage();
    let keys = 0;
    for (let p = 0; p < PASSES; p++) keys += typePassage(layout, wordsOf[layout]);
    const c = process.cpuUsage(c0);
    perKey.push(((c.user + c.system) * 1e3) / keys);
  }
  console.log(`  ${layout.padEnd(10)} ${Math.round(median(perKey))} ns/key (best round ${Math.round(Math.min(...perKey))})`);
}
