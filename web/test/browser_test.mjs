#!/usr/bin/env node
// Plays the browser build in Debian's Chromium, headless, through the DevTools protocol: the page
// is served from 127.0.0.1 by web/serve.mjs; the title must be painted, a finger's tap must open
// a stage, a pick-up must reach the item bar, and after a reload the item must still be there.
// With --script FILE a tests/e2e script then runs in the page through the automation driver.
// Prints the download size and the first frame's time after navigation; --report FILE writes
// them as JSON.
//   node browser_test.mjs --dir build-web [--reference PNG] [--script FILE] [--report FILE]
// --time-limits: the first frame's time must meet its goal too (a benchmark's check).
// --reference: the desktop renderer's picture of the stage cards (web/test/title.script).
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';
import { decodePng } from './png.mjs';

const CANVAS = { width: 720, height: 1280 };
const DOWNLOAD_LIMIT = 15 * 1000 * 1000;  // bytes over the wire
const FIRST_FRAME_LIMIT = 1500;           // ms after navigation

const args = process.argv.slice(2);
const option = (name) => {
  const at = args.indexOf(name);
  return at >= 0 ? args[at + 1] : undefined;
};
const dir = option('--dir') || 'build-web';
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
};

// Runs one automation command in the page; throws when the command failed.
async function command(page, line) {
  const out = await page.evaluate((l) => Module.escapeCommand(l), line);
  if (/^error: /m.test(out)) throw new Error(`${line}: ${out.trim()}`);
  return out;
}
const state = async (page) => JSON.parse(await command(page, 'state'));

// Waits, in real time, until the game's state satisfies `test`.
async function until(page, what, test, timeout = 10000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; last state: ${JSON.stringify(last).slice(0, 600)}`);
}

// The page point over a canvas point, through the letterbox the game draws with.
async function pagePoint(page, canvasPoint) {
  const box = await page.evaluate(() => {
    const r = Module.canvas.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / CANVAS.width, box.height / CANVAS.height);
  return {
    x: box.left + (box.width - CANVAS.width * scale) / 2 + canvasPoint.x * scale,
    y: box.top + (box.height - CANVAS.height * scale) / 2 + canvasPoint.y * scale,
  };
}

// Taps an object as a player would: a touch (or a mouse click) on the page over its centre.
async function tap(page, path, how = 'touch') {
  const [x, y] = (await command(page, `where ${path}`)).trim().split(/\s+/).map(Number);
  const p = await pagePoint(page, { x, y });
  if (how === 'touch') await page.touchscreen.tap(p.x, p.y);
  else await page.mouse.click(p.x, p.y);
}

// Taps until the game shows what the tap should open, as a player taps again when a screen was
// still fading in (its buttons take taps only once it is up); at most three taps.
async function tapUntil(page, path, what, test, how = 'touch') {
  for (let attempt = 1; ; attempt++) {
    await tap(page, path, how);
    try {
      return await until(page, what, test, 2000);
    } catch (e) {
      if (attempt === 3) throw e;
    }
  }
}
const held = (st) => st.inventory.some((slot) => slot.item);

async function open(page, url) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction('window.Module && Module.escapeFirstFrameAt', { timeout: 30000 });
  return { firstFrame: await page.evaluate(() => Module.escapeFirstFrameAt), wall: Date.now() - started };
}

// How far the painted canvas is from a reference picture of the same screen (the desktop
// renderer's, 720 x 1280): the mean difference of 20 x 20 unit blocks, 0 to 255 a channel.
function differenceFrom(reference, shot, box) {
  const blocks = 20;
  let total = 0, count = 0;
  for (let by = 0; by < CANVAS.height; by += blocks) {
    for (let bx = 0; bx < CANVAS.width; bx += blocks) {
      const mean = (picture, map) => {
        const sum = [0, 0, 0];
        let n = 0;
        for (let y = by + 2; y < by + blocks; y += 4) {
          for (let x = bx + 2; x < bx + blocks; x += 4) {
            const [px, py] = map(x, y);
            const i = (py * picture.width + px) * 4;
            for (let k = 0; k < 3; k++) sum[k] += picture.pixels[i + k];
            n++;
          }
        }
        return sum.map((v) => v / n);
      };
      const a = mean(reference, (x, y) => [x, y]);
      const b = mean(shot, (x, y) => [Math.floor(box.x + x * box.scale), Math.floor(box.y + y * box.scale)]);
      for (let k = 0; k < 3; k++) total += Math.abs(a[k] - b[k]);
      count += 3;
    }
  }
  return total / count;
}

// The title as painted: the canvas in the middle of black bars, and, given a reference, the
// same picture the desktop renderer paints (waits up to 3 s for the screen's fade to settle).
async function checkPainted(page, referencePath) {
  const ratio = await page.evaluate(() => window.devicePixelRatio);
  const reference = referencePath ? decodePng(readFileSync(referencePath)) : null;
  let difference = Infinity, shot;
  for (let tries = 0; tries < 15; tries++) {
    shot = decodePng(await page.screenshot({ type: 'png' }));
    if (!reference) break;
    const origin = await pagePoint(page, { x: 0, y: 0 }), end = await pagePoint(page, { x: CANVAS.width, y: CANVAS.height });
    const box = { x: origin.x * ratio, y: origin.y * ratio, scale: ((end.x - origin.x) * ratio) / CANVAS.width };
    difference = differenceFrom(reference, shot, box);
    if (difference < 6) break;
    await new Promise((r) => setTimeout(r, 200));
  }
  const { width, height, pixels } = shot;
  const at = (x, y) => pixels.subarray((y * width + x) * 4, (y * width + x) * 4 + 3);
  const corner = at(2, 2), centre = at(width >> 1, height >> 1);
  check(corner[0] + corner[1] + corner[2] < 30 && centre[0] + centre[1] + centre[2] > 60,
    'the title is painted, letterboxed: black bars above, art in the middle');
  if (reference)
    check(difference < 6, `the title looks as the desktop paints it (mean difference ${difference.toFixed(2)} of 255)`);
}

async function main() {
  const { server, url } = await startServer({ dir });
  const profile = mkdtempSync(join(tmpdir(), 'escape-chromium-'));
  const flags = ['--disable-gpu', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.ESCAPE_CHROMIUM || '/usr/bin/chromium', headless: true,
    userDataDir: profile, args: flags,
  });
  const figures = {};
  const consoleLines = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => failures.push(`page error: ${e.message}`));
    // The game echoes its log to the console: errors are shown, and every line kept for checks.
    page.on('console', (m) => {
      consoleLines.push(m.text());
      if (m.type() === 'error') console.log(`console: ${m.text()}`);
    });
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const network = await page.createCDPSession();
    await network.send('Network.enable');
    await network.send('Network.setCacheDisabled', { cacheDisabled: true });
    let bytes = 0;
    network.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });

    const first = await open(page, url);
    figures.downloadBytes = bytes;
    figures.firstFrameMs = Math.round(first.firstFrame);
    check(bytes > 0 && bytes < DOWNLOAD_LIMIT, `download ${(bytes / 1e6).toFixed(2)} MB (< 15 MB)`);
    // A time is a figure, not a test result: on a loaded machine it says nothing of the game. It is
    // held to its goal only when asked (--time-limits), as a benchmark run does.
    const frameLine = `first frame ${first.firstFrame.toFixed(0)} ms after navigation (goal < ${FIRST_FRAME_LIMIT})`;
    if (args.includes('--time-limits')) check(first.firstFrame < FIRST_FRAME_LIMIT, frameLine);
    else console.log(`     ${frameLine}`);
    const canvasPixels = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(canvasPixels[0] === 780 && canvasPixels[1] === 1688,
      `the canvas has the device's pixels (${canvasPixels.join(' x ')} at ratio 2)`);

    await until(page, 'the stage cards', (s) => s.tappable.includes('Screen/Tarnwell'));
    await checkPainted(page, option('--reference'));

    // A touch on the stage card opens the stage's title; a mouse click starts it.
    await tapUntil(page, 'Screen/Tarnwell', 'the stage title',
      (st) => st.tappable.includes('Title/Screen/Start'), 'touch');
    await tapUntil(page, 'Title/Screen/Start', 'the game', (st) => st.screen === 'game', 'mouse');
    const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(audio === 'running', `after the first taps the sound device plays (its state: ${audio})`);
    let s = await until(page, 'the game', (st) => st.screen === 'game' && !st.locked);
    check(s.view === '01', `a tap opened the stage (view ${s.view})`);

    await tapUntil(page, 'Game/Screen/Play/Views/01/UmbrellaStand', 'the umbrella stand',
      (st) => st.view === '01_02' && st.tappable.includes('Game/Screen/Play/Views/01_02/Bone'));
    await tapUntil(page, 'Game/Screen/Play/Views/01_02/Bone', 'the bone in the bar', held);
    s = await state(page);
    check(s.inventory[0].item === 'Item015', `the pick-up is in the bar (${s.inventory[0].item})`);
    await page.waitForFunction('Module.escapeSaves.written === Module.escapeSaves.asked && Module.escapeSaves.asked > 0', { timeout: 10000 });

    // A reload continues where the player was.
    await open(page, url);
    await until(page, 'the stage cards after the reload', (st) => st.tappable.includes('Screen/Tarnwell'));
    await tapUntil(page, 'Screen/Tarnwell', 'the stage title after the reload',
      (st) => st.tappable.includes('Title/Screen/Continue'));
    // A link opens in a new tab and leaves the game where it was (no address outside 127.0.0.1
    // resolves in this browser: the tab opens, nothing is fetched).
    // (The title takes taps once it has faded in: a player taps again.)
    let tab = null;
    for (let attempt = 0; attempt < 3 && !tab; attempt++) {
      const opened = browser.waitForTarget((t) => t.url().includes('example.com/lantern-room/'), { timeout: 10000 })
        .catch(() => null);
      await tap(page, 'Title/Screen/Website');
      tab = await opened;
    }
    check(tab !== null, `a link opened in a new tab (${tab ? tab.url() : 'none'})`);
    s = await state(page);
    check(s.screen === 'title' && page.url() === url, 'and the game stayed on its page');
    if (tab) await (await tab.page())?.close();
    await tapUntil(page, 'Title/Screen/Continue', 'the game after the reload', (st) => st.screen === 'game');
    s = await until(page, 'the controls after the reload', (st) => !st.locked);
    check(held(s) && s.inventory[0].item === 'Item015',
      `after the reload the item is still in the bar (${JSON.stringify(s.inventory)})`);
    check(s.progress.items.Item015 === 'Belonging', 'and the saved progress holds it');
    const missing = consoleLines.filter((l) => l.includes('the font has no glyph'));
    check(missing.length === 0, `the cut-down font had every glyph drawn so far ${missing.join('; ')}`);

    // Another window size and pixel ratio: the canvas follows, in device pixels, and a tap still
    // lands where the finger is.
    await page.setViewport({ width: 500, height: 700, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => Module.canvas.width === 1500 && Module.canvas.height === 2100, { timeout: 15000 })
      .catch(() => {});
    const resized = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    check(resized[0] === 1500 && resized[1] === 2100, `the canvas follows the window (${resized.join(' x ')} for 500 x 700 at ratio 3)`);
    await tapUntil(page, 'Game/Screen/Play/Views/01/UmbrellaStand', 'the umbrella stand in the new size',
      (st) => st.view === '01_02');

    // The back key: Escape leaves the game through an interstitial, the browser's back button
    // closes the ad as a phone's back key would.
    await page.keyboard.press('Escape');
    s = await until(page, 'the way out after Escape', (st) => st.ads.showing === 'interstitial');
    check(s.screen === 'title', 'Escape is the back key: the game left through an interstitial');
    await page.goBack({ timeout: 15000 }).catch(() => {});
    s = await until(page, 'the ad closed by the back button', (st) => st.ads.showing === null);
    check(s.screen === 'title' && page.url() === url, "the browser's back button closed the ad and stayed on the page");
    // The back key on the title quits; a page cannot close, so it offers to start again.
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.getElementById('status')?.textContent === 'Tap to play again', { timeout: 15000 })
      .then(() => check(true, 'the back key on the title ended the game, and the page says so'))
      .catch(() => check(false, 'the back key on the title ended the game, and the page says so'));
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.mouse.click(100, 100)]);
    await page.waitForFunction('window.Module && Module.escapeFirstFrameAt', { timeout: 30000 });
    check(true, 'a tap on the ended page starts the game again');

    const script = option('--script');
    if (script) {
      // A scripted playthrough in the page, from a fresh save: a new profile's storage.
      const fresh = await browser.createBrowserContext();
      const scripted = await fresh.newPage();
      await scripted.setViewport({ width: 390, height: 844, deviceScaleFactor: 1 });
      // The script's device profile ("# args: ..." on its first line) goes on the page's URL.
      const lines = readFileSync(script, 'utf8').split('\n');
      const profile = /^# args:(.*)$/.exec(lines[0]);
      await open(scripted, profile ? `${url}?args=${encodeURIComponent(profile[1].trim())}` : url);
      let line = 0, ran = 0;
      for (const text of lines) {
        line++;
        const trimmed = text.trim();
        if (!trimmed || trimmed.startsWith('#') || trimmed.startsWith('screenshot ')) continue;
        try {
          const out = await command(scripted, trimmed);
          ran++;
          if (/^quit$/m.test(out)) break;  // the game quit: the script ends, as in a headless run
        } catch (e) {
          check(false, `${script}:${line}: ${e.message}`);
          break;
        }
      }
      check(failures.length === 0, `${script}: ${ran} commands ran in the page`);
      await fresh.close();
    }
  } finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
  const report = option('--report');
  if (report) writeFileSync(report, JSON.stringify(figures, null, 2) + '\n');
  if (failures.length) {
    console.log(`${failures.length} browser check(s) failed`);
    process.exit(1);
  }
  console.log('browser test passed');
}

main().catch((e) => {
  console.log(`FAIL ${e.stack || e}`);
  process.exit(1);
});
