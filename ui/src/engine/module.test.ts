import { ready } from "./index"; import { readyForTests } from "./testing"; import { test, expect } from "vitest";
test("the engine module loads under node and answers", async () => { const m = await readyForTests(); expect(m.engineVersion()).toBe("0.1.0"); expect(await ready()).toBe(m); });
