// The decisions of "My passages" on plain data: how a brought text is decoded, cleaned into the
// form the built-in passages have, which language it is in and which of its words a layout
// cannot type. The panel draws these answers; nothing here touches the page or the database.
import {
  convertLegacy,
  looksLegacy,
  MAX_PASSAGE_BYTES,
  passageWords,
  TOO_LONG,
  typable,
  type LayoutId,
  type LegacyConversion,
} from "./deps";

export { passageWords };

export const NOT_TEXT = "That file isn’t a plain text file. Open a .txt file or paste the text.";
export const EMPTY_FILE = "That file has no text in it.";


/** "hi" for a text with any Devanagari letter or sign, else "en". */
export function langOf(text: string): "hi" | "en" {
  return /[\u0900-\u097F]/.test(text) ? "hi" : "en";
}

// Code points that change nothing a typist types: zero-width spaces and joiners, the word
// joiner, the soft hyphen and a byte-order mark left in the middle of pasted text.
const INVISIBLE = /[\u00AD\u200B-\u200D\u2060\uFEFF]/g;
// Control characters other than white space, which only break the text apart.
const CONTROL = /[\u0000-\u0008\u000E-\u001F\u007F-\u009F]/g;
const QUOTES: Record<string, string> = { "\u2018": "'", "\u2019": "'", "\u201C": '"', "\u201D": '"' };

/**
 * The text in the form the built-in passages have: NFC (so a precomposed nukta letter becomes
 * its letter and the separate nukta sign), one paragraph with single spaces, no control or
 * invisible characters, typewriter quotes, and in Hindi the Hindi full stop "।" where the text
 * used a bar or a full stop after a Devanagari letter.
 */
export function cleanText(raw: string): string {
  let t = raw.normalize("NFC").replace(INVISIBLE, "").replace(CONTROL, "");
  t = t.replace(/[\u2018\u2019\u201C\u201D]/g, (q) => QUOTES[q]);
  t = t.replace(/\s+/gu, " ").trim();
  if (langOf(t) === "hi") {
    t = t.replace(/\s*\|/g, "।").replace(/([\u0900-\u0963\u0966-\u097F])\.(?=\s|$)/g, "$1।");
  }
  return t;
}

/** The distinct words of a cleaned text that the layout cannot type, in text order. */
export function untypableWords(layout: LayoutId, text: string): string[] {
  const seen = new Set<string>();
  const out: string[] = [];
  for (const w of passageWords(text)) {
    if (seen.has(w)) continue;
    seen.add(w);
    if (!typable(layout, w)) out.push(w);
  }
  return out;
}

/** The layout a passage is checked and practised on: the profile's own when it types the
 * passage's language, else that language's first layout. */
export function layoutFor(lang: "hi" | "en", profileLayout: LayoutId, layoutLang: string): LayoutId {
  if (layoutLang === lang) return profileLayout;
  return lang === "hi" ? "remington" : "english";
}

// Windows-1252's characters for the bytes 0x80 to 0x9F; the five it leaves unassigned stay the
// C1 code points of those bytes. Above them the code page is Latin-1.
const CP1252_HIGH =
  "\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D\u017D\u008F" +
  "\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\u009D\u017E\u0178";

// Decoded here rather than by TextDecoder: not every JavaScript runtime ships the code page.
function windows1252(bytes: Uint8Array): string {
  let out = "";
  for (const b of bytes) out += b >= 0x80 && b < 0xa0 ? CP1252_HIGH[b - 0x80] : String.fromCharCode(b);
  return out;
}

/** A file's bytes as text, and whether they were legacy (not Unicode) bytes. */
export interface DecodedFile {
  text: string;
  legacy: boolean;
}

/**
 * Decodes a .txt file: UTF-16 with its byte-order mark, UTF-8 (a byte-order mark dropped), or,
 * when the bytes are not valid UTF-8, the single-byte text a legacy-font file is (read as
 * Windows-1252, the code page those fonts were drawn over). Throws with a message for a file
 * that is too large, empty or not text at all.
 */
export function decodeFile(bytes: Uint8Array): DecodedFile {
  if (bytes.length > 2 * MAX_PASSAGE_BYTES + 2) throw new Error(TOO_LONG);
  const [a, b] = bytes;
  let text: string;
  let legacy = false;
  try {
    if (a === 0xff && b === 0xfe) text = new TextDecoder("utf-16le", { fatal: true }).decode(bytes);
    else if (a === 0xfe && b === 0xff) text = new TextDecoder("utf-16be", { fatal: true }).decode(bytes);
    else if (bytes.includes(0)) throw new Error(NOT_TEXT);
    else {
      try {
        text = new TextDecoder("utf-8", { fatal: true }).decode(bytes);
      } catch {
        text = windows1252(bytes);
        legacy = true;
      }
    }
  } catch {
    throw new Error(NOT_TEXT);
  }
  // Control characters other than line ends and tabs mean a binary file, not a passage.
  const controls = text.match(/[\u0000-\u0008\u000E-\u001F]/g)?.length ?? 0;
  if (controls > 0) throw new Error(NOT_TEXT);
  if (!text.trim()) throw new Error(EMPTY_FILE);
  return { text, legacy };
}

/** A title from a file name: the name without its extension, underscores as spaces. */
export function titleFromFileName(name: string): string {
  return name.replace(/\.[^.]*$/, "").replace(/_+/g, " ").trim().slice(0, 80);
}

/** What the panel shows for a text in the form: the cleaned text and what stands in its way. */
export interface Draft {
  /** The legacy conversion to offer, when the text looks like legacy-font text. */
  legacy: LegacyConversion | null;
  text: string;
  lang: "hi" | "en";
  words: number;
  untypable: string[];
  tooLong: boolean;
}

/** `legacyBytes`: the text came from a file that was not Unicode, so it is legacy text whatever
 * its words look like. */
export function draftOf(raw: string, layoutOf: (lang: "hi" | "en") => LayoutId, legacyBytes = false): Draft {
  const legacy = legacyBytes || looksLegacy(raw) ? convertLegacy(raw) : null;
  const text = cleanText(raw);
  const lang = langOf(text);
  const tooLong = new TextEncoder().encode(text).length > MAX_PASSAGE_BYTES;
  return {
    legacy,
    text,
    lang,
    words: passageWords(text).length,
    // A legacy text is ASCII that only looks like Hindi: checking it as English says nothing.
    untypable: legacy || tooLong ? [] : untypableWords(layoutOf(lang), text),
    tooLong,
  };
}

/** A text cut into runs, the code points at `marked` (positions in code points) each its own
 * marked run: the original of a legacy text with its unread codes picked out. */
export function markedPieces(text: string, marked: readonly number[]): { text: string; marked: boolean }[] {
  const at = new Set(marked);
  const out: { text: string; marked: boolean }[] = [];
  let run = "";
  let i = 0;
  for (const ch of text) {
    if (at.has(i++)) {
      if (run) out.push({ text: run, marked: false });
      out.push({ text: ch, marked: true });
      run = "";
    } else run += ch;
  }
  if (run) out.push({ text: run, marked: false });
  return out;
}
