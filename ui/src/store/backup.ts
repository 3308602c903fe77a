// The backup file: one profile with all its results and key statistics as one JSON document.
//
// A restore always makes a new profile beside the others; nothing is merged or overwritten.
// A bad file must never leave half a profile behind, so the whole import is one transaction
// and every check that can fail runs inside it. Records are copied with object spread, which
// defines own properties: a "__proto__" member of a file stays a plain field and can never
// reach an object's prototype.
import { db, keystatsId, type KeyStats, type Passage, type Profile, type Result } from "./db";
import { importPassages } from "./passages";

export const NOT_A_BACKUP = "This file isn’t a Vornelo backup.";
export const UNREADABLE = "That file couldn’t be read.";
export const RESTORED = "Backup restored as a new profile.";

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

/**
 * Stores a parsed backup document as a new profile and answers its id, or fails with a message
 * for the restore status line. Nothing of a failed import stays in the database.
 */
export async function importProfile(doc: unknown): Promise<number> {
  if (!isRecord(doc) || doc.app !== "vornelo" || !doc.profile) throw new Error(NOT_A_BACKUP);
  const { profile, results, keystats, passages } = doc;
  return db.transaction("rw", db.profiles, db.results, db.keystats, db.passages, async () => {
    if (!isRecord(profile)) throw new Error("The backup’s profile is not a record.");
    if (!Array.isArray(results)) throw new Error("The backup has no list of results.");
    if (!Array.isArray(keystats)) throw new Error("The backup has no list of key statistics.");

    const { id: _oldId, ...fields } = profile;
    const name = typeof fields.name === "string" ? fields.name : "Profile";
    const pid = (await db.profiles.add({ ...fields, name: name + " (imported)" } as Profile)) as number;

    const newResults = results.map((r, i) => {
      if (!isRecord(r)) throw new Error(`Result ${i + 1} of the backup is not a record.`);
      const { id: _rid, ...rest } = r;
      return { ...rest, profileId: pid } as Result;
    });
    const newStats = keystats.map((k, i) => {
      if (!isRecord(k) || typeof k.layout !== "string" || typeof k.token !== "string") {
        throw new Error(`Key statistic ${i + 1} of the backup is not a record with a layout and a key.`);
      }
      return { ...k, profileId: pid, id: keystatsId(pid, k.layout, k.token) } as KeyStats;
    });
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
  // TextDecoder drops a leading BOM by default; invalid bytes become U+FFFD and then fail the
  // JSON parse with the parser's own message.
  const text = new TextDecoder("utf-8").decode(await file.arrayBuffer());
  return JSON.parse(text);
}

/** The whole restore: read, parse, import. Answers the new profile's id. */
export async function restoreBackup(file: Blob): Promise<number> {
  return importProfile(await readBackupFile(file));
}
