// Every page document of the built interface, served by vornelo-serve and opened in Chromium:
// it loads under its policy, nothing it asks for leaves the origin, and on the home page the
// engine module answered. Also the addresses the host must resolve, checked over real HTTP.
import assert from "node:assert/strict";
import { readFileSync, readdirSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import { startApp } from "./harness.mjs";

const DIST = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../dist");

// "/learn/inscript.html" -> "/learn/inscript", "/index.html" -> "/": the addresses pages link to.
function pageAddresses(dir = DIST, prefix = "") {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    if (e.isDirectory()) return pageAddresses(path.join(dir, e.name), `${prefix}/${e.name}`);
    if (!e.name.endsWith(".html")) return [];
    const address = `${prefix}/${e.name.slice(0, -5)}`;
    return [address === "/index" ? "/" : address];
  });
}

let app;
before(async () => {
  app = await startApp();
});
after(() => app?.close());

test("the host answers the addresses users and pages send", async () => {
  const stored = (p) => readFileSync(path.join(DIST, p), "utf8");
  const cases = [
    ["/", "index.html"],
    ["/practice/", "practice.html"],
    ["/learn/inscript?x=1", "learn/inscript.html"],
    ["/learn%2Finscript", "learn/inscript.html"],
    ["/no-such-page", "index.html"], // the home page, not the not-found screen
  ];
  for (const [address, file] of cases) {
    const res = await fetch(app.base.replace(/\/$/, "") + address);
    assert.equal(res.status, 200, address);
    assert.match(res.headers.get("content-type"), /^text\/html/, address);
    assert.match(res.headers.get("content-security-policy"), /script-src 'self' .*'wasm-unsafe-eval'/, address);
    assert.equal(await res.text(), stored(file), address);
  }
  const wasm = await fetch(app.url("/engine/vornelo-engine.wasm"));
  assert.equal(wasm.headers.get("content-type"), "application/wasm");
});

for (const address of pageAddresses()) {
  test(`page ${address} loads cleanly`, async () => {
    const before = app.problems().length;
    const page = await app.context.newPage();
    try {
      const response = await page.goto(app.url(address), { waitUntil: "networkidle" });
      assert.equal(response.status(), 200);
      assert.notEqual(await page.title(), "", "the page has a title");
      assert.equal(await page.getAttribute("html", "lang"), "en-IN");
      if (address === "/") {
        // The engine module loaded under the page's policy and answered with its version.
        const status = page.locator("#engine-status");
        await status.waitFor({ timeout: 15_000 });
        assert.notEqual((await status.textContent()).trim(), "");
      }
    } finally {
      await page.close();
    }
    assert.deepEqual(app.problems().slice(before), []);
  });
}
