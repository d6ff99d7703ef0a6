// The browser build in headless Chromium, against the native build: a font comes in by
// the file picker, a session runs past the splash, opens a symbol for Edit, draws with
// the Line tool, accepts and saves; the canvas must show the golden pictures of the
// native screens pixel for pixel, and the downloaded font must be the bytes the native
// headless build saves for the same session. Work left unsaved when the page is hidden
// is kept in one recovery file in IndexedDB, the bytes a native run ended by SIGTERM
// writes; the start after the reload names it, and the page's Download list gives it.
// A reload keeps the page's files; a drop
// adds one; the cursor, full screen and the canvas's scaling follow the page. The
// page's font tool gives the native korva-font's outputs.
// Usage: node web_test.mjs PAGE.html NATIVE_KORVA GOLDEN_DIR FONT.FNT OUT_DIR
import { spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, copyFileSync, existsSync, readdirSync, readFileSync, writeFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { decodePng } from "./png.mjs";
import { openKorva, stats, waitForPicture, settled, drag, differingPixels } from "./korva_page.mjs";

const [pagePath, nativeKorva, goldenDir, fontPath, outDir] = process.argv.slice(2).map((p) => resolve(p));
if (process.argv.length < 7) {
  console.error("usage: node web_test.mjs PAGE.html NATIVE_KORVA GOLDEN_DIR FONT.FNT OUT_DIR");
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

// A node of the 16 x 16 editing grid, in the scripted mode's screen pixels.
const at = (x, y) => [70 + 21 * x, 72 + 21 * y];

// The session after the font is in the folder: Load font (the chooser's first file),
// full screen and back (web only: it must type nothing), Edit the first symbol, the
// Line tool (only its changed blocks put), a line drawn on a page of another size
// scaled to fit, Quit the tool, Accept, Save font under its name.
const SESSION = [
  { key: "l" }, { key: "Enter" }, { golden: "main_with_font" },
  { fullScreen: true }, { golden: "main_with_font" },
  { key: "e" }, { key: "Enter" }, { golden: "edit_menu" },
  { key: "l", partial: true }, { golden: "line_tool" },
  { page: { width: 900, height: 700, scaling: "fit" } },
  { drag: [at(2, 5), at(10, 5)] },
  { key: "q" }, { key: "a" },
  { key: "s" }, { key: "Enter" },
  { key: "s" }, { type: "NEW" }, { key: "Enter" },   // a new file too
];

// Work left unsaved: the first symbol edited again with the editor's Line tool and not
// accepted, the page hidden; then more of it, and hidden again.
const EDITED = [{ key: "e" }, { key: "Enter" }, { key: "l" }, { drag: [at(2, 9), at(10, 9)] }, { key: "q" }];
const EDITED_MORE = [{ key: "l" }, { drag: [at(3, 12), at(9, 3)] }, { key: "q" }];

// The font tool in the page against the native korva-font: a Hershey font converted,
// then text set and drawn from it, each output the native tool's (a PNG's pixels, as the
// page writes PNG in stored blocks).
const HERSHEY = "/usr/share/hershey-fonts/futural.jhf";
const TOOL_RUNS = [
  ["from-hershey", "futural.jhf", "-o", "FUTURAL.FNT"],
  ["dump", "FUTURAL.FNT", "-o", "futural.txt"],
  ["text", "FUTURAL.FNT", "Korva plots", "-o", "plot.svg", "--height", "7.5"],
  ["text", "FUTURAL.FNT", "Korva", "-o", "plot.hpgl"],
  ["to-lff", "FUTURAL.FNT", "-o", "futural.lff"],
  ["render", "FUTURAL.FNT", "-o", "hello.png", "--text", "Hello", "--cell", "3"],
];

// Alt+Enter into full screen and out again.
async function fullScreenAndBack(page) {
  for (const on of [true, false]) {
    await page.keyboard.press("Alt+Enter");
    await page.waitForFunction((want) => !!document.fullscreenElement === want, on, { timeout: 5000 });
  }
  check(true, "Alt+Enter enters full screen and leaves it");
}

// The canvas's CSS size for the page's size and scaling.
async function resizePage(page, { width, height, scaling }) {
  await page.setViewportSize({ width, height });
  await page.selectOption("#scaling", scaling);
  const size = await page.evaluate(() => [Module.korvaPage.canvas.style.width, Module.korvaPage.canvas.style.height]);
  const scale = Math.min(width / 640, (height - 32) / 480);
  const want = [Math.round(640 * scale) + "px", Math.round(480 * scale) + "px"];
  check(size[0] === want[0] && size[1] === want[1], `the canvas fits a ${width} x ${height} page`, size.join(" x "));
}

// The steps that reach the program, in the scripted mode's words.
function nativeScript(steps) {
  const lines = ["idle 200"];   // the splash's time
  for (const s of steps) {
    if (s.key) lines.push("key " + s.key);
    if (s.type) lines.push("type " + s.type);
    if (s.drag) lines.push(`drag left ${s.drag[0].join(" ")} ${s.drag[1].join(" ")}`);
    if (s.line) lines.push(s.line);
  }
  return lines.join("\n") + "\n";
}

let passed = 0, failed = 0;
function check(ok, what, detail = "") {
  if (ok) passed++; else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
}

// What the native build leaves in its folder (F.FNT at first, and the given files) for
// the steps, and the status it ends with.
function nativeRun(steps, given = new Map()) {
  const work = mkdtempSync(join(tmpdir(), "korva-web-native-"));
  const folder = join(work, "fonts");
  mkdirSync(folder);
  copyFileSync(fontPath, join(folder, "F.FNT"));
  for (const [name, bytes] of given) writeFileSync(join(folder, name), bytes);
  writeFileSync(join(work, "session.ks"), nativeScript(steps));
  const r = spawnSync(nativeKorva, [], {
    cwd: folder, encoding: "utf8",
    env: { ...process.env, KORVA_BACKEND: "headless", KORVA_SCRIPT: join(work, "session.ks"), KORVA_DRIVES: "C=" + folder },
  });
  const left = new Map(readdirSync(folder).sort().map((name) => [name, readFileSync(join(folder, name))]));
  rmSync(work, { recursive: true, force: true });
  return { left, status: r.status, said: (r.stderr || String(r.error)).trim() };
}

// The native build's bytes for the session: the font saved over, and the new one.
function nativeSave() {
  const { left, status, said } = nativeRun(SESSION);
  check(status === 3, "the native session runs to its end", `status ${status}, ${said}`);
  return left;
}

// The recovery files a native run writes when SIGTERM ends it after the steps, by name.
function nativeRecovery(steps) {
  const { left, status, said } = nativeRun([...steps, { line: "signal TERM" }]);
  check(status === 1, "the native run ended by SIGTERM writes the unsaved work", `status ${status}, ${said}`);
  return new Map([...left].filter(([name]) => name.includes(".korva-recovery")));
}

// The screen a native start without a font shows in a folder holding these files.
function nativeStartScreen(files) {
  const shot = join(mkdtempSync(join(tmpdir(), "korva-web-shot-")), "start.png");
  nativeRun([{ line: "shot " + shot }], files);
  const png = decodePng(readFileSync(shot));
  rmSync(dirname(shot), { recursive: true, force: true });
  return png;
}

// The recovery files the page's folder holds in IndexedDB (what a tab killed now would
// leave), by name: the program's writes so far all stored.
function storedRecoveries(page) {
  return page.evaluate(async () => {
    await Module.korvaPage.stored();
    const db = await new Promise((ok, no) => {
      const r = indexedDB.open("/fonts");
      r.onsuccess = () => ok(r.result);
      r.onerror = () => no(r.error);
    });
    const out = {};
    await new Promise((ok, no) => {
      const r = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
      r.onsuccess = () => {
        const c = r.result;
        if (!c) return ok();
        const name = String(c.key).replace(/^.*\//, "");
        if (name.includes(".korva-recovery")) out[name] = Array.from(c.value.contents);
        c.continue();
      };
      r.onerror = () => no(r.error);
    });
    db.close();
    return out;
  }).then((found) => new Map(Object.entries(found).map(([name, bytes]) => [name, Buffer.from(bytes)])));
}

// The page hidden as the browser hides it (another tab, the window minimised) or as it
// leaves it (pagehide); the program takes its turn before the folder is read.
async function hidePage(page, how) {
  await page.evaluate(async (how) => {
    if (how === "visibilitychange") {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
      delete document.visibilityState;   // the browser's own again
    } else {
      window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false }));
    }
    await new Promise((resolve) => setTimeout(resolve, 0));
  }, how);
  await settled(page);
}

function sameFiles(got, want) {
  return got.size === want.size && [...want].every(([name, bytes]) => got.has(name) && Buffer.compare(got.get(name), bytes) === 0);
}
const described = (files) => [...files].map(([name, bytes]) => `${name} (${bytes.length} bytes)`).join(", ") || "none";

async function runSteps(page, steps) {
  for (const s of steps) {
    if (s.key) await page.keyboard.press(s.key);
    if (s.drag) await drag(page, s.drag[0], s.drag[1]);
    await settled(page);
  }
}

// The native tool's outputs of TOOL_RUNS, by name.
function nativeTool() {
  const folder = mkdtempSync(join(tmpdir(), "korva-web-tool-"));
  copyFileSync(HERSHEY, join(folder, "futural.jhf"));
  const tool = join(dirname(nativeKorva), "korva-font");
  for (const args of TOOL_RUNS) spawnSync(tool, args, { cwd: folder });
  const out = new Map();
  for (const args of TOOL_RUNS) {
    const name = args[args.indexOf("-o") + 1];
    out.set(name, existsSync(join(folder, name)) ? readFileSync(join(folder, name)) : Buffer.alloc(0));
  }
  rmSync(folder, { recursive: true, force: true });
  return out;
}

async function fontToolInThePage(page) {
  if (!existsSync(HERSHEY)) {
    console.log(`skip the font tool's checks: no ${HERSHEY} (hershey-fonts-data)`);
    return;
  }
  const expected = nativeTool();
  await page.evaluate((bytes) => Module.FS.writeFile("/fonts/futural.jhf", new Uint8Array(bytes)),
                      Array.from(readFileSync(HERSHEY)));
  for (const args of TOOL_RUNS) {
    const name = args[args.indexOf("-o") + 1];
    const line = args.map((a) => (a.includes(" ") ? `"${a}"` : a)).join(" ");
    const r = await page.evaluate((l) => Module.korvaPage.runTool(l), line);
    const got = r.written.includes(name)
      ? Buffer.from(await page.evaluate((n) => Array.from(Module.FS.readFile("/fonts/" + n)), name)) : Buffer.alloc(0);
    const want = expected.get(name);
    const same = want.length > 0 && (name.endsWith(".png") ? differingPixels(decodePng(got), decodePng(want)) === 0
                                                           : Buffer.compare(got, want) === 0);
    check(r.status === 0 && same, `korva-font ${line} in the page gives the native ${name}`,
          `status ${r.status}, ${got.length} bytes against ${want.length}${r.output ? ", " + r.output : ""}`);
  }
}

async function expectPicture(page, name, timeoutMs = 3000) {
  const golden = decodePng(readFileSync(join(goldenDir, name + ".png")));
  const { shown, differing } = await waitForPicture(page, golden, timeoutMs);
  if (differing) writeFileSync(join(outDir, name + ".web.png"), shown.png);
  check(differing === 0, `the canvas shows ${name}`, differing ? `${differing} pixels differ (${name}.web.png)` : "");
}

const expected = nativeSave();
const recovered = nativeRecovery([...SESSION, ...EDITED]);
const recoveredMore = nativeRecovery([...SESSION, ...EDITED, ...EDITED_MORE]);
const noticeScreen = nativeStartScreen(recoveredMore);
const { browser, page, errors, opened } = await openKorva(pagePath);
try {
  await expectPicture(page, "splash", 5000);
  check(await page.evaluate(() => Module.korvaPage.canvas.style.cursor) === "none", "the splash hides the cursor");
  await expectPicture(page, "main_no_font", 10000);
  await page.setInputFiles("#pick", fontPath);
  await page.waitForFunction(() => Module.FS.analyzePath("/fonts/F.FNT").exists, null, { timeout: 5000 });
  check(true, "the file picker puts the font in the page's folder");

  const downloads = [];
  page.on("download", (d) => downloads.push(d));
  const cursor = () => page.evaluate(() => Module.korvaPage.canvas.style.cursor);
  check((await cursor()).startsWith('url("data:image/png'), "the main menu shows the arrow as the page's cursor");
  const whole = await page.evaluate(() => Module.korvaPage.canvas.style.width);
  check(whole === "1280px", "a 1320 x 1020 page shows the screen at twice its size", whole);
  for (const s of SESSION) {
    const before = (await stats(page)).pixelsPut;
    if (s.key) await page.keyboard.press(s.key);
    if (s.type) await page.keyboard.type(s.type);
    if (s.drag) await drag(page, s.drag[0], s.drag[1]);
    if (s.fullScreen) await fullScreenAndBack(page);
    if (s.page) await resizePage(page, s.page);
    if (s.golden) await expectPicture(page, s.golden);
    else await settled(page);
    if (s.partial) {
      const put = (await stats(page)).pixelsPut - before;
      check(put > 0 && put < 640 * 480 / 2, `key ${s.key} puts only the blocks it changed`, `${put} pixels`);
    }
  }
  await page.waitForFunction(() => Module.korvaPage.stats.downloads.length >= 2, null, { timeout: 10000 });
  const names = downloads.map((d) => d.suggestedFilename()).sort();
  check(names.join(" ") === [...expected.keys()].join(" "), "each save is offered for download under its name",
        `${names.join(" ")}, the native session's folder: ${[...expected.keys()].join(" ")}`);
  for (const d of downloads) {
    const got = readFileSync(await d.path()), want = expected.get(d.suggestedFilename()) || Buffer.alloc(0);
    check(Buffer.compare(got, want) === 0, `the download of ${d.suggestedFilename()} holds the native build's bytes`,
          `${got.length} bytes against ${want.length}`);
  }
  const figures = await stats(page);

  // Hidden with work unsaved: the recovery is stored, and rewritten by the next hide.
  await hidePage(page, "visibilitychange");
  check((await storedRecoveries(page)).size === 0, "hidden with nothing unsaved: no recovery file");
  await runSteps(page, EDITED);
  await hidePage(page, "visibilitychange");
  const first = await storedRecoveries(page);
  check(recovered.size === 1 && sameFiles(first, recovered),
        "the hidden page's recovery file holds the native build's bytes for SIGTERM",
        `stored: ${described(first)}; native: ${described(recovered)}`);
  await runSteps(page, EDITED_MORE);
  await hidePage(page, "pagehide");
  const again = await storedRecoveries(page);
  check(sameFiles(again, recoveredMore), "hidden again, the work goes on and the one recovery file is rewritten",
        `stored: ${described(again)}; native: ${described(recoveredMore)}`);
  check(await page.evaluate(() => document.title.startsWith("*")), "the work is still unsaved");
  await fontToolInThePage(page);

  // Kept over a reload (which asks first, work being unsaved); the start after it names
  // the recovery file, as a native start does; a dropped file joins the folder.
  await page.evaluate(() => Module.korvaPage.stored());
  page.once("dialog", (d) => d.accept());
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.korvaPage.stats.frames > 0, null, { timeout: 10000 });
  for (const [name, bytes] of [...expected, ...recoveredMore]) {
    const kept = Buffer.from(await page.evaluate((n) => Array.from(Module.FS.readFile("/fonts/" + n)), name));
    check(Buffer.compare(kept, bytes) === 0, `the page's folder keeps ${name} over a reload`);
  }
  {
    const { shown, differing } = await waitForPicture(page, noticeScreen, 10000);
    if (differing) writeFileSync(join(outDir, "recovery_notice.web.png"), shown.png);
    check(differing === 0, "the start after the reload names the recovery file as the native start does",
          differing ? `${differing} pixels differ (recovery_notice.web.png)` : "");
    await page.keyboard.press("Enter");
    const [name, bytes] = [...recoveredMore][0];
    await page.focus("#files");
    const offered = page.waitForEvent("download", { timeout: 5000 });
    await page.selectOption("#files", name);
    const got = readFileSync(await (await offered).path());
    check(Buffer.compare(got, bytes) === 0, "the page's Download list gives the recovery file",
          `${got.length} bytes against ${bytes.length}`);
  }
  await page.evaluate((bytes) => {
    const t = new DataTransfer();
    t.items.add(new File([new Uint8Array(bytes)], "DROPPED.FNT"));
    document.dispatchEvent(new DragEvent("drop", { dataTransfer: t, bubbles: true, cancelable: true }));
  }, Array.from(expected.get("F.FNT")));
  await page.waitForFunction(() => Module.FS.analyzePath("/fonts/DROPPED.FNT").exists, null, { timeout: 5000 });
  check(true, "a file dropped on the page joins its folder");

  // The tool's panel: its typing is not the program's (the main menu takes "d", "l"...).
  await expectPicture(page, "main_no_font", 10000);
  await page.click("#tool-toggle");
  await page.keyboard.type("dump F.FNT -o panel.txt");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => /\(status \d+/.test(document.getElementById("tool-out").textContent), null,
                             { timeout: 10000 });
  const said = await page.evaluate(() => document.getElementById("tool-out").textContent);
  check(said.includes("(status 0; written and downloaded: panel.txt)"), "the font tool's panel runs a command line",
        said.split("\n").pop());
  await expectPicture(page, "main_no_font", 1000);
  check(errors.length === 0, "the page raises no script error", errors.join("; "));

  const latencies = figures.keyLatenciesMs.slice().sort((a, b) => a - b);
  console.log(`figures: first frame ${figures.firstFrameMs.toFixed(0)} ms after the page began ` +
              `(${Date.now() - opened} ms for the whole run); key to pixels median ` +
              `${latencies[latencies.length >> 1]?.toFixed(1)} ms, max ${latencies[latencies.length - 1]?.toFixed(1)} ms ` +
              `over ${latencies.length} keys`);
} catch (e) {
  check(false, "the browser session", e.message.split("\n")[0]);
} finally {
  await browser.close();
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
