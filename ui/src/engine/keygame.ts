// Typed facade over the engine's find-the-key game: the key sets, one game's state and its
// result, and the heat steps.
//
// A KeyGame wraps the engine's game object: the screen feeds it key tokens with the time from
// performance.now() and reads what to draw. Call dispose() when the screen goes away: the
// engine object lives outside the JavaScript heap.
import { engine } from "./module";

export type KeyGamePhase = "ready" | "play" | "done";
export type KeyGamePress = "ignored" | "wrong" | "found" | "finished";

export interface KeySet {
  name: string;
  tokens: string[];
}

export interface KeyGameView {
  phase: KeyGamePhase;
  /** The token to find; "" outside a round. */
  target: string;
  /** Targets found so far in the round. */
  found: number;
  wrong: number;
  /** performance.now() when the target appeared. */
  shownAt: number;
}

export interface KeyGameResult {
  /** Milliseconds per key over the round. */
  average: number;
  /** First-try accuracy in per cent. */
  accuracy: number;
  /** Each target's mean time, slowest first. */
  perKey: { token: string; ms: number }[];
}

const freshSeed = () => Math.floor(Math.random() * 2 ** 53);

let sets: readonly KeySet[] | undefined;
/** The three key sets, by the index their best is filed under. REQUIRES: ready() has resolved. */
export function keySets(): readonly KeySet[] {
  return (sets ??= Object.freeze(engine().KEY_SETS() as KeySet[]));
}

/** Targets found to finish a round. */
export const keyGameRound = (): number => engine().keyGameRound() as number;
/** How long a target shows before its hint does. */
export const keyGameHintDelayMs = (): number => engine().keyGameHintDelayMs() as number;
/** 0 to 4 for a key's mean time: the heat map's shade. */
export const keyGameHeatStep = (ms: number): number => engine().keyGameHeatStep(ms) as number;
/** Whether a round's average replaces the stored best (none stored, or lower). */
export const keyGameIsNewBest = (average: number, previous: number | null | undefined): boolean =>
  engine().keyGameIsNewBest(average, previous ?? null) as boolean;

export class KeyGame {
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  private g: any;

  /** A game in "ready" on key set `set` of `layout`. */
  constructor(layout: string, set: number) {
    const Game = engine().KeyGame;
    this.g = new Game(layout, set);
  }
  /** Starts a round (also "Play again"); `seed` fixes the draws for a test. */
  start(now: number, seed: number = freshSeed()): void {
    this.g.start(now, seed);
  }
  press(token: string | null, now: number): KeyGamePress {
    return this.g.press(token, now) as KeyGamePress;
  }
  /** Drops a running round: back to "ready", nothing kept. */
  stop(): void {
    this.g.stop();
  }
  view(): KeyGameView {
    return this.g.view() as KeyGameView;
  }
  result(): KeyGameResult | null {
    return this.g.result() as KeyGameResult | null;
  }
  targets(): string[] {
    return this.g.targets() as string[];
  }
  dispose(): void {
    this.g.delete();
  }
}
