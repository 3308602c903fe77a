// For unit tests under node: loads the real engine module from the wasm build tree.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

import { ready } from "./module";

export function readyForTests() {
  const wasm = fileURLToPath(new URL("../../../build/wasm/vornelo-engine.wasm", import.meta.url));
  return ready({ wasmBinary: readFileSync(wasm) });
}
