// The live demo beside the hero: the first lesson's words in the compact typing test. The
// layout buttons choose the profile's layout, so the choice holds on every screen; a finished
// demo is saved like any practice test.
import { ALL_LAYOUTS, LAYOUTS, TypingTest, useLayoutChoice, type TestConfig } from "./deps";

const DEMO: TestConfig = { kind: "practice", source: "lesson", lesson: 0, mode: "words", limit: 12 };

export function HeroDemo() {
  const [layout, setLayout] = useLayoutChoice();
  return (
    <div class="hero-demo">
      <div class="segmented" role="group" aria-label="Keyboard layout">
        {ALL_LAYOUTS.map((id) => (
          <button key={id} type="button" aria-pressed={id === layout} onClick={() => setLayout(id)}>
            {LAYOUTS[id].short}
          </button>
        ))}
      </div>
      <TypingTest config={DEMO} compact showKeyboard={false} autoFocus={false} />
      <p class="hero-demo-caption">Live: click the card and type. The keys below each word show exactly what to press.</p>
    </div>
  );
}
