// The browser build in Debian's headless Chromium, driven through playwright-core:
//   node page_test.mjs URL SHOTS_DIR FIGURES_JSON
// Checks that the page loads and draws the start screen, that a tap starts the level, that
// drags steer the car their way, that ?autoplay=1 completes a level and that the money it
// banked is still there after a reload. Saves the screenshots and the page's figures.
import { createRequire } from 'module';
import fs from 'fs';
import os from 'os';
import path from 'path';

const [url, shots, figuresFile] = process.argv.slice(2);
const require = createRequire(path.join(process.env.RIMRUSH_NPM_DIR, 'package.json'));
const { chromium } = require('playwright-core');

const failures = [];
function check(ok, what) {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
    return ok;
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rimrush-chromium-'));
const ctx = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.RIMRUSH_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // The sandbox cannot start as root; everyone else keeps it.
    chromiumSandbox: process.getuid() !== 0,
    args: ['--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
});
const page = ctx.pages()[0] || await ctx.newPage();
const log = [];
page.on('console', (m) => log.push(m.text()));
page.on('pageerror', (e) => log.push('page error: ' + e.message));
const cdp = await ctx.newCDPSession(page);

const state = () => page.evaluate(() => JSON.parse(Module.ccall('rimrush_state', 'string', [], [])));
async function waitState(pred, what, timeout = 60000) {
    const end = Date.now() + timeout;
    let s = await state();
    while (!pred(s) && Date.now() < end) {
        await page.waitForTimeout(100);
        s = await state();
    }
    check(pred(s), what);
    return s;
}
async function open(query) {
    await page.goto(url + query);
    await page.waitForFunction(() => window.rimrushFirstFrameMs || window.rimrushError, null,
        { timeout: 90000 });
    const error = await page.evaluate(() => window.rimrushError);
    if (!check(!error, `page ${query || '/'} starts${error ? ': ' + error : ''}`)) throw new Error(error);
}
// Distinct colours in a 16-level grid over the canvas: a blank or one-colour frame has 1.
async function colours() {
    return page.evaluate(() => {
        const c = document.getElementById('canvas');
        const t = document.createElement('canvas');
        t.width = 90; t.height = 160;
        const g = t.getContext('2d');
        g.drawImage(c, 0, 0, t.width, t.height);
        const d = g.getImageData(0, 0, t.width, t.height).data;
        const seen = new Set();
        for (let i = 0; i < d.length; i += 4) seen.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4));
        return seen.size;
    });
}
const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
// Counted in drawn frames, not milliseconds, so that a slow machine sees the same drag.
async function waitFrames(n) {
    const end = (await state()).frames + n;
    await page.waitForFunction((f) => JSON.parse(Module.ccall('rimrush_state', 'string', [], [])).frames >= f,
        end, { timeout: 60000, polling: 10 });
}
async function drag(fromX, toX, y) {
    await touch('touchStart', fromX, y);
    await waitFrames(1);
    for (let i = 1; i <= 10; ++i) {
        await touch('touchMove', fromX + (toX - fromX) * i / 10, y);
        await waitFrames(1);
    }
    await waitFrames(8);
    await touch('touchEnd', toX, y);
}

const figures = {};
try {
    // The start screen.
    await open('?seed=1&fixedstep=1');
    figures.firstFrameMs = await page.evaluate(() => window.rimrushFirstFrameMs);
    let s = await waitState((x) => x.frames > 30 && x.state === 0 && x.car, 'the start screen waits with the car on the track');
    check(s.width === 360 && s.height === 640, `the canvas fills the portrait page (${s.width}x${s.height})`);
    check(await colours() > 40, 'the start screen is drawn (not blank)');
    const texts = await page.evaluate(() => Module.ccall('rimrush_texts', 'string', [], []));
    check(/Level 1/i.test(texts), 'the level title "Level 1" is on screen');
    check(/TAP TO PLAY/i.test(texts), 'the play prompt "TAP TO PLAY" is on screen');
    await page.screenshot({ path: path.join(shots, 'web-start.png') });
    const moneyAtStart = s.money;

    // A tap starts the level; drags steer.
    await page.touchscreen.tap(180, 400);
    s = await waitState((x) => x.state === 1, 'a touch tap starts the level', 10000);
    // The tap woke the page's sound: a tone plays through OpenAL on WebAudio.
    await page.evaluate(() => Module.ccall('rimrush_play_tone', null, ['number', 'number'], [440, 0.5]));
    const audio = await page.evaluate(() => {
        const c = typeof AL !== 'undefined' && AL.currentCtx;
        if (!c) return 'no OpenAL context';
        const playing = Object.values(c.sources).filter((src) => src.state === 0x1012).length;
        return c.audioCtx.state + ', ' + playing + ' playing';
    });
    check(/^running, [1-9]/.test(audio), `sound plays through WebAudio after the tap (${audio})`);
    await waitFrames(20);
    let before = (await state()).carX;
    await drag(180, 230, 450);
    let after = (await state()).carX;
    check(after > before + 0.3, `a drag to the right moves the car right (x ${before.toFixed(2)} -> ${after.toFixed(2)})`);
    before = after;
    await drag(230, 160, 450);
    after = (await state()).carX;
    check(after < before - 0.3, `a drag to the left moves the car left (x ${before.toFixed(2)} -> ${after.toFixed(2)})`);
    check((await state()).state === 1, 'the car is still on the run after the drags');
    await page.screenshot({ path: path.join(shots, 'web-run.png') });
    // The frame work time while the level runs.
    const samples = [];
    for (let i = 0; i < 30; ++i) { samples.push((await state()).workMs); await page.waitForTimeout(50); }
    // The page hidden (another tab, the home screen) pauses the game: the car stops.
    await page.evaluate(() => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
    });
    await waitFrames(5);
    const hiddenAt = (await state()).carZ;
    await waitFrames(60);
    const hiddenLater = (await state()).carZ;
    check(Math.abs(hiddenLater - hiddenAt) < 0.01,
        `a hidden page pauses the car (z ${hiddenAt.toFixed(2)} -> ${hiddenLater.toFixed(2)})`);
    samples.sort((a, b) => a - b);
    figures.webFrameWorkMsMedian = samples[samples.length >> 1];
    const f0 = (await state()).frames, t0 = Date.now();
    await page.waitForTimeout(2000);
    figures.webFramesPerSecond = ((await state()).frames - f0) / ((Date.now() - t0) / 1000);

    // Autoplay completes a level; what it banked is stored.
    await open('?autoplay=1&seed=1');
    s = await waitState((x) => x.levels >= 1, 'with ?autoplay=1 a level finishes', 240000);
    check(s.state === 2, `the finished level is complete (state ${s.state})`);
    // The level-complete panel follows the finish line's show.
    const end = Date.now() + 10000;
    while (Date.now() < end && !/continue|complete|next/i.test(
        await page.evaluate(() => Module.ccall('rimrush_texts', 'string', [], [])))) await page.waitForTimeout(200);
    await page.waitForTimeout(500);
    await page.screenshot({ path: path.join(shots, 'web-complete.png') });
    s = await state();
    check(s.money > moneyAtStart, `the level banked money (${moneyAtStart} -> ${s.money})`);
    const saved = await page.evaluate(() => window.rimrushPrefsSaved || 0);
    check(saved > 0, `the preferences were copied to IndexedDB (${saved} times)`);
    await page.waitForFunction(() => !(Module.rimrushSync && Module.rimrushSync.busy));
    const money = s.money;

    // A reload reads the same money back from IndexedDB.
    await page.reload();
    await page.waitForFunction(() => window.rimrushFirstFrameMs || window.rimrushError, null, { timeout: 90000 });
    s = await waitState((x) => x.frames > 5, 'the reloaded page runs');
    check(Math.abs(s.money - money) < 0.01, `the stored money survives a reload (${money} -> ${s.money})`);

    // A scene the build does not have is named on the page, not a blank screen.
    await page.goto(url + '?scene=no_such_scene');
    await page.waitForFunction(() => window.rimrushError || window.rimrushFirstFrameMs, null, { timeout: 90000 });
    const shown = await page.evaluate(() => document.getElementById('loading').textContent);
    check(/no_such_scene/.test(shown), `an unknown ?scene= is named on the page ("${shown.trim()}")`);
} catch (e) {
    check(false, 'the test ran to its end: ' + e.message);
}
await ctx.close();
fs.rmSync(profile, { recursive: true, force: true });
if (figuresFile) fs.writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
console.log('figures', JSON.stringify(figures));
if (failures.length) {
    console.log('--- page console (last 40 lines)');
    console.log(log.slice(-40).join('\n'));
    console.log(`${failures.length} check(s) failed`);
    process.exit(1);
}
console.log('all checks passed');
