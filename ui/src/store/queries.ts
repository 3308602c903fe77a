// The queries the screens run, each through the index that matches it, and the hook that keeps
// a "live" one current: it runs when the screen opens and again after every committed write to
// a table it read (Dexie's liveQuery tracks that for us).
import { liveQuery } from "dexie";
import { useEffect, useState } from "preact/hooks";

import { db, type KeyStats, type Profile, type Result } from "./db";

/** All profiles, ascending id. */
export function listProfiles(): Promise<Profile[]> {
  return db.profiles.orderBy(":id").toArray();
}

export function getProfile(id: number): Promise<Profile | undefined> {
  return db.profiles.get(id);
}

/** How many results each profile has; only this query reads the whole results table. */
export async function resultCounts(): Promise<Map<number, number>> {
  const counts = new Map<number, number>();
  await db.results.each((r) => counts.set(r.profileId, (counts.get(r.profileId) ?? 0) + 1));
  return counts;
}

/** A profile's results ordered by time (equal times by id), kept for one layout. */
export async function resultsForLayout(profileId: number, layout: string): Promise<Result[]> {
  const all = await db.results
    .where("[profileId+ts]")
    .between([profileId, -Infinity], [profileId, Infinity], true, true)
    .toArray();
  return all.filter((r) => r.layout === layout);
}

/**
 * The highest net speed among a profile's results of one test label on one layout, or null when
 * there are none: the previous best a new result is compared with. Folded one record at a time,
 * so any number of stored results works (spreading them into Math.max throws past about a
 * hundred thousand).
 */
export async function bestNetWpm(profileId: number, test: string, layout: string): Promise<number | null> {
  let best: number | null = null;
  await db.results
    .where("profileId")
    .equals(profileId)
    .each((r) => {
      if (r.test === test && r.layout === layout && (best === null || r.netWpm > best)) best = r.netWpm;
    });
  return best;
}

/** Every result of one profile, ascending id. */
export function resultsOfProfile(profileId: number): Promise<Result[]> {
  return db.results.where("profileId").equals(profileId).toArray();
}

/** Local midnight at the start of the day that contains `now`. */
export function localMidnight(now: number = Date.now()): number {
  const d = new Date(now);
  d.setHours(0, 0, 0, 0);
  return d.getTime();
}

/** A profile's results from `fromTs` on, as one key range of [profileId+ts]. */
export function resultsSince(profileId: number, fromTs: number): Promise<Result[]> {
  return db.results
    .where("[profileId+ts]")
    .between([profileId, fromTs], [profileId, Infinity], true, true)
    .toArray();
}

/** The keystats of one profile on one layout, ascending id. */
export function keystatsFor(profileId: number, layout: string): Promise<KeyStats[]> {
  return db.keystats.where("[profileId+layout]").equals([profileId, layout]).sortBy("id");
}

/** The keystats of one profile on one layout, by token. */
export function statsByToken(stats: readonly KeyStats[]): Map<string, KeyStats> {
  return new Map(stats.map((s) => [s.token, s]));
}

// ---------------------------------------------------------------------------------------------
// Live queries

/**
 * Runs `query` now and after every committed write to a table it read. Answers undefined until
 * the first answer arrives (the screen's loading state); a failing query (database unavailable)
 * answers `onError`, so screens fall back to their empty states.
 */
export function useLiveQuery<T>(
  query: () => Promise<T>,
  deps: readonly unknown[],
  onError?: T,
): T | undefined {
  const [answer, setAnswer] = useState<T | undefined>(undefined);
  useEffect(() => {
    setAnswer(undefined);
    const sub = liveQuery(query).subscribe({
      next: (v) => setAnswer(() => v),
      error: () => setAnswer(() => onError),
    });
    return () => sub.unsubscribe();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, deps);
  return answer;
}

export function useProfiles(): Profile[] | undefined {
  return useLiveQuery(listProfiles, [], []);
}

export function useResultCounts(): Map<number, number> | undefined {
  return useLiveQuery(resultCounts, [], new Map());
}

/** Nothing is queried for a profile without id: it has no data. */
export function useResultsForLayout(
  profileId: number | undefined,
  layout: string,
): Result[] | undefined {
  return useLiveQuery(
    () => (profileId === undefined ? Promise.resolve([]) : resultsForLayout(profileId, layout)),
    [profileId, layout],
    [],
  );
}

/** Today's results, from local midnight of the day the screen opened. */
export function useTodaysResults(profileId: number | undefined): Result[] | undefined {
  return useLiveQuery(
    () =>
      profileId === undefined ? Promise.resolve([]) : resultsSince(profileId, localMidnight()),
    [profileId],
    [],
  );
}

export function useKeystats(profileId: number | undefined, layout: string): KeyStats[] | undefined {
  return useLiveQuery(
    () => (profileId === undefined ? Promise.resolve([]) : keystatsFor(profileId, layout)),
    [profileId, layout],
    [],
  );
}
