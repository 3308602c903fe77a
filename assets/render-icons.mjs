// Renders the app icons from the SVG sources in brand/ into icons/ with headless Chromium:
// icon.png (192), apple-icon.png (180), window icons icon-16 ... icon-256, zumri-icon (32, 320)
// and favicon.ico (16, 32 and 48 PNG images). Run from the repository: node assets/render-icons.mjs
import { createRequire } from "node:module";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "..", "ui", "package.json"));
const { chromium } = require("playwright-core");

const brand = join(here, "brand");
const icons = join(here, "icons");
mkdirSync(icons, { recursive: true });

// Below 32 px the full icon's details blur together, so the small sizes use a bolder drawing.
const source = (size) => (size <= 24 ? "icon-small.svg" : "icon.svg");

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});
const page = await browser.newPage();

async function render(file, size) {
  const svg = readFileSync(join(brand, file)).toString("base64");
  await page.setViewportSize({ width: size, height: size });
  await page.setContent(
    `<html><body style="margin:0;background:transparent"><img src="data:image/svg+xml;base64,${svg}" width="${size}" height="${size}" style="display:block"></body></html>`,
  );
  await page.locator("img").evaluate((img) => img.decode());
  return page.screenshot({ omitBackground: true, clip: { x: 0, y: 0, width: size, height: size } });
}

const out = {};
for (const size of [16, 24, 32, 48, 64, 180, 192, 256, 320]) out[size] = await render(source(size), size);
await browser.close();

for (const size of [16, 24, 32, 48, 64, 256]) writeFileSync(join(icons, `icon-${size}.png`), out[size]);
writeFileSync(join(icons, "icon.png"), out[192]);
writeFileSync(join(icons, "apple-icon.png"), out[180]);
writeFileSync(join(icons, "zumri-icon.png"), out[32]);
writeFileSync(join(icons, "zumri-icon-320.png"), out[320]);

// ICO with PNG images: a 6-byte header, a 16-byte entry per image, then the PNG data.
function ico(images) {
  const head = Buffer.alloc(6 + 16 * images.length);
  head.writeUInt16LE(0, 0);
  head.writeUInt16LE(1, 2);
  head.writeUInt16LE(images.length, 4);
  let offset = head.length;
  images.forEach(([size, png], i) => {
    const e = 6 + 16 * i;
    head.writeUInt8(size >= 256 ? 0 : size, e);
    head.writeUInt8(size >= 256 ? 0 : size, e + 1);
    head.writeUInt8(0, e + 2);
    head.writeUInt8(0, e + 3);
    head.writeUInt16LE(1, e + 4);
    head.writeUInt16LE(32, e + 6);
    head.writeUInt32LE(png.length, e + 8);
    head.writeUInt32LE(offset, e + 12);
    offset += png.length;
  });
  return Buffer.concat([head, ...images.map(([, png]) => png)]);
}
writeFileSync(join(icons, "favicon.ico"), ico([16, 32, 48].map((s) => [s, out[s]])));
console.log("icons written to", icons);
