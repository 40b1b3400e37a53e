// The web build in Debian's Chromium as a phone would show it: the page around the canvas,
// touch and mouse presses reaching the program at the right layout point, and sound.
// Run by web/test/run.sh; screenshots go to build-web/screenshots/.
import assert from 'node:assert/strict';
import {accessSync, constants, mkdirSync} from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {serve} from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildDir = path.resolve(process.env.KENO_WEB_BUILD ?? path.join(here, '..', '..', 'build-web'));
const shots = path.join(buildDir, 'screenshots');

const layout = {width: 960, height: 640};
// A phone held sideways (CSS pixels), and the same phone upright.
const landscape = {width: 844, height: 390};
const portrait = {width: 390, height: 844};
// SDL reports whole CSS pixels; one of them spans 960 / 585 layout units on this phone.
const pressTolerance = 2;
// How long a second, wrongly doubled press is given to show up.
const pressEchoWait = 250;

function onPath(program) {
  for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
    const candidate = path.join(folder, program);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH (apt-get install ${program})`);
}

let browser;
let server;

before(async () => {
  mkdirSync(shots, {recursive: true});
  server = await serve(buildDir);
  browser = await chromium.launch({
    executablePath: onPath('chromium'),
    // Root cannot use Chromium's sandbox; the page is our own, served from this machine.
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
});

after(async () => {
  await browser?.close();
  await server?.close();
});

// Opens the page on a touch phone and collects what the program prints.
async function openPhone(viewport, {route} = {}) {
  const context = await browser.newContext({
    viewport,
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  if (route) await page.route(route.pattern, route.handler);
  await page.goto(server.url);
  return {context, page, lines};
}

async function waitForLine(page, lines, wanted, timeout = 15000) {
  const deadline = Date.now() + timeout;
  while (!lines.some((line) => line.startsWith(wanted))) {
    assert.ok(Date.now() < deadline, `no "${wanted}" in:\n${lines.join('\n')}`);
    await page.waitForTimeout(50);
  }
}

const presses = (lines) => lines.filter((line) => line.startsWith('press '));

// The presses printed since `before` of them: waits for the first, then a while for any echo.
async function newPresses(page, lines, before) {
  const deadline = Date.now() + 5000;
  while (presses(lines).length === before && Date.now() < deadline) await page.waitForTimeout(20);
  await page.waitForTimeout(pressEchoWait);
  return presses(lines).slice(before);
}

// The page point of a layout point, through the letterboxed canvas.
async function pagePoint(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  return {x: box.x + (x * box.width) / layout.width, y: box.y + (y * box.height) / layout.height};
}

describe('landscape phone', () => {
  let phone;

  before(async () => {
    phone = await openPhone(landscape);
    await waitForLine(phone.page, phone.lines, 'first frame');
  });

  after(async () => await phone.context.close());

  test('starts with its renderer, font and sound', () => {
    for (const wanted of ['renderer ', 'font ok', 'audio ok']) {
      assert.ok(phone.lines.some((line) => line.startsWith(wanted)), `no "${wanted}"`);
    }
  });

  test('canvas is letterboxed at 3:2 and fills the height, without scrolling', async () => {
    const {page} = phone;
    const box = await page.locator('#canvas').boundingBox();
    const height = landscape.height;
    const width = (height * layout.width) / layout.height;
    assert.deepEqual(
      {x: box.x, y: box.y, width: box.width, height: box.height},
      {x: (landscape.width - width) / 2, y: 0, width, height},
    );
    const page_ = await page.evaluate(() => ({
      scrollWidth: document.scrollingElement.scrollWidth,
      scrollHeight: document.scrollingElement.scrollHeight,
      loading: getComputedStyle(document.getElementById('loading')).display,
      rotate: getComputedStyle(document.getElementById('rotate')).display,
    }));
    assert.deepEqual(page_, {
      scrollWidth: landscape.width,
      scrollHeight: landscape.height,
      loading: 'none',
      rotate: 'none',
    });
    await page.screenshot({path: path.join(shots, 'landscape.png')});
  });

  test('each tap reaches the program once, at its layout point', async () => {
    const {page, lines} = phone;
    const points = [
      [480, 320],
      [40, 30],
      [920, 600],
      [700, 100],
    ];
    for (const [x, y] of points) {
      const before = presses(lines).length;
      const at = await pagePoint(page, x, y);
      await page.touchscreen.tap(at.x, at.y);
      const seen = await newPresses(page, lines, before);
      assert.equal(seen.length, 1, `tap at ${x},${y} gave ${JSON.stringify(seen)}`);
      const [, px, py, source] = seen[0].split(' ');
      assert.equal(source, 'finger');
      assert.ok(Math.abs(px - x) <= pressTolerance && Math.abs(py - y) <= pressTolerance,
                `tap at ${x},${y} arrived at ${px},${py}`);
    }
    await page.screenshot({path: path.join(shots, 'landscape-tapped.png')});
  });

  test('a mouse click counts once too; the bars beside the canvas take none', async () => {
    const {page, lines} = phone;
    const before = presses(lines).length;
    const at = await pagePoint(page, 300, 500);
    await page.mouse.click(at.x, at.y);
    const box = await page.locator('#canvas').boundingBox();
    await page.touchscreen.tap(box.x / 2, landscape.height / 2);
    const seen = await newPresses(page, lines, before);
    assert.equal(seen.length, 1, JSON.stringify(seen));
    const [, px, py, source] = seen[0].split(' ');
    assert.equal(source, 'mouse');
    assert.ok(Math.abs(px - 300) <= pressTolerance && Math.abs(py - 500) <= pressTolerance,
              `click arrived at ${px},${py}`);
  });

  test('sound plays after the first touch', async () => {
    const {page, lines} = phone;
    assert.ok(lines.includes('tone'), 'no tone was started');
    const state = await page.evaluate(() => window.Module.SDL2?.audioContext?.state);
    assert.equal(state, 'running');
  });
});

describe('page around the program', () => {
  test('upright phone is asked to turn; the game stays laid out underneath', async () => {
    const {context, page, lines} = await openPhone(portrait);
    await waitForLine(page, lines, 'first frame');
    const shown = await page.evaluate(() => ({
      rotate: getComputedStyle(document.getElementById('rotate')).display,
      canvas: getComputedStyle(document.getElementById('canvas')).visibility,
      text: document.getElementById('rotate').innerText.trim(),
    }));
    assert.deepEqual(shown, {
      rotate: 'flex',
      canvas: 'hidden',
      text: 'Turn your phone sideways to play',
    });
    const box = await page.locator('#canvas').boundingBox();
    assert.equal(box.width, portrait.width);
    await page.screenshot({path: path.join(shots, 'portrait.png')});
    await context.close();
  });

  test('shows a progress line until the program runs', async () => {
    let release;
    const held = new Promise((resolve) => (release = resolve));
    const {context, page, lines} = await openPhone(landscape, {
      route: {
        pattern: '**/index.data',
        handler: async (route) => {
          await held;
          await route.continue();
        },
      },
    });
    await page.waitForSelector('#loading', {state: 'visible'});
    assert.match(await page.locator('#loading-text').innerText(), /^Loading/);
    await page.screenshot({path: path.join(shots, 'loading.png')});
    release();
    await waitForLine(page, lines, 'first frame');
    await page.waitForSelector('#loading', {state: 'hidden'});
    await context.close();
  });

  test('says so when the program cannot be loaded', async () => {
    const {context, page} = await openPhone(landscape, {
      route: {pattern: '**/index.wasm', handler: (route) => route.fulfill({status: 404})},
    });
    await page.waitForFunction(() =>
      document.getElementById('loading-text').textContent.includes('could not start'),
    );
    assert.ok(await page.locator('#loading').isVisible());
    await context.close();
  });
});
