// The typing lab in real Chromium: one TypingTest on a bare page with the app's style sheet,
// the engine and the real IndexedDB, answered by Playwright itself on a loopback origin so
// nothing listens and nothing leaves the machine. Used by e2e/typing.test.mjs and
// bench/latency.mjs.
//
//   const lab = await startTypingLab();
//   const page = await lab.open({ config: { kind: "practice", source: "words", mode: "words", limit: 25, layout: "english" } });
//   await page.keyboard.press("KeyD");
//   await lab.close();
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import * as esbuild from "esbuild";
import { chromium } from "playwright-core";

import { nodeBuiltinsAway } from "../build.mjs";
import { CHROMIUM_FLAGS, ORIGIN, nextFrame } from "./harness.mjs";

const HERE = path.dirname(fileURLToPath(import.meta.url));
const UI = path.resolve(HERE, "..");
const ROOT = path.resolve(UI, "..");
// VORNELO_WASM_DIR points at another wasm build tree (a developer's own); default build/wasm.
const WASM_DIR = process.env.VORNELO_WASM_DIR ?? path.resolve(ROOT, "build/wasm");
const WASM = path.join(WASM_DIR, "vornelo-engine.wasm");


const engineFrom = {
  name: "engine-from",
  setup(b) {
    b.onResolve({ filter: /vornelo-engine\.js$/ }, () => ({ path: path.join(WASM_DIR, "vornelo-engine.js") }));
  },
};

async function bundle() {
  const js = await esbuild.build({
    entryPoints: [path.join(UI, "src/components/TypingLab.tsx")],
    bundle: true,
    minify: process.env.VORNELO_LAB_MINIFY !== "0",
    write: false,
    format: "iife",
    platform: "browser",
    target: ["chrome109"],
    jsx: "automatic",
    jsxImportSource: "preact",
    plugins: [nodeBuiltinsAway, engineFrom],
    define: { "process.env.NODE_ENV": '"production"', __BRAND__: "{}" },
    logLevel: "silent",
  });
  const css = await esbuild.build({
    stdin: { contents: '@import "./tokens.css";\n@import "./app.css";\n', resolveDir: path.join(ROOT, "assets/styles"), loader: "css" },
    bundle: true,
    write: false,
    external: ["/fonts/*", "/brand/*"],
    logLevel: "silent",
  });
  return { js: js.outputFiles[0].text, css: css.outputFiles[0].text };
}

const DOC =
  '<!doctype html><html lang="en-IN"><meta charset="utf-8"><link rel="stylesheet" href="/lab.css">' +
  '<body><div id="app"></div><script src="/lab.js"></script></body></html>';

export async function startTypingLab({ viewport = { width: 1280, height: 820 } } = {}) {
  const { js, css } = await bundle();
  const wasm = readFileSync(WASM);
  const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", args: CHROMIUM_FLAGS });
  const contexts = [];
  return {
    browser,
    /** A fresh context (empty storage) on the lab page showing `setup`; resolves once words are shown. */
    async open(setup, { storage = {}, context: reuse, until = ".sheet:not(.is-loading)", clock = false, settle = true } = {}) {
      const context = reuse ?? (await browser.newContext({ viewport }));
      if (!reuse) {
        contexts.push(context);
        await context.route("**/*", (route) => {
          const url = new URL(route.request().url());
          if (url.origin !== ORIGIN) return route.abort("blockedbyclient");
          const files = {
            "/lab.js": [js, "text/javascript"],
            "/lab.css": [css, "text/css"],
            "/engine/vornelo-engine.wasm": [wasm, "application/wasm"],
            "/": [DOC, "text/html"],
          };
          const f = files[url.pathname];
          return f ? route.fulfill({ body: f[0], contentType: f[1] }) : route.fulfill({ status: 404, body: "" });
        });
        if (Object.keys(storage).length) {
          await context.addInitScript((items) => {
            for (const [k, v] of Object.entries(items)) localStorage.setItem(k, v);
          }, storage);
        }
      }
      const page = await context.newPage();
      page.errors = [];
      page.on("pageerror", (e) => page.errors.push(String(e)));
      // A test that must stop the page's time installs Playwright's clock before the page loads.
      if (clock) await page.clock.install();
      await page.goto(ORIGIN + "/#" + encodeURIComponent(JSON.stringify(setup)));
      await page.waitForSelector(until);
      page.clockInstalled = clock;
      if (settle) settleKeys(page, clock);
      return page;
    },
    async close() {
      for (const c of contexts) await c.close().catch(() => {});
      await browser.close().catch(() => {});
    },
  };
}

// The typing test draws in the display frame after a key press, not in the key's handler. In
// the lab a key press resolves once that frame has been drawn, so a test reads what a user
// would see. With Playwright's clock installed, which also runs the frames, the press moves the
// clock on by one frame, and so does a jump of the clock (a jump fires what is due once, not the
// frame a timer asks for). The latency benchmark opens its pages with settle: false.
function settleKeys(page, clock) {
  const frame = clock ? () => page.clock.runFor(17) : () => nextFrame(page);
  const settled = (owner, name) => {
    const act = owner[name].bind(owner);
    owner[name] = async (...args) => {
      await act(...args);
      await frame();
    };
  };
  for (const name of ["press", "down", "up", "type", "insertText"]) settled(page.keyboard, name);
  if (clock) settled(page.clock, "fastForward");
}

/** Waits until `selector` is drawn; on a page with the clock installed, moving it frame by frame. */
export async function untilDrawn(page, selector) {
  if (!page.clockInstalled) return page.waitForSelector(selector);
  for (let i = 0; i < 600; i++) {
    if (await page.locator(selector).count()) return;
    await page.clock.runFor(17);
  }
  throw new Error(`${selector} was never drawn`);
}

/** The key presses (Playwright names by physical code) that type `tokens`. */
export function pressesFor(tokens) {
  return tokens.map(tokenPress);
}

const CODE_OF = {};
const ROWS = [
  ["Backquote", "`~"], ["Digit1", "1!"], ["Digit2", "2@"], ["Digit3", "3#"], ["Digit4", "4$"], ["Digit5", "5%"],
  ["Digit6", "6^"], ["Digit7", "7&"], ["Digit8", "8*"], ["Digit9", "9("], ["Digit0", "0)"], ["Minus", "-_"], ["Equal", "=+"],
  ["KeyQ", "qQ"], ["KeyW", "wW"], ["KeyE", "eE"], ["KeyR", "rR"], ["KeyT", "tT"], ["KeyY", "yY"], ["KeyU", "uU"],
  ["KeyI", "iI"], ["KeyO", "oO"], ["KeyP", "pP"], ["BracketLeft", "[{"], ["BracketRight", "]}"], ["Backslash", "\\|"],
  ["KeyA", "aA"], ["KeyS", "sS"], ["KeyD", "dD"], ["KeyF", "fF"], ["KeyG", "gG"], ["KeyH", "hH"], ["KeyJ", "jJ"],
  ["KeyK", "kK"], ["KeyL", "lL"], ["Semicolon", ";:"], ["Quote", "'\""],
  ["KeyZ", "zZ"], ["KeyX", "xX"], ["KeyC", "cC"], ["KeyV", "vV"], ["KeyB", "bB"], ["KeyN", "nN"], ["KeyM", "mM"],
  ["Comma", ",<"], ["Period", ".>"], ["Slash", "/?"],
];
for (const [code, [base, shifted]] of ROWS) {
  CODE_OF[base] = [code, false];
  CODE_OF[shifted] = [code, true];
}

/** One key token as a Playwright chord: "d" -> "KeyD", "D" -> "Shift+KeyD", "⌥d" -> "Control+Alt+KeyD". */
export function tokenPress(token) {
  if (token === " ") return "Space";
  const alt = token.startsWith("\u2325");
  const ch = alt ? token.slice(1) : token;
  const [code, shift] = CODE_OF[ch];
  return (alt ? "Control+Alt+" : "") + (shift ? "Shift+" : "") + code;
}

/**
 * The on-screen keyboard's keys whose visible label is `text` — a modifier's own name, or the
 * label on the one sheet of labels the page shows (the others are transparent) — with the key's
 * class, fill, tooltip and the label's colour.
 */
export function keysLabelled(page, text) {
  return page.$$eval(
    ".keyboard .kb-row",
    (rows, t) =>
      rows.flatMap((row) => {
        const sheet = [...row.querySelectorAll(".kb-labels")].find((s) => getComputedStyle(s).opacity !== "0");
        return [...row.querySelector(".kb-keys").children].flatMap((k, i) => {
          const label = k.querySelector(".kb-mod") ?? sheet?.children[i].querySelector(".kb-main");
          if ((label?.textContent ?? "") !== t) return [];
          const ink = getComputedStyle(label).color;
          return [{ cls: k.className, bg: getComputedStyle(k).backgroundColor, ink, title: k.title }];
        });
      }),
    text,
  );
}
