// The on-screen keyboard and its legends: a pure picture of its inputs. It shows what each key
// types on the current layout and layer, lights the next key and the modifiers to hold, and
// marks held-down, wrong and (on the Progress screen) heat-coloured keys.
//
// It is redrawn on every key press of a test, so every key is a memoised cell with plain
// props: a press changes a handful of cells and Preact leaves the other fifty alone.
import { memo } from "preact/compat";

import { KEY_ROWS, chordOf, fingerOfCode, layoutText, type KeyRowKey, type LayoutRecord } from "./deps";

export type HeatMap = Record<string, { step: number; label: string }>;

export interface KeyboardProps {
  layout: LayoutRecord;
  altLabel: string;
  big?: boolean;
  layer?: number;
  /** Token of the next key, "Backspace", or null. */
  next?: string | null;
  /** Physical codes held down. */
  down?: ReadonlySet<string> | readonly string[];
  /** Code of the last wrong key ("Backspace" included), or null. */
  wrong?: string | null;
  heat?: HeatMap | null;
  fingers?: boolean;
}

// Marks a vowel sign, the virama, the nukta and the nasal signs: they need a carrier to show.
const CARRIER_SIGNS = /^[\u093E-\u094D\u0902\u0901\u0903\u093C]/u;
export function withCarrier(text: string): string {
  return CARRIER_SIGNS.test(text) ? "\u25CC" + text : text;
}

/** The token of a key on a layer: base, shifted, "⌥"+base, "⌥"+shifted. */
export function layerToken(key: KeyRowKey, layer: number): string {
  const ch = layer % 2 === 1 ? key.shifted : key.base;
  return layer >= 2 ? "\u2325" + ch : ch;
}

interface Mod {
  code: string;
  label: string;
  w: number;
}

const WIN_BOTTOM: Mod[] = [
  { code: "ControlLeft", label: "ctrl", w: 1.5 },
  { code: "MetaLeft", label: "win", w: 1 },
  { code: "AltLeft", label: "alt", w: 1 },
  { code: "Space", label: "space", w: 5.6 },
  { code: "AltRight", label: "altgr", w: 1.5 },
  { code: "ContextMenu", label: "menu", w: 1 },
  { code: "ControlRight", label: "ctrl", w: 1.5 },
];
const APPLE_BOTTOM: Mod[] = [
  { code: "Fn", label: "fn", w: 1 },
  { code: "ControlLeft", label: "ctrl", w: 1 },
  { code: "AltLeft", label: "⌥ opt", w: 1 },
  { code: "MetaLeft", label: "⌘", w: 1.5 },
  { code: "Space", label: "space", w: 5.6 },
  { code: "MetaRight", label: "⌘", w: 1.5 },
  { code: "AltRight", label: "⌥ opt", w: 1 },
];

// The keypad grid: [label, column, row, column span, row span], drawn like modifier keys.
const NUMPAD: [string, number, number, number, number][] = [
  ["num", 1, 1, 1, 1], ["/", 2, 1, 1, 1], ["*", 3, 1, 1, 1], ["-", 4, 1, 1, 1],
  ["7", 1, 2, 1, 1], ["8", 2, 2, 1, 1], ["9", 3, 2, 1, 1], ["+", 4, 2, 1, 2],
  ["4", 1, 3, 1, 1], ["5", 2, 3, 1, 1], ["6", 3, 3, 1, 1],
  ["1", 1, 4, 1, 1], ["2", 2, 4, 1, 1], ["3", 3, 4, 1, 1], ["enter", 4, 4, 1, 2],
  ["0", 1, 5, 2, 1], [".", 3, 5, 1, 1],
];

interface CellState {
  next: boolean;
  hold: boolean;
  down: boolean;
  wrong: boolean;
  heat: number | null;
  finger: number | null;
}

function classOf(s: CellState): string {
  let c = "key";
  if (s.next) c += " is-next";
  if (s.hold) c += " is-hold";
  if (s.down) c += " is-down";
  if (s.heat !== null) c += " is-heat heat-" + s.heat;
  if (s.wrong) c += " is-wrong";
  // Finger colour only on a key that carries none of the states that would hide it.
  if (s.finger !== null && !s.next && !s.hold && !s.down && !s.wrong) c += " fc fc-" + s.finger;
  return c;
}

interface TypingKeyProps {
  cls: string;
  main: string;
  corner: string;
  /** Whether the key's English letter is written small in the corner. */
  showCorner: boolean;
  empty: boolean;
  bump: boolean;
  tip?: string;
  big?: [string, string, string, string];
}

const TypingKey = memo(function TypingKey({ cls, main, corner, showCorner, empty, bump, tip, big }: TypingKeyProps) {
  if (big) {
    const [base, shift, alt, altShift] = big;
    const spoken = [base, shift && "shift " + shift, alt && "alt " + alt, altShift && "alt shift " + altShift]
      .filter(Boolean)
      .join(", ");
    return (
      <div class={cls + " key-big"} title={tip} role="img" aria-label={spoken || corner}>
        <span class="kb-shift hi">{withCarrier(shift)}</span>
        <span class="kb-main hi">{withCarrier(base)}</span>
        <span class="kb-alt hi">{withCarrier(alt)}</span>
        <span class="kb-altshift hi">{withCarrier(altShift)}</span>
        {showCorner && <span class="kb-corner">{corner}</span>}
        {bump && <span class="kb-bump" />}
      </div>
    );
  }
  return (
    <div class={cls + (empty ? " is-empty" : "")} title={tip}>
      <span class="kb-main hi">{empty ? corner : withCarrier(main)}</span>
      {!empty && showCorner && <span class="kb-corner">{corner}</span>}
      {bump && <span class="kb-bump" />}
    </div>
  );
});

const ModKey = memo(function ModKey({ cls, label, w }: { cls: string; label: string; w: number }) {
  return (
    <div class={cls + " key-mod"} style={{ "--w": w }}>
      <span class="kb-mod">{label}</span>
    </div>
  );
});

function has(set: KeyboardProps["down"], code: string): boolean {
  if (!set) return false;
  return Array.isArray(set) ? set.includes(code) : (set as ReadonlySet<string>).has(code);
}

function sameDown(a: KeyboardProps["down"], b: KeyboardProps["down"]): boolean {
  if (a === b) return true;
  const x = a ? [...a] : [];
  const y = b ? [...b] : [];
  return x.length === y.length && x.every((c, i) => c === y[i]);
}

// A pure picture: drawn again only when one of its inputs changes.
export const Keyboard = memo(
  KeyboardPicture,
  (a, b) =>
    a.layout === b.layout &&
    a.altLabel === b.altLabel &&
    a.big === b.big &&
    a.layer === b.layer &&
    a.next === b.next &&
    a.wrong === b.wrong &&
    a.heat === b.heat &&
    a.fingers === b.fingers &&
    sameDown(a.down, b.down),
);

function KeyboardPicture(props: KeyboardProps) {
  const { layout, altLabel, big = false, layer = 0, next = null, down, wrong = null, heat = null, fingers = false } = props;
  const apple = altLabel === "\u2325";
  const english = layout.lang === "en";
  const chord = next && next !== "Backspace" ? chordOf(next) : null;
  const nextCode = next === "Backspace" ? "Backspace" : (chord?.code ?? null);
  const holdCodes = new Set<string>();
  if (chord?.shift) {
    holdCodes.add("ShiftLeft");
    holdCodes.add("ShiftRight");
  }
  if (chord?.alt) {
    holdCodes.add("AltRight");
    if (apple) holdCodes.add("AltLeft");
  }

  const state = (code: string, heatStep: number | null = null): CellState => ({
    next: code === nextCode,
    hold: holdCodes.has(code),
    down: has(down, code),
    wrong: code === wrong,
    heat: heatStep,
    finger: fingers ? fingerOfCode(code) : null,
  });

  const mod = (code: string, label: string, w: number) => (
    <ModKey key={code + label} cls={classOf(state(code))} label={label} w={w} />
  );

  const typingKey = (k: KeyRowKey) => {
    const h = heat ? heat[k.base] : undefined;
    const cls = classOf(state(k.code, h ? Math.max(0, Math.min(4, h.step)) : null));
    const bump = k.code === "KeyF" || k.code === "KeyJ";
    // English keys show their own letter already; a Hindi key names its English letter when
    // what it shows differs from it.
    const corner = (shown: string) => english ? false : shown !== k.base && shown !== k.base.toUpperCase();
    if (big) {
      const texts = [0, 1, 2, 3].map((l) => layoutText(layout, layerToken(k, l)) ?? "") as [string, string, string, string];
      return (
        <TypingKey key={k.code} cls={cls} main={texts[0]} corner={k.base} showCorner={corner(texts[0])} empty={false} bump={bump} tip={h?.label} big={texts} />
      );
    }
    const text = layoutText(layout, layerToken(k, layer));
    return (
      <TypingKey
        key={k.code}
        cls={cls}
        main={text ?? ""}
        corner={k.base}
        showCorner={text !== undefined && corner(text)}
        empty={text === undefined}
        bump={bump}
        tip={h?.label}
      />
    );
  };

  const rows = KEY_ROWS;
  const showPad = layout.numpad && !apple;
  return (
    <div
      class={"keyboard" + (big ? " keyboard-big" : "") + (apple ? " keyboard-apple" : "")}
      role={big ? "group" : undefined}
      aria-label={big ? `${layout.name} keyboard chart` : undefined}
      aria-hidden={big ? undefined : true}
    >
      <div class="kb-main-block">
        <div class="kb-row">
          {rows[0].map(typingKey)}
          {mod("Backspace", "⌫", 1.5)}
        </div>
        <div class="kb-row">
          {mod("Tab", "tab", 1.5)}
          {rows[1].map(typingKey)}
        </div>
        <div class="kb-row">
          {mod("CapsLock", "caps", 1.85)}
          {rows[2].map(typingKey)}
          {mod("Enter", "enter", 1.85)}
        </div>
        <div class="kb-row">
          {mod("ShiftLeft", "⇧ shift", 2.3)}
          {rows[3].map(typingKey)}
          {mod("ShiftRight", "⇧ shift", 2.3)}
        </div>
        <div class="kb-row">{(apple ? APPLE_BOTTOM : WIN_BOTTOM).map((m) => mod(m.code, m.label, m.w))}</div>
      </div>
      {showPad && (
        <div class="kb-numpad">
          {NUMPAD.map(([label, col, row, cs, rs]) => (
            <div
              key={label}
              class="key key-mod"
              style={{ gridColumn: `${col} / span ${cs}`, gridRow: `${row} / span ${rs}` }}
            >
              <span class="kb-mod">{label}</span>
            </div>
          ))}
        </div>
      )}
    </div>
  );
}

export function KeyboardLegend({ altLabel, big = false }: { altLabel: string; big?: boolean }) {
  if (big) {
    return (
      <div class="kb-legend">
        <span>Big letter: key alone</span>
        <span class="kb-legend-shift">Top-left: ⇧ shift</span>
        <span class="kb-legend-alt">{"Bottom-left: " + altLabel}</span>
        <span class="kb-legend-altshift">{"Bottom-right: " + altLabel + " + ⇧"}</span>
      </div>
    );
  }
  return (
    <div class="kb-legend">
      <span>
        <i class="swatch swatch-next" /> press this
      </span>
      <span>
        <i class="swatch swatch-hold" /> hold this
      </span>
      <span>{"hold ⇧ or " + altLabel + " to peek at the other layers"}</span>
    </div>
  );
}

const FINGER_SWATCHES: [string, number][] = [
  ["little", 0],
  ["ring", 1],
  ["middle", 2],
  ["index", 3],
  ["thumbs", 4],
];

export function FingerLegend() {
  return (
    <div class="kb-legend finger-legend">
      {FINGER_SWATCHES.map(([name, f]) => (
        <span key={name}>
          <i class={"swatch fc-" + f} /> {name}
        </span>
      ))}
      <span>Rest on A S D F and J K L ;. F and J have bumps you can feel.</span>
    </div>
  );
}
