// Drives the browser build of Korva in the system's Chromium: opens the page, types
// and points as a user would, and reads the canvas back exactly as the program put it.
import { chromium } from "playwright-core";
import { pathToFileURL } from "node:url";
import { decodePng } from "./png.mjs";

export const CHROMIUM = process.env.KORVA_CHROMIUM || "/usr/bin/chromium";

export async function openKorva(pagePath, { viewport = { width: 1320, height: 1020 } } = {}) {
  const browser = await chromium.launch({ executablePath: CHROMIUM });
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  const opened = Date.now();
  await page.goto(pathToFileURL(pagePath).href);
  return { browser, context, page, errors, opened };
}

export function stats(page) {
  return page.evaluate(() => {
    const s = Module.korvaPage.stats;
    return { ...s, downloads: [...s.downloads], keyLatenciesMs: [...s.keyLatenciesMs], keyToPutMs: [...s.keyToPutMs] };
  });
}

// The canvas's 640 x 480 pixels as RGBA, and as the PNG file the page made of them.
export async function canvasPicture(page) {
  const url = await page.evaluate(() => Module.korvaPage.canvas.toDataURL("image/png"));
  const png = Buffer.from(url.slice(url.indexOf(",") + 1), "base64");
  return { png, ...decodePng(png) };
}

// Pixels of the canvas that differ from a picture of the screen. A picture of the
// 640 x 400 text screen lies centred on the canvas, whose margins are black.
export function differingPixels(canvas, screen) {
  if (canvas.width !== screen.width || screen.height > canvas.height) return Infinity;
  const top = (canvas.height - screen.height) >> 1;
  let n = 0;
  for (let y = 0; y < canvas.height; y++) {
    const row = y - top;
    for (let x = 0; x < canvas.width; x++) {
      const c = (y * canvas.width + x) * 4;
      const inside = row >= 0 && row < screen.height;
      const s = (row * screen.width + x) * 4;
      for (let k = 0; k < 3; k++)
        if (canvas.rgba[c + k] !== (inside ? screen.rgba[s + k] : 0)) { n++; break; }
    }
  }
  return n;
}

// Waits until the canvas shows the picture; the last canvas and its count of
// differing pixels (0 when it came).
export async function waitForPicture(page, expected, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const shown = await canvasPicture(page);
    const differing = differingPixels(shown, expected);
    if (differing === 0 || Date.now() > end) return { shown, differing };
    await page.waitForTimeout(40);
  }
}

// Until the program waits with every event so far taken in.
export function settled(page, timeout = 10000) {
  return page.waitForFunction(() => Module.korvaPage.settled(), null, { timeout, polling: 10 });
}

// A point given as the scripted mode gives it (screen pixels, y from the bottom) in
// the page's coordinates, at the pixel's centre.
export async function pagePoint(page, x, y) {
  const r = await page.evaluate(() => {
    const b = Module.korvaPage.canvas.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + ((x + 0.5) * r.width) / 640, y: r.top + ((479 - y + 0.5) * r.height) / 480 };
}

// A drag as the scripted mode's `drag left`: press, moves in steps, release.
export async function drag(page, from, to, steps = 10) {
  const a = await pagePoint(page, from[0], from[1]);
  const b = await pagePoint(page, to[0], to[1]);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps });
  await page.mouse.up();
}
