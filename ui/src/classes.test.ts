// Every class the components put on an element has a style rule, or is named below as a hook
// that scripts or tests find elements by. A class with neither is a mistake the eye does not
// catch: the element falls back to the browser's own look (bare grey buttons, say).
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { expect, test } from "vitest";

const SRC = path.dirname(fileURLToPath(import.meta.url));
const STYLES = path.resolve(SRC, "../../assets/styles");

/** Classes that carry no look of their own, and why they are there. */
const HOOKS: Record<string, string> = {
  "keyboard-apple": "the Apple variant changes the labels, not the look",
  "finger-legend": "kb-legend gives the look; names which legend is shown",
  "rv-note-host": "wraps the host's note, which brings its own look",
  "split-top": "the passage pane, found by tests and the latency benchmark",
  "split-bottom": "the answer pane, found by tests",
  "answer-lines": "a block of finished lines in the answer pane, laid out on its own",
  "answer-open": "the answer pane's open paragraph, measured for where its lines begin",
  "theme-switch": "round-button gives the look; found by tests",
  "pr-minutes-text": "text of the styled minutes bar; found by tests",
  "pr-newkey": "one key of the styled new-keys line",
  "pr-path-note": "pr-note gives the look; names the key path's note",
  "pr-focus-figures": "text of the styled focus card",
  "rule-card": "learn-card gives the look; names the layout guide's rule cards",
};

function files(dir: string, keep: (name: string) => boolean): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const p = path.join(dir, e.name);
    return e.isDirectory() ? files(p, keep) : keep(e.name) ? [p] : [];
  });
}

// The style sheets: the app's files and the sheets the components add to the page themselves.
function styledClasses(): Set<string> {
  const css = [
    ...files(STYLES, (n) => n.endsWith(".css")),
    ...files(SRC, (n) => n === "styles.ts"),
  ].map((f) => readFileSync(f, "utf8").replace(/\/\*[\s\S]*?\*\//g, ""));
  const out = new Set<string>();
  for (const text of css) for (const m of text.matchAll(/\.(-?[A-Za-z_][\w-]*)/g)) out.add(m[1]);
  return out;
}

/** The expression after `class=`: a string literal, or the braces' contents. */
function classExpressions(source: string): string[] {
  const out: string[] = [];
  for (const m of source.matchAll(/\bclass(?:Name)?=/g)) {
    let i = m.index! + m[0].length;
    if (source[i] === '"') {
      out.push(source.slice(i, source.indexOf('"', i + 1) + 1));
      continue;
    }
    if (source[i] !== "{") continue;
    let depth = 0;
    const start = i;
    for (; i < source.length; i++) {
      if (source[i] === "{") depth++;
      else if (source[i] === "}" && --depth === 0) break;
    }
    out.push(source.slice(start, i + 1));
  }
  return out;
}

// The words of the string literals in a class expression. A word that ends in "-" ("is-" +
// state) names a family: some styled class must start with it.
function classWords(expr: string): string[] {
  const words: string[] = [];
  for (const m of expr.matchAll(/"([^"]*)"|'([^']*)'|`([^`]*)`/g)) {
    // A literal compared with is a value the class depends on, not a class.
    if (/[=!]==?\s*$/.test(expr.slice(0, m.index))) continue;
    const text = (m[1] ?? m[2] ?? m[3] ?? "").replace(/\$\{[^}]*\}/g, " ");
    for (const w of text.split(/\s+/)) if (/^-?[A-Za-z_][\w-]*$/.test(w)) words.push(w);
  }
  return words;
}

test("every class used by a component has a style rule or is a named hook", () => {
  const styled = [...styledClasses()];
  const has = (w: string) => (w.endsWith("-") ? styled.some((c) => c.startsWith(w)) : styled.includes(w));
  const missing: string[] = [];
  for (const f of files(SRC, (n) => n.endsWith(".tsx"))) {
    const source = readFileSync(f, "utf8");
    for (const expr of classExpressions(source)) {
      for (const w of classWords(expr)) {
        if (!has(w) && !(w in HOOKS)) missing.push(`${path.relative(SRC, f)}: ${w}`);
      }
    }
  }
  expect([...new Set(missing)]).toEqual([]);
});
