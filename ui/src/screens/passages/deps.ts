// "My passages"' one seam to the engine facade, the local data and the shell.
import * as facade from "../../engine";

export { typable, type LayoutId } from "../../engine";
export { LAYOUTS } from "../../engine/keys";
export {
  addPassage,
  deletePassage,
  MAX_PASSAGE_BYTES,
  TOO_LONG,
  useLayoutChoice,
  usePassages,
  useProfile,
  type Passage,
} from "../../store";

/** Legacy-font text read back into Unicode, with the positions (code points of the original)
 * of the codes that could not be read. */
export interface LegacyConversion {
  text: string;
  unknown: number[];
}

// The engine's legacy reader is looked up by name, so the panel keeps working (offering no
// conversion) with an engine build that does not have it yet.
type LegacyFacade = {
  looksLegacy?: (text: string) => boolean;
  legacyToUnicode?: (text: string) => LegacyConversion;
};
const legacy = facade as unknown as LegacyFacade;

/** Whether a text looks like KrutiDev 010 / DevLys 010 text rather than English. */
export function looksLegacy(text: string): boolean {
  return typeof legacy.looksLegacy === "function" && typeof legacy.legacyToUnicode === "function"
    ? legacy.looksLegacy(text)
    : false;
}

/** The Unicode of a legacy-font text, or null when this engine cannot read legacy text. */
export function convertLegacy(text: string): LegacyConversion | null {
  return typeof legacy.legacyToUnicode === "function" ? legacy.legacyToUnicode(text) : null;
}
