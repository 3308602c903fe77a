import { expect, test } from "vitest";

import { ready } from "./index";
import { readyForTests } from "./testing";

// Every other unit test that touches the engine stands on this: the real module loads under
// node and ready() hands back that one instance.
test("the engine module loads under node and answers", async () => {
  const m = await readyForTests();
  expect(m.engineVersion()).toBe("0.1.0");
  expect(await ready()).toBe(m);
});
