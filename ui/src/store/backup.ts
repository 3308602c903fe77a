// The backup file: one profile with all its results and key statistics as one JSON document.
//
// A restore always makes a new profile beside the others; nothing is merged or overwritten.
// A bad file must never leave half a profile behind, so the whole document is checked before
// anything is written and the writes are one transaction. Records are copied with object
// spread, which defines own properties: a "__proto__" member of a file stays a plain field and
// can never reach an object's prototype.
import { ALL_LAYOUTS } from "../engine";
import { db, keystatsId, type KeyStats, type Passage, type Profile, type Result } from "./db";
import { importPassages } from "./passages";

export const NOT_A_BACKUP = "This file isn’t a Vornelo backup.";
export const UNREADABLE = "That file couldn’t be read.";
export const RESTORED = "Backup restored as a new profile.";
export const TOO_LARGE = "This file is too large to be a Vornelo backup.";

// Years of daily practice come to about a hundred thousand results, some 40 MB of backup; a
// larger file is refused before it is read, rather than parsed whole into memory first.
export const BACKUP_MAX_BYTES = 40 * 1024 * 1024;

export interface BackupDocument {
  app: "vornelo";
  version: 1;
  exportedAt: string;
  profile: Profile;
  results: Result[];
  keystats: KeyStats[];
  /** Last, so readers that predate it skip it; documents without it restore unchanged. */
  passages?: Passage[];
}

/** The backup document of a profile (the caller serialises and offers it). */
export async function exportProfile(id: number, now: Date = new Date()): Promise<BackupDocument> {
  return db.transaction("r", db.profiles, db.results, db.keystats, db.passages, async () => {
    const profile = await db.profiles.get(id);
    if (!profile) throw new Error("That profile no longer exists.");
    const results = await db.results.where("profileId").equals(id).toArray();
    const keystats = await db.keystats.where("profileId").equals(id).toArray();
    const passages = await db.passages.where("profileId").equals(id).toArray();
    // All come back in ascending primary key within the one profile id, as the file wants.
    return { app: "vornelo", version: 1, exportedAt: now.toISOString(), profile, results, keystats, passages };
  });
}

function isRecord(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}

// What a backup may hold. A file can come from anywhere, and every screen trusts the records it
// reads: a name of a megabyte, a layout no screen knows, a negative or endless count each break
// a screen for good. A record that holds anything else refuses the whole file.
const NAME_MAX = 40;
const IMPORTED = " (imported)";
const LESSON_COUNT = 9;
// A key token is a key's character, with "⌥" in front on the AltGr layers.
const TOKEN_MAX = 2;
const RESULT_COUNTS = ["ts", "secs", "netWpm", "grossWpm", "accuracy", "kdph", "words", "correctWords",
  "keystrokes", "errors", "consistency"] as const;
const KEYSTAT_COUNTS = ["hit", "miss", "n", "ema", "last", "best", "acc"] as const;

function isCount(v: unknown): boolean {
  return typeof v === "number" && Number.isFinite(v) && v >= 0;
}

function isLayout(v: unknown): boolean {
  return (ALL_LAYOUTS as readonly unknown[]).includes(v);
}

function isLesson(v: unknown): boolean {
  return typeof v === "number" && Number.isInteger(v) && v >= 0 && v < LESSON_COUNT;
}

function codePoints(text: string): number {
  return Array.from(text).length;
}

/** The first field of `record` that breaks its rule, or undefined when all hold. */
function badField(record: Record<string, unknown>, rules: Record<string, (v: unknown) => boolean>): string | undefined {
  return Object.keys(rules).find((f) => Object.hasOwn(record, f) && !rules[f](record[f]));
}

const countMap = (v: unknown) => isRecord(v) && Object.values(v).every((n) => isCount(n) && Number.isInteger(n));
const text = (v: unknown) => typeof v === "string";

const PROFILE_RULES: Record<string, (v: unknown) => boolean> = {
  // Restoring a restored profile adds the suffix again; the name the user gave is what is capped.
  name: (v) => typeof v === "string" && codePoints(v.replace(/( \(imported\))+$/, "")) <= NAME_MAX,
  exam: text,
  layout: isLayout,
  createdAt: isCount,
  pinSalt: text,
  // A PIN profile opens only by its hash: a damaged one would lock the profile for good.
  pinHash: (v) => typeof v === "string" && /^[0-9a-f]{64}$/.test(v),
  keysOpen: countMap,
  path: countMap,
  lesson: isLesson,
};

const RESULT_RULES: Record<string, (v: unknown) => boolean> = {
  ...Object.fromEntries(RESULT_COUNTS.map((f) => [f, isCount])),
  layout: isLayout,
  kind: text,
  source: text,
  test: text,
  preset: text,
  lesson: (v) => v === null || isLesson(v),
  marks: (v) => v === null || isCount(v),
};

const KEYSTAT_RULES: Record<string, (v: unknown) => boolean> = Object.fromEntries(
  KEYSTAT_COUNTS.map((f) => [f, isCount]),
);

/** Refuses, with its message, a document that holds anything a backup may not. */
function checkDocument(profile: unknown, results: unknown, keystats: unknown): asserts profile is Record<string, unknown> {
  if (!isRecord(profile)) throw new Error("The backup’s profile is not a record.");
  if (!Array.isArray(results)) throw new Error("The backup has no list of results.");
  if (!Array.isArray(keystats)) throw new Error("The backup has no list of key statistics.");
  const field = badField(profile, PROFILE_RULES);
  if (field === "name") throw new Error(`The backup’s profile name is longer than ${NAME_MAX} characters.`);
  if (field) throw new Error(`The backup’s profile has a bad “${field}”.`);
  results.forEach((r, i) => {
    if (!isRecord(r)) throw new Error(`Result ${i + 1} of the backup is not a record.`);
    if (!isLayout(r.layout)) throw new Error(`Result ${i + 1} of the backup is for no known layout.`);
    const bad = badField(r, RESULT_RULES);
    if (bad) throw new Error(`Result ${i + 1} of the backup has a bad “${bad}”.`);
  });
  keystats.forEach((k, i) => {
    if (!isRecord(k) || !isLayout(k.layout) || typeof k.token !== "string" || !k.token || codePoints(k.token) > TOKEN_MAX) {
      throw new Error(`Key statistic ${i + 1} of the backup is not a record with a layout and a key.`);
    }
    const bad = badField(k, KEYSTAT_RULES);
    if (bad) throw new Error(`Key statistic ${i + 1} of the backup has a bad “${bad}”.`);
  });
}

/**
 * Stores a parsed backup document as a new profile and answers its id, or fails with a message
 * for the restore status line. The whole document is checked before anything is written, and
 * the writes are one transaction: nothing of a refused or failed import stays in the database.
 */
export async function importProfile(doc: unknown): Promise<number> {
  if (!isRecord(doc) || doc.app !== "vornelo" || !doc.profile) throw new Error(NOT_A_BACKUP);
  const { profile, results, keystats, passages } = doc;
  checkDocument(profile, results, keystats);
  return db.transaction("rw", db.profiles, db.results, db.keystats, db.passages, async () => {
    const { id: _oldId, ...fields } = profile;
    const name = typeof fields.name === "string" ? fields.name : "Profile";
    const pid = (await db.profiles.add({ ...fields, name: name + IMPORTED } as Profile)) as number;
    // Ids are made here, never taken from the file: results get new ones, keystats are keyed
    // by the new profile and their own layout and key.
    const newResults = (results as Record<string, unknown>[]).map(({ id: _rid, ...rest }) => ({ ...rest, profileId: pid }) as Result);
    const newStats = (keystats as Record<string, unknown>[]).map(
      (k) => ({ ...k, profileId: pid, id: keystatsId(pid, k.layout as string, k.token as string) }) as KeyStats,
    );
    // bulkAdd keeps document order, so the new ids follow it; bulkPut lets a later duplicate win.
    if (newResults.length) await db.results.bulkAdd(newResults);
    if (newStats.length) await db.keystats.bulkPut(newStats);
    await importPassages(passages, pid);
    return pid;
  });
}

/** The status-line text for a failed restore: the failure's own message, or a fixed one. */
export function restoreMessage(err: unknown): string {
  const m = err instanceof Error ? err.message : typeof err === "string" ? err : "";
  return m || UNREADABLE;
}

/**
 * "vornelo-{name}-{date}.json": the name in lower case with every run of characters other than
 * ASCII letters, digits and "_" turned into one "-", and the UTC date. A name written only in
 * Devanagari becomes a single "-".
 */
export function backupFileName(name: string, now: Date = new Date()): string {
  const safe = name.toLowerCase().replace(/[^a-z0-9_]+/g, "-");
  return `vornelo-${safe}-${now.toISOString().slice(0, 10)}.json`;
}

/** Compact JSON text of a document, as the file holds it (UTF-8, no byte-order mark). */
export function backupText(doc: BackupDocument): string {
  return JSON.stringify(doc);
}

/** Offers a profile's backup as a download. */
export async function downloadBackup(id: number): Promise<void> {
  const now = new Date();
  const doc = await exportProfile(id, now);
  const url = URL.createObjectURL(new Blob([backupText(doc)], { type: "application/json" }));
  const a = document.createElement("a");
  a.href = url;
  a.download = backupFileName(doc.profile.name, now);
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

/** Reads a chosen file as UTF-8 text, a leading byte-order mark ignored, and parses it. */
export async function readBackupFile(file: Blob): Promise<unknown> {
  if (file.size > BACKUP_MAX_BYTES) throw new Error(TOO_LARGE);
  // TextDecoder drops a leading BOM by default; invalid bytes become U+FFFD and then fail the
  // JSON parse with the parser's own message.
  const text = new TextDecoder("utf-8").decode(await file.arrayBuffer());
  return JSON.parse(text);
}

/** The whole restore: read, parse, import. Answers the new profile's id. */
export async function restoreBackup(file: Blob): Promise<number> {
  return importProfile(await readBackupFile(file));
}
