// Loads the engine's WebAssembly module once. Everything else in the interface reaches the
// engine through the typed files beside this one, never through the raw module.
import createEngine from "../../../build/wasm/vornelo-engine.js";

// The raw embind exports. Each area's facade file narrows what it uses.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
export type EngineModule = Record<string, any>;

let instance: EngineModule | null = null;
let loading: Promise<EngineModule> | null = null;

/** Where the pages find the .wasm file inside the page store. */
export const WASM_URL = "/engine/vornelo-engine.wasm";

/** Starts loading (once) and resolves when the engine answers. */
export function ready(options: { wasmBinary?: Uint8Array } = {}): Promise<EngineModule> {
  loading ??= (
    createEngine({
      ...options,
      locateFile: (file: string) => (file.endsWith(".wasm") ? WASM_URL : file),
    }) as Promise<EngineModule>
  ).then((m) => (instance = m));
  return loading;
}

/** The loaded module. REQUIRES: ready() has resolved. */
export function engine(): EngineModule {
  if (!instance) throw new Error("engine used before ready()");
  return instance;
}
