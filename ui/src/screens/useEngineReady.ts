// Screens that ask the engine for their content draw nothing of their own until it answers.
import { useEffect, useState } from "preact/hooks";

import { ready } from "../engine";

/** False until the engine module has loaded; stays false if it never does. */
export function useEngineReady(): boolean {
  const [ok, setOk] = useState(false);
  useEffect(() => {
    let live = true;
    void ready().then(
      () => live && setOk(true),
      () => {},
    );
    return () => {
      live = false;
    };
  }, []);
  return ok;
}
