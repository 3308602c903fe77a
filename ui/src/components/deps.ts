// The components' one seam to the engine facade and the local data: every engine answer and
// store operation the typing screens use comes through here, typed by ./types, so the views
// read as plain Preact and the boundary is one short file.
import * as C from "../engine/content";
import { engine } from "../engine";

import type {
  Chord,
  ChartMath,
  EngineState,
  Exam,
  FingerAssignment,
  KeyInput,
  KeyRowKey,
  LayoutId,
  LayoutRecord,
  Progress,
  SessionApi,
  SessionConfig,
  SessionEffect,
  SessionLive,
  SessionReport,
} from "./types";
import type { KeyStats } from "../store";

export type * from "./types";

// Bridge: the keys and session facades are not in the tree yet, so these few calls reach the
// engine module directly; each becomes a plain re-export when its facade lands.
const E = () => engine();

interface KeysData {
  KEY_ROWS: KeyRowKey[][];
  LAYOUTS: Record<LayoutId, LayoutRecord & { map: Record<string, string> }>;
  FINGER_OF: Record<string, number>;
}
let keysData: KeysData | undefined;
const data = (): KeysData => (keysData ??= E().keysData() as KeysData);

function lazy<T extends object>(load: () => T): T {
  return new Proxy({} as T, {
    get: (_, k) => Reflect.get(load(), k),
    has: (_, k) => Reflect.has(load(), k),
    ownKeys: () => Reflect.ownKeys(load()),
    getOwnPropertyDescriptor: (_, k) => Reflect.getOwnPropertyDescriptor(load(), k),
  });
}

export const LAYOUTS: Record<LayoutId, LayoutRecord> = lazy(() => data().LAYOUTS);
export const KEY_ROWS: KeyRowKey[][] = lazy(() => data().KEY_ROWS);
export const chordOf = (token: string): Chord | null => E().chordOf(token);
export const chordLabel = (token: string | null, altLabel: string): string => E().chordLabel(token, altLabel);
export const encode = (layout: string, text: string): (string | null)[] => E().encode(layout, text);
export const progress = (layout: string, target: string, s: EngineState): Progress =>
  E().progress(layout, target, s.out, s.pendingI);
export const fingersFor = (token: string | null, apple: boolean): FingerAssignment => E().fingersFor(token, apple);
export const fingerSentence = (token: string | null, apple: boolean): string => E().fingerSentence(token, apple);
export const isMatra = (ch: string): boolean => E().isMatra(ch);

/** The text `token` types on `layout`, or undefined when that cell is empty. */
export function layoutText(layout: LayoutRecord, token: string): string | undefined {
  return data().LAYOUTS[layout.id].map[token];
}

/** The finger of a physical key, or null for keys no finger presses. */
export function fingerOfCode(code: string): number | null {
  return data().FINGER_OF[code] ?? null;
}

interface RawView {
  index: number;
  out: string;
  pendingI: boolean;
  offTrack: boolean;
  nextKey: string | null;
  hintEpoch: number;
  hintDelayMs: number;
  layer: number;
  held: string[];
  generation: number;
  done: boolean;
}

class BridgeSession implements SessionApi {
  private s = new (E().Session)();
  private fx: SessionEffect[] = [];
  private v: RawView | null = null;
  private set(fx: SessionEffect[]) {
    this.fx = fx;
    this.v = null;
  }
  private view(): RawView {
    return (this.v ??= this.s.view());
  }
  start(config: SessionConfig, words?: string[]) {
    this.set(this.s.start(config, words ?? null));
  }
  keyDown(e: KeyInput, now: number): boolean {
    const r = this.s.keyDown(e, now);
    this.set(r.effects);
    return r.suppress;
  }
  keyUp(e: KeyInput) {
    this.set(this.s.keyUp(e));
  }
  blur() {
    this.set(this.s.blur());
  }
  mouseMoved() {
    this.set(this.s.mouseMoved());
  }
  tick(now: number) {
    this.set(this.s.tick(now));
  }
  end(now: number) {
    this.set(this.s.end(now));
  }
  appendWords(generation: number, words: string[]) {
    this.set(this.s.appendWords(generation, words));
  }
  setKeyStats(token: string, hits: number, misses: number) {
    this.s.setKeyStats(token, hits, misses);
    this.v = null;
  }
  clearKeyStats() {
    this.s.clearKeyStats();
    this.v = null;
  }
  effects() {
    return this.fx;
  }
  generation() {
    return this.view().generation;
  }
  done() {
    return this.view().done;
  }
  words(): string[] {
    return this.s.words(0, 1e9);
  }
  typedAt(i: number): string {
    return this.s.typed(i, i + 1)[0] ?? "";
  }
  index() {
    return this.view().index;
  }
  current(): EngineState {
    const v = this.view();
    return { out: v.out, pendingI: v.pendingI };
  }
  offTrack() {
    return this.view().offTrack;
  }
  nextKey() {
    return this.view().nextKey;
  }
  layer() {
    return this.view().layer;
  }
  heldKeys() {
    return this.view().held;
  }
  hintEpoch() {
    return this.view().hintEpoch;
  }
  hintDelayMs() {
    return this.view().hintDelayMs;
  }
  live(now: number): SessionLive {
    return this.s.live(now);
  }
  report(): SessionReport {
    return this.s.report();
  }
  repeatWords(): string[] {
    return this.s.repeatWords();
  }
  dispose() {
    this.s.delete();
  }
}

export const Session: new () => SessionApi = BridgeSession;
export const chart: ChartMath = {
  scaleTop: (series, yMax) => E().chartScaleTop(series, yMax ?? null),
  xOf: (i, n) => E().chartX(i, n),
  yOf: (v, top, height) => E().chartY(v, top, height),
  gridValues: (top) => E().chartGrid(top),
  showsLabel: (i, n) => E().chartShowsLabel(i, n),
  hoverIndex: (x, w, n) => E().chartHoverIndex(x, w, n),
};
export const msToWpm = (ms: number): number => E().msToWpm(ms);
export const isPersonalBest = (prevBest: number | null, netWpm: number, words: number): boolean =>
  E().isPersonalBest(prevBest, netWpm, words);

let exams: Exam[] | undefined;
export const EXAMS: Exam[] = lazy(() => (exams ??= E().EXAMS() as Exam[]));

export const makeTest = (req: {
  layout: string;
  source: string;
  lesson: number;
  step: number;
  count: number;
  weakKeys: string[];
  mixKeys: string[];
}): string[] => C.makeTest({ ...req, layoutId: req.layout, source: req.source as C.TestSource }).words;
export const adaptiveWords = C.adaptiveWords;
export const bankPassages = C.passages;
export const openCount = C.openCount;
export const keyStates = C.keyStates;
export const focusKey = C.focusKey;
export const weakByConfidence = (stats: readonly KeyStats[], target: number) => C.weakByConfidence(stats, target);
export const openingStep = C.openingStep;

export {
  ProfileProvider,
  useProfile,
  saveResult,
  keystatsFor,
  resultsForTest,
  getTarget,
  readFocus,
  writeFocus,
  readTypeScale,
  writeTypeScale,
  TYPE_SCALES,
  type Profile,
  type Result,
  type KeyStats,
  type Lang,
} from "../store";
