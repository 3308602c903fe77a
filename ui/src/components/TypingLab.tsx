// A bare page that hosts one TypingTest inside the profile context, for the browser tests and
// the latency benchmark until the screens that host it exist. It is no page of the app: no
// address leads to it and the navigation never names it.
//
// The test to show comes from the address's fragment as JSON: {"config": {...}, "options": {...}}
// with `preset` given as an exam slug. window.__lab exposes what tests need to read.
import { render } from "preact";
import { useState } from "preact/hooks";

import { ready } from "../engine";
import { EXAMS, LAYOUTS, encode, ProfileProvider, useProfile } from "./deps";
import { useFocusMode } from "./focus";
import { Hands } from "./Hands";
import { Keyboard } from "./Keyboard";
import { ensureStyles } from "./styles";
import { keyPerf } from "./runner";
import { TypingTest, type TestConfig, type TestReport } from "./TypingTest";

interface LabSetup {
  config: Omit<TestConfig, "preset"> & { preset?: string };
  options?: Record<string, unknown>;
  focus?: boolean;
  /** Instead of a test: the keyboard and hands pictures with these inputs. */
  keyboard?: { layout: string; altLabel: string; next?: string | null; layer?: number; big?: boolean; fingers?: boolean };
}

function Pictures({ k }: { k: NonNullable<LabSetup["keyboard"]> }) {
  const layout = LAYOUTS[k.layout as keyof typeof LAYOUTS];
  return (
    <main class="wrap">
      <Keyboard layout={layout} altLabel={k.altLabel} next={k.next ?? null} layer={k.layer ?? 0} big={k.big} fingers={k.fingers} />
      <Hands next={k.next ?? null} apple={k.altLabel === "\u2325"} />
    </main>
  );
}

declare global {
  interface Window {
    __lab: {
      reports: TestReport[];
      encode: typeof encode;
      layouts: typeof LAYOUTS;
      profileId: () => number | undefined;
      keyPerf: typeof keyPerf;
    };
  }
}

function Lab({ setup }: { setup: LabSetup }) {
  const focus = useFocusMode();
  const { profile } = useProfile();
  const [done, setDone] = useState(0);
  lab.profileId = () => profile?.id;
  const preset = setup.config.preset ? EXAMS().find((e) => e.slug === setup.config.preset) : undefined;
  const config = { ...setup.config, preset } as TestConfig;
  return (
    <main class="wrap" data-done={done}>
      <TypingTest
        config={config}
        {...setup.options}
        focus={setup.focus ? focus : undefined}
        onDone={(r) => {
          lab.reports.push(r);
          setDone((n) => n + 1);
        }}
      />
    </main>
  );
}

const lab: Window["__lab"] = { reports: [], encode, layouts: LAYOUTS, profileId: () => undefined, keyPerf };
window.__lab = lab;

const setup: LabSetup = JSON.parse(decodeURIComponent(location.hash.slice(1)) || "null") ?? {
  config: { kind: "practice", source: "words", mode: "words", limit: 25 },
};

void ready().then(() => {
  ensureStyles();
  if (setup.keyboard) {
    render(<Pictures k={setup.keyboard} />, document.getElementById("app")!);
    return;
  }
  render(
    <ProfileProvider>
      <Lab setup={setup} />
    </ProfileProvider>,
    document.getElementById("app")!,
  );
});
