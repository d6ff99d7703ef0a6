// Figures of the browser build in the system's headless Chromium (nothing passes or
// fails): load to the first frame, the main thread's busy time while the page idles
// in each place (CDP Performance.getMetrics TaskDuration) and every browser process's
// CPU (SystemInfo.getProcessInfo, 10 ms steps), and key to pixels (to the put, and to
// the animation frame after it).
// Usage: (cd tests/web && npm ci) && node bench/web_bench.mjs [build-web/korva.html] [idle seconds] [keys]
import { resolve, dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { openKorva, stats, settled, waitForPicture } from "../tests/web/korva_page.mjs";
import { decodePng } from "../tests/web/png.mjs";
import { readFileSync } from "node:fs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "..");
const pagePath = resolve(process.argv[2] || join(root, "build-web/korva.html"));
const idleSeconds = Number(process.argv[3] || 10);
const keys = Number(process.argv[4] || 40);
const golden = (name) => decodePng(readFileSync(join(root, "tests/golden", name + ".png")));
const median = (xs) => xs.slice().sort((a, b) => a - b)[xs.length >> 1];
const p = (xs, q) => xs.slice().sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];

async function taskSeconds(cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "TaskDuration").value;
}

// CPU seconds of each of the browser's processes (renderer, GPU, browser...).
async function processSeconds(browserCdp) {
  const { processInfo } = await browserCdp.send("SystemInfo.getProcessInfo");
  return Object.fromEntries(processInfo.map((p) => [`${p.type} ${p.id}`, p.cpuTime]));
}

// After 2 s of settling: the first seconds in a place can hold one-off work of the
// browser (a garbage collection, the engine tiering up the code just run).
async function idle(page, cdp, browserCdp, place) {
  await settled(page);
  await page.waitForTimeout(2000);
  const t0 = await taskSeconds(cdp), p0 = await processSeconds(browserCdp);
  const frames0 = (await stats(page)).frames;
  await page.waitForTimeout(idleSeconds * 1000);
  const busy = (await taskSeconds(cdp)) - t0, p1 = await processSeconds(browserCdp);
  const frames = (await stats(page)).frames - frames0;
  const byType = {};
  for (const [key, seconds] of Object.entries(p1)) {
    const type = key.split(" ")[0];
    byType[type] = (byType[type] || 0) + seconds - (p0[key] || 0);
  }
  const processes = Object.entries(byType).map(([t, s]) => `${t} ${(s * 1000).toFixed(0)} ms`).join(", ");
  console.log(`idle ${place}: page's main thread busy ${(busy * 1000).toFixed(1)} ms in ${idleSeconds} s ` +
              `(${((busy / idleSeconds) * 100).toFixed(3)} % of one core), ${frames} frames; ` +
              `processes' CPU: ${processes}`);
}

const firsts = [];
for (let run = 0; run < 5; run++) {
  const k = await openKorva(pagePath);
  await k.page.waitForFunction(() => window.Module && Module.korvaPage.stats.frames > 0, null, { timeout: 10000 });
  firsts.push((await stats(k.page)).firstFrameMs);
  await k.browser.close();
}
console.log(`first frame (the splash) after the page began: median ${median(firsts).toFixed(0)} ms, ` +
            `runs ${firsts.map((f) => f.toFixed(0)).join(" ")}`);

const { browser, page } = await openKorva(pagePath);
const cdp = await page.context().newCDPSession(page);
const browserCdp = await browser.newBrowserCDPSession();
await cdp.send("Performance.enable", { timeDomain: "threadTicks" });
await waitForPicture(page, golden("main_no_font"), 10000);
await idle(page, cdp, browserCdp, "main menu");
await page.setInputFiles("#pick", join(root, "tests/web/F.FNT"));
await page.waitForFunction(() => Module.FS.analyzePath("/fonts/F.FNT").exists);
for (const k of ["l", "Enter", "e", "Enter"]) { await page.keyboard.press(k); await settled(page); }
await idle(page, cdp, browserCdp, "EDIT menu");
await page.keyboard.press("l");
await idle(page, cdp, browserCdp, "Line tool");
await idle(page, cdp, browserCdp, "Line tool, later");
await page.keyboard.press("q");
await settled(page);
const before = (await stats(page)).keyLatenciesMs.length;
const putBefore = (await stats(page)).keyToPutMs.length;
for (let i = 0; i < keys; i++) {
  await page.keyboard.press(i % 2 ? "q" : "l");   // the Line tool's bar and back
  await settled(page);
  await page.waitForTimeout(20);                   // the animation frame after the put
}
const after = await stats(page);
for (const [what, lat] of [["key to the put", after.keyToPutMs.slice(putBefore)],
                           ["key to the animation frame after the put", after.keyLatenciesMs.slice(before)]])
  console.log(`${what} over ${lat.length} keys: median ${median(lat).toFixed(1)} ms, ` +
              `p90 ${p(lat, 0.9).toFixed(1)} ms, worst ${Math.max(...lat).toFixed(1)} ms`);
await browser.close();
