// Key chips: the keys that type a text on a layout, written for the user ("f", "⇧ d", "AltGr j").
//
// On Remington a sign standing alone (a vowel sign, ं ँ ः, the virama, the nukta) has no letter
// to carry it, and the plain decomposition gives none for it; the guide shows the typewriter
// keys that add the sign to a letter instead, the same keys a word's hint asks for.
import { chordLabel, signKeys, type LayoutId } from "./deps";

/** One label per key, "?" where a character has no key. */
export function chipLabels(layout: LayoutId, text: string, altLabel: string): string[] {
  return signKeys(layout, text).map((t) => chordLabel(t, altLabel));
}

/** Whether every character of the text has keys on the layout. */
export function typableOn(layout: LayoutId, text: string): boolean {
  return signKeys(layout, text).every((t) => t !== null);
}
