// Legacy KrutiDev 010 / DevLys 010 text to Unicode, read by the engine's typewriter.
import { engine } from "./module";

export interface LegacyText {
  /** The text in NFC Unicode; codes that could not be read stay in it as they were. */
  text: string;
  /** Positions of those codes, counted in code points of the input (`Array.from(legacy)`). */
  unknown: number[];
}

/**
 * Reads legacy-font text: each character is a typewriter key (or one of the fonts' Alt-code
 * glyphs). Text decoded from a Windows-1252 file and text decoded as Latin-1 both read.
 */
export function legacyToUnicode(legacy: string): LegacyText {
  return engine().legacyToUnicode(legacy) as LegacyText;
}

/** A text with no Devanagari whose words follow the patterns of typewriter Hindi. */
export function looksLegacy(text: string): boolean {
  return engine().looksLegacy(text) as boolean;
}
