// @ts-nocheck -- until the keys, session and content facades land beside ../engine/store
// The components' one seam to the engine facade and the local data: every engine answer and
// store operation the typing screens use comes through here, typed by ./types, so the views
// read as plain Preact and the boundary is one short file.
import * as K from "../engine/keys";
import * as S from "../engine/session";
import * as C from "../engine/content";
import * as X from "../engine/exams";

import type {
  Chord,
  ChartMath,
  EngineState,
  Exam,
  FingerAssignment,
  KeyRowKey,
  LayoutId,
  LayoutRecord,
  Progress,
  SessionApi,
} from "./types";
import type { KeyStats, Profile } from "../store";

export type * from "./types";

export const LAYOUTS: Record<LayoutId, LayoutRecord> = K.LAYOUTS;
export const KEY_ROWS: KeyRowKey[][] = K.KEY_ROWS;
export const chordOf: (token: string) => Chord | null = (t) => K.chordOf(t) ?? null;
export const chordLabel: (token: string | null, altLabel: string) => string = K.chordLabel;
export const encode: (layout: string, text: string) => (string | null)[] = K.encode;
export const progress: (layout: string, target: string, state: EngineState) => Progress = K.progress;
export const fingersFor: (token: string | null, apple: boolean) => FingerAssignment = K.fingersFor;
export const fingerSentence: (token: string | null, apple: boolean) => string = K.fingerSentence;
export const isMatra: (ch: string) => boolean = K.isMatra;

/** The text `token` types on `layout`, or undefined when that cell is empty. */
export function layoutText(layout: LayoutRecord, token: string): string | undefined {
  return K.textOf(layout.id, token) ?? undefined;
}

/** The finger of a physical key, or null for keys no finger presses. */
export function fingerOfCode(code: string): number | null {
  return K.fingerOf(code) ?? null;
}

export const Session: new () => SessionApi = S.TypingSession;
export const chart: ChartMath = S.chart;
export const msToWpm: (ms: number) => number = S.msToWpm;
export const isPersonalBest: (prevBest: number | null, netWpm: number, words: number) => boolean = S.isPersonalBest;

export const EXAMS: Exam[] = X.EXAMS;

export const makeTest: (req: {
  layout: string;
  source: string;
  lesson: number;
  step: number;
  count: number;
  weakKeys: string[];
  mixKeys: string[];
}) => string[] = (req) => C.makeTest(req).words ?? C.makeTest(req);
export const adaptiveWords: (layout: string, open: number, focus: string | null, count: number) => string[] =
  C.adaptiveWords;
export const bankPassages: (lang: string) => { title: string; text: string }[] = C.passages;
export const openCount: (profile: Profile | undefined, layout: string) => number = C.openCount;
export const keyStates: (layout: string, open: number, stats: KeyStats[], target: number) => unknown = C.keyStates;
export const focusKey: (states: unknown) => string | null = C.focusKey;
export const weakByConfidence: (stats: KeyStats[], target: number) => string[] = C.weakByConfidence;
export const openingStep: (
  layout: string,
  profile: Profile,
  stats: KeyStats[],
  target: number,
) => { token: string; keysOpen: Record<string, number> } | null = C.openingStep;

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
