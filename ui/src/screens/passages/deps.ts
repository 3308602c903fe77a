// "My passages"' one seam to the engine facade, the local data and the shell.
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

export { legacyToUnicode as convertLegacy, looksLegacy, type LegacyText as LegacyConversion } from "../../engine";
export { passageWords } from "../../components/runner";
