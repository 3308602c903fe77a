// Typed facade over the engine's key-statistics fold.
import { engine } from "./module";

/** The numeric fields of a keystats record after a fold; absent ones were never measured. */
export interface KeyStatsFields {
  hit: number;
  miss: number;
  n: number;
  ema?: number;
  last?: number;
  best?: number;
  acc?: number;
}

/** One key's counts in one finished test: hits, misses, summed interval in ms, timed hits. */
export type TallyCounts = readonly [number, number, number, number];

/**
 * Folds one test's counts for a key into its stored record (undefined for a key never seen).
 * Answers only the numeric fields; the caller lays them over a copy of the stored record so
 * every other field it carries stays as it was.
 * REQUIRES: ready() has resolved.
 */
export function foldKeyStats(stored: object | undefined, tally: TallyCounts): KeyStatsFields {
  return engine().foldKeyStats(stored, tally[0], tally[1], tally[2], tally[3]) as KeyStatsFields;
}
