// A bare page that carries the local-data module (src/store) and the engine, for driving the
// store in real Chromium on its real IndexedDB without any screen in the way. The page and the
// engine file are answered by Playwright itself on a loopback origin, so nothing is listening
// and nothing leaves the machine. Used by e2e/store.test.mjs and bench/store.mjs.
//
//   const lab = await startStorePage();
//   const page = await lab.open();          // fresh browser context: empty storage
//   await page.evaluate(() => window.__store.ensureProfile("remington"));
//   await lab.close();
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import * as esbuild from "esbuild";
import { chromium } from "playwright-core";

import { nodeBuiltinsAway } from "../build.mjs";
import { CHROMIUM_FLAGS, ORIGIN } from "./harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const SRC = path.resolve(HERE, "../src");
const WASM = path.resolve(HERE, "../../build/wasm/vornelo-engine.wasm");


async function bundle() {
  const out = await esbuild.build({
    stdin: {
      contents:
        'import * as store from "./store/index";\n' +
        'import { ready } from "./engine/index";\n' +
        "window.__store = { ...store, ready };\n",
      resolveDir: SRC,
      loader: "ts",
    },
    bundle: true,
    write: false,
    format: "iife",
    platform: "browser",
    jsx: "automatic",
    jsxImportSource: "preact",
    plugins: [nodeBuiltinsAway],
    logLevel: "silent",
  });
  return out.outputFiles[0].text;
}

export async function startStorePage() {
  const script = await bundle();
  const wasm = readFileSync(WASM);
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: CHROMIUM_FLAGS });
  const contexts = [];
  return {
    // A new context is a new, empty storage; the previous one is closed to keep memory down.
    async open() {
      for (const c of contexts.splice(0)) await c.close().catch(() => {});
      const context = await browser.newContext();
      contexts.push(context);
      await context.route("**/*", (route) => {
        const url = new URL(route.request().url());
        if (url.origin !== ORIGIN) return route.abort("blockedbyclient");
        if (url.pathname === "/store.js") return route.fulfill({ body: script, contentType: "text/javascript" });
        if (url.pathname === "/engine/vornelo-engine.wasm") {
          return route.fulfill({ body: wasm, contentType: "application/wasm" });
        }
        if (url.pathname === "/") {
          return route.fulfill({
            body: '<!doctype html><meta charset="utf-8"><script src="/store.js"></script>',
            contentType: "text/html",
          });
        }
        return route.fulfill({ status: 404, body: "" });
      });
      const page = await context.newPage();
      await page.goto(ORIGIN + "/");
      // Answer nothing: the resolved module holds the engine's whole memory, far too much to
      // send back over the wire.
      await page.evaluate(async () => {
        await window.__store.ready();
      });
      return page;
    },
    async close() {
      for (const c of contexts) await c.close().catch(() => {});
      await browser.close().catch(() => {});
    },
  };
}

/** Every record of the tables, read with the raw IndexedDB API (not through the store). */
export function snapshot(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const req = indexedDB.open("vornelo");
        req.onerror = () => reject(req.error);
        req.onsuccess = () => {
          const idb = req.result;
          const names = ["profiles", "results", "keystats", "passages"].filter((n) => idb.objectStoreNames.contains(n));
          const out = {};
          if (!names.length) return resolve(out);
          const tx = idb.transaction(names, "readonly");
          for (const n of names) {
            const r = tx.objectStore(n).getAll();
            r.onsuccess = () => (out[n] = r.result);
          }
          tx.oncomplete = () => {
            idb.close();
            resolve(out);
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
  );
}

/**
 * Adds records for the active profile straight into the app's database with the raw IndexedDB
 * API, as earlier sessions would have left them: `results` as they are, `keystats` keyed by
 * profile, layout and token; `profile` is merged into the active profile's record.
 */
export function seedRecords(page, { results = [], keystats = [], profile = {} }) {
  return page.evaluate(
    async ({ results, keystats, profile }) => {
      const profileId = Number(localStorage.getItem("vn:activeProfile"));
      const db = await new Promise((ok, fail) => {
        const r = indexedDB.open("vornelo");
        r.onsuccess = () => ok(r.result);
        r.onerror = () => fail(r.error);
      });
      await new Promise((ok, fail) => {
        const tx = db.transaction(["results", "keystats", "profiles"], "readwrite");
        for (const r of results) tx.objectStore("results").add({ profileId, ...r });
        for (const s of keystats) {
          tx.objectStore("keystats").put({ id: `${profileId}|${s.layout}|${s.token}`, profileId, ...s });
        }
        if (Object.keys(profile).length) {
          const profiles = tx.objectStore("profiles");
          const get = profiles.get(profileId);
          get.onsuccess = () => profiles.put({ ...get.result, ...profile });
        }
        tx.oncomplete = ok;
        tx.onerror = () => fail(tx.error);
      });
      db.close();
    },
    { results, keystats, profile },
  );
}
