// A fresh browser profile for the daily-practice screens (Today, find the key): past the
// first-run dialog, Playwright's clock installed before the page loads, and every page error
// and console error collected.
export async function openWithClock(app, path) {
  const context = await app.browser.newContext({ viewport: { width: 1280, height: 820 } });
  await context.addInitScript(() => localStorage.setItem("vn:onboarded", "1"));
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
  await page.clock.install();
  await page.goto(app.url(path));
  return { page, context, errors };
}
