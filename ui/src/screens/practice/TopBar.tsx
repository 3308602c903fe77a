// The Practice top bar: layout, test length, view, the settings fold-out with the training
// wheels and the target speed, and the minutes practised today.
import type { ComponentChildren } from "preact";
import { useEffect, useRef, useState } from "preact/hooks";

import { allLayouts, TARGETS } from "./deps";
import { lengthChoices, type Options, type Wheels } from "./logic";

/** A row of buttons of which one is pressed. */
export function Choice<T extends string | number>(p: {
  label: string;
  title?: string;
  value: T;
  choices: readonly { value: T; caption: ComponentChildren; title?: string; lang?: string }[];
  onChoose: (v: T) => void;
}) {
  return (
    <div class="segmented" role="group" aria-label={p.label} title={p.title}>
      {p.choices.map((c) => (
        <button
          key={String(c.value)}
          type="button"
          aria-pressed={c.value === p.value}
          title={c.title}
          lang={c.lang}
          class={c.lang === "hi" ? "pr-hi" : undefined}
          onClick={() => p.onChoose(c.value)}
        >
          {c.caption}
        </button>
      ))}
    </div>
  );
}

function Toggle(p: { on: boolean; title?: string; onToggle: () => void; children: ComponentChildren }) {
  return (
    <button type="button" aria-pressed={p.on} title={p.title} onClick={p.onToggle}>
      {p.children}
    </button>
  );
}

function Settings(p: {
  wheels: Wheels;
  onWheels: (change: Partial<Wheels>) => void;
  target: number;
  onTarget: (wpm: number) => void;
}) {
  const [open, setOpen] = useState(false);
  const box = useRef<HTMLDivElement>(null);

  // Escape closes the panel and goes no further (focus mode must not flip with it); a press
  // anywhere outside closes it too. The toggle sits inside the box, so pressing it again is
  // its own click, not an outside press.
  useEffect(() => {
    if (!open) return;
    const onKey = (e: KeyboardEvent) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      e.stopPropagation();
      setOpen(false);
    };
    const onDown = (e: PointerEvent) => {
      if (box.current && !box.current.contains(e.target as Node)) setOpen(false);
    };
    window.addEventListener("keydown", onKey, true);
    document.addEventListener("pointerdown", onDown, true);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      document.removeEventListener("pointerdown", onDown, true);
    };
  }, [open]);

  const w = p.wheels;
  return (
    <div class="pr-settings" ref={box}>
      <button
        type="button"
        class="pr-settings-toggle"
        aria-expanded={open}
        aria-controls="practice-settings"
        onClick={() => setOpen((o) => !o)}
      >
        <span aria-hidden="true">⚙</span> Settings
      </button>
      {open && (
        <div class="pr-settings-panel" id="practice-settings" role="group" aria-label="Practice settings">
          <p>Training wheels: take them off one by one as your fingers learn.</p>
          <div class="pr-row">
            <span class="pr-row-label">Key hints</span>
            <Choice
              label="Key hints"
              title="On pause: hints hide until you hesitate, so you recall keys instead of reading them."
              value={w.hints}
              choices={[
                { value: "always", caption: "on" },
                { value: "pause", caption: "on pause" },
                { value: "off", caption: "off" },
              ]}
              onChoose={(hints) => p.onWheels({ hints })}
            />
          </div>
          <div class="pr-row">
            <span class="pr-row-label">Key colours</span>
            <Choice
              label="Key colours"
              title="Colour the keyboard by finger, or by your speed on each key (red = below target)."
              value={w.colours}
              choices={[
                { value: "fingers", caption: "fingers" },
                { value: "speed", caption: "speed" },
                { value: "off", caption: "plain" },
              ]}
              onChoose={(colours) => p.onWheels({ colours })}
            />
          </div>
          <div class="pr-row">
            <span class="pr-row-label">Show</span>
            <div class="segmented">
              <Toggle on={w.keyboard} onToggle={() => p.onWheels({ keyboard: !w.keyboard })}>
                keyboard
              </Toggle>
              <Toggle
                on={w.backspace}
                title="Off: a wrong word stays wrong, as when you type without looking back."
                onToggle={() => p.onWheels({ backspace: !w.backspace })}
              >
                backspace
              </Toggle>
            </div>
          </div>
          <label class="pr-row">
            <span class="pr-row-label">Target speed</span>
            <select
              aria-label="Target speed"
              value={String(p.target)}
              onChange={(e) => p.onTarget(Number((e.currentTarget as HTMLSelectElement).value))}
            >
              {TARGETS.map((t) => (
                <option key={t} value={String(t)}>{`${t} wpm`}</option>
              ))}
            </select>
          </label>
        </div>
      )}
    </div>
  );
}

function Minutes({ m }: { m: number }) {
  return (
    <div class="pr-minutes" title="Minutes practised today; ten a day is the goal">
      <span class="pr-minutes-text">
        Today <b>{m}</b>/10 min
      </span>
      <span class="pr-meter" aria-hidden="true">
        <span style={{ width: `${Math.min(1, m / 10) * 100}%` }} />
      </span>
    </div>
  );
}

export function TopBar(p: {
  layout: string;
  onLayout: (id: string) => void;
  options: Options;
  onOptions: (change: Partial<Options>) => void;
  view: "flow" | "split";
  onView: (v: "flow" | "split") => void;
  wheels: Wheels;
  onWheels: (change: Partial<Wheels>) => void;
  target: number;
  onTarget: (wpm: number) => void;
  minutes: number;
}) {
  const mode = p.options.mode === "time" ? "time" : "words";
  return (
    <div class="pr-bar" data-fade data-focus-hide>
      <Choice
        label="Keyboard layout"
        value={p.layout}
        choices={allLayouts().map((l) => ({ value: l.id, caption: l.id === "macqwerty" ? "Mac" : l.short, title: l.name }))}
        onChoose={p.onLayout}
      />
      <Choice
        label="Test length type"
        value={mode}
        choices={[
          { value: "words", caption: "words" },
          { value: "time", caption: "time" },
        ]}
        onChoose={(m) => p.onOptions({ mode: m })}
      />
      <Choice
        label="Test length"
        value={p.options.limit}
        choices={lengthChoices(mode)}
        onChoose={(limit) => p.onOptions({ limit })}
      />
      <Choice
        label="Screen layout"
        title="Split panels: words to type above, your typing below with mistakes marked. Hides the keyboard."
        value={p.view}
        choices={[
          { value: "flow", caption: "inline" },
          { value: "split", caption: "split" },
        ]}
        onChoose={p.onView}
      />
      <div class="pr-bar-end">
        <Settings wheels={p.wheels} onWheels={p.onWheels} target={p.target} onTarget={p.onTarget} />
        <Minutes m={p.minutes} />
      </div>
    </div>
  );
}
