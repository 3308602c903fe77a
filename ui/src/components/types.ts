// The shapes the typing components read from the engine and the store, written out once so
// the views are checked against them. The key model's own records come from the facade.
import type { LayoutId, State as EngineState } from "../engine/keys";
import type { TestReport as SessionReport } from "../engine/session";

export type {
  FingerAssignment,
  KeyRowKey,
  LayoutId,
  Progress,
  State as EngineState,
} from "../engine/keys";

export interface LayoutRecord {
  id: LayoutId;
  name: string;
  short: string;
  lang: "hi" | "en";
  numpad: boolean;
}

export interface Chord {
  code: string;
  shift: boolean;
  alt: boolean;
}

export interface Exam {
  slug: string;
  name: string;
  short: string;
  minutes: number;
  layout: LayoutId;
  marksPerWord?: number | null;
  maxMarks?: number | null;
  qualifying?: number | null;
}

export interface Sample {
  net: number;
  raw: number;
}

export interface TallyEntry {
  token: string;
  hits: number;
  misses: number;
  ms: number;
  timed: number;
}

/** What a finished test yields before the store adds the personal best and the opened key. */
export type { TestReport as SessionReport } from "../engine/session";

export interface SessionLive {
  elapsed: number;
  wpm: number | null;
  accuracy: number | null;
  secondsLeft: number | null;
  index: number;
  correctLocked: number;
  wrongLocked: number;
  marks: number | null;
  toQualify: number | null;
}

export interface SessionConfig {
  kind: string;
  source: string;
  lesson: number;
  step?: number;
  mode: string;
  limit: number;
  preset?: string;
  layout: string;
  noBackspace: boolean;
  compact: boolean;
}

export interface KeyInput {
  code: string;
  key: string;
  shift: boolean;
  alt: boolean;
  ctrl: boolean;
  meta: boolean;
}

export type SessionEffect =
  | { kind: "flash"; code: string; count?: number }
  | { kind: "topUp"; count: number; code?: string }
  | { kind: "scroll" | "clockStarted" | "activity" | "dim" | "undim" | "restart" | "ended"; code?: string; count?: number };

/** The engine's typing session as the runner drives it. */
export interface SessionApi {
  start(config: SessionConfig, words?: string[]): void;
  keyDown(e: KeyInput, now: number): boolean;
  keyUp(e: KeyInput): void;
  blur(): void;
  mouseMoved(): void;
  tick(now: number): void;
  end(now: number): void;
  appendWords(generation: number, words: string[]): void;
  /** The profile's stored statistics of the layout, for the pause-hint delay. */
  setKeyStats(stats: readonly { token: string; hit: number; miss: number }[]): void;
  effects(): SessionEffect[];
  generation(): number;
  done(): boolean;
  words(): string[];
  typedAt(i: number): string;
  index(): number;
  current(): EngineState;
  offTrack(): boolean;
  nextKey(): string | null;
  layer(): number;
  heldKeys(): string[];
  hintEpoch(): number;
  hintDelayMs(): number;
  live(now: number): SessionLive;
  report(): SessionReport;
  repeatWords(): string[];
  dispose(): void;
}

export interface ChartMath {
  scaleTop(series: number[][], yMax?: number): number;
  xOf(i: number, n: number): number;
  yOf(v: number, top: number, height: number): number;
  gridValues(top: number): number[];
  showsLabel(i: number, n: number): boolean;
  hoverIndex(x: number, width: number, n: number): number | null;
}
