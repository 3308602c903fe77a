// What the find-the-key screen writes: the target as shown, the result's lines and the heat
// map. The game's decisions (targets, times, accuracy, steps) are the engine's; these only put
// its answers into words.
import { keyGameHeatStep, keyGameIsNewBest, signDisplay, type HeatMap, type KeyGameResult } from "./deps";

/** What a token types, or the token itself where it types nothing; signs get their carrier. */
export function targetText(out: string | null, token: string): string {
  return out ? signDisplay(out) : token;
}

/** "75% first-try accuracy", with how the average stands against the best stored before. */
export function accuracyLine(result: Pick<KeyGameResult, "average" | "accuracy">, previous: number | undefined): string {
  const head = `${result.accuracy}% first-try accuracy`;
  if (previous === undefined) return head;
  return keyGameIsNewBest(result.average, previous) ? `${head} · new best (was ${previous} ms)` : `${head} · best ${previous} ms`;
}

/** The five slowest keys as "{output} ({ms} ms)", slowest first. */
export function slowestLine(perKey: KeyGameResult["perKey"], outOf: (token: string) => string): string {
  return perKey
    .slice(0, 5)
    .map((k) => `${outOf(k.token)} (${k.ms} ms)`)
    .join(", ");
}

/** Each found key shaded by its mean time, with the time as its tooltip. */
export function heatMapOf(
  perKey: KeyGameResult["perKey"],
  outOf: (token: string) => string,
  labelOf: (token: string) => string,
): HeatMap {
  const heat: HeatMap = {};
  for (const k of perKey) {
    heat[k.token] = { step: keyGameHeatStep(k.ms), label: `${outOf(k.token)} ${labelOf(k.token)}: ${k.ms} ms` };
  }
  return heat;
}
